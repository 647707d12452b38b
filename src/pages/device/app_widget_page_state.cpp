/*
 * Loads, edits and saves the cookie and the server choice behind the widget set-up page. A load
 * takes the cookie from the credential store and then the server index from the preferences; edits
 * change only the members until save() runs. Saving goes in a fixed order: preferences, credential
 * store, then the native channel on iOS. Both credential callbacks hold a QPointer to the page
 * state, because they may answer after the page has gone.
 */
#include "pages/device/app_widget_page_state.h"

#include <QDebug>
#include <QPointer>
#include <algorithm>

#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "app/logging.h"
#include "app/messages/message_host.h"
#include "app/messages/player_problems.h"
#include "app/services/app_settings.h"
#include "app/services/credential_store.h"
#include "app/services/native_channels.h"
#include "app/services/preferences.h"
#include "app/services/url_opener.h"
#include "pages/device/device_page_texts.h"

namespace lumvarro {

// The copied Services struct holds references, so the services themselves must outlive this
// object.
AppWidgetPageState::AppWidgetPageState(Services services, QObject* parent)
    : QObject(parent), services_(services) {
  connect(&services_.tr, &Translator::languageChanged, this, &AppWidgetPageState::textsChanged);
}

QString AppWidgetPageState::title() const {
  return translated(services_.tr, device_page_texts::setupWidget);
}

QString AppWidgetPageState::saveText() const {
  return translated(services_.tr, device_page_texts::save);
}

QString AppWidgetPageState::helpText() const {
  return translated(services_.tr, device_page_texts::howToObtainCookie);
}

QString AppWidgetPageState::cookieLabel() const {
  return QString::fromUtf8(device_page_texts::cookieLabel);
}

QString AppWidgetPageState::serverCaption() const {
  // selectedServer() indexes gameServers without a check; onServerWheelChanged() and
  // serverIndexFromStored() keep the index in range for it.
  return QString::fromUtf8(selectedServer().displayName);
}

QStringList AppWidgetPageState::serverNames() const {
  QStringList names;
  for (const GenshinServer& server : gameServers) names << QString::fromUtf8(server.displayName);
  return names;
}

void AppWidgetPageState::fetchserverstaus() {
  QPointer<AppWidgetPageState> self(this);
  services_.credentials.read(
      kCookieKey, [self](std::optional<QString> value, const QString& error) {
        if (!self) return;
        if (!error.isEmpty())
          qCWarning(lcPages).noquote() << "The cookie could not be read:" << error;
        // A failed read and a missing cookie both leave the field empty, and the server is loaded
        // in either case.
        self->cookieText_ = value.value_or(QString());
        Q_EMIT self->cookieLoaded();
        // A stored "2" selects Asia; going through selectServer() makes the page refresh its
        // caption and wheel.
        self->selectServer(serverIndexFromStored(self->services_.preferences.string(kServerKey)));
      });
}

void AppWidgetPageState::setCookieText(const QString& text) {
  // No signal here: cookieText notifies through cookieLoaded alone, so typing is not fed back into
  // the field.
  cookieText_ = text;
}

void AppWidgetPageState::onServerWheelChanged(int index) {
  // With six servers, -1 and 6 are ignored and the earlier choice stays.
  if (index < 0 || index >= static_cast<int>(gameServers.size())) return;
  selectServer(index);
}

void AppWidgetPageState::selectServer(int index) {
  serverIndex_ = index;
  Q_EMIT serverChanged();
}

void AppWidgetPageState::save() {
  // The credential store keeps C strings: a control character (a NUL above all) would cut the
  // cookie short while the save reads as done.
  if (std::any_of(cookieText_.cbegin(), cookieText_.cend(),
                  [](QChar c) { return c.category() == QChar::Other_Control; })) {
    // The check comes before both writes, so a refused cookie leaves the stored server as it was
    // too.
    services_.messages.showError(translated(services_.tr, device_page_texts::cookieNotStorable));
    return;
  }
  qCDebug(lcPages).noquote() << "Server:" << serverCaption();
  services_.preferences.setString(kServerKey, QString::number(serverIndex_));
  // The server must be stored before the cookie is tried; a failure here ends the save with the
  // credential store untouched.
  if (!services_.preferences.sync()) {
    showProblem(services_.messages, services_.tr, Problem::serverNotSaved);
    return;
  }
  QPointer<AppWidgetPageState> self(this);
  // Copies are taken now so that the widget gets the same values that were written, even if the
  // user edits the page before the store answers.
  const QString cookie = cookieText_;
  const GenshinServer server = selectedServer();
  services_.credentials.write(
      kCookieKey, cookie, [self, cookie, server](CredentialFailure failure, const QString& error) {
        if (!self) return;
        Services& s = self->services_;
        if (failure != CredentialFailure::none) {
          showProblem(s.messages, s.tr,
                      failure == CredentialFailure::noKeyring ? Problem::noKeyring
                                                              : Problem::cookieNotSaved,
                      error);
          return;
        }
        // Elsewhere than on iOS both values are stored by now, but the page stays open, as
        // closeRequested is not emitted.
        if (!s.platform.ios) {
          s.messages.showSuccess(translated(s.tr, device_page_texts::widgetNotAvailable));
          return;
        }
        s.channel.setAppWidgetCookie(cookie);
        // The widget takes the server's id, such as "os_asia", whereas the preferences keep its
        // index, "2".
        s.channel.setAppWidgetServer(QString::fromUtf8(server.serverId));
        Q_EMIT self->closeRequested();
      });
}

void AppWidgetPageState::openCookieHelp() {
  const QString address = services_.tr.translate(
      joined(services_.settings.websiteUrl, QStringLiteral("/cookie.html")).toString());
  const QUrl url(address);
  // An address that cannot be opened is only logged; the page shows no message.
  if (!services_.urlOpener.canOpen(url)) {
    qCWarning(lcLinks).noquote() << QString::fromUtf8(device_page_texts::couldNotLaunch) +
                                        QLatin1Char(' ') + services_.tr.translate(address);
    return;
  }
  services_.urlOpener.open(url);
}

}  // namespace lumvarro
