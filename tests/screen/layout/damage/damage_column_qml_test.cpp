// The damage column in the main window: one block for the current character, groups that start
// collapsed, and the quick-scroll entries of narrow windows. Warnings of QML fail the test.

#include <gtest/gtest.h>

#include <QColor>
#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <utility>

#include "app/i18n/translator.h"
#include "engine/buildcalc/buildcalc.h"
#include "frame_harness.h"
#include "qml_window.h"
#include "screen/handlers/frame_controls.h"
#include "screen/layout/damage/normal_atk_table.h"
#include "temp_preferences.h"
#include "ui/damage/damage_panel_model.h"

namespace lumvarro {
namespace {

using testing::visibleNamed;

class DamageColumnQml : public ::testing::Test {
 protected:
  void show(int width) {
    harness = std::make_unique<testing::FrameHarness>(temp.path());
    ASSERT_TRUE(harness->show(width, 900));
  }
  void select(const char* character) {
    handlers::selectCharacter(*harness->app.home(), character);
    harness->settle();
  }
  QQuickItem* panel() const { return harness->item(QStringLiteral("normalAtkPanel")); }
  QList<QQuickItem*> groups() const { return visibleNamed(panel(), QStringLiteral("damageGroup")); }
  static int entriesIn(QQuickItem* root) {
    return static_cast<int>(visibleNamed(root, QStringLiteral("damageEntry")).size());
  }
  QQuickItem* body() const { return harness->item(QStringLiteral("body")); }

  testing::TempPreferences temp;
  std::unique_ptr<testing::FrameHarness> harness;
};

TEST_F(DamageColumnQml, ShowsTheCharactersBlockWithCollapsedGroups) {
  show(1300);
  select("raiden");
  ASSERT_NE(panel(), nullptr);
  ASSERT_EQ(groups().size(), 1);
  EXPECT_EQ(entriesIn(groups()[0]), 1);  // only the header of the collapsed group

  select("itto");
  ASSERT_EQ(groups().size(), 1);
  EXPECT_EQ(entriesIn(groups()[0]), 2);  // the two Arataki Kesagiri headers
  QQuickItem* toggle = visibleNamed(groups()[0], QStringLiteral("damageGroupToggle")).value(0);
  ASSERT_NE(toggle, nullptr);
  QTest::mouseClick(
      harness->window, Qt::LeftButton, {},
      toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2)).toPoint());
  harness->settle();
  EXPECT_EQ(entriesIn(groups()[0]), 10);

  // The state of the group stays over a redraw of the same block ...
  harness->app.home()->change([&] { harness->app.home()->state().ittobloodlineOn = true; });
  harness->settle();
  EXPECT_EQ(entriesIn(groups()[0]), 10);
  // ... and another character's block starts collapsed.
  select("ganyu");
  ASSERT_EQ(groups().size(), 4);
  for (QQuickItem* group : groups()) EXPECT_EQ(entriesIn(group), 1);
  harness->screenshot(QStringLiteral("damage_column_1300"));
}

TEST_F(DamageColumnQml, NarrowWindowsScrollToEachSectionFromTheSpeedDial) {
  show(1000);
  const auto scrollEntries = [&] {
    QStringList keys;
    for (const QVariant& entry : harness->app.frame()->speedDialEntries()) {
      const QVariantMap map = entry.toMap();
      if (map.value(QStringLiteral("action")).toString() == u"scrollToSection")
        keys << map.value(QStringLiteral("argument")).toString();
    }
    return keys;
  };
  ASSERT_EQ(scrollEntries(), QStringList({"actionRowKey", "damagePanelKey", "optionsPanelKey",
                                          "basicPanelKey", ""}));
  // Each part comes into view: to the top of the column that scrolls it, as far as that column
  // scrolls, and the column into the body's view.
  for (const QString& key : scrollEntries()) {
    SCOPED_TRACE(key.toStdString());
    harness->app.controls()->activate(QStringLiteral("scrollToSection"), key);
    QTest::qWait(550);
    if (key.isEmpty()) {
      EXPECT_EQ(body()->property("contentY").toReal(), 0);
      continue;
    }
    QQuickItem* target = harness->item(key);
    ASSERT_NE(target, nullptr);
    const qreal inBody = target->mapToItem(body(), QPointF(0, 0)).y();
    EXPECT_GE(inBody, -0.5);
    EXPECT_LT(inBody, body()->height());
    QQuickItem* view = target->parentItem();
    while (view && !view->inherits("QQuickFlickable")) view = view->parentItem();
    ASSERT_NE(view, nullptr);
    const qreal inView = target->mapToItem(view, QPointF(0, 0)).y();
    const bool atEnd = view->property("contentY").toReal() + view->height() >=
                       view->property("contentHeight").toReal() - 0.5;
    EXPECT_TRUE(std::abs(inView) < 0.5 || atEnd) << inView;
    if (key == u"damagePanelKey") harness->screenshot(QStringLiteral("damage_column_1000"));
  }
  // Side by side, the damage column scrolls inside itself.
  QQuickItem* column = harness->item(QStringLiteral("damageColumn"));
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(column->height(), harness->app.frame()->columnHeight());

  harness->resize(1300, 900);
  EXPECT_TRUE(scrollEntries().isEmpty());
  EXPECT_EQ(column->height(), harness->app.frame()->columnHeight());
}

