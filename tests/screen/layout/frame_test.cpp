#include <gtest/gtest.h>

#include <QImage>
#include <QQmlProperty>
#include <functional>

#include "app/i18n/translator.h"
#include "frame_harness.h"
#include "screen/layout/frame_view_model.h"
#include "temp_preferences.h"
#include "ui/results/row_list_model.h"

namespace lumvarro {
namespace {

const QStringList kColumns{"characterColumn", "gearColumn", "panelColumn", "damageColumn",
                           "actionColumn"};

class Frame : public ::testing::Test {
 protected:
  void SetUp() override {
    harness = std::make_unique<testing::FrameHarness>(temp.path());
    // Dialog actions of other features, so that their speed-dial entries show.
    for (const char* action : {"showSimpleDialogP", "showSimpleDialogC", "pasteBuild"})
      harness->app.controls()->provideAction(QString::fromUtf8(action), [] {});
    harness->app.pages().add(QStringLiteral("VideoPage"), QUrl(QStringLiteral("qrc:/none.qml")));
  }

  void show(int width, int height) {
    ASSERT_TRUE(harness->show(width, height));
    harness->app.home()->change();  // the entries above join on the next redraw
    harness->settle();
  }

  QQuickItem* column(int i) const { return harness->item(kColumns[i]); }
  qreal naturalHeight(int i) const { return column(i)->property("naturalHeight").toReal(); }
  int speedDialCount() const {
    return QQmlProperty::read(harness->item(QStringLiteral("speedDialRepeater")), "count").toInt();
  }
  QStringList drawerTitles() const {
    QStringList titles;
    for (const QVariant& entry : harness->app.frame()->drawerEntries())
      titles << entry.toMap().value(QStringLiteral("title")).toString();
    return titles;
  }

  // The titles the drawer's rows show.
  QStringList drawerRowTitles() const {
    return rowTexts(*harness->app.frame()->drawerRows(), QStringLiteral("title"));
  }
  static QStringList rowTexts(const results::RowListModel& rows, const QString& key) {
    QStringList texts;
    for (int i = 0; i < rows.count(); ++i)
      texts << rows.row(i).value(0).toMap().value(key).toString();
    return texts;
  }

