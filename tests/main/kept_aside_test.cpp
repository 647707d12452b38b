// A saved build the app cannot read is copied under "unreadablestates", each of its lines as the
// file held it, before anything writes the preferences file; where its lines cannot be found,
// nothing writes the file at all.

#include <gtest/gtest.h>
#include <signal.h>

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLineF>
#include <QSemaphore>
#include <QSettings>
#include <QTest>

#include "app/i18n/language_choice.h"
#include "built_app.h"
#include "engine/tables/characters.h"
#include "qstring_print.h"
#include "record_app_fixture.h"

namespace lumvarro::testing {
namespace {

// A value stored as a typed value: "@Variant(" and the bytes QSettings stores it as, each escaped.
QByteArray variantForm(const QVariant& value) {
  QByteArray bytes;
  {
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_0);
    stream << value;
  }
  QByteArray form = "@Variant(";
  for (const char c : bytes)
    form += c == 0 ? QByteArray("\\0") : "\\x" + QByteArray::number(uchar(c), 16);
  return form + ")";
}

// A preferences file holding a saved build the app cannot read, and the values of its lines as
// they stand.
struct StoredForm {
  const char* name;
  QByteArray file;
  QList<QByteArray> lines;
};

std::vector<StoredForm> storedForms() {
  const QByteArray notABuild = "\"{\\\"level\\\": 8\"";  // a quoted text that is no record
  const QByteArray lineF = variantForm(QLineF(0, 0, 1, 1));
  const QByteArray text = variantForm(QStringLiteral("{\"level\": 8"));
  return {
      {"a quoted text", "[General]\nlanguageCode=en\nsavedstate=" + notABuild + "\n", {notABuild}},
      {"a typed value", "savedstate=" + lineF + "\nlanguageCode=en\n", {lineF}},
      {"a typed value holding a text", "savedstate=" + text + "\n", {text}},
      {"an unquoted list",
       "savedstate={\"character\":\"hutao\",\"level\":90}\n",
       {"{\"character\":\"hutao\",\"level\":90}"}},
      {"bytes", "savedstate=@ByteArray({\"level\": 8)\n", {"@ByteArray({\"level\": 8)"}},
      {"CRLF line ends",
       "[General]\r\nlanguageCode=en\r\nsavedstate=" + notABuild + "\r\n",
       {notABuild}},
      {"continued lines",
       "savedstate=\"{\\\"level\\\":\\\n  8\"\nlanguageCode=en\n",
       {"\"{\\\"level\\\":\\\n  8\""}},
      {"under [general]", "[general]\nsavedstate=" + notABuild + "\n", {notABuild}},
      {"an escaped key", "%73avedstate=" + notABuild + "\n", {notABuild}},
      {"two lines", "savedstate=first\nlanguageCode=en\nsavedstate=second\n", {"first", "second"}},
  };
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList asTexts(const QList<QByteArray>& lines) {
  QStringList texts;
  for (const QByteArray& line : lines) texts.append(QString::fromUtf8(line));
  return texts;
}

// The saved build is gone from the file and every line of it is kept aside once.
void expectKeptAsTheyStood(const QString& path, const StoredForm& form) {
  const Preferences stored(path);
  EXPECT_EQ(stored.stringList(RecordChannels::kUnreadableStatesKey), asTexts(form.lines));
  EXPECT_EQ(stored.string(RecordChannels::kSavedStateKey), std::nullopt);
}

const char* const kKeptAside =
    "The build saved last time could not be read. It is kept unchanged in the preferences file "
    "under \"unreadablestates\", and the app started with the default build.";

TEST(KeptAside, EveryStoredFormIsCopiedAsItStoodByTheFirstWriteOfTheFile) {
  for (const StoredForm& form : storedForms()) {
    SCOPED_TRACE(form.name);
    RecordAppFixture f;
    writeFile(f.preferences.path(), form.file);
    f.start();
    // Kept at once, in the write that removes the saved build: no auto-save has run.
    expectKeptAsTheyStood(f.preferences.path(), form);
    EXPECT_EQ(f.home().messages()->text(), kKeptAside);
    EXPECT_EQ(f.home().state().character, BuildState{}.character);

    ASSERT_TRUE(f.channels().autoSave());
    f.app.reset();
    f.start();
    EXPECT_FALSE(f.home().messages()->shown());  // told once
    EXPECT_EQ(f.app->preferences().stringList(RecordChannels::kUnreadableStatesKey),
              asTexts(form.lines));
  }
}

// The built app is killed between its start and its first auto-save, at once or after its first
// choice (the theme) was written: at the next start every line is kept aside as it stood, once.
TEST(KeptAside, EveryStoredFormIsBackAsItStoodAfterAKillBeforeTheFirstAutoSave) {
  enum class Moment { atOnce, afterTheThemeWrite };
  for (const StoredForm& form : storedForms()) {
    for (const Moment moment : {Moment::atOnce, Moment::afterTheThemeWrite}) {
      SCOPED_TRACE(std::string(form.name) +
                   (moment == Moment::atOnce ? ", at once" : ", after the theme write"));
      RecordAppFixture next;  // the app's back end is a loopback server
      RuntimeFolder runtime;
      writeFile(runtime.preferencesPath(), form.file);
      const auto app = runtime.startApp({});
      ASSERT_TRUE(app->waitForStarted());
      if (moment == Moment::afterTheThemeWrite) {
        // The theme of the default build is a choice the app writes a moment after its start.
        ASSERT_TRUE(waitFor(
            [&] {
              return fileBytes(runtime.preferencesPath()).contains("selectedThemeId=") ||
                     finished(*app);
            },
            30000));
        ASSERT_FALSE(finished(*app)) << app->readAll().toStdString();
      }
      ::kill(static_cast<pid_t>(app->processId()), SIGKILL);
      ASSERT_TRUE(waitFor([&] { return finished(*app); }, 20000));

      next.preferencesPath = runtime.preferencesPath();
      next.start();
      next.app.reset();
      expectKeptAsTheyStood(runtime.preferencesPath(), form);
    }
  }
}

// Where the saved build's line cannot be found (the file changed after the app read it), any write
// would replace it from what was read: nothing writes the file, not a choice, not the auto-save,
// not the end of the app, and the player is told so, with a way to keep the build of this run.
TEST(KeptAside, WhereItsLineCannotBeFoundNothingWritesTheFile) {
  RecordAppFixture f;
  writeFile(f.preferences.path(), "savedstate=\"{\\\"level\\\": 8\"\n");
  // The line is looked for off the window's thread; another program rewrites the file first.
  QThreadPool& pool = *QThreadPool::globalInstance();
  const int threads = pool.maxThreadCount();
  pool.setMaxThreadCount(1);
  QSemaphore go;
  pool.start([&go] { go.acquire(); });
  AppContext& app = f.startWithoutWaiting();
  const QByteArray rewritten = "[General]\nlanguageCode=en\n";
  writeFile(f.preferences.path(), rewritten);
  go.release();
  RecordAppFixture::settle();
  pool.setMaxThreadCount(threads);

  const MessageHost& message = *f.home().messages();
  EXPECT_EQ(message.text(),
            "The build saved last time could not be read, and it could not be copied aside "
            "unchanged. So that it is not replaced, nothing is written to the preferences file "
            "while the app runs: auto-save is off and choices such as the theme are not kept. The "
            "app started with the default build.");
  EXPECT_EQ(message.actionLabel(), "Export Data");
  EXPECT_EQ(f.home().state().character, BuildState{}.character);

  app.theme()->setThemeId(findCharacter("hutao")->color);
  storeLanguage(app.preferences(), QStringLiteral("zh"));
  f.home().change([&] { f.home().state().level = 80; });
  RecordAppFixture::settle();
  EXPECT_FALSE(f.channels().autoSave());
  f.channels().saveBuild();
  EXPECT_EQ(message.text(), "Error: Your saved builds could not be written.");
  EXPECT_EQ(app.preferences().stringList(RecordChannels::kItemsKey), std::nullopt);
  QTest::qWait(Preferences::kWriteDelayMs * 2);
  f.app.reset();
  EXPECT_EQ(fileBytes(f.preferences.path()), rewritten);
}

}  // namespace
}  // namespace lumvarro::testing
