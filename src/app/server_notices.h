#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <array>
#include <string>

#include "app/services/app_settings.h"

struct BuildState;

namespace lumvarro {

class HttpClient;
class MyHomePageState;
struct HttpAnswer;

// The version and notification fetch, the launch counter and the notifications dialog.
class ServerNotices : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
  Q_PROPERTY(bool dialogOpen READ dialogOpen NOTIFY dialogChanged)
  Q_PROPERTY(QString emergencyText READ emergencyText NOTIFY noticesChanged)
  Q_PROPERTY(QString historyText READ historyText NOTIFY noticesChanged)
  Q_PROPERTY(QString title READ title NOTIFY noticesChanged)
 public:
  ServerNotices(MyHomePageState& home, HttpClient& http, ServiceSettings settings,
                QObject* parent = nullptr);

  // fetchserverversion: "/api/version" and "/api/notificaiton" side by side; once both are in,
  // sets the server version, whether an update is available and the notices in the language of
  // the moment, then redraws. Any failure leaves them as they were and marks the check as failed.
  // The notices of every language are kept: a later language switch shows that language's notices.
  void fetchserverversion();
  // counter: one hit per start for the platform; the answer only goes to the console.
  void counter();
  // The counter's key for the platform this is built for; "" when it has none.
  static QString platformKey();

  // showSimpleDialogN: the notifications dialog.
  void showSimpleDialogN();
  Q_INVOKABLE void closeDialog();
  bool dialogOpen() const { return dialogOpen_; }
  QString emergencyText() const;
  QString historyText() const;
  QString title() const;
  // The last version fetch got no usable answer: the drawer says so instead of claiming that
  // this is the latest version.
  bool versionCheckFailed() const { return versionCheckFailed_; }
  // No answer to the version fetch yet, nor a failure: the drawer says the check is running.
  bool versionCheckWaiting() const { return versionCheckWaiting_; }

 Q_SIGNALS:
  void dialogChanged();
  void noticesChanged();
  // After each fetch, answered or not.
  void fetchFinished();

 private:
  struct Notices {
    std::string emergency;
    std::string history;
  };
  void applyAnswers(const HttpAnswer& version, const HttpAnswer& notification);
  // The kept notices of the interface's language; nullptr before a fetch or in another language.
  const Notices* noticesOfLanguage() const;
  void showNoticesOfLanguage(BuildState& s) const;
  void languageChanged();

  MyHomePageState& home_;
  HttpClient& http_;
  ServiceSettings settings_;
  bool dialogOpen_ = false;
  bool noticesFetched_ = false;
  bool versionCheckFailed_ = false;
  bool versionCheckWaiting_ = true;
  std::array<Notices, 3> notices_;  // Chinese, English, Japanese
};

}  // namespace lumvarro
