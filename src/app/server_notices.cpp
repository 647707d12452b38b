#include "app/server_notices.h"

#include <QStringList>
#include <QtDebug>
#include <array>
#include <nlohmann/json.hpp>

#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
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

// The three notice languages: the suffix of their fields in the answer and the translation of
// "Star" that tells the interface is in that language.
struct NoticeLanguage {
  const char* suffix;
  const char* star;
};
constexpr std::array<NoticeLanguage, 3> kNoticeLanguages{{
    {"cn", "星级"},
    {"en", "Star"},
    {"jp", "スター"},
}};

}  // namespace

ServerNotices::ServerNotices(MyHomePageState& home, HttpClient& http, ServiceSettings settings,
                             QObject* parent)
    : QObject(parent), home_(home), http_(http), settings_(std::move(settings)) {
  connect(&home_, &MyHomePageState::redrawn, this, &ServerNotices::noticesChanged);
  connect(&home_.translator(), &Translator::languageChanged, this, &ServerNotices::languageChanged);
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
  // Whatever went wrong, the drawer says that the check failed rather than that this is the
  // latest version; the server version and the notices stay as they were.
  const auto failed = [this] { home_.change([&] { versionCheckFailed_ = true; }); };
  if (!version.answered || !notification.answered) {
    qInfo().noquote() << "version fetch failed:" << version.failure << notification.failure;
    return failed();
  }
  const json versionBody = parsedBody(version);
  const json notificationBody = parsedBody(notification);
  if (version.status != 200) {
    qInfo() << "Failed to load";
    return failed();
  }
  const json latest = memberAt(versionBody, {"data", "attributes", "version"});
  if (!latest.is_string() || !notificationBody.is_object()) {
    qInfo() << "version fetch: unexpected answer";
    return failed();
  }
  const std::string serverversion = latest.get<std::string>();
  const auto older = isOlderVersion(home_.state().appversion, serverversion);
  if (!older) {
    qInfo().noquote() << "version fetch: not a version:" << QString::fromStdString(serverversion);
    return failed();
  }
  const json attributes = memberAt(notificationBody, {"data", "attributes"});
  qInfo().noquote() << "version" << QString::fromStdString(serverversion)
                    << QString::fromStdString(textAt(attributes, "emergencycn"));

  // The notices of all three languages are kept, so that a language switch shows its own.
  for (const NoticeLanguage& language : kNoticeLanguages) {
    Notices& kept = notices_[static_cast<std::size_t>(&language - kNoticeLanguages.data())];
    static_assert(std::tuple_size_v<decltype(notices_)> == kNoticeLanguages.size());
    kept.emergency = noticeAt(attributes, std::string("emergency") + language.suffix);
    kept.history = noticeAt(attributes, std::string("history") + language.suffix);
  }
  noticesFetched_ = true;
  home_.change([&] {
    BuildState& s = home_.state();
    s.serverversion = serverversion;
    s.updateavailable = *older;
    versionCheckFailed_ = false;
    showNoticesOfLanguage(s);
  });
}

const ServerNotices::Notices* ServerNotices::noticesOfLanguage() const {
  if (!noticesFetched_) return nullptr;
  // The language is told by the translation of "Star"; another table has no notices of its own.
  const QString star = translated(home_.translator(), record_texts::star);
  for (std::size_t i = 0; i < kNoticeLanguages.size(); ++i)
    if (star == QString::fromUtf8(kNoticeLanguages[i].star)) return &notices_[i];
  return nullptr;
}

void ServerNotices::showNoticesOfLanguage(BuildState& s) const {
  if (const Notices* notices = noticesOfLanguage()) {
    s.emergencytext = notices->emergency;
    s.historytext = notices->history;
  }
}

void ServerNotices::languageChanged() {
  const Notices* notices = noticesOfLanguage();
  const BuildState& s = home_.state();
  if (!notices || (notices->emergency == s.emergencytext && notices->history == s.historytext))
    return;
  home_.change([&] { showNoticesOfLanguage(home_.state()); });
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
          qInfo().noquote() << "counter:" << answer.body.left(200);
        else
          qInfo().noquote() << "counter failed:" << answer.failure;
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
