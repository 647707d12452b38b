#pragma once
// The profile import on a main-screen state without a window, its service a loopback server.

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <memory>
#include <string>

#include "app/messages/message_host.h"
#include "app/record/record_writer.h"
#include "home_fixture.h"
#include "import/countdown/countdown_timer_button_state.h"
#include "import/profile_import.h"
#include "loopback_http_server.h"
#include "ui/gear/sub_stats.h"
#include "wait_for.h"

namespace lumvarro::testing {

inline constexpr char kUid[] = "812345678";
inline const QString kProfilePath = QStringLiteral("/api/uid/812345678/");

// The realistic answer: ten shown characters in the service's field layout.
inline QByteArray realisticAnswer() {
  QFile file(QFileInfo(QStringLiteral(__FILE__)).dir().filePath("data/profile_answer.json"));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct ImportFixture {
  HomeFixture f;
  LoopbackHttpServer server;
  std::unique_ptr<ProfileImport> import;
  CountdownTimerButtonState button;

  explicit ImportFixture(int timeoutMs = 3000, const QUrl& base = {}) {
    import = std::make_unique<ProfileImport>(
        f.home, f.preferences,
        ProfileImport::Service{base.isEmpty() ? server.baseUrl() : base, QStringLiteral("2.6"),
                               timeoutMs});
  }

  MessageHost& messages() { return *f.home.messages(); }
  BuildState& state() { return f.home.state(); }

  // Presses the import button with `uid` in the field and waits for the answer to be handled.
  bool importUid(const QString& uid) {
    import->setUid(uid);
    import->importProfile(&button);
    return waitForAnswer();
  }
  bool waitForAnswer(int timeoutMs = 5000) {
    const QString loading = f.translator.translate(QStringLiteral("Loading....."));
    return waitFor([&] { return !(messages().shown() && messages().text() == loading); },
                   timeoutMs);
  }
  // Everything a build record holds, and the theme: equal texts mean an unchanged build.
  std::string buildSnapshot() {
    HomeFixture::nextFrame();
    return record::recordText(state()) + "/theme " + std::to_string(f.theme.themeId());
  }
  // Every sub stat of every artifact switched on with a value, and main stats that no answer sets.
  void fillBuildWithOtherValues() {
    f.home.change([this] {
      for (int slot = 1; slot <= stats::kSlotCount; ++slot)
        for (stats::SubStat stat : stats::kDialogOrder)
          stats::setSubStat(state(), slot, stat, true, 3);
      state().artifact3mainstatcat = 3;
      state().artifact4mainstatcat = 3;
      state().artifact5mainstatcat = 3;
    });
    HomeFixture::nextFrame();
  }

  static bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000) {
    return testing::waitFor(done, timeoutMs);
  }
};

}  // namespace lumvarro::testing
