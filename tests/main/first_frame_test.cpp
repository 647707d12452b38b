#include "main/first_frame.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>

#include "built_app.h"
#include "x_screen.h"

namespace lumvarro::first_frame_test {
namespace {

TEST(FirstFrame, OnlyX11ShowsAWindowBeforeItsFirstFrame) {
  EXPECT_TRUE(showsWindowsBeforeTheirFirstFrame(u"xcb"));
  for (const char16_t* platform : {u"wayland", u"offscreen", u"eglfs"})
    EXPECT_FALSE(showsWindowsBeforeTheirFirstFrame(platform));
}

// The built app started on an X server of its own, with no compositor, whose unpainted areas are
// black. Its start-up probe makes it quit once its first frame is on screen.
std::unique_ptr<QProcess> startAppOn(const QString& display, const testing::RuntimeFolder& folder) {
  auto process = std::make_unique<QProcess>();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.dir.path());
  env.insert(QStringLiteral("HOME"), folder.dir.filePath(QStringLiteral("home")));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.dir.filePath(QStringLiteral("config")));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("DISPLAY"), display);
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.insert(QStringLiteral("LUMVARRO_STARTUP_PROBE"), QStringLiteral("1"));
  env.insert(QStringLiteral("LUMVARRO_SETTINGS"), qEnvironmentVariable("LUMVARRO_SETTINGS"));
  process->setProcessEnvironment(env);
  process->setProcessChannelMode(QProcess::MergedChannels);
  process->start(QStringLiteral(LUMVARRO_EXECUTABLE), {});
  return process;
}

// Every look at the screen while the window is mapped, from its mapping to its first frame (on
// which the app quits), finds the window's area painted: black in no more than its dark details.
TEST(FirstFrame, NoLookAtTheWindowOnX11FindsItBlack) {
  if (testing::XvfbServer::executable().isEmpty()) GTEST_SKIP() << "no Xvfb on this machine";
  testing::XvfbServer server;
  ASSERT_TRUE(server.start(1280, 800));
  testing::XScreenReader screen(server.display());
  ASSERT_TRUE(screen.connected());
  testing::RuntimeFolder folder;
  const auto app = startAppOn(server.display(), folder);
  ASSERT_TRUE(app->waitForStarted());

  int looks = 0;
  double blackest = 0;
  QElapsedTimer timer;
  timer.start();
  while (!app->waitForFinished(1) && timer.elapsed() < 60000) {
    for (const QRect& window : screen.mappedWindows()) {
      if (const std::optional<double> black = screen.blackShare(window)) {
        ++looks;
        blackest = std::max(blackest, *black);
      }
    }
  }
  const QString output = QString::fromUtf8(app->readAll());
  ASSERT_TRUE(output.contains(QStringLiteral("first_frame="))) << output.toStdString();
  EXPECT_GT(looks, 0);
  EXPECT_LT(blackest, 0.2) << looks << " looks";
}

}  // namespace
}  // namespace lumvarro::first_frame_test
