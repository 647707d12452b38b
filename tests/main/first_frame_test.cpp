#include "main/first_frame.h"

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>
#include <atomic>

#include "frame_harness.h"
#include "temp_preferences.h"
#include "wait_for.h"

namespace lumvarro {
namespace {

TEST(FirstFrame, OnlyX11ShowsAWindowBeforeItsFirstFrame) {
  EXPECT_TRUE(showsWindowsBeforeTheirFirstFrame(u"xcb"));
  for (const char16_t* platform : {u"wayland", u"offscreen", u"eglfs"})
    EXPECT_FALSE(showsWindowsBeforeTheirFirstFrame(platform));
}

// The main window is transparent as it is shown and while its first frame is made, and opaque
// from that frame on.
TEST(FirstFrame, TheMainWindowIsTransparentUntilItsFirstFrameIsSwapped) {
  testing::TempPreferences temp;
  QList<QUrl> opened;
  AppContext app(testing::testOptions(temp.path(), opened));
  QQmlApplicationEngine engine;
  QQuickWindow* window = app.loadMainWindow(engine);
  ASSERT_NE(window, nullptr);
  // Told of the first frame before the window itself is.
  std::atomic<double> atFirstFrame = -1;
  QObject::connect(
      window, &QQuickWindow::frameSwapped, window,
      [&atFirstFrame, window] { atFirstFrame = window->opacity(); },
      static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
  transparentUntilFirstFrame(*window);
  EXPECT_EQ(window->opacity(), 0.0);

  window->resize(1280, 800);
  window->show();
  EXPECT_EQ(window->opacity(), 0.0);
  ASSERT_TRUE(testing::waitFor([&] { return window->opacity() == 1.0; }));
  EXPECT_EQ(atFirstFrame, 0.0);
}

}  // namespace
}  // namespace lumvarro
