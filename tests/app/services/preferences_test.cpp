#include "app/services/preferences.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>

#include "temp_preferences.h"

namespace lumvarro::testing {
namespace {

TEST(Preferences, AWriteAfterAnUnparsableFileReportsItsOwnResult) {
  TempPreferences temp;
  QFile broken(temp.path());
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write("[unclosed\nsavedstate=1\n[General\nx");
  broken.close();

  auto preferences = temp.open();
  preferences->setString(QStringLiteral("savedstate"), QStringLiteral("{}"));
  EXPECT_TRUE(preferences->sync());
  preferences->setString(QStringLiteral("savedstate"), QStringLiteral("{\"a\":1}"));
  EXPECT_TRUE(preferences->sync());
  EXPECT_EQ(temp.open()->string(QStringLiteral("savedstate")), QStringLiteral("{\"a\":1}"));
}

}  // namespace
}  // namespace lumvarro::testing
