#include "app/server_notices.h"

#include <QStringList>
#include <QtDebug>
#include <nlohmann/json.hpp>

#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "app/logging.h"
#include "app/my_home_page_state.h"
#include "app/record_texts.h"
#include "app/services/http_client.h"
#include "app/services/platform_name.h"
#include "app/version_number.h"

namespace lumvarro {
namespace {

using nlohmann::json;

json parsedBody(const HttpAnswer& answer) {
  return json::parse(answer.body.begin(), answer.body.end(), nullptr, false);
}

std::string textAt(const json& attributes, const char* key) {
  if (!attributes.is_object()) return {};
  const auto it = attributes.find(key);
  return it != attributes.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A notice as the drawer and the dialog show it: at most this many characters, so a huge one
// cannot stall the window that lays it out.
constexpr qsizetype kMaxNoticeChars = 2000;

std::string noticeAt(const json& attributes, const std::string& key) {
  QString text = QString::fromStdString(textAt(attributes, key.c_str()));
  if (text.size() <= kMaxNoticeChars) return text.toStdString();
  qsizetype cut = kMaxNoticeChars;
  if (text.at(cut - 1).isHighSurrogate()) --cut;
  return (text.left(cut) + QStringLiteral("…")).toStdString();
}

// The member at a path of object keys, or null.
json memberAt(const json& value, std::initializer_list<const char*> path) {
  const json* at = &value;
  for (const char* key : path) {
    if (!at->is_object()) return json();
    const auto it = at->find(key);
    if (it == at->end()) return json();
    at = &*it;
  }
  return *at;
}

}  // namespace

ServerNotices::ServerNotices(MyHomePageState& home, HttpClient& http, ServiceSettings settings,
                             QObject* parent)
    : QObject(parent), home_(home), http_(http), settings_(std::move(settings)) {
  connect(&home_, &MyHomePageState::redrawn, this, &ServerNotices::noticesChanged);
}

void ServerNotices::fetchserverversion() {
  http_.get(
      joined(settings_.backendUrl, QStringLiteral("/api/version")), {},
      [this](const HttpAnswer& version) {
        http_.get(
            joined(settings_.backendUrl, QStringLiteral("/api/notificaiton")), {},
            [this, version](const HttpAnswer& notification) {
              applyAnswers(version, notification);
              emit fetchFinished();
            },
            HttpClient::kSmallAnswerBytes);
      },
      HttpClient::kSmallAnswerBytes);
}

void ServerNotices::applyAnswers(const HttpAnswer& version, const HttpAnswer& notification) {
  if (!version.answered || !notification.answered) {
    qCWarning(lcNetwork).noquote()
        << "version fetch failed:" << version.failure << notification.failure;
    return;
  }
  const json versionBody = parsedBody(version);
  const json notificationBody = parsedBody(notification);
  if (version.status != 200) {
    qCWarning(lcNetwork) << "version fetch: Failed to load, status" << version.status;
    return;
  }
  const json latest = memberAt(versionBody, {"data", "attributes", "version"});
  if (!latest.is_string() || !notificationBody.is_object()) {
    qCWarning(lcNetwork) << "version fetch: unexpected answer";
    return;
  }
  const std::string serverversion = latest.get<std::string>();
  const auto older = isOlderVersion(home_.state().appversion, serverversion);
  if (!older) {
    qCWarning(lcNetwork).noquote()
        << "version fetch: not a version:" << QString::fromStdString(serverversion);
    return;
  }
  const json attributes = memberAt(notificationBody, {"data", "attributes"});
  qCDebug(lcNetwork).noquote() << "version" << QString::fromStdString(serverversion)
                               << QString::fromStdString(textAt(attributes, "emergencycn"));

  const QString star = translated(home_.translator(), record_texts::star);
  const char* suffix = star == u"星级"     ? "cn"
                       : star == u"Star"   ? "en"
                       : star == u"スター" ? "jp"
                                           : nullptr;
  home_.change([&] {
    BuildState& s = home_.state();
    s.serverversion = serverversion;
    s.updateavailable = *older;
    if (suffix != nullptr) {
      s.emergencytext = noticeAt(attributes, std::string("emergency") + suffix);
      s.historytext = noticeAt(attributes, std::string("history") + suffix);
    }
  });
}

QString ServerNotices::platformKey() {
  static const QStringList counted{QStringLiteral("android"), QStringLiteral("ios"),
                                   QStringLiteral("linux"), QStringLiteral("macos"),
                                   QStringLiteral("windows")};
  const QString name = operatingSystemName();
  return counted.contains(name) ? name + QStringLiteral("counter") : QString();
}

void ServerNotices::counter() {
  const QString key = platformKey();
  if (key.isEmpty()) return;
  const QString path = QStringLiteral("/hit/") + settings_.counterNamespace + u'/' + key;
  http_.get(
      joined(settings_.counterUrl, path), {},
      [](const HttpAnswer& answer) {
        if (answer.answered)
          qCDebug(lcNetwork).noquote() << "counter:" << answer.body.left(200);
        else
          qCDebug(lcNetwork).noquote() << "counter failed:" << answer.failure;
      },
      HttpClient::kSmallAnswerBytes);
}

void ServerNotices::showSimpleDialogN() {
  dialogOpen_ = true;
  emit dialogChanged();
}

void ServerNotices::closeDialog() {
  if (!dialogOpen_) return;
  dialogOpen_ = false;
  emit dialogChanged();
}

QString ServerNotices::emergencyText() const {
  return QString::fromStdString(home_.state().emergencytext);
}

QString ServerNotices::historyText() const {
  return QString::fromStdString(home_.state().historytext);
}

QString ServerNotices::title() const {
  return translated(home_.translator(), record_texts::notifications);
}

}  // namespace lumvarro
