#include "app/services/preferences.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTest>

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

// A value stored for a later write reads at once and reaches the file within its delay, not
// before, or when the store goes first.
TEST(Preferences, AWriteLeftForLaterReachesTheFile) {
  TempPreferences temp;
  // The file's own bytes: stores in one process share what they read.
  const auto written = [&](const char* line) {
    QFile file(temp.path());
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(line);
  };
  auto preferences = temp.open();
  preferences->setSoon(QStringLiteral("language"), QStringLiteral("ja"));
  EXPECT_EQ(preferences->string(QStringLiteral("language")), QStringLiteral("ja"));  // read at once
  QCoreApplication::processEvents();
  EXPECT_FALSE(written("language=ja"));
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return written("language=ja"); }, Preferences::kWriteDelayMs * 3));

  preferences->setSoon(QStringLiteral("theme"), 4);
  EXPECT_FALSE(written("theme=4"));
  preferences.reset();
  EXPECT_TRUE(written("theme=4"));
}

}  // namespace
}  // namespace lumvarro::testing
