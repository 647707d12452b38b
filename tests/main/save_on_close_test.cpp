// The build is saved as the app ends, not only on the auto-save's timer: a change made a moment
// before the window closes, or before the process is asked to end, is there at the next start.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <csignal>

#include "built_app.h"
#include "engine/tables/characters.h"
#include "record_app_fixture.h"

namespace lumvarro::testing {
namespace {

// The build record saved under "savedstate" in a preferences file, as a JSON object.
QJsonObject savedRecord(const QString& preferencesPath) {
  const auto saved = Preferences(preferencesPath).string(RecordChannels::kSavedStateKey);
  return QJsonDocument::fromJson(saved.value_or(QString()).toUtf8()).object();
}

TEST(SaveOnClose, AValueTypedJustBeforeTheWindowClosesIsThereAfterARestart) {
  RecordAppFixture f;
  {
    AppContext& app = f.start();  // no auto-save runs during the test
    QQmlApplicationEngine engine;
    QQuickWindow* window = app.loadMainWindow(engine);
    ASSERT_NE(window, nullptr);
    window->resize(1280, 800);
    window->show();
    RecordAppFixture::settle();

    // A custom multiplier typed in, and the window closed at once.
    app.home()->change([&] { app.home()->textControllers().manualnormalatkController = "1234"; });
    app.handlers()->invoke(QStringLiteral("setManualnormalatk"), QStringLiteral("1234"));
    window->close();
    EXPECT_EQ(savedRecord(f.preferences.path()).value(QStringLiteral("manualnormalatk")), 1234.0);
  }
  f.app.reset();

  f.start();
  EXPECT_EQ(f.home().state().manualnormalatk, 1234.0);
  EXPECT_EQ(f.home().textControllers().manualnormalatkController, "1234.0");
}

// The built app is asked to end long before its first auto-save (15 s after the start): it
// quits normally and leaves its build saved.
TEST(SaveOnClose, TheBuiltAppSavesItsBuildWhenAskedToEnd) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    RecordAppFixture loopback;  // the app's back end is a loopback server
    RuntimeFolder runtime;
    {
      // The stored theme brings Hu Tao back; nothing is saved yet.
      Preferences stored(runtime.preferencesPath());
      stored.setInteger(ThemeController::kPreferenceKey, findCharacter("hutao")->color);
      ASSERT_TRUE(stored.sync());
    }
    const auto app = runtime.startApp({});
    ASSERT_TRUE(
        waitFor([&] { return QFileInfo::exists(runtime.socketPath()) || finished(*app); }, 30000));
    ASSERT_FALSE(finished(*app)) << app->readAll().toStdString();

    ::kill(static_cast<pid_t>(app->processId()), signal);
    ASSERT_TRUE(waitFor([&] { return finished(*app); }, 20000));
    const QByteArray output = app->readAll();
    EXPECT_EQ(app->exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(app->exitCode(), 0);
    const QJsonObject saved = savedRecord(runtime.preferencesPath());
    EXPECT_EQ(saved.value(QStringLiteral("character")), QStringLiteral("hutao"));
    EXPECT_EQ(saved.value(QStringLiteral("weapon")), QStringLiteral("homa"));
  }
}

}  // namespace
}  // namespace lumvarro::testing
