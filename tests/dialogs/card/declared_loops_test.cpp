// The strings of hits the engine declares, whose figures the damage panels' summed rows and the
// damage card's loop rows show (attacks::loopFigures): shown reacting, the engine's factor on the
// strikes the string amplifies; the strikes that land under their conditions. Every summed row of
// the panels and every loop row of the card strikes one of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "dialogs/card/card_damage_table.h"
#include "engine/damage/attacks/every_character.h"
#include "screen/layout/damage/elemental_tables.h"
#include "screen/layout/damage/normal_atk_table.h"
#include "ui/damage/loop_hits.h"

namespace lumvarro::card {
namespace declared_loops_test {

struct Case {
  std::string_view name;
  const attacks::LoopDef& loop;
};

template <const attacks::LoopDef& kLoop>
Case caseOf(std::string_view name) {
  return {name, kLoop};
}

std::vector<Case> declaredLoops() {
  namespace a = attacks;
  return {
      caseOf<a::ganyu::kFrostflakeAll>("ganyu"),
      caseOf<a::yoimiya::kTeikaString>("yoimiya"),
      caseOf<a::raiden::kNormalAttackString>("raiden"),
      caseOf<a::eula::kNormalAttackString>("eula"),
      caseOf<a::zhongli::kNormalAttackString>("zhongli"),
      caseOf<a::ayato::kNormalAttackString>("ayato"),
      caseOf<a::xiangling::kNormalAttackString>("xiangling"),
      caseOf<a::xingqiu::kNormalAttackString>("xingqiu"),
      caseOf<a::tartaglia::kRagingTideString>("tartaglia"),
      caseOf<a::cyno::kPathclearerString>("cyno in burst"),
      caseOf<a::cyno::kPlainString>("cyno"),
      caseOf<a::keqing::kStarwardSword>("keqing"),
      caseOf<a::fischl::kNormalAttackString>("fischl"),
      caseOf<a::alhaitham::kFettersOfPhenomena>("alhaitham"),
      caseOf<a::dehya::kNormalAttackString>("dehya"),
  };
}

// Builds under which the strikes' conditions differ: no Mirror to three.
std::vector<BuildState> mirrorStates() {
  std::vector<BuildState> states(4);
  for (int mirrors = 0; mirrors < 4; ++mirrors) states[mirrors].alhaithammirrorcount = mirrors;
  return states;
}

TEST(DeclaredLoops, ReactingStringsTakeTheEnginesFactorAndStrikesLandUnderTheirConditions) {
  BuildState s;
  s.meltbonus = 130;
  s.vaporizebonus = 120;
  const std::vector<BuildState> conditions = mirrorStates();
  // The factors are the engine's named reactions at the build's bonus.
  EXPECT_DOUBLE_EQ(attacks::ganyu::kFrostflakeAll.amplifier(s), attacks::kCryoMelt * 1.3);
  EXPECT_DOUBLE_EQ(attacks::yoimiya::kTeikaString.amplifier(s), attacks::kPyroVaporize * 1.2);
  // Fetters of Phenomena strikes four times, and twice more for each Mirror.
  const auto landing = [](const BuildState& at) {
    const auto hits = attacks::alhaitham::kFettersOfPhenomena.hits;
    return std::count_if(hits.begin(), hits.end(),
                         [&at](const attacks::LoopHit& hit) { return hit.when(at); });
  };
  for (const BuildState& at : conditions) EXPECT_EQ(landing(at), 4 + 2 * at.alhaithammirrorcount);
}

TEST(DeclaredLoops, EverySummedRowOfThePanelsAndLoopRowOfTheCardStrikesADeclaredString) {
  const std::vector<Case> loops = declaredLoops();
  const auto declared = [&loops](const attacks::LoopDef* loop) {
    return std::any_of(loops.begin(), loops.end(),
                       [loop](const Case& c) { return loop == &c.loop; });
  };
  std::vector<const attacks::LoopDef*> struck;
  for (const auto blocks : {layout::normal_atk::normalAtkBlocks(), layout::elemental::skillBlocks(),
                            layout::elemental::burstBlocks()}) {
    for (const damage::DamageBlock& block : blocks) {
      for (const damage::DamageRowDef& row : block.rows) {
        if (row.kind != damage::RowKind::summed) continue;
        EXPECT_TRUE(declared(row.loop)) << block.character;
        struck.push_back(row.loop);
      }
    }
  }
  for (const auto table : {cardBlocksGanyuToKokomi(), cardBlocksTighnariToDehya()}) {
    for (const CardBlockDef& block : table) {
      for (const CardRowDef& row : block.rows) {
        if (row.kind == CardRowKind::loop) {
          EXPECT_TRUE(declared(row.loop)) << block.character;
        }
      }
    }
  }
  // And every string declared is shown.
  for (const Case& c : loops)
    EXPECT_NE(std::find(struck.begin(), struck.end(), &c.loop), struck.end()) << c.name;
}

}  // namespace declared_loops_test
}  // namespace lumvarro::card
