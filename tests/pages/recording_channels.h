/*
 * Replaces the native widget and app icon channels in tests: each call is added as one line of
 * text to a list owned by the test, so channels that share a list also record their order.
 */
#pragma once

#include <QStringList>

#include "app/services/native_channels.h"

namespace lumvarro::testing {

// Native channels that record each call as "method argument".
class RecordingWidgetChannel : public WidgetChannel {
 public:
  // The list is held by reference and must outlive the channel.
  explicit RecordingWidgetChannel(QStringList& calls) : calls_(calls) {}
  void setAppWidgetCookie(const QString& cookie) override {
    calls_ << QStringLiteral("setAppWidgetCookie ") + cookie;
  }
  void setAppWidgetServer(const QString& id) override {
    calls_ << QStringLiteral("setAppWidgetServer ") + id;
  }

 private:
  QStringList& calls_;
};

class RecordingAppIconChannel : public AppIconChannel {
 public:
  explicit RecordingAppIconChannel(QStringList& calls) : calls_(calls) {}
  void changeIcon(const QString& name) override { calls_ << QStringLiteral("changeIcon ") + name; }

 private:
  QStringList& calls_;
};

}  // namespace lumvarro::testing
