#pragma once

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QString>
#include <QUrl>

namespace lumvarro::testing {

// Loads a QML file with a window, waits until it is exposed, and can write a
// screenshot.
class WindowHarness {
 public:
  explicit WindowHarness(const QUrl& url);
  QQmlApplicationEngine& engine() { return engine_; }
  QQuickWindow* window() const { return window_; }
  // Saves the window as PNG when LUMVARRO_SCREENSHOTS names a folder; returns
  // the path or "".
  QString screenshot(const QString& name) const;

 private:
  QQmlApplicationEngine engine_;
  QQuickWindow* window_ = nullptr;
};

}  // namespace lumvarro::testing
