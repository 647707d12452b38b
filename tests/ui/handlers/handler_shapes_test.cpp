/*
 * Checks how a value reported by a control becomes a stored field and a redraw. The first tests
 * call the slider and text conversions directly; the rest invoke handlers by name through a
 * registry filled from tables, then look at the build state and the redraw count. A store shows in
 * the state at once, while the redraw waits for the next frame, so tests that count redraws must
 * call nextFrame() first.
 */
#include "ui/handlers/handler_shapes.h"

#include <gtest/gtest.h>

#include <array>

#include "home_fixture.h"
#include "screen/handlers/input_card_handlers.h"

namespace lumvarro {
namespace {

using handlers::HandlerDef;
using handlers::Shape;
using handlers::SliderSteps;
using handlers::Store;

// What a slider reports at division k: k / n * (max - min) + min.
double reportedAt(const SliderSteps& s, int k) {
  // The cast makes k / n a real division, and dividing before multiplying decides the rounding
  // that the tests depend on. Divisions must not be 0, so sliders without steps are given plain
  // values instead.
  return static_cast<double>(k) / s.divisions * (s.max - s.min) + s.min;
}

TEST(SlideShape, StoresTheTruncatedValueOfTheReportedDivision) {
  struct Case {
    SliderSteps slider;
    double reported;
    int stored;
  };
  // Division 1 of {1, 90, 9} reports 89 / 9 + 1 = 10.89 and stores 10; with 18 divisions it
  // reports 5.94 and stores 5. Rounding to the nearest would give 11 and 6.
  const std::array<Case, 11> cases{{
      {{1, 20, 5}, 4.8, 4},                         // artifact level, second step
      {{1, 20, 5}, 16.2, 16},                       // artifact level, fifth step
      {{1, 90, 9}, reportedAt({1, 90, 9}, 1), 10},  // character level, second step
      {{1, 90, 9}, reportedAt({1, 90, 9}, 8), 80},
      {{1, 90, 18}, reportedAt({1, 90, 18}, 1), 5},  // weapon level, second step
      {{1, 100, 0}, 89.9, 89},                       // enemy level: no steps
      {{1, 100, 0}, 57.5, 57},
      {{1, 100, 0}, 100.0, 100},
      {{1, 100, 0}, 150.0, 100},  // a slider without steps still stops at its ends
      {{0, 100, 0}, -3.0, 0},
      {{4, 5, 1}, 5.0, 5},
  }};
  for (const Case& c : cases)
    EXPECT_EQ(handlers::slideValue(c.slider, c.reported), c.stored)
        << c.slider.min << ".." << c.slider.max << "/" << c.slider.divisions << " at "
        << c.reported;
}

TEST(SlideShape, DivisionTwentyNineOfAFiftyStepSliderStoresTwentyNine) {
  const SliderSteps slider{0, 50, 50};
  const double reported = reportedAt(slider, 29);
  // Guards the premise of the test: 29 / 50 * 50 comes out below 29 in doubles, so plain
  // truncation would store 28.
  ASSERT_LT(reported, 29.0);  // the reported real falls just short of 29
  EXPECT_EQ(handlers::slideValue(slider, reported), 29);
  for (int k = 0; k <= 50; ++k) EXPECT_EQ(handlers::slideValue(slider, reportedAt(slider, k)), k);
}

TEST(TypeShapes, ReadTextsLeniently) {
  // Leading zeros do not make the number octal, and text that is no number, or no text at all,
  // reads as 0.
  EXPECT_EQ(handlers::typedInt(QStringLiteral("007")), 7);
  EXPECT_EQ(handlers::typedInt(QString()), 0);
  EXPECT_EQ(handlers::typedInt(QStringLiteral(" 12 ")), 12);
  EXPECT_EQ(handlers::typedInt(QStringLiteral("abc")), 0);
  EXPECT_DOUBLE_EQ(handlers::typedReal(QStringLiteral("12.5")), 12.5);
  EXPECT_DOUBLE_EQ(handlers::typedReal(QString()), 0.0);
}

// The two yoimiyatricksstack chips share one field, which lets a test move the choice from one to
// the other. The redraw entry names no field.
const std::array<HandlerDef, 6> kTestHandlers{{
    {"setManualatkOn", {Shape::toggle, &BuildState::manualatkOn}},
    {"chooseYoimiyatricksstack2", {Shape::chooseOrClear, &BuildState::yoimiyatricksstack, 2}},
    {"chooseYoimiyatricksstack3", {Shape::chooseOrClear, &BuildState::yoimiyatricksstack, 3}},
    {"chooseEulaglacialstack1", {Shape::choose, &BuildState::eulaglacialstack, 1}},
    {"setManualatk", {Shape::type, &BuildState::manualatk}},
    {"redrawTestChip", {Shape::redraw}},
}};

class HandlerShapes : public ::testing::Test {
 protected:
  void SetUp() override {
    f.registry.addTable(kTestHandlers);
    f.registry.addTable(handlers::inputCardHandlers());
  }
  testing::HomeFixture f;
  // Refers to the state inside f.home, so it must stay declared after f, which has to be
  // constructed first.
  BuildState& s = f.home.state();
};

TEST_F(HandlerShapes, ThreeStoresInOneEventGiveOneRedraw) {
  f.registry.invoke(QStringLiteral("setLevel"), reportedAt({1, 90, 9}, 1));
  f.registry.invoke(QStringLiteral("setManualatkOn"), true);
  f.registry.invoke(QStringLiteral("setManualatk"), QStringLiteral("007"));
  EXPECT_EQ(f.home.redrawCount(), 0);
  EXPECT_EQ(s.level, 10);
  EXPECT_TRUE(s.manualatkOn);
  EXPECT_EQ(s.manualatk, 7);

  f.nextFrame();
  EXPECT_EQ(f.home.redrawCount(), 1);
  EXPECT_TRUE(s.buffsactive);  // the redraw ran the stat computation
  f.nextFrame();
  EXPECT_EQ(f.home.redrawCount(), 1);
}

// The redraw overwrites the "ganyu" written here with the character that belongs to theme id 17.
TEST_F(HandlerShapes, RedrawTakesTheCharacterFromTheTheme) {
  f.theme.setThemeId(17);
  s.character = "ganyu";
  f.nextFrame();
  EXPECT_EQ(s.character, "diy");
}

TEST_F(HandlerShapes, ChooseOrClearClearsOnASecondTapAndMovesOnAnother) {
  // The taps then take the field from 7 to 2, to 0, back to 2 and on to 3.
  s.yoimiyatricksstack = 7;  // a value no chip offers
  f.registry.invoke(QStringLiteral("chooseYoimiyatricksstack2"), false);
  EXPECT_EQ(s.yoimiyatricksstack, 2);
  f.registry.invoke(QStringLiteral("chooseYoimiyatricksstack2"), true);
  EXPECT_EQ(s.yoimiyatricksstack, 0);
  f.registry.invoke(QStringLiteral("chooseYoimiyatricksstack2"), false);
  f.registry.invoke(QStringLiteral("chooseYoimiyatricksstack3"), false);
  EXPECT_EQ(s.yoimiyatricksstack, 3);
}

TEST_F(HandlerShapes, ChooseKeepsItsValueOnASecondTap) {
  // A chooseOrClear chip would be back at 0 after the second tap; this one still holds 1.
  f.registry.invoke(QStringLiteral("chooseEulaglacialstack1"), true);
  f.registry.invoke(QStringLiteral("chooseEulaglacialstack1"), true);
  EXPECT_EQ(s.eulaglacialstack, 1);
}

TEST_F(HandlerShapes, ToggleStoresTheReportedTruthValue) {
  f.registry.invoke(QStringLiteral("setManualatkOn"), true);
  EXPECT_TRUE(s.manualatkOn);
  f.registry.invoke(QStringLiteral("setManualatkOn"), false);
  EXPECT_FALSE(s.manualatkOn);
}

TEST_F(HandlerShapes, DisplayChipStoresNothingAndRedraws) {
  const int level = s.level;
  EXPECT_TRUE(f.registry.invoke(QStringLiteral("redrawTestChip")));
  f.nextFrame();
  EXPECT_EQ(f.home.redrawCount(), 1);
  EXPECT_EQ(s.level, level);
}

TEST_F(HandlerShapes, InputCardSlidersStoreTheKeysOfTheLevelTables) {
  f.registry.invoke(QStringLiteral("setWeaponlv"), reportedAt({1, 90, 18}, 1));
  f.registry.invoke(QStringLiteral("setFlv"), 4.8);
  f.registry.invoke(QStringLiteral("setEnemylv"), 89.9);
  f.registry.invoke(QStringLiteral("setArtifact4mainstatcat"), 8);
  EXPECT_EQ(s.weaponlv, 5);
  EXPECT_EQ(s.flv, 4);
  EXPECT_EQ(s.enemylv, 89);
  EXPECT_EQ(s.artifact4mainstatcat, 8);
  const QVariantMap level = f.registry.slider(QStringLiteral("setLevel"));
  EXPECT_EQ(level.value(QStringLiteral("from")).toInt(), 1);
  EXPECT_EQ(level.value(QStringLiteral("to")).toInt(), 90);
  EXPECT_FALSE(f.registry.invoke(QStringLiteral("noSuchHandler"), 1));
}

TEST_F(HandlerShapes, ScaleSlidersStoreOneToTen) {
  f.home.changeDmgScale(1.0);
  // Divisions count from 0, so division 4 is the fifth position and stores 5.
  f.home.changeStatScale(reportedAt(handlers::kScaleSlider, 4));
  EXPECT_EQ(f.home.dmgScale(), 1);
  EXPECT_EQ(f.home.statScale(), 5);
}

TEST_F(HandlerShapes, SetLabelRedrawsForAnyTextButNotForNone) {
  f.home.setLabel(std::nullopt);
  f.home.setLabel(QVariant());
  f.nextFrame();
  EXPECT_EQ(f.home.redrawCount(), 0);
  // A QVariant holding an empty string is still valid, unlike the default-constructed one above,
  // so it counts as a text.
  f.home.setLabel(QVariant(QString()));
  EXPECT_TRUE(f.home.redrawPending());
  f.nextFrame();
  EXPECT_EQ(f.home.redrawCount(), 1);
}

}  // namespace
}  // namespace lumvarro
