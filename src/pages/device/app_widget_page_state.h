#pragma once
// The home-screen widget's set-up page: the cookie of the player's game account (kept in the
// credential store, never in the preferences or a log) and the game server (kept in the
// preferences as its index), handed to the native widget code on Save where the platform has it.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QStringList>

#include "pages/device/game_servers.h"

namespace lumvarro {

class CredentialStore;
class MessageHost;
class Preferences;
class Translator;
class UrlOpener;
class WidgetChannel;
struct PlatformFacts;
struct ServiceSettings;

class AppWidgetPageState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the companion pages")
  Q_PROPERTY(QString title READ title NOTIFY textsChanged)
  Q_PROPERTY(QString saveText READ saveText NOTIFY textsChanged)
  Q_PROPERTY(QString helpText READ helpText NOTIFY textsChanged)
  Q_PROPERTY(QString cookieLabel READ cookieLabel CONSTANT)
  Q_PROPERTY(QString cookieText READ cookieText NOTIFY cookieLoaded)
  Q_PROPERTY(int serverIndex READ serverIndex NOTIFY serverChanged)
  Q_PROPERTY(QString serverCaption READ serverCaption NOTIFY serverChanged)
  Q_PROPERTY(QStringList serverNames READ serverNames CONSTANT)
 public:
  struct Services {
    Preferences& preferences;
    CredentialStore& credentials;
    WidgetChannel& channel;
    UrlOpener& urlOpener;
    MessageHost& messages;
    const Translator& tr;
    const ServiceSettings& settings;
    const PlatformFacts& platform;
  };

  inline static const QString kServerKey = QStringLiteral("server");
  inline static const QString kCookieKey = QStringLiteral("cookie");

  explicit AppWidgetPageState(Services services, QObject* parent = nullptr);

  QString title() const;
  QString saveText() const;
  QString helpText() const;
  QString cookieLabel() const;
  QString cookieText() const { return cookieText_; }
  int serverIndex() const { return serverIndex_; }
  QString serverCaption() const;
  QStringList serverNames() const;
  const GenshinServer& selectedServer() const { return gameServers[std::size_t(serverIndex_)]; }

  // Loads the stored cookie and server; the page shows the defaults until it answers.
  Q_INVOKABLE void fetchserverstaus();
  // The cookie field's whole text after each edit.
  Q_INVOKABLE void setCookieText(const QString& text);
  // The server wheel's centre entry changed: chosen at once, stored only by Save.
  Q_INVOKABLE void onServerWheelChanged(int index);
  // Stores the server, then the cookie; on iOS hands both to the widget and closes the page.
  Q_INVOKABLE void save();
  // Opens the page that explains how to obtain the cookie.
  Q_INVOKABLE void openCookieHelp();

 Q_SIGNALS:
  void textsChanged();
  // The stored cookie was loaded: the field takes it.
  void cookieLoaded();
  void serverChanged();
  // Save handed the values over: the page leaves.
  void closeRequested();

 private:
  void selectServer(int index);

  Services services_;
  QString cookieText_;
  int serverIndex_ = 0;
};

}  // namespace lumvarro
