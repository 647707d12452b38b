// Outside text on its way to the console and to the file system: logged escaped and cut, typed
// paths taken as typed, the dialogs' folders made when missing.
#include <gtest/gtest.h>

#include <QDir>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtGlobal>

#include "app/deep_links.h"
#include "app/log_text.h"
#include "app/services/file_dialogs.h"
#include "app/services/user_folders.h"

namespace lumvarro::testing {
namespace {

TEST(LoggedText, ControlCharactersAreEscapedAndLongTextsCut) {
  EXPECT_EQ(loggable(QStringLiteral("812\r\n[info] forged\u0000")),
            QStringLiteral("812\\u000d\\u000a[info] forged\\u0000"));
  EXPECT_EQ(loggable(QStringLiteral("\u001b[31mred")), QStringLiteral("\\u001b[31mred"));
  // Format characters and separators: a right-to-left override, a zero-width joiner, a byte-order
  // mark, a language tag beyond the first plane, a line and a paragraph separator; a letter
  // beyond the first plane stays.
  EXPECT_EQ(loggable(QStringLiteral("uid\u202e987\u200d\ufeff\U000e0001\u2028\u2029\U0001d400")),
            QStringLiteral("uid\\u202e987\\u200d\\ufeff\\ue0001\\u2028\\u2029\U0001d400"));
  const QString link = QStringLiteral("brenwick://app/import?uid=") + QString(10'000'000, u'9');
  const QString shown = loggable(link);
  EXPECT_LT(shown.size(), 300);
  EXPECT_TRUE(shown.endsWith(QStringLiteral("(10000026 characters in all)")))
      << shown.toStdString();
  EXPECT_EQ(loggable(QByteArray(5000, 'x'), 10),
            QStringLiteral("xxxxxxxxxx... (5000 bytes in all)"));
}

// What the console received while it lived.
class ConsoleCapture {
 public:
  ConsoleCapture() { previous_ = qInstallMessageHandler(&ConsoleCapture::record); }
  ~ConsoleCapture() { qInstallMessageHandler(previous_); }
  static QStringList& lines() {
    static QStringList captured;
    return captured;
  }

 private:
  static void record(QtMsgType, const QMessageLogContext&, const QString& text) {
    lines().append(text);
  }
  QtMessageHandler previous_ = nullptr;
};

TEST(LoggedText, AHugeLinkIsLoggedCutAndOnOneLine) {
  ConsoleCapture console;
  ConsoleCapture::lines().clear();
  // The followed link is debug output of its category, off by default.
  QLoggingCategory::setFilterRules(QStringLiteral("lumvarro.links.debug=true"));
  DeepLinks links;
  links.handleUniLink(QStringLiteral("brenwick://app/import?uid=1\r\nforged") +
                      QString(10'000'000, u'9'));
  ASSERT_FALSE(ConsoleCapture::lines().isEmpty());
  for (const QString& line : ConsoleCapture::lines()) {
    EXPECT_LT(line.size(), 400);
    EXPECT_FALSE(line.contains(u'\n'));
    EXPECT_FALSE(line.contains(u'\r'));
  }
  QLoggingCategory::setFilterRules(QString());
}

TEST(TypedPath, AFullPathTypedUnderFileNameIsTakenAsTyped) {
  QTemporaryDir folder;
  const QString home = QDir::homePath();
  const struct {
    QString answered;
    QString meant;
  } cases[] = {
      {folder.filePath(QStringLiteral("a.txt")), folder.filePath(QStringLiteral("a.txt"))},
      {folder.path() + QStringLiteral("/") + folder.filePath(QStringLiteral("b.txt")),
       folder.filePath(QStringLiteral("b.txt"))},
      {folder.path() + QStringLiteral("/~/c.txt"), home + QStringLiteral("/c.txt")},
      {QString(), QString()},
  };
  for (const auto& c : cases) EXPECT_EQ(typedPath(c.answered), c.meant) << c.answered.toStdString();
}

TEST(UserFolders, AMissingFolderIsMadeAndHomeStandsInWhereNoneCanBe) {
  QTemporaryDir home;
  const QByteArray previousHome = qgetenv("HOME");
  qputenv("HOME", home.path().toUtf8());
  const QString pictures = userFolder(QStandardPaths::PicturesLocation);
  const QString documents = userFolder(QStandardPaths::DocumentsLocation);
  qputenv("HOME", previousHome);
  EXPECT_TRUE(pictures.startsWith(home.path())) << pictures.toStdString();
  EXPECT_TRUE(QFileInfo(pictures).isDir());
  EXPECT_NE(QDir(pictures), QDir(home.path()));
  EXPECT_TRUE(QFileInfo(documents).isDir());
  EXPECT_NE(QDir(documents), QDir(pictures));
}

}  // namespace
}  // namespace lumvarro::testing
