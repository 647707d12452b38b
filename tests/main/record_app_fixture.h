#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>
#include <functional>
#include <memory>
#include <optional>

#include "app/services/clipboard.h"
#include "app/services/file_dialogs.h"
#include "app/services/url_opener.h"
#include "frame_harness.h"
#include "loopback_http_server.h"
#include "main/app_context.h"
#include "temp_preferences.h"
#include "wait_for.h"

namespace lumvarro::testing {

struct FakeClipboard : Clipboard {
  QString content;
  QString text() const override { return content; }
  void setText(const QString& text) override { content = text; }
};

// Answers every dialog at once with `answer`; records the folder and the suggested name.
struct FakeFileDialogs : FileDialogs {
  std::optional<QString> answer;
  QString folder;
  QString suggestedName;
  int opened = 0;
  void chooseSavePath(const QString& inFolder, const QString& name, Done done) override {
    ++opened;
    folder = inFolder;
    suggestedName = name;
    done(answer);
  }
  void chooseTextFile(const QString& inFolder, Done done) override {
    ++opened;
    folder = inFolder;
    done(answer);
  }
  void chooseImageSavePath(const QString& inFolder, const QString& name, Done done) override {
    chooseSavePath(inFolder, name, std::move(done));
  }
};

inline const QByteArray kTestToken(256, 'a');

// The whole app on temporary preferences, its services pointed at a loopback server.
struct RecordAppFixture {
  QTemporaryDir dir;
  LoopbackHttpServer server;
  TempPreferences preferences;
  // The file the app opens as its preferences; a test may point it elsewhere before start().
  QString preferencesPath = preferences.path();
  std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
  std::shared_ptr<FakeFileDialogs> files = std::make_shared<FakeFileDialogs>();
  QList<QUrl> openedUrls;
  std::unique_ptr<AppContext> app;

  explicit RecordAppFixture(std::optional<QByteArray> token = kTestToken) {
    QFile settings(dir.filePath(QStringLiteral("settings.json")));
    settings.open(QIODevice::WriteOnly);
    const QByteArray base = server.baseUrl().toString().toUtf8();
    settings.write(R"({"appVersion":"2.6","websiteUrl":"https://site.example/","backendUrl":")" +
                   base + R"(","counterUrl":")" + base +
                   R"(/","counterNamespace":"testspace","profileUrl":")" + base + R"("})");
    settings.close();
    previousSettings_ = qgetenv("LUMVARRO_SETTINGS");
    qputenv("LUMVARRO_SETTINGS", settings.fileName().toUtf8());
    if (token)
      qputenv(kBackendTokenVariable, *token);
    else
      qunsetenv(kBackendTokenVariable);
  }
  ~RecordAppFixture() {
    app.reset();
    qputenv("LUMVARRO_SETTINGS", previousSettings_);
    qunsetenv(kBackendTokenVariable);
  }

  // Starts the app; `times` of the auto-save default to never during a test.
  AppContext& start(AutoSaveTimes times = {600000, 600000}, int httpTimeoutMs = 3000) {
    startWithoutWaiting(times, httpTimeoutMs);
    settle();
    return *app;
  }
  // Starts the app and returns at once: what it reads off the window's thread is not in yet.
  AppContext& startWithoutWaiting(AutoSaveTimes times = {600000, 600000},
                                  int httpTimeoutMs = 3000) {
    AppOptions options;
    options.preferencesPath = preferencesPath;
    options.urlOpener = std::make_unique<RecordingUrlOpener>(openedUrls);
    options.record.autoSave = times;
    options.record.httpTimeoutMs = httpTimeoutMs;
    options.record.clipboard = clipboard;
    options.record.fileDialogs = files;
    options.record.backendTokenFile = dir.filePath(QStringLiteral("no-token-file"));
    app = std::make_unique<AppContext>(std::move(options));
    return *app;
  }

  RecordChannels& channels() { return *app->record()->channels(); }
  MyHomePageState& home() { return *app->home(); }

  // Runs the event loop until `done` holds or the time is up.
  static bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000) {
    return testing::waitFor(done, timeoutMs);
  }
  // Lets the records and answers being read off the window's thread end, and their results come
  // back.
  static void settle() {
    QThreadPool::globalInstance()->waitForDone(10000);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }

 private:
  QByteArray previousSettings_;
};

}  // namespace lumvarro::testing
