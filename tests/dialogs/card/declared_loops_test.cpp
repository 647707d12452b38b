// The strings of hits the engine declares, as the damage panels' summed rows and the damage
// card's loop rows take them: the same strikes in the same order, with the same reaction switches
// and conditions and, shown reacting, the engine's factor on the strikes the string amplifies only.
// Every summed row of the panels strikes one of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "dialogs/card/card_damage_table.h"
#include "engine/damage/attacks/attacks_ganyu_to_kokomi.h"
#include "engine/damage/attacks/attacks_tighnari_to_dehya.h"
#include "screen/layout/damage/elemental_tables.h"
#include "screen/layout/damage/normal_atk_table.h"
#include "ui/damage/loop_hits.h"

namespace lumvarro::card {
namespace declared_loops_test {

struct Case {
  std::string_view name;
  const attacks::LoopDef& loop;
  std::span<const damage::HitRef> panelPlain;
  std::span<const damage::HitRef> panelReacting;
  std::span<const CardHitDef> cardPlain;
  std::span<const CardHitDef> cardReacting;
};

template <const attacks::LoopDef& kLoop>
Case caseOf(std::string_view name) {
  return {name,
          kLoop,
          damage::kLoopHitRefs<kLoop>,
          damage::kLoopHitRefs<kLoop, true>,
          kLoopStrikes<kLoop>,
          kLoopStrikes<kLoop, true>};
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

TEST(DeclaredLoops, PanelAndCardStrikeTheDeclaredHitsAndReactOnTheAmplifiedOnes) {
  BuildState s;
  s.meltbonus = 130;
  s.vaporizebonus = 120;
  const std::vector<BuildState> conditions = mirrorStates();
  for (const Case& c : declaredLoops()) {
    SCOPED_TRACE(c.name);
    const std::size_t count = c.loop.hits.size();
    ASSERT_EQ(c.panelPlain.size(), count);
    ASSERT_EQ(c.panelReacting.size(), count);
    ASSERT_EQ(c.cardPlain.size(), count);
    ASSERT_EQ(c.cardReacting.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
      SCOPED_TRACE(i);
      const attacks::LoopHit& hit = c.loop.hits[i];
      const double reacting = hit.amplified ? c.loop.amplifier(s) : 1.0;
      EXPECT_EQ(c.panelPlain[i].row, hit.attack->name);
      EXPECT_EQ(c.panelPlain[i].ignorereaction, !hit.flatReaction);
      EXPECT_EQ(c.cardPlain[i].ignorereaction, !hit.flatReaction);
      EXPECT_EQ(c.cardPlain[i].extra.size(), hit.attack->extra.size());
      EXPECT_DOUBLE_EQ(c.panelPlain[i].multiplier(s), 1.0);
      EXPECT_DOUBLE_EQ(c.cardPlain[i].multiplier(s), 1.0);
      EXPECT_DOUBLE_EQ(c.panelReacting[i].multiplier(s), reacting);
      EXPECT_DOUBLE_EQ(c.cardReacting[i].multiplier(s), reacting);
      for (const BuildState& at : conditions) {
        EXPECT_EQ(c.panelPlain[i].when(at), hit.when(at));
        EXPECT_EQ(c.panelReacting[i].when(at), hit.when(at));
        EXPECT_EQ(c.cardPlain[i].when(at), hit.when(at));
        EXPECT_EQ(c.cardReacting[i].when(at), hit.when(at));
      }
    }
  }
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

TEST(DeclaredLoops, EverySummedRowOfThePanelsStrikesADeclaredString) {
  const std::vector<Case> loops = declaredLoops();
  std::vector<const damage::HitRef*> struck;
  for (const auto blocks : {layout::normal_atk::normalAtkBlocks(), layout::elemental::skillBlocks(),
                            layout::elemental::burstBlocks()}) {
    for (const damage::DamageBlock& block : blocks) {
      for (const damage::DamageRowDef& row : block.rows) {
        if (row.kind != damage::RowKind::summed) continue;
        const bool declared = std::any_of(loops.begin(), loops.end(), [&row](const Case& c) {
          return row.hits.data() == c.panelPlain.data() ||
                 row.hits.data() == c.panelReacting.data();
        });
        EXPECT_TRUE(declared) << block.character;
        struck.push_back(row.hits.data());
      }
    }
  }
  // And every string declared is shown.
  for (const Case& c : loops)
    EXPECT_NE(std::find(struck.begin(), struck.end(), c.panelPlain.data()), struck.end()) << c.name;
}

}  // namespace declared_loops_test
}  // namespace lumvarro::card