  testing::TempPreferences temp;
  std::unique_ptr<testing::FrameHarness> harness;
};

// An icon the app ships as an image, not a font symbol that a machine may lack.
void expectShippedIcon(const QString& url, const QString& where) {
  ASSERT_TRUE(url.startsWith(QLatin1String("qrc:/assets/images/"))) << where.toStdString();
  EXPECT_FALSE(QImage(url.mid(3)).isNull()) << url.toStdString();
}

TEST_F(Frame, EverySpeedDialAndDrawerEntryHasAShippedIcon) {
  show(1000, 800);
  const FrameViewModel& frame = *harness->app.frame();
  for (const QVariant& entry : frame.speedDialEntries())
    expectShippedIcon(entry.toMap()[QStringLiteral("icon")].toString(),
                      entry.toMap()[QStringLiteral("label")].toString());
  for (const QVariant& entry : frame.drawerEntries()) {
    const QVariantMap map = entry.toMap();
    // Character tiles show the character's picture or initial.
    if (map[QStringLiteral("header")].toBool() ||
        map[QStringLiteral("action")] == QStringLiteral("selectCharacter"))
      continue;
    expectShippedIcon(map[QStringLiteral("iconImage")].toString(),
                      map[QStringLiteral("title")].toString());
  }
}

// From 992 on the four columns share a line, each scrolling inside itself, and end where the
// action row, on a line of its own, still shows below them: nothing of it lies below the fold.
TEST_F(Frame, AtWidth1000FourColumnsShareALineAboveTheActionRowAndTheSpeedDialHasNineEntries) {
  show(1000, 800);
  for (int i = 0; i < 5; ++i) ASSERT_NE(column(i), nullptr) << i;
  const qreal height = harness->app.frame()->columnHeight();
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(column(i)->y(), column(0)->y()) << i;
    EXPECT_GT(column(i)->x(), column(i - 1)->x()) << i;
    EXPECT_EQ(column(i)->height(), height) << i;
  }
  EXPECT_EQ(column(0)->height(), height);
  EXPECT_EQ(column(4)->y(), column(0)->y() + height);  // the action row starts the next line
  EXPECT_EQ(column(4)->x(), 0);
  QQuickItem* body = harness->item(QStringLiteral("body"));
  EXPECT_LE(column(4)->y() + column(4)->height(), body->height());
  EXPECT_EQ(speedDialCount(), 9);
  harness->screenshot(QStringLiteral("frame_1000"));
}

TEST_F(Frame, BelowWidth992EveryColumnFillsALine) {
  show(900, 800);
  for (int i = 1; i < 5; ++i) {
    EXPECT_EQ(column(i)->x(), 0) << i;
    EXPECT_GT(column(i)->y(), column(i - 1)->y()) << i;
  }
  for (int i = 1; i < 4; ++i) EXPECT_EQ(column(i)->height(), naturalHeight(i)) << i;
  EXPECT_EQ(column(0)->height(), 800);
}

TEST_F(Frame, AtWidth1200TheColumnsScrollInsideThemselvesAndTheSpeedDialHasFour) {
  show(1200, 800);
  for (int i = 1; i < 4; ++i)
    EXPECT_EQ(column(i)->height(), harness->app.frame()->columnHeight()) << i;
  EXPECT_EQ(column(3)->y(), column(0)->y());
  EXPECT_EQ(speedDialCount(), 4);
}

// H is 900 at a height of 1100; the strip kept for messages leaves room for the action row below
// columns a few pixels lower.
TEST_F(Frame, AtWidth1300ColumnsTakeHeightHWhereTheActionRowFitsBelow) {
  show(1300, 1100);
  const FrameViewModel& frame = *harness->app.frame();
  const qreal fitted =
      FrameViewModel::fittedColumnHeight(1100, frame.bodyHeight(), frame.actionRowHeight());
  EXPECT_GT(fitted, 890);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(column(i)->height(), fitted) << i;
  EXPECT_LE(column(4)->y() + column(4)->height(), harness->item(QStringLiteral("body"))->height());
  EXPECT_EQ(column(4)->height(), naturalHeight(4));
  EXPECT_EQ(speedDialCount(), 4);
  harness->screenshot(QStringLiteral("frame_1300"));
}

TEST_F(Frame, ColumnHeightFollowsTheWindowHeight) {
  show(1300, 700);
  const auto fitted = [&] {
    const FrameViewModel& frame = *harness->app.frame();
    return FrameViewModel::fittedColumnHeight(frame.windowHeight(), frame.bodyHeight(),
                                              frame.actionRowHeight());
  };
  EXPECT_EQ(column(0)->height(), fitted());
  EXPECT_LT(column(0)->height(), 800);  // the action row shows below the columns
  harness->resize(1300, 1100);
  EXPECT_EQ(column(0)->height(), fitted());
  EXPECT_GT(column(0)->height(), 890);
  EXPECT_EQ(FrameViewModel::columnHeightFor(700), 800);
  EXPECT_EQ(FrameViewModel::columnHeightFor(1000), 800);
  EXPECT_EQ(FrameViewModel::columnHeightFor(1000.5), 800.5);
  EXPECT_EQ(FrameViewModel::columnHeightFor(1100), 900);
}

// H, lowered so the action row fits below the columns, never below the least height.
TEST(FrameColumnHeight, FitsTheActionRowBelowTheColumns) {
  struct Case {
    qreal window, body, actionRow, height;
  };
  const Case cases[] = {
      {800, 744, 120, 624},    // 1280 x 800: H 800 would hide the action row
      {1100, 1044, 120, 900},  // room for H and the row
      {1000, 944, 150, 794},   // a row of three lines
      {500, 444, 120, 400},    // never below the least height
      {800, 0, 120, 800},      // the body not laid out yet: H
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FrameViewModel::fittedColumnHeight(c.window, c.body, c.actionRow), c.height)
        << c.window << " " << c.body;
  }
}

TEST_F(Frame, RecommendedVideoShowsOnlyInSimplifiedChinese) {
  show(1000, 800);
  EXPECT_FALSE(drawerTitles().contains(QStringLiteral("Recommended Video")));
  EXPECT_TRUE(drawerTitles().contains(QStringLiteral("Raiden Shogun")));
  harness->app.controls()->activate(QStringLiteral("selectSimplifiedChinese"));
  harness->settle();
  EXPECT_TRUE(drawerTitles().contains(QStringLiteral("推荐视频&专栏")));
  EXPECT_FALSE(drawerTitles().contains(QStringLiteral("Raiden Shogun")));  // the tiles too
  EXPECT_EQ(harness->app.frame()->title(), QStringLiteral("Lumvarro 伤害计算器"));
  harness->app.controls()->activate(QStringLiteral("selectJapanese"));
  harness->settle();
  EXPECT_FALSE(drawerTitles().contains(QStringLiteral("推荐视频&专栏")));
  EXPECT_FALSE(drawerTitles().contains(QStringLiteral("Recommended Video")));
  EXPECT_FALSE(drawerTitles().contains(QStringLiteral("おすすめ動画")));
}

