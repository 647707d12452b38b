#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <nlohmann/json.hpp>

#include "app/i18n/language_choice.h"
#include "app/messages/message_host.h"
#include "app/record/record_reader.h"
#include "app/record/record_writer.h"
#include "app/server_notices.h"
#include "app/services/user_folders.h"
#include "engine/tables/characters.h"
#include "qstring_print.h"
#include "record_app_fixture.h"
#include "screen/handlers/frame_controls.h"

namespace lumvarro::testing {
namespace {

using Json = nlohmann::ordered_json;

QString recordWith(const std::function<void(Json&)>& edit) {
  Json record = record::exportdata(BuildState{});
  edit(record);
  return QString::fromStdString(record.dump());
}

QString hutaoRecord() {
  return recordWith([](Json& r) {
    r["character"] = "hutao";
    r["weapon"] = "deathmatch";
    r["level"] = 90;
    r["stat1atkpercent"] = 5;
    r["kazuhaem"] = 900;
    r["manualnormalatk"] = 150.5;
  });
}

int themeOf(std::string_view character) {
  return findCharacter(character)->color;
}

TEST(RecordChannels, SetbuildAppliesBuildThemeAndFieldTexts) {
  RecordAppFixture f;
  AppContext& app = f.start();
  app.home()->textControllers().manualchargedatkController = QStringLiteral("200");
  EXPECT_EQ(f.channels().setbuild(hutaoRecord()), std::nullopt);
  RecordAppFixture::settle();

  const BuildState& s = f.home().state();
  EXPECT_EQ(app.theme()->themeId(), themeOf("hutao"));
  EXPECT_EQ(s.character, "hutao");
  EXPECT_EQ(s.weapon, "deathmatch");
  EXPECT_EQ(s.level, 90);
  EXPECT_EQ(s.stat1atkpercent, 5.0);
  const TextControllers& fields = f.home().textControllers();
  EXPECT_EQ(fields.kazuhaemController, "900");
  EXPECT_EQ(fields.manualnormalatkController, "150.5");
  EXPECT_EQ(fields.manualchargedatkController, "200.0");
  EXPECT_EQ(fields.uidController, "");
}

TEST(RecordChannels, BadRecordChangesNothingAndNamesTheKey) {
  RecordAppFixture f;
  AppContext& app = f.start();
  const QString before = f.channels().exportText();
  const int themeBefore = app.theme()->themeId();
  const TextControllers fieldsBefore = f.home().textControllers();

  f.clipboard->content = recordWith([](Json& r) {
    r["character"] = "hutao";
    r["kazuhaem"] = 999;
    r["level"] = "80";
  });
  f.channels().pasteBuild();
  RecordAppFixture::settle();

  EXPECT_EQ(f.channels().exportText(), before);
  EXPECT_EQ(app.theme()->themeId(), themeBefore);
  EXPECT_EQ(f.home().textControllers().kazuhaemController, fieldsBefore.kazuhaemController);
  const MessageHost* message = f.home().messages();
  EXPECT_TRUE(message->shown());
  EXPECT_EQ(message->text(),
            "Error: This is not a build that can be read, so nothing was changed.");
  EXPECT_EQ(message->color(), messageColor(MessageKind::error));
}

QByteArray preferencesFileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text after "savedstate=" in the preferences file, as the file holds it.
QString savedStateLine(const QString& path) {
  for (const QByteArray& line : preferencesFileBytes(path).split('\n'))
    if (line.startsWith("savedstate=")) return QString::fromUtf8(line.mid(11));
  return {};
}

// A saved build that this copy cannot read (from a later release, or damaged).
QString unreadableSavedBuild() {
  return recordWith([](Json& r) {
    r["character"] = "diy";
    r["manualnormalatk"] = 10000000.0;
  });
}

// A build an earlier release saved with the largest multiplier its field took: it is read back.
TEST(RecordChannels, TheLargestMultiplierAnEarlierFieldTookIsRestored) {
  RecordAppFixture f;
  {
    Preferences stored(f.preferences.path());
    stored.setString(RecordChannels::kSavedStateKey, recordWith([](Json& r) {
                       r["character"] = "diy";
                       r["manualnormalatk"] = 9999999.0;
                     }));
    ASSERT_TRUE(stored.sync());
  }
  f.start();
  EXPECT_FALSE(f.home().messages()->shown());
  EXPECT_EQ(f.home().state().manualnormalatk, 9999999.0);
  EXPECT_EQ(f.home().textControllers().manualnormalatkController, "9999999.0");
}

TEST(RecordChannels, AnUnreadableSavedBuildIsKeptAsideAndThePlayerIsToldOnce) {
  RecordAppFixture f;
  {
    Preferences stored(f.preferences.path());
    stored.setString(RecordChannels::kSavedStateKey, unreadableSavedBuild());
    ASSERT_TRUE(stored.sync());
  }
  const QString asStored = savedStateLine(f.preferences.path());
  AppContext& app = f.start();
  // Kept as the file holds it by the start's first write, which removes it from "savedstate".
  EXPECT_EQ(Preferences(f.preferences.path()).stringList(RecordChannels::kUnreadableStatesKey),
            QStringList{asStored});
  EXPECT_EQ(savedStateLine(f.preferences.path()), QString());
  const MessageHost& message = *f.home().messages();
  EXPECT_TRUE(message.shown());
  EXPECT_EQ(message.text(),
            "The build saved last time could not be read. It is kept unchanged in the preferences "
            "file under \"unreadablestates\", and the app started with the default build.");
  EXPECT_EQ(message.color(), messageColor(MessageKind::error));
  EXPECT_EQ(f.home().state().character, BuildState{}.character);

  // The auto-save writes the build shown; the unreadable one stays where the player was told.
  ASSERT_TRUE(f.channels().autoSave());
  EXPECT_NE(savedStateLine(f.preferences.path()), QString());
  EXPECT_EQ(app.preferences().stringList(RecordChannels::kUnreadableStatesKey),
            QStringList{asStored});

  f.app.reset();
  f.start();
  EXPECT_FALSE(f.home().messages()->shown());  // told once
  EXPECT_EQ(f.app->preferences().stringList(RecordChannels::kUnreadableStatesKey),
            QStringList{asStored});
}

// The saved build is read off the window's thread: until it is read, the build shown is the
// default one, whole, and nothing is saved over the saved one; then it shows whole, or not at all.
TEST(RecordChannels, TheSavedBuildShowsWholeOnceReadAndNothingIsSavedOverItBefore) {
  RecordAppFixture firstRun;
  firstRun.start();
  firstRun.home().finishPendingRedraw();
  const QString defaultBuild = firstRun.channels().exportText();
  const struct {
    const char* what;
    QString saved;
    std::string character;
  } cases[] = {
      {"a build", hutaoRecord(), "hutao"},
      {"a build refused at a later key", recordWith([](Json& r) {
         r["character"] = "hutao";
         r["manualnormalatk"] = 10000000.0;
       }),
       BuildState{}.character},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordAppFixture f;
    {
      Preferences stored(f.preferences.path());
      stored.setString(RecordChannels::kSavedStateKey, c.saved);
      ASSERT_TRUE(stored.sync());
    }
    const QByteArray before = preferencesFileBytes(f.preferences.path());
    f.startWithoutWaiting();
    EXPECT_TRUE(f.channels().restoring());
    f.home().finishPendingRedraw();
    EXPECT_EQ(f.channels().exportText(), defaultBuild);
    EXPECT_FALSE(f.channels().autoSave());
    EXPECT_EQ(preferencesFileBytes(f.preferences.path()), before);

    RecordAppFixture::settle();
    EXPECT_FALSE(f.channels().restoring());
    EXPECT_EQ(f.home().state().character, c.character);
    ASSERT_TRUE(f.channels().autoSave());
    EXPECT_EQ(savedStateLine(f.preferences.path()).contains(u"hutao"), c.character == "hutao");
  }
}

// After a refused save the player sees exactly what a first run shows, even when the stored
// theme is the custom character's: its weapon switches are those of the default weapon.
TEST(RecordChannels, TheBuildShownAfterARefusedSaveIsTheDefaultBuild) {
  RecordAppFixture firstRun;
  firstRun.start();
  RecordAppFixture refused;
  {
    Preferences stored(refused.preferences.path());
    stored.setString(RecordChannels::kSavedStateKey, unreadableSavedBuild());
    stored.setInteger(ThemeController::kPreferenceKey, themeOf("diy"));
    ASSERT_TRUE(stored.sync());
  }
  AppContext& app = refused.start();
  ASSERT_TRUE(refused.home().messages()->shown());
  const BuildState& shown = refused.home().state();
  const BuildState& expected = firstRun.home().state();
  EXPECT_EQ(app.theme()->themeId(), firstRun.app->theme()->themeId());
  EXPECT_EQ(shown.character, "ganyu");
  EXPECT_EQ(refused.channels().exportText(), firstRun.channels().exportText());
  EXPECT_FALSE(shown.brokenpinespassiveOn);
  EXPECT_EQ(shown.atktotal, expected.atktotal);
  EXPECT_EQ(shown.CDtotal, expected.CDtotal);
  // The next start shows the same.
  EXPECT_EQ(app.preferences().integer(ThemeController::kPreferenceKey), themeOf("ganyu"));
}

TEST(RecordChannels, TheKeptAsideMessageSpeaksThePlayersLanguage) {
  RecordAppFixture f;
  {
    Preferences stored(f.preferences.path());
    stored.setString(RecordChannels::kSavedStateKey, QStringLiteral("{\"level\": 8"));
    storeLanguage(stored, QStringLiteral("ja"));
    ASSERT_TRUE(stored.sync());
  }
  f.start();
  EXPECT_EQ(f.home().messages()->text(),
            "前回保存したビルドを読み込めませんでした。設定ファイルの「unreadablestates」にそのまま"
            "保管し、既定のビルドで起動しました。");
}

// When the unreadable saved build cannot be kept aside either, the player is told so in their
// language, and nothing replaces it: not the start, not the auto-save, not even once the file can
// be written again (a read-only disk mounted writable).
TEST(RecordChannels, ASavedBuildThatCannotBeKeptAsideTurnsTheAutoSaveOff) {
  const struct {
    const char* language;
    const char* message;
  } cases[] = {
      {"en",
       "The build saved last time could not be read, and the preferences file cannot be written, "
       "so it could not be kept aside. Auto-save is off so that it is not replaced; the app "
       "started with the default build."},
      {"zh",
       "上次保存的配置无法读取，且偏好设置文件无法写入，因此未能另行保存。"
       "为避免覆盖它，自动保存已关闭；应用以默认配置启动。"},
      {"ja",
       "前回保存したビルドを読み込めませんでした。"
       "設定ファイルに書き込めないため、別に保管することもできませんでした。"
       "上書きしないよう自動保存を止め、既定のビルドで起動しました。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    RecordAppFixture f;
    {
      Preferences stored(f.preferences.path());
      stored.setString(RecordChannels::kSavedStateKey, unreadableSavedBuild());
      storeLanguage(stored, QString::fromLatin1(c.language));
      ASSERT_TRUE(stored.sync());
    }
    const QByteArray before = preferencesFileBytes(f.preferences.path());
    // A file with the longest name a file may have (255 bytes) is read, but no write to it
    // succeeds, not even as root: the temporary file every write goes through is named after it
    // with a few more characters. The app opens it through a link that is later pointed at a copy
    // that can be written.
    const QString readOnly = f.dir.filePath(QString(255, u'p'));
    ASSERT_TRUE(QFile::rename(f.preferences.path(), readOnly));
    f.preferencesPath = f.dir.filePath(QStringLiteral("preferences.ini"));
    ASSERT_TRUE(QFile::link(readOnly, f.preferencesPath));

    f.start();
    const MessageHost& messages = *f.home().messages();
    EXPECT_EQ(messages.text(), QString::fromUtf8(c.message));
    EXPECT_EQ(messages.color(), messageColor(MessageKind::error));
    EXPECT_EQ(f.home().state().character, BuildState{}.character);
    // The auto-save is off, not failing: it neither writes nor replaces the message.
    EXPECT_FALSE(f.channels().autoSave());
    EXPECT_EQ(messages.text(), QString::fromUtf8(c.message));
    EXPECT_EQ(preferencesFileBytes(readOnly), before);

    const QString writable = f.dir.filePath(QStringLiteral("writable.ini"));
    ASSERT_TRUE(QFile::copy(readOnly, writable));
    ASSERT_TRUE(QFile::remove(f.preferencesPath));
    ASSERT_TRUE(QFile::link(writable, f.preferencesPath));
    f.home().change([&] { f.home().state().level = 80; });
    RecordAppFixture::settle();
    EXPECT_FALSE(f.channels().autoSave());
    EXPECT_EQ(Preferences(writable).string(RecordChannels::kSavedStateKey), unreadableSavedBuild());
    f.app.reset();  // closing writes nothing over it either
    EXPECT_EQ(Preferences(writable).string(RecordChannels::kSavedStateKey), unreadableSavedBuild());
  }
}

TEST(RecordChannels, PasteAppliesAndAnEmptyClipboardChangesNothingAndSaysSo) {
  RecordAppFixture f;
  AppContext& app = f.start();
  const QString before = f.channels().exportText();
  f.channels().pasteBuild();
  RecordAppFixture::settle();
  EXPECT_EQ(f.home().messages()->text(),
            "Error: The clipboard holds no text, so nothing was pasted.");
  EXPECT_EQ(f.channels().exportText(), before);
  f.home().messages()->dismiss();

  // Past a record's size: refused as it stands, before anything reads it, with the cap's
  // sentence rather than a reader's.
  f.clipboard->content = QString(static_cast<qsizetype>(record::kMaxRecordBytes) + 1, u'{');
  f.channels().pasteBuild();
  EXPECT_EQ(f.home().messages()->text(),
            "Error: The pasted text is too large to be a build, so nothing was pasted.");
  RecordAppFixture::settle();
  EXPECT_EQ(f.channels().exportText(), before);
  f.home().messages()->dismiss();

  f.clipboard->content = hutaoRecord();
  f.channels().pasteBuild();
  RecordAppFixture::settle();
  EXPECT_EQ(app.theme()->themeId(), themeOf("hutao"));
  EXPECT_EQ(f.home().state().weapon, "deathmatch");
  EXPECT_FALSE(f.home().messages()->shown());
}

TEST(RecordChannels, SaveBuildKeepsAtMost101WithTheOldestKept) {
  RecordAppFixture f;
  f.start();
  Preferences& prefs = f.app->preferences();
  QStringList items;
  for (int i = 0; i < 100; ++i) items << QStringLiteral("old%1").arg(i);
  prefs.setStringList(RecordChannels::kItemsKey, items);

  f.channels().saveBuild();
  QStringList stored = *prefs.stringList(RecordChannels::kItemsKey);
  ASSERT_EQ(stored.size(), 101);
  EXPECT_EQ(stored.last(), f.channels().exportText());
  EXPECT_EQ(f.home().messages()->text(),
            "Your build is saved. Please check your saved builds in Zorur Arez.");

  f.channels().saveBuild();
  stored = *prefs.stringList(RecordChannels::kItemsKey);
  ASSERT_EQ(stored.size(), 101);
  EXPECT_EQ(stored[0], "old0");
  EXPECT_EQ(stored[1], "old2");
}

TEST(RecordChannels, SaveBuildReportsAFailedWrite) {
  RecordAppFixture f;
  // A preferences file below a plain file cannot be written.
  QFile blocker(f.dir.filePath(QStringLiteral("blocker")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  AppOptions options;
  options.preferencesPath = blocker.fileName() + QStringLiteral("/preferences.ini");
  options.record.clipboard = f.clipboard;
  options.record.fileDialogs = f.files;
  options.record.autoSave = {600000, 600000};
  AppContext app(std::move(options));
  RecordAppFixture::settle();

  app.record()->channels()->saveBuild();
  EXPECT_TRUE(app.home()->messages()->text().startsWith("Error: "));
  EXPECT_FALSE(app.record()->channels()->autoSave());
}

// The auto-save writes the file when the build changed since its last write, not every period.
TEST(RecordChannels, TheAutoSaveWritesOnlyABuildThatChanged) {
  RecordAppFixture f;
  f.start();
  ASSERT_TRUE(f.channels().autoSave());
  ASSERT_TRUE(QFile::exists(f.preferences.path()));
  ASSERT_TRUE(QFile::remove(f.preferences.path()));
  EXPECT_TRUE(f.channels().autoSave());
  EXPECT_FALSE(QFile::exists(f.preferences.path()));  // nothing new: not written again

  f.channels().setbuild(hutaoRecord());
  RecordAppFixture::settle();
  EXPECT_TRUE(f.channels().autoSave());
  ASSERT_TRUE(QFile::exists(f.preferences.path()));
  EXPECT_EQ(f.preferences.open()->string(RecordChannels::kSavedStateKey),
            f.channels().exportText());
}

// A change the redraw has not yet recomputed is saved as the redraw makes it: a new character
// with the weapon its selection gives.
TEST(RecordChannels, TheAutoSaveWritesTheBuildAsTheChangeStepRecomputesIt) {
  RecordAppFixture f;
  f.start();
  ASSERT_TRUE(f.channels().autoSave());
  handlers::selectCharacter(f.home(), "hutao");
  ASSERT_TRUE(f.home().redrawPending());
  EXPECT_TRUE(f.channels().autoSave());
  const QJsonObject saved =
      QJsonDocument::fromJson(
          f.preferences.open()->string(RecordChannels::kSavedStateKey)->toUtf8())
          .object();
  EXPECT_EQ(saved.value(QStringLiteral("character")), QStringLiteral("hutao"));
  EXPECT_EQ(saved.value(QStringLiteral("weapon")), QStringLiteral("homa"));
}

// While the preferences cannot be written the player is told once, not on every tick, and once
// more when the auto-save works again.
TEST(RecordChannels, AFailingAutoSaveIsToldOnceAndSoIsItsRecovery) {
  RecordAppFixture f;
  // A preferences file below a plain file cannot be written; once the plain file is gone, it can.
  const QString blocker = f.dir.filePath(QStringLiteral("blocker"));
  QFile block(blocker);
  ASSERT_TRUE(block.open(QIODevice::WriteOnly));
  block.close();
  const QString path = blocker + QStringLiteral("/preferences.ini");
  AppOptions options;
  options.preferencesPath = path;
  options.record.clipboard = f.clipboard;
  options.record.fileDialogs = f.files;
  options.record.autoSave = {600000, 600000};
  AppContext app(std::move(options));
  RecordAppFixture::settle();
  MessageHost& messages = *app.home()->messages();
  QSignalSpy told(&messages, &MessageHost::messageChanged);

  EXPECT_FALSE(app.record()->channels()->autoSave());
  EXPECT_EQ(messages.text(),
            "Error: Your build cannot be saved automatically: the preferences file could not be "
            "written. Changes made from now on may be lost when the app closes.");
  messages.dismiss();
  for (int tick = 0; tick < 3; ++tick) {
    app.home()->change([&] { app.home()->state().level = 80 - tick; });
    RecordAppFixture::settle();
    EXPECT_FALSE(app.record()->channels()->autoSave());
  }
  EXPECT_FALSE(messages.shown());  // not told again
  EXPECT_EQ(told.count(), 2);      // shown, dismissed

  ASSERT_TRUE(QFile::remove(blocker));
  EXPECT_TRUE(app.record()->channels()->autoSave());
  EXPECT_EQ(messages.text(), "Your build is saved automatically again.");
  EXPECT_EQ(Preferences(path).string(RecordChannels::kSavedStateKey),
            app.record()->channels()->exportText());
}

TEST(RecordChannels, ExportWritesTheRecordUnderTheCharacterName) {
  RecordAppFixture f;
  f.start();
  f.channels().setbuild(hutaoRecord());
  RecordAppFixture::settle();

  f.files->answer = std::nullopt;
  f.channels().exportBuildFile();
  EXPECT_EQ(f.files->suggestedName, "hutao.txt");
  EXPECT_FALSE(f.home().messages()->shown());

  f.files->answer = f.dir.filePath(QStringLiteral("missing/folder/hutao.txt"));
  f.channels().exportBuildFile();
  EXPECT_TRUE(f.home().messages()->text().startsWith("Error: "));

  // A success says where the build went, in place of the earlier error.
  const QString path = f.dir.filePath(QStringLiteral("hutao.txt"));
  f.files->answer = path;
  f.channels().exportBuildFile();
  QFile written(path);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), f.channels().exportText().toUtf8());
  EXPECT_EQ(f.home().messages()->text(), QStringLiteral("Build exported to ") + path);
}

// Export and import open in the documents folder; an import says which file it applied.
TEST(RecordChannels, FileDialogsOpenInTheDocumentsFolderAndImportSaysSo) {
  RecordAppFixture f;
  f.start();
  f.files->answer = std::nullopt;
  f.channels().exportBuildFile();
  const QString documents = userFolder(QStandardPaths::DocumentsLocation);
  EXPECT_EQ(f.files->folder, documents);
  EXPECT_TRUE(QFileInfo(documents).isDir());
  f.files->folder.clear();
  f.channels().importBuildFile();
  EXPECT_EQ(f.files->folder, documents);

  QFile file(f.dir.filePath(QStringLiteral("hutao.txt")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(hutaoRecord().toUtf8());
  file.close();
  f.home().messages()->showError(QStringLiteral("earlier"));
  f.files->answer = file.fileName();
  f.channels().importBuildFile();
  RecordAppFixture::settle();
  EXPECT_EQ(f.home().messages()->text(), QStringLiteral("Build imported from ") + file.fileName());
}

// Export writes only to a regular file or a new name; a FIFO, a device, a folder or no name is
// refused with a message in the player's language and left as it was.
TEST(RecordChannels, ExportRefusesTargetsThatAreNoRegularFile) {
  RecordAppFixture f;
  f.start();
  const QByteArray fifo = f.dir.filePath(QStringLiteral("pipe.txt")).toLocal8Bit();
  ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
  const struct {
    QString path;
    const char* message;
  } cases[] = {
      {QString::fromLocal8Bit(fifo),
       "Error: The chosen place is not a regular file, so nothing was saved."},
      {QStringLiteral("/dev/null"),
       "Error: The chosen place is not a regular file, so nothing was saved."},
      {f.dir.path(),
       "Error: A folder was chosen, so nothing was saved. Please choose a file name."},
      {QString(), "Error: No file name was given, so nothing was saved."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    f.files->answer = c.path;
    f.channels().exportBuildFile();
    EXPECT_EQ(f.home().messages()->text(), c.message);
  }
  EXPECT_FALSE(QFileInfo(QString::fromLocal8Bit(fifo)).isFile());
  EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/null")).isFile());
  f.app->translator()->setLanguage(QStringLiteral("zh"));
  f.files->answer = f.dir.path();
  f.channels().exportBuildFile();
  EXPECT_FALSE(f.home().messages()->text().contains(QStringLiteral("folder")))
      << f.home().messages()->text().toStdString();
}

// While it lives, no file of this process may grow beyond `bytes`: writes past it fail as on a
// full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
};

TEST(RecordChannels, FailedExportWriteKeepsTheOldFileAndSaysSo) {
  RecordAppFixture f;
  f.start();
  const QString path = f.dir.filePath(QStringLiteral("ganyu.txt"));
  QFile good(path);
  ASSERT_TRUE(good.open(QIODevice::WriteOnly));
  good.write("good old build");
  good.close();

  f.files->answer = path;
  {
    const FileSizeLimit fullDisk(100);
    f.channels().exportBuildFile();
  }
  EXPECT_EQ(f.home().messages()->text(), "Error: The file could not be written.");
  ASSERT_TRUE(good.open(QIODevice::ReadOnly));
  EXPECT_EQ(good.readAll(), "good old build");
}

TEST(RecordChannels, ImportReadsOnlyRegularFilesOfARecordsSize) {
  RecordAppFixture f;
  f.start();
  const QByteArray fifo = f.dir.filePath(QStringLiteral("pipe.txt")).toLocal8Bit();
  ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
  QFile large(f.dir.filePath(QStringLiteral("large.txt")));
  ASSERT_TRUE(large.open(QIODevice::WriteOnly));
  large.write(QByteArray(static_cast<qsizetype>(record::kMaxRecordBytes) + 1, ' '));
  large.close();
  const struct {
    QString path;
    const char* message;
  } cases[] = {
      {QString::fromLocal8Bit(fifo), "Error: The chosen item is not a file."},
      {QStringLiteral("/dev/zero"), "Error: The chosen item is not a file."},
      {f.dir.path(), "Error: The chosen item is not a file."},
      {large.fileName(), "Error: The file is too large to be a build."},
  };
  const QString before = f.channels().exportText();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    f.home().messages()->dismiss();
    f.files->answer = c.path;
    f.channels().importBuildFile();
    RecordAppFixture::settle();
    EXPECT_EQ(f.home().messages()->text(), c.message);
    EXPECT_EQ(f.channels().exportText(), before);
  }
}

TEST(RecordChannels, ImportAppliesAFileAndRefusesBadOnes) {
  RecordAppFixture f;
  AppContext& app = f.start();
  const auto writeFile = [&](const QString& name, const QByteArray& bytes) {
    QFile file(f.dir.filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return file.fileName();
  };

  f.files->answer = std::nullopt;
  f.channels().importBuildFile();
  EXPECT_EQ(f.files->opened, 1);
  EXPECT_FALSE(f.home().messages()->shown());

  const QString before = f.channels().exportText();
  f.files->answer = writeFile(QStringLiteral("latin1.txt"), "{\"character\":\"\xE9\"}");
  f.channels().importBuildFile();
  RecordAppFixture::settle();
  EXPECT_EQ(f.home().messages()->text(), "Error: The file is not a text file.");
  EXPECT_EQ(f.channels().exportText(), before);

  f.files->answer = writeFile(QStringLiteral("hutao.txt"), hutaoRecord().toUtf8());
  f.channels().importBuildFile();
  RecordAppFixture::settle();
  EXPECT_EQ(app.theme()->themeId(), themeOf("hutao"));
  EXPECT_EQ(f.home().state().level, 90);
}

TEST(RecordChannels, RestartShowsTheSameBuildCharacterAndTheme) {
  RecordAppFixture f;
  QString saved;
  {
    AppContext& first = f.start({50, 20});
    f.channels().setbuild(hutaoRecord());
    RecordAppFixture::settle();
    saved = f.channels().exportText();
    ASSERT_TRUE(RecordAppFixture::waitFor(
        [&] { return first.preferences().string(RecordChannels::kSavedStateKey) == saved; }));
    f.app.reset();
  }
  AppContext& second = f.start();
  RecordAppFixture::settle();
  EXPECT_EQ(f.channels().exportText(), saved);
  EXPECT_EQ(second.theme()->themeId(), themeOf("hutao"));
  EXPECT_EQ(second.home()->state().character, "hutao");
  EXPECT_EQ(second.home()->textControllers().kazuhaemController, "900");
}

TEST(RecordChannels, FirstRunAndBadSavedStateApplyNothingThenAutoSaveWrites) {
  RecordAppFixture f;
  f.preferences.open()->setString(RecordChannels::kSavedStateKey, QStringLiteral("[1,2]"));
  AppContext& app = f.start({30, 20});
  EXPECT_EQ(app.home()->state().character, "ganyu");
  ASSERT_TRUE(RecordAppFixture::waitFor([&] {
    return app.preferences().string(RecordChannels::kSavedStateKey) == f.channels().exportText();
  }));
}

// Every console line while it runs, restoring the test main's handler after.
class ConsoleCapture {
 public:
  ConsoleCapture() { previous_ = qInstallMessageHandler(&ConsoleCapture::capture); }
  ~ConsoleCapture() { qInstallMessageHandler(previous_); }
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;
  static QStringList& lines() {
    static QStringList captured;
    return captured;
  }

 private:
  static void capture(QtMsgType, const QMessageLogContext&, const QString& message) {
    lines() << message;
  }
  QtMessageHandler previous_ = nullptr;
};

// Saving, pasting and a good build leave the console quiet; the build record never reaches it.
TEST(RecordChannels, RoutineSavesAndPastesWriteNothingToTheConsole) {
  RecordAppFixture f;
  f.start();
  // Offline, the start-up version check fails (and says so on the console) first.
  EXPECT_TRUE(QTest::qWaitFor([&] { return f.app->record()->notices()->versionCheckFailed(); }));
  ConsoleCapture::lines().clear();
  {
    ConsoleCapture console;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(f.channels().autoSave());
    f.clipboard->content = hutaoRecord();
    f.channels().pasteBuild();
    RecordAppFixture::settle();
    f.channels().saveBuild();
  }
  EXPECT_EQ(f.home().state().character, "hutao");
  EXPECT_EQ(ConsoleCapture::lines(), QStringList());
}

}  // namespace
}  // namespace lumvarro::testing
