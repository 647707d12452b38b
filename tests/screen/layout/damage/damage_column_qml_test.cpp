// The damage column in the main window: one block for the current character, groups that start
// collapsed, and the quick-scroll entries of narrow windows. Warnings of QML fail the test.

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <functional>

#include "engine/buildcalc/buildcalc.h"
#include "frame_harness.h"
#include "qml_window.h"
#include "screen/handlers/frame_controls.h"
#include "screen/layout/damage/normal_atk_table.h"
#include "temp_preferences.h"
#include "ui/damage/damage_panel_model.h"

namespace lumvarro {
namespace {

QList<QQuickItem*> visibleItems(QQuickItem* root, const QString& name) {
  QList<QQuickItem*> found;
  std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
    if (!item->isVisible()) return;
    if (item->objectName() == name) found.append(item);
    for (QQuickItem* child : item->childItems()) visit(child);
  };
  visit(root);
  return found;
}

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
  QList<QQuickItem*> groups() const { return visibleItems(panel(), QStringLiteral("damageGroup")); }
  static int entriesIn(QQuickItem* root) {
    return static_cast<int>(visibleItems(root, QStringLiteral("damageEntry")).size());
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
  QQuickItem* toggle = visibleItems(groups()[0], QStringLiteral("damageGroupToggle")).value(0);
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

// Screenshots of the panel alone, every group open, for a person to look at.
TEST(DamagePanelScreenshots, OneCharacterOfEachElementInEachLanguage) {
  if (qEnvironmentVariableIsEmpty("LUMVARRO_SCREENSHOTS")) GTEST_SKIP();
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
        testing::QmlWindow window(R"(
import QtQuick
import Lumvarro
Window {
    id: root
    required property DamagePanelModel panelModel
    width: )" + QByteArray::number(width) +
                                      R"(
    height: 1500
    visible: true
    color: "#ffebee"
    DamagePanel { width: root.width; panelModel: root.panelModel }
}
)",
                                  {{QStringLiteral("panelModel"), QVariant::fromValue(&model)}});
        ASSERT_NE(window.window(), nullptr);
        for (QQuickItem* toggle : window.items(QStringLiteral("damageGroupToggle")))
          QMetaObject::invokeMethod(toggle, "clicked");
        QTest::qWait(300);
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