TEST_F(Frame, DrawerListsTheEntriesInOrder) {
  show(1000, 800);
  const QStringList titles = drawerTitles();
  ASSERT_GE(titles.size(), 35);
  EXPECT_EQ(titles.first(), QStringLiteral("Official Website"));
  EXPECT_EQ(titles[1], QStringLiteral("Zorur Arez"));  // "Recommended Video" only in Chinese
  EXPECT_EQ(titles[2], QStringLiteral("Genshin toolbox"));
  EXPECT_EQ(titles[3], QStringLiteral("Character"));
  EXPECT_EQ(titles[4], QStringLiteral("Ganyu"));
  EXPECT_EQ(titles[7], QStringLiteral("Raiden Shogun"));
  EXPECT_EQ(titles[29], QStringLiteral("DIY"));
  EXPECT_EQ(titles.mid(30, 4), (QStringList{"Languages", "English", "简体中文", "日本語"}));
  EXPECT_EQ(titles.last(), QStringLiteral("Notifications"));

  harness->app.home()->state().emergencytext = "Server maintenance";
  harness->app.home()->state().updateavailable = true;
  harness->app.home()->state().serverversion = "3.0";
  harness->app.home()->change();
  harness->settle();
  const QVariantList entries = harness->app.frame()->drawerEntries();
  EXPECT_EQ(entries[0].toMap().value(QStringLiteral("title")), QStringLiteral("Notifications"));
  EXPECT_EQ(entries[1].toMap().value(QStringLiteral("subtitle")),
            QStringLiteral("New version 3.0 is available, please update"));
  EXPECT_NE(drawerTitles().last(), QStringLiteral("Notifications"));
}

TEST_F(Frame, OfficialWebsiteOpensThroughTheUrlOpener) {
  show(1000, 800);
  harness->app.controls()->activate(QStringLiteral("openOfficialWebsiteFromDrawer"));
  ASSERT_EQ(harness->opened.size(), 1);
  EXPECT_EQ(harness->opened.first().scheme(), QStringLiteral("https"));
}

TEST_F(Frame, ChoosingDiySwitchesToThemeSeventeenAndARestartKeepsIt) {
  show(1000, 800);
  harness->app.controls()->activate(QStringLiteral("selectCharacter"), QStringLiteral("diy"));
  harness->settle();
  EXPECT_EQ(harness->app.theme()->themeId(), 17);
  EXPECT_EQ(harness->app.home()->state().character, "diy");
  EXPECT_EQ(harness->app.frame()->versionText(), QStringLiteral("ver DIY2.6"));
  harness.reset();

  testing::FrameHarness restarted(temp.path());
  ASSERT_TRUE(restarted.show(1000, 800));
  EXPECT_EQ(restarted.app.theme()->themeId(), 17);
  EXPECT_TRUE(restarted.app.theme()->material3());
  EXPECT_EQ(restarted.app.home()->state().character, "diy");
}

TEST_F(Frame, TheSwipeSequenceOnTheBodySwitchesOnTheUnreleasedContentMode) {
  show(1000, 800);
  // A bar of the damage column: no control and no text takes the press there.
  QQuickItem* bar = harness->item(QStringLiteral("damageBars"));
  ASSERT_NE(bar, nullptr);
  QPoint p = bar->mapToScene(QPointF(4, bar->height() / 2)).toPoint();
  QTest::mousePress(harness->window, Qt::LeftButton, {}, p);
  for (int i = 0; i < 8; ++i) QTest::mouseMove(harness->window, p += QPoint(20, 0), 5);
  for (int i = 0; i < 8; ++i) QTest::mouseMove(harness->window, p += QPoint(0, 20), 5);
  QTest::mouseRelease(harness->window, Qt::LeftButton, {}, p);
  harness->settle();
  EXPECT_TRUE(harness->app.home()->state().spoilermode);
  auto* messages = harness->app.home()->messages();
  EXPECT_TRUE(messages->shown());
  EXPECT_EQ(messages->text(), QStringLiteral("Unreleased Content Mode Activated"));
  harness->screenshot(QStringLiteral("frame_spoiler_message"));
}

