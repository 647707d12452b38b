// The toolbox, widget set-up and app icon pages in the main window: pushed from the drawer or a
// launch link, drawn without a QML warning, and left again.

#include <gtest/gtest.h>

#include <QQmlProperty>
#include <QQuickItem>
#include <QSignalSpy>
#include <array>

#include "frame_harness.h"
#include "main/app_entry.h"
#include "recording_channels.h"
#include "temp_preferences.h"

namespace lumvarro {
namespace {

// Runs the real main window through the frame harness, with native channels that only record. A
// test calls start(), moves through the pages by drawer entry, launch link or back arrow, and
// reads the result off the page stack, where depth 1 is the main screen alone.
class DevicePagesQml : public ::testing::Test {
 protected:
  // Sets the platform by flag, so the iOS entries can be tested on any machine. It must stay a
  // void function, because ASSERT_TRUE returns from it without a value, and that return ends
  // start() alone, not the test that called it.
  void start(bool ios) {
    AppOptions options;
    options.platform.ios = ios;
    options.widgetChannel = std::make_unique<testing::RecordingWidgetChannel>(calls);
    options.appIconChannel = std::make_unique<testing::RecordingAppIconChannel>(calls);
    // The options hold unique_ptrs to the channels, so they can only be moved into the harness,
    // not copied.
    harness = std::make_unique<testing::FrameHarness>(temp.path(), std::move(options));
    ASSERT_TRUE(harness->show(1000, 800));
  }
  QStringList drawerTitles() const {
    QStringList titles;
    for (const QVariant& entry : harness->app.frame()->drawerEntries())
      titles << entry.toMap().value(QStringLiteral("title")).toString();
    return titles;
  }
  QObject* stack() const { return harness->item(QStringLiteral("pages")); }
  int depth() const { return QQmlProperty::read(stack(), "depth").toInt(); }
  QObject* currentPage() const {
    return QQmlProperty::read(stack(), "currentItem").value<QObject*>();
  }
  // Presses the back arrow of the page on top.
  void back() { ASSERT_TRUE(harness->pressBack(currentPage())); }
  // Opens a page through the same named control action that QML uses, then waits 400 ms and
  // settles, so that depth() and currentPage() are read after the push and not in the middle of
  // it.
  void openFromDrawer(const QString& page) {
    harness->app.controls()->activate(QStringLiteral("openPage"), page);
    QTest::qWait(400);
    harness->settle();
  }

