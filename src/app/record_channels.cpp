#include "app/record_channels.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QUrl>
#include <QtDebug>
#include <array>
#include <nlohmann/json.hpp>

#include "app/backend_answers.h"
#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "app/log_text.h"
#include "app/logging.h"
#include "app/messages/player_problems.h"
#include "app/my_home_page_state.h"
#include "app/record/record_reader.h"
#include "app/record/record_writer.h"
#include "app/record_texts.h"
#include "app/saved_options_store.h"
#include "app/services/background_work.h"
#include "app/services/clipboard.h"
#include "app/services/file_dialogs.h"
#include "app/services/file_writer.h"
#include "app/services/http_client.h"
#include "app/services/ini_lines.h"
#include "app/services/preferences.h"
#include "app/services/upload_guard.h"
#include "app/services/url_opener.h"
#include "app/services/user_folders.h"
#include "app/theme/character_themes.h"
#include "engine/tables/characters.h"

namespace lumvarro {
namespace {

// The typed-in fields that show record values.
struct FieldText {
  std::string_view key;
  QString TextControllers::*text;
};

const std::array<FieldText, 22> kFieldTexts = {{
    {"bennetbasicatk", &TextControllers::bennetbasicatkController},
    {"kujobasicatk", &TextControllers::kujobasicatkController},
    {"kazuhaem", &TextControllers::kazuhaemController},
    {"shenheatk", &TextControllers::shenheatkController},
    {"yunjindef", &TextControllers::yunjindefController},
    {"faruzanbasicatk", &TextControllers::faruzanbasicatkController},
    {"manualatk", &TextControllers::manualatkController},
    {"manualbasicatk", &TextControllers::manualbasicatkController},
    {"manualatkpercent", &TextControllers::manualatkpercentController},
    {"manualhppercent", &TextControllers::manualhppercentController},
    {"manualdefpercent", &TextControllers::manualdefpercentController},
    {"manualERpercent", &TextControllers::manualERpercentController},
    {"manualCRpercent", &TextControllers::manualCRpercentController},
    {"manualCDpercent", &TextControllers::manualCDpercentController},
    {"manualEM", &TextControllers::manualEMController},
    {"manualDMGpercent", &TextControllers::manualDMGpercentController},
    {"manualresdebuff", &TextControllers::manualresdebuffController},
    {"manualnormalatk", &TextControllers::manualnormalatkController},
    {"manualchargedatk", &TextControllers::manualchargedatkController},
    {"manualplungeatk", &TextControllers::manualplungeatkController},
    {"manualelementalskill", &TextControllers::manualelementalskillController},
    {"manualelementalburst", &TextControllers::manualelementalburstController},
}};

QString fromStd(const std::string& text) {
  return QString::fromStdString(text);
}

// The saved build as read off the window's thread.
struct SavedBuildRead {
  std::variant<record::ParsedRecord, record::RecordError> record;
  // When it was refused: the values of its lines as the file holds them (nullopt: the file could
  // not be read).
  std::optional<QList<QByteArray>> lines;
};

// A record text read, or refused as it stands past a record's size.
std::variant<record::ParsedRecord, record::RecordError> readCapped(const QString& text) {
  // Measured before it is converted: each character is one byte of UTF-8 at least.
  if (text.size() > static_cast<qsizetype>(record::kMaxRecordBytes))
    return record::RecordError{"", "the build record is too large"};
  return record::readRecord(text.toStdString());
}

// A line's bytes as text: QSettings writes its files in UTF-8; a line that is not keeps each byte
// as one character.
QString asText(const QByteArray& line) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8.decode(line);
  return utf8.hasError() ? QString::fromLatin1(line) : text;
}

// The upload body: {"data":{"character":...,"buildinfo":"<record text>"}}.
QByteArray uploadBody(const std::string& character, const std::string& recordText) {
  nlohmann::ordered_json data = nlohmann::ordered_json::object();
  data["character"] = character;
  data["buildinfo"] = recordText;
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  body["data"] = std::move(data);
  return QByteArray::fromStdString(
      body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

// The id in a 200 answer of the upload, as text; nullopt when the answer has none.
std::optional<QString> uploadedId(const QByteArray& body) {
  const auto id = backend::uploadedIdIn(
      std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
  if (!id) return std::nullopt;
  return fromStd(*id);
}

}  // namespace

RecordChannels::RecordChannels(MyHomePageState& home, Services services, QObject* parent)
    : QObject(parent), home_(home), services_(std::move(services)) {
  connect(&autoSaveTimer_, &QTimer::timeout, this, &RecordChannels::autoSave);
}

QString RecordChannels::text(std::string_view english) const {
  return translated(home_.translator(), english);
}

std::optional<QString> RecordChannels::setbuild(const QString& text) {
  const auto read = readCapped(text);
  if (const auto* error = std::get_if<record::RecordError>(&read)) return fromStd(error->message);
  apply(std::get<record::ParsedRecord>(read));
  return std::nullopt;
}

void RecordChannels::apply(const record::ParsedRecord& parsed) {
  home_.change([&] {
    record::applyRecord(parsed, home_.state());
    for (const FieldText& field : kFieldTexts)
      if (const auto* value = parsed.find(field.key))
        home_.textControllers().*field.text = fromStd(record::valueText(*value));
  });
  if (const CharacterRow* row = findCharacter(home_.state().character))
    home_.theme().setThemeId(row->color);
}

QString RecordChannels::exportText() const {
  return fromStd(record::recordText(home_.state()));
}

void RecordChannels::fetchsavedstate() {
  Preferences& preferences = services_.preferences;
  const QString saved = preferences.string(kSavedStateKey).value_or(QStringLiteral("999"));
  if (saved == u"999") {
    preferences.releaseFileWrites();
    return;
  }
  restoring_ = true;
  runInBackground(
      this,
      [saved, path = preferences.filePath()] {
        SavedBuildRead read{readCapped(saved), std::nullopt};
        // A build that is refused is kept as the file holds it: its lines are read before
        // anything writes the file.
        if (std::holds_alternative<record::RecordError>(read.record))
          read.lines = iniValueLinesIn(path, kSavedStateKey);
        return read;
      },
      [this, saved](const SavedBuildRead& read) {
        restoring_ = false;
        if (const auto* parsed = std::get_if<record::ParsedRecord>(&read.record)) {
          apply(*parsed);
          // After the record: applying it set the weapon's and the sets' switches to their
          // defaults.
          saved_options::restore(services_.preferences, saved, home_);
          services_.preferences.releaseFileWrites();
          return;
        }
        qCWarning(lcRecord).noquote()
            << "the saved build is not restored:"
            << fromStd(std::get<record::RecordError>(read.record).message);
        keepAside(read.lines);
        startWithDefaultBuild();
      });
}

void RecordChannels::startWithDefaultBuild() {
  // The build itself is still the default one; but the stored theme brought back the character
  // of the last run, whose build this is not. The default character's theme makes the next
  // redraw select its weapon, which sets that weapon's switches, as on a first run.
  const CharacterRow* row = findCharacter(BuildState{}.character);
  if (row) home_.theme().setThemeId(row->color);
  home_.change();
}

void RecordChannels::keepAside(const std::optional<QList<QByteArray>>& lines) {
  Preferences& preferences = services_.preferences;
  if (!lines || lines->isEmpty()) {
    // QSettings read a line this copy cannot find (the file changed since, or a form of line it
    // does not know): any write would replace it from what QSettings read.
    qCWarning(lcRecord) << "the unreadable saved build could not be found in the preferences "
                           "file, so nothing writes the file in this run";
    autoSaveBlocked_ = true;
    home_.messages()->show(text(record_texts::savedBuildNotCopied), MessageKind::error,
                           MessageHost::kOneDayMs,
                           {text(record_texts::exportData), [this] { exportBuildFile(); }});
    return;
  }
  if (!preferences.writable()) {
    // Nowhere to keep it: nothing may overwrite the only copy.
    qCWarning(lcRecord) << "the unreadable saved build could not be kept aside, so nothing "
                           "writes the preferences file in this run";
    blockAutoSave(record_texts::savedBuildNotKeptAside);
    return;
  }
  QStringList kept = preferences.stringList(kUnreadableStatesKey).value_or(QStringList());
  for (const QByteArray& line : *lines)
    if (const QString value = asText(line); !kept.contains(value)) kept.append(value);
  // One write copies the lines and removes the saved build: the file never holds the one without
  // the other, so a next start finds nothing to keep a second time.
  preferences.releaseFileWrites();
  preferences.setStringList(kUnreadableStatesKey, kept);
  preferences.remove(kSavedStateKey);
  if (!preferences.sync()) {
    // The file is as it was; a later write takes the copy with it.
    qCWarning(lcRecord) << "the unreadable saved build could not be kept aside; auto-save is off";
    blockAutoSave(record_texts::savedBuildNotKeptAside);
    return;
  }
  qCDebug(lcRecord).noquote() << "the unreadable saved build is kept under" << kUnreadableStatesKey
                              << "in" << preferences.filePath();
  home_.messages()->show(text(record_texts::savedBuildKeptAside), MessageKind::error,
                         MessageHost::kOneDayMs);
}

void RecordChannels::blockAutoSave(std::string_view why) {
  autoSaveBlocked_ = true;
  home_.messages()->show(text(why), MessageKind::error, MessageHost::kOneDayMs);
}

void RecordChannels::startAutoSave(AutoSaveTimes times) {
  autoSaveTimer_.setInterval(times.periodMs);
  QTimer::singleShot(times.delayMs, this, [this] { autoSaveTimer_.start(); });
}

bool RecordChannels::autoSave() {
  // Until the saved build is restored, the file keeps it: the build shown is not yet the player's.
  if (autoSaveBlocked_ || restoring_) return false;
  // A change the change step has not yet recomputed is recomputed now: the redraw may select a
  // new character's weapon, which belongs in the record.
  home_.finishPendingRedraw();
  // A build that has not changed since its last write is on disk already: the file is not
  // written again every period while the player does nothing.
  const int generation = home_.buildGeneration();
  if (savedGeneration_ == generation) return true;
  const QString saved = exportText();
  services_.preferences.setString(kSavedStateKey, saved);
  saved_options::store(services_.preferences, saved, home_);
  const bool written = services_.preferences.sync();
  tellWhetherAutoSaveWorks(written);
  if (!written) return false;
  savedGeneration_ = generation;
  qCDebug(lcRecord) << "saved";
  return true;
}

void RecordChannels::tellWhetherAutoSaveWorks(bool written) {
  // Told once when the writes start failing and once when they work again, not on every tick.
  if (written == !autoSaveFailing_) return;
  autoSaveFailing_ = !written;
  if (autoSaveFailing_) {
    showProblem(*home_.messages(), home_.translator(), Problem::autoSaveFailing,
                services_.preferences.filePath());
    return;
  }
  qCInfo(lcRecord) << "auto-save works again";
  home_.messages()->showSuccess(text(record_texts::autoSaveWorksAgain));
}

void RecordChannels::saveBuild() {
  // While nothing may write the preferences file, a saved build would be written later or never:
  // it is not taken.
  if (services_.preferences.fileWritesHeld()) {
    showProblem(*home_.messages(), home_.translator(), Problem::savedBuildsNotWritten,
                QStringLiteral("the preferences file is not written now"));
    return;
  }
  QStringList items = services_.preferences.stringList(kItemsKey).value_or(QStringList());
  qCDebug(lcRecord) << "saved builds:" << items.size();
  // Beyond the limit the second oldest goes; the oldest stays.
  if (items.size() > kItemsBeforeTrim) items.removeAt(1);
  items.append(exportText());
  services_.preferences.setStringList(kItemsKey, items);
  if (!services_.preferences.sync()) {
    showProblem(*home_.messages(), home_.translator(), Problem::savedBuildsNotWritten);
    return;
  }
  MessageAction open;
  if (openSavedBuilds_) open = {text(record_texts::showSavedBuilds), openSavedBuilds_};
  home_.messages()->show(text(record_texts::saved), MessageKind::success, kSavedMessageMs,
                         std::move(open));
}

void RecordChannels::applyOrReport(const QString& recordText, std::function<void()> applied) {
  // A record up to its size cap is read off the window's thread.
  runInBackground(
      this, [text = recordText] { return record::readRecord(text.toStdString()); },
      [this, applied = std::move(applied)](
          const std::variant<record::ParsedRecord, record::RecordError>& read) {
        if (const auto* failure = std::get_if<record::RecordError>(&read)) {
          const QString error = fromStd(failure->message);
          qCWarning(lcRecord).noquote() << "build not applied:" << error;
          home_.change([&] {
            showProblem(*home_.messages(), home_.translator(), Problem::notABuild, error);
          });
          return;
        }
        apply(std::get<record::ParsedRecord>(read));
        if (applied) applied();
      });
}

void RecordChannels::pasteBuild() {
  const QString pasted = services_.clipboard.text();
  qCDebug(lcRecord).noquote() << "pasted:" << loggable(pasted) << QLocale::system().name();
  if (pasted.isEmpty()) {
    showProblem(*home_.messages(), home_.translator(), Problem::clipboardEmpty);
    return;
  }
  // Measured before it is converted: each character is one byte of UTF-8 at least.
  if (pasted.size() > static_cast<qsizetype>(record::kMaxRecordBytes)) {
    showProblem(*home_.messages(), home_.translator(), Problem::pasteTooLarge,
                QStringLiteral("%1 characters").arg(pasted.size()));
    return;
  }
  applyOrReport(pasted);
}

void RecordChannels::importBuildFile() {
  const QString folder = userFolder(QStandardPaths::DocumentsLocation);
  services_.files.chooseTextFile(folder, [this](std::optional<QString> path) {
    if (!path) return;
    // Only a regular file of a record's size: a FIFO or a device would block the window.
    const QFileInfo info(*path);
    if (!info.isFile()) {
      showProblem(*home_.messages(), home_.translator(), Problem::fileNotAFile, *path);
      return;
    }
    if (info.size() > static_cast<qint64>(record::kMaxRecordBytes)) {
      showProblem(*home_.messages(), home_.translator(), Problem::fileTooLarge, *path);
      return;
    }
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
      showProblem(*home_.messages(), home_.translator(), Problem::fileNotReadable,
                  file.errorString());
      return;
    }
    const QByteArray bytes = file.read(static_cast<qint64>(record::kMaxRecordBytes) + 1);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    if (utf8.hasError()) {
      showProblem(*home_.messages(), home_.translator(), Problem::fileNotText, *path);
      return;
    }
    qCDebug(lcRecord).noquote() << "imported:" << loggable(decoded);
    applyOrReport(decoded, [this, path = *path] {
      home_.messages()->showSuccess(text(record_texts::importedFrom) + path);
    });
  });
}

void RecordChannels::exportBuildFile() {
  const QByteArray bytes = exportText().toUtf8();
  const QString suggested = fromStd(home_.state().character) + QStringLiteral(".txt");
  const QString folder = userFolder(QStandardPaths::DocumentsLocation);
  services_.files.chooseSavePath(folder, suggested, [this, bytes](std::optional<QString> path) {
    if (!path) return;
    if (const auto problem = unusableTarget(*path)) {
      qCWarning(lcRecord).noquote() << "export refused:" << loggable(*path);
      home_.messages()->showError(text(*problem));
      return;
    }
    if (const auto reason = writeWholeFile(*path, bytes)) {
      qCWarning(lcRecord).noquote() << "export failed:" << *reason;
      showProblem(*home_.messages(), home_.translator(), Problem::fileNotWritten, *reason);
      return;
    }
    home_.messages()->showSuccess(text(record_texts::exportedTo) + *path);
  });
}

void RecordChannels::shareBuild() {
  const auto token = services_.token();
  if (!token) {
    showProblem(*home_.messages(), home_.translator(), Problem::sharingNotSetUp,
                QStringLiteral("no access token for the content back end is set "
                               "(LUMVARRO_BACKEND_TOKEN)"));
    return;
  }
  const QByteArray tokenBytes = token->toUtf8();
  const QUrl uploadUrl = joined(services_.settings.backendUrl, QStringLiteral("/api/dbuilds/"));
  if (auto problem = tokenProblem(tokenBytes);
      problem || (problem = tokenAddressProblem(uploadUrl))) {
    showProblem(*home_.messages(), home_.translator(), Problem::sharingNotSetUp, *problem);
    return;
  }
  const QByteArray body = uploadBody(home_.state().character, record::recordText(home_.state()));
  const HttpHeaders headers = {{"content-type", "application/json; charset=UTF-8"},
                               {"Authorization", "Bearer " + tokenBytes}};
  home_.messages()->showProgress();
  services_.http.post(
      uploadUrl, body, headers, [this](const HttpAnswer& answer) { shareAnswered(answer); },
      HttpClient::kSmallAnswerBytes);
}

void RecordChannels::shareAnswered(const HttpAnswer& answer) {
  home_.messages()->dismiss();
  qCDebug(lcRecord).noquote() << "upload answer:" << loggable(answer.body);
  if (!answer.answered) {
    home_.change([&] {
      showProblem(*home_.messages(), home_.translator(), problemOf(answer.kind), answer.failure);
    });
    return;
  }
  if (answer.status != 200) {
    home_.change([&] {
      home_.messages()->show(text(record_texts::failedToPost) + QString::number(answer.status),
                             MessageKind::error, MessageHost::kOneDayMs);
    });
    return;
  }
  const auto id = uploadedId(answer.body);
  if (!id) {
    home_.change([&] {
      showProblem(*home_.messages(), home_.translator(), Problem::answerNotReadable,
                  QStringLiteral("the back end's answer holds no build id"));
    });
    return;
  }
  showSimpleDialogs(*id);
}

void RecordChannels::showSimpleDialogs(const QString& id) {
  QString website = services_.settings.websiteUrl.toString();
  while (website.endsWith(u'/')) website.chop(1);
  shareLink_ =
      website + text(record_texts::buildPath) + QString::fromLatin1(QUrl::toPercentEncoding(id));
  shareDialogOpen_ = true;
  Q_EMIT shareDialogChanged();
}

void RecordChannels::openShareLink() {
  services_.urlOpener.open(QUrl(shareLink_));
}

void RecordChannels::copyShareLink() {
  services_.clipboard.setText(shareLink_);
  home_.messages()->showCopied();
}

QString RecordChannels::shareTitle() const {
  return text(record_texts::shareLinkTitle);
}

QString RecordChannels::openLinkText() const {
  return text(record_texts::openLink);
}

QString RecordChannels::copyLinkText() const {
  return text(record_texts::copyLink);
}

void RecordChannels::closeShareDialog() {
  if (!shareDialogOpen_) return;
  shareDialogOpen_ = false;
  Q_EMIT shareDialogChanged();
}

}  // namespace lumvarro
