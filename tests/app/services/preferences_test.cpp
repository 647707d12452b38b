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

// A store opened with its writes held leaves its file as it is, whatever is set, synced or left
// for later, and even as it goes; what is set reads back at once. Once let go, it is written.
TEST(Preferences, HeldWritesLeaveTheFileAsItIsUntilLetGo) {
  TempPreferences temp;
  {
    QFile file(temp.path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("savedstate={\"a\":1,\"b\":2}\r\nitems=a, b\r\n");
  }
  const auto bytes = [&] {
    QFile file(temp.path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  const QByteArray before = bytes();
  const auto changeEverything = [](Preferences& preferences) {
    preferences.setSoon(QStringLiteral("selectedThemeId"), 4);
    preferences.setString(QStringLiteral("languageCode"), QStringLiteral("ja"));
    preferences.remove(QStringLiteral("items"));
    preferences.setStringList(QStringLiteral("kept"), {QStringLiteral("x")});
  };
  {
    Preferences held(temp.path(), Preferences::FileWrites::held);
    changeEverything(held);
    EXPECT_EQ(held.integer(QStringLiteral("selectedThemeId")), 4);
    EXPECT_EQ(held.string(QStringLiteral("languageCode")), QStringLiteral("ja"));
    EXPECT_EQ(held.stringList(QStringLiteral("items")), std::nullopt);
    EXPECT_EQ(held.stringList(QStringLiteral("kept")), QStringList{QStringLiteral("x")});
    EXPECT_FALSE(held.sync());
    QTest::qWait(Preferences::kWriteDelayMs * 2);
    EXPECT_EQ(bytes(), before);
  }
  EXPECT_EQ(bytes(), before);  // not as the store goes either

  Preferences released(temp.path(), Preferences::FileWrites::held);
  changeEverything(released);
  released.releaseFileWrites();
  EXPECT_FALSE(released.fileWritesHeld());
  EXPECT_TRUE(released.sync());
  const auto reread = temp.open();
  EXPECT_EQ(reread->integer(QStringLiteral("selectedThemeId")), 4);
  EXPECT_EQ(reread->string(QStringLiteral("languageCode")), QStringLiteral("ja"));
  EXPECT_EQ(reread->stringList(QStringLiteral("items")), std::nullopt);
  EXPECT_EQ(reread->stringList(QStringLiteral("kept")), QStringList{QStringLiteral("x")});
}

}  // namespace
}  // namespace lumvarro::testing
