#include "app/server_notices.h"

#include <QStringList>
#include <QtDebug>
#include <array>
#include <memory>
#include <optional>

#include "app/backend_answers.h"
#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "app/log_text.h"
#include "app/logging.h"
#include "app/my_home_page_state.h"
#include "app/record_texts.h"
#include "app/services/http_client.h"
#include "app/services/platform_name.h"
#include "app/version_number.h"

namespace lumvarro {
namespace {

// The emergency notice as the drawer and the dialog's band show it: at most this many
// characters, so a huge one cannot stall the window that lays it out. The history is shown whole,
// in its scrolling box: the answer's own size cap (HttpClient::kSmallAnswerBytes, all three
// languages together) bounds it, and an answer over that cap is refused, never cut.
constexpr qsizetype kMaxNoticeChars = 2000;

std::string shownNotice(const std::string& notice) {
  QString text = QString::fromStdString(notice);
  if (text.size() <= kMaxNoticeChars) return notice;
  qsizetype cut = kMaxNoticeChars;
  if (text.at(cut - 1).isHighSurrogate()) --cut;
  return (text.left(cut) + QStringLiteral("…")).toStdString();
}

std::string_view bodyOf(const HttpAnswer& answer) {
  return {answer.body.constData(), static_cast<std::size_t>(answer.body.size())};
}

// The two answers of one fetch, which run side by side; the second to arrive applies both.
struct PendingFetch {
  std::optional<HttpAnswer> version;
  std::optional<HttpAnswer> notification;
};

// The translation of "Star" that tells the interface is in a notice language, in the order of
// the kept notices: Chinese, English, Japanese.
constexpr std::array<const char*, 3> kNoticeLanguageStars{"星级", "Star", "スター"};

}  // namespace

ServerNotices::ServerNotices(MyHomePageState& home, HttpClient& http, ServiceSettings settings,
                             QObject* parent)
    : QObject(parent), home_(home), http_(http), settings_(std::move(settings)) {
  connect(&home_, &MyHomePageState::redrawn, this, &ServerNotices::noticesChanged);
  connect(&home_.translator(), &Translator::languageChanged, this, &ServerNotices::languageChanged);
}

void ServerNotices::fetchserverversion() {
  auto pending = std::make_shared<PendingFetch>();
  const auto applyWhenBoth = [this, pending] {
    if (!pending->version || !pending->notification) return;
    applyAnswers(*pending->version, *pending->notification);
    Q_EMIT fetchFinished();
  };
  http_.get(
      joined(settings_.backendUrl, QStringLiteral("/api/version")), {},
      [pending, applyWhenBoth](HttpAnswer answer) {
        pending->version = std::move(answer);
        applyWhenBoth();
      },
      HttpClient::kSmallAnswerBytes);
  http_.get(
      joined(settings_.backendUrl, QStringLiteral("/api/notificaiton")), {},
      [pending, applyWhenBoth](HttpAnswer answer) {
        pending->notification = std::move(answer);
        applyWhenBoth();
      },
      HttpClient::kSmallAnswerBytes);
}

void ServerNotices::applyAnswers(const HttpAnswer& version, const HttpAnswer& notification) {
  // Whatever went wrong, the drawer says that the check failed rather than that this is the
  // latest version; the server version and the notices stay as they were.
  const auto failed = [this] {
    home_.change([&] {
      versionCheckFailed_ = true;
      versionCheckWaiting_ = false;
    });
  };
  if (!version.answered || !notification.answered) {
    qCWarning(lcNetwork).noquote()
        << "version fetch failed:" << version.failure << notification.failure;
    return failed();
  }
  if (version.status != 200) {
    qCWarning(lcNetwork) << "Failed to load";
    return failed();
  }
  const std::optional<std::string> latest = backend::versionIn(bodyOf(version));
  const std::optional<backend::Notices> notices = backend::noticesIn(bodyOf(notification));
  if (!latest || !notices) {
    qCWarning(lcNetwork) << "version fetch: unexpected answer";
    return failed();
  }
  const std::string serverversion = *latest;
  const auto older = isOlderVersion(home_.state().appversion, serverversion);
  if (!older) {
    qCWarning(lcNetwork).noquote()
        << "version fetch: not a version:" << loggable(QString::fromStdString(serverversion));
    return failed();
  }
  qCDebug(lcNetwork).noquote() << "version" << loggable(QString::fromStdString(serverversion))
                               << loggable(QString::fromStdString(notices->cn.emergency));

  // The notices of all three languages are kept, so that a language switch shows its own.
  const std::array<const backend::NoticeTexts*, 3> fetched{&notices->cn, &notices->en,
                                                           &notices->jp};
  for (std::size_t i = 0; i < fetched.size(); ++i) {
    notices_[i].emergency = shownNotice(fetched[i]->emergency);
    notices_[i].history = fetched[i]->history;
  }
  noticesFetched_ = true;
  home_.change([&] {
    BuildState& s = home_.state();
    s.serverversion = serverversion;
    s.updateavailable = *older;
    versionCheckFailed_ = false;
    versionCheckWaiting_ = false;
    showNoticesOfLanguage(s);
  });
}

const ServerNotices::Notices* ServerNotices::noticesOfLanguage() const {
  if (!noticesFetched_) return nullptr;
  // The language is told by the translation of "Star"; another table has no notices of its own.
  const QString star = translated(home_.translator(), record_texts::star);
  for (std::size_t i = 0; i < kNoticeLanguageStars.size(); ++i)
    if (star == QString::fromUtf8(kNoticeLanguageStars[i])) return &notices_[i];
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
          qCDebug(lcNetwork).noquote() << "counter:" << loggable(answer.body);
        else
          qCDebug(lcNetwork).noquote() << "counter failed:" << answer.failure;
      },
      HttpClient::kSmallAnswerBytes);
}

void ServerNotices::showSimpleDialogN() {
  dialogOpen_ = true;
  Q_EMIT dialogChanged();
}

void ServerNotices::closeDialog() {
  if (!dialogOpen_) return;
  dialogOpen_ = false;
  Q_EMIT dialogChanged();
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
