// The strings of hits the engine declares, as the damage panels' summed rows and the damage
// card's loop rows take them: the same strikes in the same order, with the same reaction switches
// and, shown reacting, the engine's factor on the strikes the string amplifies only.

#include <gtest/gtest.h>

#include <span>
#include <string_view>

#include "dialogs/card/card_damage_table.h"
#include "engine/damage/attacks/attacks_tighnari_to_dehya.h"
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

TEST(DeclaredLoops, PanelAndCardStrikeTheDeclaredHitsAndReactOnTheAmplifiedOnes) {
  BuildState s;
  s.meltbonus = 130;
  s.vaporizebonus = 120;
  const Case cases[] = {
      caseOf<attacks::ganyu::kFrostflakeAll>("ganyu"),
      caseOf<attacks::yoimiya::kTeikaString>("yoimiya"),
      caseOf<attacks::cyno::kPathclearerString>("cyno in burst"),
      caseOf<attacks::cyno::kPlainString>("cyno"),
      caseOf<attacks::keqing::kStarwardSword>("keqing"),
  };
  for (const Case& c : cases) {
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
      EXPECT_TRUE(c.panelPlain[i].withExtra);
      EXPECT_EQ(c.panelPlain[i].ignorereaction, !hit.flatReaction);
      EXPECT_EQ(c.cardPlain[i].ignorereaction, !hit.flatReaction);
      EXPECT_EQ(c.cardPlain[i].extra.size(), hit.attack->extra.size());
      EXPECT_DOUBLE_EQ(c.panelPlain[i].multiplier(s), 1.0);
      EXPECT_DOUBLE_EQ(c.cardPlain[i].multiplier(s), 1.0);
      EXPECT_DOUBLE_EQ(c.panelReacting[i].multiplier(s), reacting);
      EXPECT_DOUBLE_EQ(c.cardReacting[i].multiplier(s), reacting);
    }
  }
  // The factors are the engine's named reactions at the build's bonus.
  EXPECT_DOUBLE_EQ(attacks::ganyu::kFrostflakeAll.amplifier(s), attacks::kCryoMelt * 1.3);
  EXPECT_DOUBLE_EQ(attacks::yoimiya::kTeikaString.amplifier(s), attacks::kPyroVaporize * 1.2);
}

}  // namespace declared_loops_test
}  // namespace lumvarro::card