// A build whose critical figures run to six digits, with Hu Tao's C6 critical rate bar.
void longFigures(BuildState& s) {
  s.Constellation = 6;
  s.hutaoc6On = true;
  s.hutaoparamitaOn = true;
  s.manualatkOn = true;
  s.manualatk = 9000;
  s.manualCDpercentOn = true;
  s.manualCDpercent = 400;
  s.manualEMOn = true;
  s.manualEM = 1500;
}

qreal sceneRight(QQuickItem* item, qreal localRight) {
  return item->mapToScene({localRight, 0}).x();
}

// Where a text's glyphs end, in window coordinates.
qreal drawnRight(QQuickItem* text) {
  const qreal width = text->width();
  const qreal content = text->property("contentWidth").toReal();
  const int alignment = text->property("effectiveHorizontalAlignment").toInt();
  const qreal start = alignment == Qt::AlignRight     ? width - content
                      : alignment == Qt::AlignHCenter ? (width - content) / 2
                                                      : 0;
  return sceneRight(text, start + content);
}

// Where a bar stops being drawn: its end, or the edge of the strip that cuts it.
qreal barRight(QQuickItem* bar) {
  qreal right = sceneRight(bar, bar->width());
  for (QQuickItem* up = bar->parentItem(); up != nullptr; up = up->parentItem())
    if (up->clip()) right = std::min(right, sceneRight(up, up->width()));
  return right;
}

void collect(QQuickItem* item, const std::function<bool(QQuickItem*)>& wanted,
             QList<QQuickItem*>& found) {
  if (!item->isVisible()) return;
  if (wanted(item)) found.append(item);
  for (QQuickItem* child : item->childItems()) collect(child, wanted, found);
}

