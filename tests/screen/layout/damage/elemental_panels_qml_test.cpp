// The damage column on screen with its four panels: it loads without a QML warning for several
// characters in the three languages, the burst card leaves the column for Cyno, Keqing's burst
// group starts expanded, and the reaction blocks show their value lines. Screenshots of the whole
// column are written for a person to look at.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include "app/i18n/translator.h"
#include "engine/buildcalc/buildcalc.h"
#include "qml_window.h"
#include "screen/layout/damage/elemental_tables.h"
#include "screen/layout/damage/normal_atk_table.h"
#include "ui/damage/damage_panel_model.h"

namespace lumvarro::layout::elemental {
namespace {

// The window takes its width from columnWidth and its height from the stacked panels, with a floor
// of 100, so the column is drawn at full length and one screenshot holds it whole. The required
// properties must be given at creation, under exactly these names, or the window does not load.
constexpr char kColumnWindow[] = R"(
import QtQuick
import Lumvarro

Window {
    id: window

    required property DamagePanelModel normalAtk
    required property DamagePanelModel skill
    required property DamagePanelModel burst
    required property DamagePanelModel reactions
    required property int columnWidth

    width: columnWidth
    height: Math.max(column.height, 100)
    visible: true
    color: "#ffebee"

    Column {
        id: column

        width: window.width

        DamagePanel {
            width: parent.width
            panelModel: window.normalAtk
        }
        DamagePanel {
            objectName: "skillPanel"
            width: parent.width
            panelModel: window.skill
        }
        DamagePanel {
            objectName: "burstPanel"
            width: parent.width
            panelModel: window.burst
        }
        DamagePanel {
            objectName: "reactionsPanel"
            width: parent.width
            panelModel: window.reactions
        }
    }
}
)";

// Holds the models by value and hands the window only their addresses. A Column therefore has to
// outlive every window made from it and must not be moved while one is open.
struct Column {
  damage::DamagePanelModel normalAtk{"Normal ATK DMG Panel", normal_atk::normalAtkBlocks(),
                                     normal_atk::weaponProcRows()};
  damage::DamagePanelModel skill{"Elemental Skill Panel", skillBlocks()};
  damage::DamagePanelModel burst{"Elemental Burst Panel", burstBlocks()};
  damage::DamagePanelModel reactions{"Elemental Reactions Panel", {}, reactionRows()};

  void refresh(const BuildState& s, const Translator& tr) {
    for (damage::DamagePanelModel* panel : {&normalAtk, &skill, &burst, &reactions})
      panel->refresh(s, tr);
  }
  // The keys repeat the required property names of kColumnWindow, so a property renamed there must
  // be renamed here too.
  QVariantMap properties(int width) {
    return {{"normalAtk", QVariant::fromValue(&normalAtk)},
            {"skill", QVariant::fromValue(&skill)},
            {"burst", QVariant::fromValue(&burst)},
            {"reactions", QVariant::fromValue(&reactions)},
            {"columnWidth", width}};
  }
};

// The inputs are set before buildcalc runs, because the figures the panels show are worked out
// from them.
BuildState qmlPanelBuildOf(const char* character) {
  BuildState s;
  s.character = character;
  s.level = 90;
  s.manualEMOn = true;
  s.manualEM = 200;
  s.nahidaconstellation2On2 = std::string_view(character) == "nilou";
  s.alhaithammirrorcount = 2;
  buildcalc::buildcalc(s);
  return s;
}

// Runs the event loop for at least 50 ms in five short waits, so bindings, layout and the first
// frames are done before items are looked up.
void settle() {
  for (int i = 0; i < 5; ++i) QTest::qWait(10);
}

TEST(ElementalPanelsQml, TheColumnForFiveCharactersInEachLanguage) {
  for (const char* language : {"en", "zh", "ja"}) {
    Translator tr;
    ASSERT_TRUE(tr.setLanguage(QString::fromLatin1(language)));
    for (const char* character : {"keqing", "nilou", "cyno", "alhaitham", "zhongli"}) {
      SCOPED_TRACE(std::string(character) + " " + language);
      const BuildState s = qmlPanelBuildOf(character);
      // Declared outside the width loop: both windows show the same refreshed models, and each
      // window is gone before its models are.
      Column column;
      column.refresh(s, tr);
      for (int width : {400, 250}) {
        testing::QmlWindow window(kColumnWindow, column.properties(width));
        ASSERT_NE(window.window(), nullptr);
        settle();
        QQuickItem* burst = window.item("burstPanel");
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->isVisible(), std::string_view(character) != "cyno");
        // Every group starts collapsed but Keqing's burst group.
        for (QQuickItem* body : window.items("damageGroupBody", window.item("skillPanel")))
          EXPECT_FALSE(body->isVisible());
        // The count is asserted before first() is called, since first() on an empty list is
        // undefined.
        const QList<QQuickItem*> burstBodies = window.items("damageGroupBody", burst);
        if (std::string_view(character) == "keqing") {
          ASSERT_EQ(burstBodies.size(), 1);
          EXPECT_TRUE(burstBodies.first()->isVisible());
        }
        // The floor has to hold for nilou too, where nahidaconstellation2On2 turns some reaction
        // bars into damage rows.
        EXPECT_GE(window.items("damageBarEntry", window.item("reactionsPanel")).size(), 8);
        // The first arg call fills %1 and %2 together and the second fills %3, giving names such
        // as damage_column_keqing_en_400.
        window.screenshot(QStringLiteral("damage_column_%1_%2_%3")
                              .arg(QString::fromLatin1(character), QString::fromLatin1(language))
                              .arg(width));
      }
    }
  }
}

}  // namespace
}  // namespace lumvarro::layout::elemental
