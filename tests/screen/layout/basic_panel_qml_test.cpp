// The Basic Panel on screen: it loads without a QML warning, shows its blocks, and a changed sub
// stat changes the ATK summary and slides its bar segment to the new width.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>

#include "app/i18n/translator.h"
#include "engine/buildcalc/buildcalc.h"
#include "qml_window.h"
#include "screen/layout/basic_panel_model.h"

namespace lumvarro::layout {
namespace {

// The smallest window that can hold the panel. The model is a required property, so it has to be
// handed over when the window is created, and the panel takes its width from the window.
constexpr char kPanelWindow[] = R"(
import QtQuick
import Lumvarro

Window {
    id: window

    required property BasicPanelModel panelModel

    width: 520
    height: 860
    visible: true
    color: "#fffde7"

    BasicPanel {
        width: window.width
        panelModel: window.panelModel
    }
}
)";

// Searches inside the named block only, because the blocks use the same object name "summary" for
// their own text.
QString summaryOf(const testing::QmlWindow& window, const char* block) {
  return window.item("summary", window.item(block))->property("text").toString();
}

QList<QQuickItem*> segmentsOf(const testing::QmlWindow& window, const char* block) {
  return window.items("segment", window.item(block));
}

// Uses a state computed by the engine, and compares the items on screen with the model's own texts
// and counts. The expected values therefore need no change when the engine's figures do.
TEST(BasicPanelQml, ShowsTheEngineBuild) {
  Translator tr;
  BuildState s;
  s.stat1atkpercentOn = true;
  s.stat1atkpercent = 5.8;
  s.stat2CRpercentOn = true;
  s.stat2CRpercent = 3.9;
  s.stat4hpOn = true;
  s.stat4hp = 299;
  s.stat5defOn = true;
  s.stat5def = 23;
  s.stat3ERpercentOn = true;
  s.stat3ERpercent = 6.5;
  s.pyro2On = true;
  s.tenacity4pOn = true;
  s.maiden2pOn = true;
  buildcalc::buildcalc(s);
  BasicPanelModel model;
  model.refresh(s, tr);

  testing::QmlWindow window(kPanelWindow, {{"panelModel", QVariant::fromValue(&model)}});
  ASSERT_NE(window.window(), nullptr);
  EXPECT_EQ(window.item("basicPanel")->property("title").toString(), "Basic Panel");
  EXPECT_EQ(summaryOf(window, "atkBlock"), model.atk()->summary());
  EXPECT_EQ(summaryOf(window, "energyRechargeBlock"), model.energyRecharge()->summary());
  EXPECT_TRUE(window.item("shieldBlock")->isVisible());
  EXPECT_TRUE(window.item("healingBlock")->isVisible());
  EXPECT_EQ(segmentsOf(window, "atkBlock").size(), model.atk()->bars()->count());
  EXPECT_EQ(window.items("legendEntry", window.item("hpBlock")).size(),
            model.hp()->legend()->count());
  window.screenshot("basic_panel_engine");
}

// The state is filled in by hand and no engine runs, so the sums must be kept consistent here: 311
// from the plume and 18 from the sub stat give 329, and 1000 + 329 gives 1329.
TEST(BasicPanelQml, AChangedSubStatChangesTheSummaryAndSlidesItsSegment) {
  Translator tr;
  BuildState s;
  s.charatkbase = 300;
  s.weaponatkbase = 700;
  s.atkbase = 1000;
  s.a2mainATK = 311;
  s.stat1atkOn = true;
  s.stat1atk = 18;
  s.atkbonus = 329;
  s.atktotal = 1329;
  s.artifact3mainstatcat = 4;
  s.brokenpinespassiveOn = false;
  s.hpbase = 10000;
  s.a1mainHP = 4780;
  s.hptotal = 14780;
  s.hpbonus = 4780;
  s.defbase = 800;
  s.deftotal = 800;
  BasicPanelModel model;
  model.refresh(s, tr);

  testing::QmlWindow window(kPanelWindow, {{"panelModel", QVariant::fromValue(&model)}});
  ASSERT_NE(window.window(), nullptr);
  EXPECT_FALSE(window.item("shieldBlock")->isVisible());
  EXPECT_FALSE(window.item("healingBlock")->isVisible());
  EXPECT_EQ(summaryOf(window, "atkBlock"), "ATK:1000 + 329.0 = 1329.0");
  // level, weapon, weapon ATK%, flower ATK, plume
  QList<QQuickItem*> segments = segmentsOf(window, "atkBlock");
  ASSERT_EQ(segments.size(), 5);
  QQuickItem* flower = segments.at(3);
  // The bar draws one pixel for 7 ATK, so 18 ATK is about 2.57 pixels wide.
  EXPECT_DOUBLE_EQ(flower->width(), 18.0 / 7);

  s.stat1atk = 311;
  // Bonus and total are raised by hand along with the sub stat: 311 + 311 = 622 and 1000 + 622 =
  // 1622.
  s.atkbonus = 622;
  s.atktotal = 1622;
  model.refresh(s, tr);
  EXPECT_EQ(summaryOf(window, "atkBlock"), "ATK:1000 + 622.0 = 1622.0");
  segments = segmentsOf(window, "atkBlock");
  ASSERT_EQ(segments.size(), 5);
  // The slide depends on this: only an item that survives the refresh still has its old width to
  // start from.
  EXPECT_EQ(segments.at(3), flower);  // updated in place, not created anew
  // Looks at the segment in the middle of its slide, when its width must lie strictly between 2.57
  // and about 44.43 pixels. An animation that ends within this wait would fail the second
  // comparison.
  QTest::qWait(250);
  EXPECT_GT(flower->width(), 18.0 / 7);
  EXPECT_LT(flower->width(), 311.0 / 7);
  EXPECT_DOUBLE_EQ(segments.at(0)->width(), 300.0 / 7);  // unchanged segments stay put
  // An exact comparison is right here, because the slide has to end on the target value itself.
  EXPECT_TRUE(QTest::qWaitFor([&] { return flower->width() == 311.0 / 7; }, 2000));
  window.screenshot("basic_panel_changed");

  // A segment that appears is drawn at its full width at once.
  s.manualatkOn = true;
  s.manualatk = 70;
  model.refresh(s, tr);
  segments = segmentsOf(window, "atkBlock");
  ASSERT_EQ(segments.size(), 6);
  // 70 / 7 = 10 pixels, read without any wait.
  EXPECT_DOUBLE_EQ(segments.at(5)->width(), 10.0);
}

}  // namespace
}  // namespace lumvarro::layout