TEST_F(Frame, ResetBuffsFromTheSpeedDialClearsTheSwitches) {
  show(1000, 800);
  harness->app.home()->state().manualatkOn = true;
  harness->app.home()->state().pyro2On = true;
  harness->app.controls()->activate(QStringLiteral("resetBuffs"));
  EXPECT_FALSE(harness->app.home()->state().manualatkOn);
  EXPECT_FALSE(harness->app.home()->state().pyro2On);
}

// Every damage group shown.
QList<QQuickItem*> damageGroups(QQuickItem* root) {
  QList<QQuickItem*> groups;
  std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
    if (!item->isVisible()) return;
    if (item->objectName() == u"damageGroup") groups.append(item);
    for (QQuickItem* child : item->childItems()) visit(child);
  };
  visit(root);
  return groups;
}

// Every item of the window, popups included.
QList<QQuickItem*> allItems(QQuickWindow* window) {
  QList<QQuickItem*> items;
  std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
    items << item;
    for (QQuickItem* child : item->childItems()) visit(child);
  };
  visit(window->contentItem());
  return items;
}

QRectF sceneRect(QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The open dial holds the pointer: a click on an entry's label acts as the entry's button, a click
// beside the dial closes it and reaches nothing beneath, not even the damage group it lies on.
TEST_F(Frame, TheOpenSpeedDialTakesEveryClickAndItsLabelsActAsButtons) {
  show(1920, 1080);
  QQuickItem* dial = harness->item(QStringLiteral("speedDial"));
  const QList<QQuickItem*> groups = damageGroups(harness->window->contentItem());
  ASSERT_FALSE(groups.isEmpty());
  const auto expandedNow = [&] {
    QList<bool> expanded;
    for (QQuickItem* group : groups) expanded << group->property("expanded").toBool();
    return expanded;
  };
  const QList<bool> before = expandedNow();

  // A label: "Reset Buffs" clears the switches and closes the dial.
  harness->app.home()->state().pyro2On = true;
  harness->click(harness->item(QStringLiteral("speedDialButton")));
  ASSERT_TRUE(dial->property("open").toBool());
  QQuickItem* label = nullptr;
  for (QQuickItem* entry : allItems(harness->window)) {
    if (entry->objectName() == u"speedDialLabel" &&
        entry->property("text").toString() == u"Reset Buffs")
      label = entry;
  }
  ASSERT_NE(label, nullptr);
  harness->click(label);
  EXPECT_FALSE(harness->app.home()->state().pyro2On);
  EXPECT_FALSE(dial->property("open").toBool());
  EXPECT_EQ(expandedNow(), before);

  // Outside: a group's header beside the open dial only closes the dial.
  harness->click(harness->item(QStringLiteral("speedDialButton")));
  ASSERT_TRUE(dial->property("open").toBool());
  QQuickItem* scroller = harness->item(QStringLiteral("speedDialScroller"));
  ASSERT_NE(scroller, nullptr);
  QQuickItem* header = nullptr;
  for (QQuickItem* group : groups) {
    QQuickItem* candidate = testing::findIn(group, QStringLiteral("damageGroupHeader"));
    const QRectF rect = sceneRect(candidate);
    if (!header && rect.bottom() < harness->window->height() - 60 && rect.top() > 60 &&
        !rect.intersects(sceneRect(scroller).adjusted(-20, -20, 20, 20)))
      header = candidate;
  }
  ASSERT_NE(header, nullptr);
  harness->click(header);
  EXPECT_FALSE(dial->property("open").toBool());
  EXPECT_EQ(expandedNow(), before);
  // Closed, the dial lets the same click through.
  harness->click(header);
  EXPECT_NE(expandedNow(), before);
}

// The dial's entries stay between the top of the page and the button, scrolling where they do not
// fit: at 800 x 600 all nine are there, the first no longer under the app bar.
TEST_F(Frame, TheSpeedDialNeverReachesPastThePage) {
  for (const QSize size : {QSize(800, 600), QSize(1100, 560), QSize(1280, 800)}) {
    SCOPED_TRACE(size.width());
    show(size.width(), size.height());
    EXPECT_EQ(speedDialCount(), size.width() < 1200 ? 9 : 4);
    harness->click(harness->item(QStringLiteral("speedDialButton")));
    QQuickItem* scroller = harness->item(QStringLiteral("speedDialScroller"));
    ASSERT_NE(scroller, nullptr);
    const QRectF shown = sceneRect(scroller);
    EXPECT_GE(shown.top(), sceneRect(harness->item(QStringLiteral("pages"))).top());
    EXPECT_LE(shown.bottom(), sceneRect(harness->item(QStringLiteral("speedDialButton"))).top());
    // Scrolled to either end, the first and the last entry show whole.
    const qreal most = scroller->property("contentHeight").toReal() - scroller->height();
    for (const qreal contentY : {0.0, std::max<qreal>(0, most)}) {
      scroller->setProperty("contentY", contentY);
      harness->settle();
      QList<QQuickItem*> entries;
      for (QQuickItem* entry : allItems(harness->window))
        if (entry->objectName() == u"speedDialEntry") entries << entry;
      ASSERT_EQ(entries.size(), speedDialCount());
      QQuickItem* end = contentY == 0 ? entries.first() : entries.last();
      EXPECT_GE(sceneRect(end).top(), shown.top() - 0.5);
      EXPECT_LE(sceneRect(end).bottom(), shown.bottom() + 0.5);
    }
    harness->screenshot(QStringLiteral("speed_dial_%1x%2").arg(size.width()).arg(size.height()));
    harness->click(harness->item(QStringLiteral("speedDialButton")));
    harness = std::make_unique<testing::FrameHarness>(temp.path());
    for (const char* action : {"showSimpleDialogP", "showSimpleDialogC", "pasteBuild"})
      harness->app.controls()->provideAction(QString::fromUtf8(action), [] {});
  }
}

// A message lies over the page's bottom, no strip kept for it: nothing on the page moves when it
// shows.
TEST_F(Frame, AMessageMovesNothingOnThePage) {
  show(1000, 800);
  QQuickItem* control = harness->item(QStringLiteral("action_saveBuild"));
  ASSERT_NE(control, nullptr);
  testing::scrollIntoView(control);
  harness->settle();
  const QRectF before = sceneRect(control);
  harness->app.home()->messages()->showError(QStringLiteral("the build could not be read"));
  harness->settle();
  ASSERT_TRUE(harness->item(QStringLiteral("messageBar"))->isVisible());
  EXPECT_EQ(sceneRect(control), before);
  EXPECT_EQ(sceneRect(harness->item(QStringLiteral("pages"))).bottom(), 800);
  EXPECT_EQ(sceneRect(harness->item(QStringLiteral("messageBar"))).bottom(), 800);
}

// A picked character shows at once: the drawer closes behind the pick. Other entries leave it.
TEST_F(Frame, PickingACharacterClosesTheDrawer) {
  show(1000, 800);
  QObject* drawer = harness->window->findChild<QObject*>(QStringLiteral("drawer"));
  ASSERT_NE(drawer, nullptr);
  QMetaObject::invokeMethod(drawer, "open");
  QTest::qWait(400);
  harness->app.controls()->activate(QStringLiteral("selectJapanese"));
  QTest::qWait(400);
  EXPECT_TRUE(drawer->property("visible").toBool());
  QQuickItem* tile = nullptr;
  QString picked;
  for (QQuickItem* entry : allItems(harness->window)) {
    const QVariantMap data = entry->property("modelData").toMap();
    if (!tile && entry->objectName() == u"drawerEntry" && entry->isVisible() &&
        data.value(QStringLiteral("action")).toString() == u"selectCharacter" &&
        data.value(QStringLiteral("argument")).toString() != u"ganyu") {
      tile = entry;
      picked = data.value(QStringLiteral("argument")).toString();
    }
  }
  ASSERT_NE(tile, nullptr);
  harness->click(tile);
  QTest::qWait(400);
  EXPECT_EQ(harness->app.home()->state().character, picked.toStdString());
  EXPECT_FALSE(drawer->property("visible").toBool());
}

// A closed drawer's rows keep what they show through switches of language and take the latest
// entries as it opens; an open drawer's rows take a switch at once.
TEST_F(Frame, TheDrawerRowsTakeNewEntriesWhileTheDrawerIsShown) {
  show(1000, 800);
  QObject* drawer = harness->window->findChild<QObject*>(QStringLiteral("drawer"));
  ASSERT_NE(drawer, nullptr);
  struct Step {
    const char* action;    // a language to switch to, or "open" or "close" the drawer
    const char* firstRow;  // the title of the drawer's first row after the step
  };
  const Step steps[] = {
      {"selectSimplifiedChinese", nullptr},  // never shown: no rows yet
      {"open", "官方网站"},
      {"close", "官方网站"},
      {"selectJapanese", "官方网站"},
      {"selectEnglish", "官方网站"},
      {"open", "Official Website"},
      {"selectJapanese", "公式サイト"},
      {"close", "公式サイト"},
      {"selectSimplifiedChinese", "公式サイト"},
      {"open", "官方网站"},
  };
  for (const Step& step : steps) {
    const QString action = QString::fromUtf8(step.action);
    if (action == u"open" || action == u"close") {
      QMetaObject::invokeMethod(drawer, step.action);
      ASSERT_TRUE(QTest::qWaitFor(
          [&] { return drawer->property("visible").toBool() == (action == u"open"); }));
    } else {
      harness->app.controls()->activate(action);
    }
    harness->settle();
    SCOPED_TRACE(step.action);
    if (!step.firstRow) {
      EXPECT_TRUE(drawerRowTitles().isEmpty());
      continue;
    }
    ASSERT_FALSE(drawerRowTitles().isEmpty());
    EXPECT_EQ(drawerRowTitles().first(), QString::fromUtf8(step.firstRow));
    EXPECT_TRUE(!drawer->property("visible").toBool() || drawerRowTitles() == drawerTitles());
  }
}

// A closed speed dial's rows keep their texts through switches of language and take the latest
// as it opens; their number follows the window's width at once; an open dial's rows take a switch
// at once.
TEST_F(Frame, TheSpeedDialRowsTakeNewTextsWhileTheDialIsShown) {
  show(1000, 800);
  QQuickItem* dial = harness->item(QStringLiteral("speedDial"));
  ASSERT_NE(dial, nullptr);
  const auto labels = [&] {
    return rowTexts(*harness->app.frame()->speedDialRows(), QStringLiteral("label"));
  };
  const auto latest = [&] {
    QStringList texts;
    for (const QVariant& entry : harness->app.frame()->speedDialEntries())
      texts << entry.toMap().value(QStringLiteral("label")).toString();
    return texts;
  };
  struct Step {
    const char* action;  // a language to switch to, "open" or "close" the dial, or "widen"
    bool latest;         // whether the rows show the latest texts after it
  };
  const Step steps[] = {
      {"selectSimplifiedChinese", false},
      {"open", true},
      {"close", true},
      {"selectJapanese", false},
      {"widen", true},
      {"selectEnglish", false},
      {"open", true},
      {"selectJapanese", true},
      {"close", true},
  };
  for (const Step& step : steps) {
    const QString action = QString::fromUtf8(step.action);
    if (action == u"open" || action == u"close")
      dial->setProperty("open", action == u"open");
    else if (action == u"widen")
      harness->window->resize(1300, 800);
    else
      harness->app.controls()->activate(action);
    harness->settle();
    SCOPED_TRACE(step.action);
    EXPECT_EQ(labels().size(), speedDialCount());
    EXPECT_EQ(labels().size(), latest().size());
    EXPECT_EQ(labels() == latest(), step.latest);
  }
}

// Tab moves to a control from the start, before anything has been clicked.
TEST_F(Frame, TabReachesAControlFromTheStart) {
  show(1000, 800);
  QTest::keyClick(harness->window, Qt::Key_Tab);
  harness->settle();
  QQuickItem* focused = harness->window->activeFocusItem();
  ASSERT_NE(focused, nullptr);
  EXPECT_TRUE(focused->activeFocusOnTab()) << focused->metaObject()->className();
}

TEST_F(Frame, ScreenshotsInEachLanguage) {
  show(1300, 900);
  for (const auto& [action, name] : {std::pair{"selectEnglish", "en"},
                                     {"selectSimplifiedChinese", "zh"},
                                     {"selectJapanese", "ja"}}) {
    harness->app.controls()->activate(QString::fromUtf8(action));
    harness->settle();
    EXPECT_EQ(harness->app.translator()->language(), QString::fromUtf8(name));
    QQuickItem* dial = harness->item(QStringLiteral("speedDial"));
    dial->setProperty("open", true);
    harness->settle();
    harness->screenshot(QStringLiteral("frame_speed_dial_") + QString::fromUtf8(name));
    dial->setProperty("open", false);
    QObject* drawer = harness->window->findChild<QObject*>(QStringLiteral("drawer"));
    ASSERT_NE(drawer, nullptr);
    QMetaObject::invokeMethod(drawer, "open");
    QTest::qWait(400);
    harness->settle();
    harness->screenshot(QStringLiteral("frame_drawer_") + QString::fromUtf8(name));
    QMetaObject::invokeMethod(drawer, "close");
    QTest::qWait(400);
  }
}

}  // namespace
}  // namespace lumvarro
