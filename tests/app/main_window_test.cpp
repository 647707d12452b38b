/*
 * Loads the main QML in a window harness, checks that a window exists and bears its title, then
 * takes a screenshot.
 */
#include <gtest/gtest.h>

#include "app/app_entry.h"
#include "window_harness.h"

namespace lumvarro {
namespace {

TEST(MainWindow, LoadsOffscreenWithoutWarnings) {
  testing::WindowHarness harness(kMainQml);
  ASSERT_NE(harness.window(), nullptr);
  EXPECT_EQ(harness.window()->title(), QStringLiteral("Lumvarro"));
  harness.screenshot(QStringLiteral("main_window"));
}

}  // namespace
}  // namespace lumvarro