// Every figure, title and legend of the damage and stat panels is drawn whole inside its panel,
// and every bar stops at the panel's edge, with every group open, six-digit figures, at the window
// sizes players have and in every language; at the smallest stat scale as well.
TEST(DamageAndStatPanels, EveryFigureLegendAndBarStaysInsideItsPanel) {
  const QList<QSize> sizes{{1000, 800}, {1280, 800}, {1600, 1000}, {1920, 1080}};
  for (const char* language : {"en", "zh", "ja"}) {
    for (const QSize& size : sizes) {
      SCOPED_TRACE(std::string(language) + " " + std::to_string(size.width()));
      testing::TempPreferences temp;
      testing::FrameHarness harness(temp.path());
      harness.app.translator()->setLanguage(QString::fromLatin1(language));
      ASSERT_TRUE(harness.show(size.width(), size.height()));
      handlers::selectCharacter(*harness.app.home(), "hutao");
      harness.app.home()->change([&] { longFigures(harness.app.home()->state()); });
      harness.settle();
      for (QQuickItem* toggle :
           visibleNamed(harness.window->contentItem(), QStringLiteral("damageGroupToggle")))
        QMetaObject::invokeMethod(toggle, "clicked");
      harness.settle();
      QTest::qWait(600);  // the bars reach their lengths

      int texts = 0;
      int bars = 0;
      double longestCrit = 0;
      for (const char* panelName :
           {"normalAtkPanel", "skillPanel", "burstPanel", "reactionsPanel", "basicPanelKey",
            "critPanel", "damageplusPanel", "reactionPanel"}) {
        QQuickItem* panel = harness.item(QString::fromLatin1(panelName));
        ASSERT_NE(panel, nullptr) << panelName;
        if (!panel->isVisible()) continue;
        const qreal edge = sceneRight(panel, panel->width()) + 0.5;
        QList<QQuickItem*> found;
        collect(
            panel, [](QQuickItem* item) { return item->inherits("QQuickText"); }, found);
        for (QQuickItem* text : found) {
          ++texts;
          EXPECT_LE(drawnRight(text), edge)
              << panelName << ": " << text->property("text").toString().toStdString();
          EXPECT_FALSE(text->property("truncated").toBool());
        }
        found.clear();
        collect(
            panel,
            [](QQuickItem* item) {
              return item->objectName() == u"damageBars" || item->objectName() == u"segment";
            },
            found);
        for (QQuickItem* bar : found) {
          ++bars;
          EXPECT_LE(barRight(bar), edge) << panelName;
        }
      }
      for (QQuickItem* entry :
           visibleNamed(harness.window->contentItem(), QStringLiteral("damageEntry")))
        longestCrit = std::max(
            longestCrit,
            entry->property("model").value<QObject*>()->property("critText").toString().toDouble());
      EXPECT_GT(texts, 150);
      EXPECT_GE(bars, 30);
      EXPECT_GE(longestCrit, 100000.0);  // six-digit critical figures
      const QString shot = QStringLiteral("panels_%1_%2x%3")
                               .arg(QString::fromLatin1(language))
                               .arg(size.width())
                               .arg(size.height());
      harness.screenshot(shot);
      // The damage column page by page, for a person to look at.
      if (!qEnvironmentVariableIsEmpty("LUMVARRO_SCREENSHOTS")) {
        QQuickItem* column = harness.item(QStringLiteral("damagePanelKey"));
        QQuickItem* view = column->parentItem();
        while (view && !view->inherits("QQuickFlickable")) view = view->parentItem();
        ASSERT_NE(view, nullptr);
        auto* content = view->property("contentItem").value<QQuickItem*>();
        const qreal top = column->mapToItem(content, QPointF(0, 0)).y();
        const qreal last = view->property("contentHeight").toReal() - view->height();
        for (int page = 0; page < 4; ++page) {
          const qreal y = top + page * (view->height() - 40);
          if (y > column->height() + top) break;
          view->setProperty("contentY", std::clamp(y, 0.0, std::max(last, 0.0)));
          harness.settle();
          harness.screenshot(shot + QStringLiteral("_damage%1").arg(page));
        }
      }
    }
  }
}

// A window showing one damage panel alone.
QByteArray panelWindow(int width) {
  return R"(
import QtQuick
import Lumvarro
Window {
    id: root
    required property DamagePanelModel panelModel
    width: )" +
         QByteArray::number(width) + R"(
    height: 1500
    visible: true
    color: "#ffebee"
    DamagePanel { width: root.width; panelModel: root.panelModel }
}
)";
}

// What a panel draws: every visible text and every visible bar's width and colour, in order.
QStringList drawn(QQuickItem* root) {
  QStringList seen;
  std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
    if (!item->isVisible()) return;
    if (item->inherits("QQuickText")) seen.append(item->property("text").toString());
    if (item->objectName().endsWith(QLatin1String("Bar")))
      seen.append(QStringLiteral("bar %1 %2")
                      .arg(item->width())
                      .arg(item->property("color").value<QColor>().name()));
    for (QQuickItem* child : item->childItems()) visit(child);
  };
  visit(root);
  return seen;
}