  // Declaration order matters: members are destroyed from the last to the first, so the harness
  // goes before the call list its channels write to and before the preferences file it was given.
  testing::TempPreferences temp;
  QStringList calls;
  std::unique_ptr<testing::FrameHarness> harness;
};

TEST_F(DevicePagesQml, TheIosEntriesShowInTheDrawerOnlyOnIos) {
  start(false);
  EXPECT_TRUE(drawerTitles().contains(QStringLiteral("Genshin toolbox")));
  EXPECT_FALSE(drawerTitles().contains(QStringLiteral("App Icon")));
  EXPECT_FALSE(drawerTitles().contains(QStringLiteral("Setup Widget")));
  // Without the reset, start() would build the second harness while the first still lives on the
  // same preferences file, since make_unique runs before the assignment frees the old one.
  harness.reset();
  start(true);
  const QStringList titles = drawerTitles();
  const qsizetype settings = titles.indexOf(QStringLiteral("Settings"));
  // If the title were missing, indexOf would give -1 and mid(0, 2) would compare the first two
  // entries of the drawer instead.
  ASSERT_GE(settings, 0);
  EXPECT_EQ(titles.mid(settings + 1, 2), (QStringList{"App Icon", "Setup Widget"}));
}

TEST_F(DevicePagesQml, EachPageIsPushedOverTheMainScreenAndPoppedBack) {
  start(true);
  // The drawer is opened before any page is pushed, so that the check after back() can show it is
  // still open underneath.
  QObject* drawer = harness->window->findChild<QObject*>(QStringLiteral("drawer"));
  QMetaObject::invokeMethod(drawer, "open");
  QTest::qWait(400);
  for (const char* page : {"WebsitePage", "AppWidgetPage", "AppIconPage"}) {
    openFromDrawer(QString::fromLatin1(page));
    ASSERT_EQ(depth(), 2) << page;
    // Three languages at two sizes give six pictures for each page, with names such as
    // page_AppIconPage_zh_1600.
    for (const char* language : {"en", "zh", "ja"}) {
      harness->app.translator()->setLanguage(QString::fromLatin1(language));
      for (const QSize size : {QSize(1000, 800), QSize(1600, 1000)}) {
        harness->resize(size.width(), size.height());
        harness->screenshot(QStringLiteral("page_%1_%2_%3").arg(page, language).arg(size.width()));
      }
    }
    // Size and language go back to their starting values, so the next page in the loop is opened
    // under the same conditions as the first.
    harness->resize(1000, 800);
    harness->app.translator()->setLanguage(QStringLiteral("en"));
    back();
    EXPECT_EQ(depth(), 1) << page;
    EXPECT_TRUE(QQmlProperty::read(drawer, "opened").toBool()) << page;
  }
}

TEST_F(DevicePagesQml, TheToolboxPicturesAreAsWideAsTheWindowHeightGives) {
  start(false);
  openFromDrawer(QStringLiteral("WebsitePage"));
  ASSERT_EQ(depth(), 2);
  // The first picture is the window height less 100, the other two are half the height: 800 gives
  // 700, 400 and 400, and 1000 gives 900, 500 and 500. The window stays 1600 wide throughout, so
  // height is the one thing that varies.
  const struct {
    int height;
    std::array<qreal, 3> widths;
  } cases[] = {{800, {700, 400, 400}}, {1000, {900, 500, 500}}};
  for (const auto& c : cases) {
    harness->resize(1600, c.height);
    for (int tab = 0; tab < 3; ++tab) {
      QQuickItem* picture =
          testing::findIn(qobject_cast<QQuickItem*>(currentPage()),
                          QStringLiteral("websitePicture") + QString::number(tab));
      ASSERT_NE(picture, nullptr) << tab;
      // Status 1 is Image.Ready. Until the picture has loaded, its painted size says nothing about
      // the layout.
      ASSERT_TRUE(QTest::qWaitFor([&] { return picture->property("status").toInt() == 1; }));
      harness->settle();
      // Drawn at that width, its height following its proportions (the test pictures are square).
      EXPECT_EQ(picture->property("paintedWidth").toReal(), c.widths[std::size_t(tab)])
          << c.height << " " << tab;
      EXPECT_EQ(picture->height(), c.widths[std::size_t(tab)]) << c.height << " " << tab;
    }
  }
  harness->resize(1000, 800);
  back();
}

TEST_F(DevicePagesQml, TheWidgetLinkOpensTheSetUpPageWithTheStoredValues) {
  start(false);
  // Stored before the link is followed, because the page takes its values when it opens. Index 2
  // is Asia.
  harness->app.preferences().setString(QStringLiteral("server"), QStringLiteral("2"));
  const auto link =
      launchLinkFrom({QStringLiteral("lumvarro"), QStringLiteral("LUMVARRO://widget/open")});
  ASSERT_TRUE(link.has_value());
  harness->app.followLaunchLink(*link);
  QTest::qWait(400);
  harness->settle();
  ASSERT_EQ(depth(), 2);
  QQuickItem* serverButton = harness->item(QStringLiteral("serverButton"));
  ASSERT_NE(serverButton, nullptr);
  EXPECT_EQ(QQmlProperty::read(serverButton, "text").toString(), "Asia");

  // The wheel opens at the first server; the caption keeps the choice until it turns.
  QObject* sheet = harness->window->findChild<QObject*>(QStringLiteral("serverSheet"));
  ASSERT_NE(sheet, nullptr);
  QMetaObject::invokeMethod(sheet, "open");
  QTest::qWait(300);
  QObject* wheel = harness->window->findChild<QObject*>(QStringLiteral("serverWheel"));
  EXPECT_EQ(QQmlProperty::read(wheel, "currentIndex").toInt(), 0);
  EXPECT_EQ(QQmlProperty::read(serverButton, "text").toString(), "Asia");
  harness->screenshot(QStringLiteral("page_AppWidgetPage_wheel"));
  // Writing the index stands for a turn of the wheel, and the caption must follow at once, with no
  // save in between.
  QQmlProperty::write(wheel, "currentIndex", 1);
  EXPECT_EQ(QQmlProperty::read(serverButton, "text").toString(), "Bilibili");
  QMetaObject::invokeMethod(sheet, "close");
  // Lets the sheet finish closing before the second link arrives.
  QTest::qWait(300);

  // A second link replaces the page rather than stacking another.
  harness->app.followLaunchLink(QStringLiteral("lumvarro://widget/open"));
  QTest::qWait(400);
  harness->settle();
  EXPECT_EQ(depth(), 2);
}

// The search starts after the program's name and passes over arguments without a scheme, such as
// --verbose. With nothing found the result is nullopt, not an empty string.
TEST(LaunchLink, TheFirstArgumentWithASchemeIsTheLink) {
  EXPECT_EQ(launchLinkFrom({"lumvarro"}), std::nullopt);
  EXPECT_EQ(launchLinkFrom({"lumvarro", "--verbose", "brenwick://app/import?uid=123456789"}),
            QStringLiteral("brenwick://app/import?uid=123456789"));
  EXPECT_EQ(launchLinkFrom({"lumvarro://widget/open"}), std::nullopt);  // the program's name
}

}  // namespace
}  // namespace lumvarro
