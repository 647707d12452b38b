// The slider stops of the character column, the weapon card, the artifact cards and the enemy
// panels: each stop of a slider row, reported to the row's handler, stores the expected value.

#include <gtest/gtest.h>

#include <vector>

#include "home_fixture.h"
#include "qstring_print.h"
#include "screen/handlers/input_card_handlers.h"
#include "screen/layout/character_column_model.h"
#include "screen/layout/enemy_panels_model.h"
#include "screen/layout/gear_column_model.h"

namespace lumvarro::layout {
namespace {

// Checks sliders from end to end: a builder makes the row from the current build, a position on it
// is reported to the handler named in the row, and the test reads the field that handler wrote.
// The constructor registers the handler table first, because the registry finds handlers by name.
// A row is a snapshot, so its caption and value stay as they were when it was built, while the
// build keeps the last value stored.
class InputCardSliders : public ::testing::Test {
 protected:
  InputCardSliders() { fixture.registry.addTable(handlers::inputCardHandlers()); }

  BuildState& state() { return fixture.home.state(); }

  // Reports `reported` to the row's handler and returns what it stored in `variable`.
  int store(const SliderRow& row, double reported, int BuildState::*variable) {
    // A failed call is reported with the handler's name and the test goes on, returning whatever
    // the field holds.
    EXPECT_TRUE(fixture.registry.invoke(row.handler, reported)) << row.handler.toStdString();
    return state().*variable;
  }

  // The values stored at every stop of a stepped slider row.
  std::vector<int> storedAtStops(const SliderRow& row, int BuildState::*variable) {
    // The stop count divides by the step size, so this helper is only for rows that have one.
    EXPECT_GT(row.stepSize, 0);
    std::vector<int> values;
    // Rounding absorbs floating point error in the division. A row from 1 to 20 in steps of 3.8
    // gives 19 / 3.8 = 5, and the loop includes both ends, so six values are reported.
    const int stops = static_cast<int>(std::lround((row.to - row.from) / row.stepSize));
    for (int k = 0; k <= stops; ++k)
      values.push_back(store(row, row.from + k * row.stepSize, variable));
    return values;
  }

  CharacterColumn character() { return buildCharacterColumn(state(), fixture.translator); }
  // The set cards in the middle are left empty because these tests use only the weapon and
  // artifact sliders.
  GearColumn gear() {
    return {buildWeaponCard(state(), fixture.translator),
            {},
            buildArtifactCards(state(), fixture.translator)};
  }

  testing::HomeFixture fixture;
};

TEST_F(InputCardSliders, CharacterLevelOneStopDownFromEightyStoresSeventy) {
  const SliderRow level = character().sliders.at(0);
  EXPECT_EQ(level.handler, "setLevel");
  EXPECT_EQ(level.caption, "Lv: 80");
  EXPECT_EQ(level.value, 80);
  // Ten stops from 1 to 90 lie about 9.89 apart, so one step down from 80 reports about 70.11,
  // while the stop itself lies at about 70.22. Both must store 70.
  EXPECT_EQ(store(level, level.value - level.stepSize, &BuildState::level), 70);
  EXPECT_EQ(store(level, 70.22, &BuildState::level), 70);
  EXPECT_EQ(storedAtStops(level, &BuildState::level),
            (std::vector{1, 10, 20, 30, 40, 50, 60, 70, 80, 90}));
}

TEST_F(InputCardSliders, TalentAndConstellationSlidersReachEveryWholeNumber) {
  const std::vector<SliderRow> rows = character().sliders;
  ASSERT_EQ(rows.size(), 5u);
  const std::vector<int> oneToFifteen{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  EXPECT_EQ(storedAtStops(rows[1], &BuildState::normalatklv), oneToFifteen);
  EXPECT_EQ(storedAtStops(rows[2], &BuildState::eskilllv), oneToFifteen);
  EXPECT_EQ(storedAtStops(rows[3], &BuildState::eburstlv), oneToFifteen);
  EXPECT_EQ(rows[4].from, 0);
  EXPECT_EQ(storedAtStops(rows[4], &BuildState::Constellation), (std::vector{0, 1, 2, 3, 4, 5, 6}));
  // The rows were built before the stops were walked, so the captions still show the starting
  // levels although the build now holds 15 and 6.
  EXPECT_EQ(rows[1].caption, "Normal Attack Lv: 8");
  EXPECT_EQ(rows[4].caption, "Constellation: 0");
}

TEST_F(InputCardSliders, WeaponLevelReachesOneAndNinetyAndNothingBetweenEightyFiveAndNinety) {
  const WeaponCard weapon = gear().weapon;
  EXPECT_EQ(weapon.sliders.at(1).caption, "Refinement: 1");
  const std::vector<int> stored = storedAtStops(weapon.sliders.at(0), &BuildState::weaponlv);
  // Nineteen stops from 1 to 90 lie about 4.94 apart: the second reports about 5.94 and stores 5,
  // the one before last about 85.06 and stores 85.
  EXPECT_EQ(stored, (std::vector{1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80,
                                 85, 90}));
  EXPECT_EQ(storedAtStops(weapon.sliders.at(1), &BuildState::weaponref),
            (std::vector{1, 2, 3, 4, 5}));
}

TEST_F(InputCardSliders, ArtifactLevelStopsStoreTheLevelKeys) {
  const ArtifactCard flower = gear().artifacts.at(0);
  const SliderRow level = flower.sliders.at(1);
  // These are the raw positions of the six stops, each paired with the level it must store; 4.8
  // gives 4 and not 5.
  for (const auto& [reported, expected] : std::vector<std::pair<double, int>>{
           {4.8, 4}, {8.6, 8}, {12.4, 12}, {16.2, 16}, {20, 20}, {1, 1}})
    EXPECT_EQ(store(level, reported, &BuildState::flv), expected) << reported;
  EXPECT_EQ(storedAtStops(level, &BuildState::flv), (std::vector{1, 4, 8, 12, 16, 20}));
  EXPECT_EQ(storedAtStops(flower.sliders.at(0), &BuildState::fstar), (std::vector{4, 5}));

  const std::vector<ArtifactCard> cards = gear().artifacts;
  // The order must match the cards, because levels[i] is the field that the handler of card i is
  // expected to write.
  const std::array levels{&BuildState::flv, &BuildState::plv, &BuildState::slv, &BuildState::glv,
                          &BuildState::clv};
  for (std::size_t i = 0; i < cards.size(); ++i)
    EXPECT_EQ(store(cards[i].sliders.at(1), 12.4, levels[i]), 12) << i;
}

TEST_F(InputCardSliders, EnemySlidersHaveNoStopsAndStoreTheWholePart) {
  const EnemyPanels panels = buildEnemyPanels(state(), fixture.translator);
  // With a step size of 0 there are no stops to walk, so single positions are reported instead.
  EXPECT_EQ(panels.level.stepSize, 0);
  EXPECT_EQ(store(panels.level, 57.8, &BuildState::enemylv), 57);
  // The fraction is dropped, not rounded: 99.99 stores 99, and only a position of 100 stores 100.
  EXPECT_EQ(store(panels.level, 99.99, &BuildState::enemylv), 99);
  EXPECT_EQ(store(panels.level, 100, &BuildState::enemylv), 100);
  EXPECT_EQ(store(panels.reduction, 35.5, &BuildState::enemydefinput), 35);
}

}  // namespace
}  // namespace lumvarro::layout
