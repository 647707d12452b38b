#include <gtest/gtest.h>

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QUrl>
#include <functional>
#include <utility>

#include "frame_harness.h"
#include "temp_preferences.h"

namespace lumvarro {
namespace {

TEST(MainWindow, LoadsOffscreenWithoutWarnings) {
  testing::TempPreferences temp;
  testing::FrameHarness harness(temp.path());
  ASSERT_TRUE(harness.show(1280, 800));
  EXPECT_EQ(harness.window->title(), QStringLiteral("Lumvarro"));
  EXPECT_EQ(harness.app.home()->state().character, "ganyu");
  EXPECT_EQ(harness.app.theme()->themeId(), 0);
  EXPECT_GE(harness.app.home()->redrawCount(), 1);
  harness.screenshot(QStringLiteral("main_window"));
}

TEST(MainWindow, ShowsTheBasicPanelOfTheCurrentBuild) {
  testing::TempPreferences temp;
  testing::FrameHarness harness(temp.path());
  ASSERT_TRUE(harness.show(1300, 900));
  QQuickItem* panel = harness.item(QStringLiteral("basicPanel"));
  ASSERT_NE(panel, nullptr);
  QQuickItem* atk = harness.item(QStringLiteral("atkBlock"));
  ASSERT_NE(atk, nullptr);
  const QObject* summary = atk->findChild<QObject*>(QStringLiteral("summary"));
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(summary->property("text").toString(), QStringLiteral("ATK:827 + 1071.0 = 1898.0"));
}

// The window at start, after another character and after another language (`language` names the
// control's action): `check` runs at each of the three.
void atStartAndAfterEachSwitch(testing::FrameHarness& harness, const QString& language,
                               const std::function<void()>& check) {
  const std::pair<QString, QString> steps[] = {{}, {"selectCharacter", "hutao"}, {language, {}}};
  for (const auto& [action, argument] : steps) {
    SCOPED_TRACE(action.toStdString());
    if (!action.isEmpty()) harness.app.controls()->activate(action, argument);
    harness.settle();
    check();
  }
}

// The pictures and icons of the window with a source, and those of them that did not load.
struct Pictures {
  int withSource = 0;
  QStringList failed;
};

void collectPictures(QQuickItem* root, Pictures& pictures) {
  for (QQuickItem* child : root->childItems()) {
    if (child->inherits("QQuickImageBase") && !child->property("source").toUrl().isEmpty()) {
      ++pictures.withSource;
      // QQuickImageBase::Error
      if (child->property("status").toInt() == 3)
        pictures.failed << child->property("source").toUrl().toString();
    }
    collectPictures(child, pictures);
  }
}

// Every picture address is taken as it stands (no file variants are looked for), and each loads:
// at start, after another character and after another language.
TEST(MainWindow, EveryPictureLoadsAtStartAndAfterEachSwitch) {
  testing::TempPreferences temp;
  testing::FrameHarness harness(temp.path());
  ASSERT_TRUE(harness.show(1600, 1000));
  EXPECT_TRUE(harness.engine.urlInterceptors().isEmpty());
  atStartAndAfterEachSwitch(harness, QStringLiteral("selectSimplifiedChinese"), [&] {
    Pictures pictures;
    collectPictures(harness.window->contentItem(), pictures);
    EXPECT_GT(pictures.withSource, 20);
    EXPECT_TRUE(pictures.failed.isEmpty()) << pictures.failed.join(u' ').toStdString();
  });
}

// A text made empty keeps Qt's mark that it watches the viewport; while any item does, every move
// of an item above it walks the whole subtree (hundreds of items at a language switch).
void collectWatchers(QQuickItem* root, QStringList& watchers) {
  if (root->flags().testFlag(QQuickItem::ItemObservesViewport))
    watchers.append(QString::fromLatin1(root->metaObject()->className()) + u':' +
                    root->objectName());
  for (QQuickItem* child : root->childItems()) collectWatchers(child, watchers);
}

TEST(MainWindow, NoItemWatchesTheViewportAtStartOrAfterASwitch) {
  testing::TempPreferences temp;
  testing::FrameHarness harness(temp.path());
  ASSERT_TRUE(harness.show(1280, 800));
  atStartAndAfterEachSwitch(harness, QStringLiteral("selectJapanese"), [&] {
    // Once the window is at rest: a text made in this step may not be laid out yet on a busy
    // machine.
    QStringList watchers;
    const bool none = QTest::qWaitFor(
        [&] {
          watchers.clear();
          collectWatchers(harness.window->contentItem(), watchers);
          return watchers.isEmpty();
        },
        2000);
    EXPECT_TRUE(none) << watchers.join(u' ').toStdString();
  });
}

// Once the window is quiet after a redraw, the script engine's garbage is collected, so its memory
// goes back with the rest: an object that only a dropped script value held is gone.
TEST(MainWindow, AQuietMomentAfterARedrawCollectsTheScriptEnginesGarbage) {
  testing::TempPreferences temp;
  testing::FrameHarness harness(temp.path());
  ASSERT_TRUE(harness.show(1280, 800));
  QPointer<QObject> dropped = new QObject;
  harness.engine.newQObject(dropped);  // the script engine's to delete, and held by nothing
  harness.app.home()->change([&] { harness.app.home()->state().level = 80; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return dropped.isNull(); }, 5000));
}

// A change moves its bars for half a second (BarMove), and then the window draws nothing more: no
// work goes on that the player did not ask for.
TEST(MainWindow, AChangeLeavesTheWindowQuietOnceItsBarsHaveMoved) {
  constexpr int kBarMoveMs = 500;
  testing::TempPreferences temp;
  testing::FrameHarness harness(temp.path());
  ASSERT_TRUE(harness.show(1280, 800));
  // Offline, the start-up version check fails and relabels the drawer once: that passes first.
  ASSERT_TRUE(QTest::qWaitFor([&] { return harness.app.record()->notices()->versionCheckFailed(); },
                              20000));
  QTest::qWait(800);  // the first bars are drawn and the window is quiet
  for (const double atkPercent : {40.0, 10.0}) {
    SCOPED_TRACE(atkPercent);
    QSignalSpy frames(harness.window, &QQuickWindow::frameSwapped);
    harness.app.home()->change([&] {
      BuildState& s = harness.app.home()->state();
      s.stat1atkpercentOn = true;
      s.stat1atkpercent = atkPercent;
    });
    ASSERT_TRUE(frames.wait(2000));
    QTest::qWait(kBarMoveMs + 300);
    EXPECT_GE(frames.count(), 2);  // the bars moved
    frames.clear();
    QTest::qWait(kBarMoveMs);
    EXPECT_EQ(frames.count(), 0);
  }
}

}  // namespace
}  // namespace lumvarro