// Rows updated in place over levels and characters, every group open, draw what a panel built
// afresh for the same build draws.
TEST(DamagePanelInPlace, DrawsWhatAFreshPanelDrawsAfterLevelsAndCharacters) {
  Translator tr;
  const auto makeModel = [] {
    return std::make_unique<damage::DamagePanelModel>("Normal ATK DMG Panel",
                                                      layout::normal_atk::normalAtkBlocks(),
                                                      layout::normal_atk::weaponProcRows());
  };
  const auto openAll = [](damage::DamagePanelModel& model) {
    for (int section = 0; section < model.sections()->count(); ++section)
      model.setExpanded(section, true);
  };
  BuildState s;
  s.character = "ganyu";
  buildcalc::buildcalc(s);
  const auto model = makeModel();
  model->refresh(s, tr);
  testing::QmlWindow window(panelWindow(400),
                            {{QStringLiteral("panelModel"), QVariant::fromValue(model.get())}});
  ASSERT_NE(window.window(), nullptr);
  openAll(*model);
  for (const auto& [character, level] :
       {std::pair{"ganyu", 90}, std::pair{"ganyu", 20}, std::pair{"hutao", 20},
        std::pair{"hutao", 85}, std::pair{"xiao", 60}}) {
    const bool switched = s.character != character;
    s.character = character;
    s.level = level;
    buildcalc::buildcalc(s);
    model->refresh(s, tr);
    if (switched) openAll(*model);
    const auto fresh = makeModel();
    fresh->refresh(s, tr);
    openAll(*fresh);
    testing::QmlWindow freshWindow(
        panelWindow(400), {{QStringLiteral("panelModel"), QVariant::fromValue(fresh.get())}});
    ASSERT_NE(freshWindow.window(), nullptr);
    QTest::qWait(700);  // the bars' moves end
    const QStringList shown = drawn(window.window()->contentItem());
    EXPECT_GT(shown.size(), 20) << character;
    EXPECT_EQ(shown, drawn(freshWindow.window()->contentItem())) << character << " " << level;
  }
}

// The panel alone, every group opened, for one character of each element in each language at a
// narrow and a wide width: every group shows more than its header, and every text keeps inside the
// panel untruncated. The pictures are kept for a person to look at when LUMVARRO_SCREENSHOTS is
// set.
TEST(DamagePanelEveryGroupOpen, KeepsEveryTextInsideInEachLanguage) {
  struct Shot {
    const char* character;
    void (*setup)(BuildState&);
  };
  const Shot shots[] = {
      {"ganyu", [](BuildState&) {}},
      {"hutao", [](BuildState& s) { s.hutaoparamitaOn = true; }},
      {"yae", [](BuildState&) {}},
      {"yelan", [](BuildState& s) { s.yelanc6On = true; }},
      {"xiao", [](BuildState& s) { s.xiaobaneOn = true; }},
      {"itto", [](BuildState& s) { s.ittoroyaldescentOn = true; }},
      {"nahida", [](BuildState&) {}},
      {"cyno", [](BuildState&) {}},
  };
  Translator tr;
  damage::DamagePanelModel model("Normal ATK DMG Panel", layout::normal_atk::normalAtkBlocks(),
                                 layout::normal_atk::weaponProcRows());
  for (const char* language : {"en", "zh", "ja"}) {
    tr.setLanguage(QString::fromUtf8(language));
    for (const int width : {250, 400}) {
      for (const Shot& shot : shots) {
        BuildState s;
        s.character = shot.character;
        shot.setup(s);
        buildcalc::buildcalc(s);
        model.refresh(s, tr);
        testing::QmlWindow window(panelWindow(width),
                                  {{QStringLiteral("panelModel"), QVariant::fromValue(&model)}});
        ASSERT_NE(window.window(), nullptr);
        QQuickItem* root = window.window()->contentItem();
        const QList<QQuickItem*> toggles = window.items(QStringLiteral("damageGroupToggle"));
        ASSERT_FALSE(toggles.isEmpty()) << shot.character;
        const qsizetype closed = visibleNamed(root, QStringLiteral("damageEntry")).size();
        for (QQuickItem* toggle : toggles) QMetaObject::invokeMethod(toggle, "clicked");
        QTest::qWait(50);
        EXPECT_GT(visibleNamed(root, QStringLiteral("damageEntry")).size(), closed + toggles.size())
            << shot.character << " " << language << " " << width;
        const qreal edge = sceneRight(root, width) + 0.5;
        QList<QQuickItem*> texts;
        collect(
            root,
            [](QQuickItem* item) { return item->isVisible() && item->inherits("QQuickText"); },
            texts);
        for (QQuickItem* text : texts) {
          const std::string shown = text->property("text").toString().toStdString();
          EXPECT_LE(drawnRight(text), edge) << shot.character << " " << language << ": " << shown;
          EXPECT_FALSE(text->property("truncated").toBool()) << shot.character << ": " << shown;
        }
        // The chevrons turn for 200 ms; a picture waits for them.
        if (!qEnvironmentVariableIsEmpty("LUMVARRO_SCREENSHOTS")) QTest::qWait(250);
        window.screenshot(QStringLiteral("damage_%1_%2_%3")
                              .arg(QString::fromUtf8(shot.character))
                              .arg(QString::fromUtf8(language))
                              .arg(width));
      }
    }
  }
}

}  // namespace
}  // namespace lumvarro
