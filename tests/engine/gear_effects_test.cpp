// Weapon and set effects as the game applies them, each on one whole build: the figure with the
// effect and the figure of the same build without it.
#include <gtest/gtest.h>

#include <string_view>

#include "engine/buildcalc/buildcalc.h"
#include "engine/buildcalc/weapon_selection.h"
#include "engine/sets/artifact_sets.h"
#include "engine/variables/reaction_base.h"

namespace {

// A level-90 build of `character` with its default weapon and both set slots on `set`.
BuildState levelNinetyWearing(std::string_view character, std::string_view set) {
  BuildState s;
  s.character = std::string(character);
  s.level = 90;
  s.weaponlv = 90;
  artifactstatcontrol(s, "A", set);
  artifactstatcontrol(s, "B", set);
  buildcalc::buildcalc(s);
  return s;
}

// The same build with one flag switched off, run again.
template <auto Flag>
BuildState withoutFlag(BuildState s) {
  s.*Flag = false;
  buildcalc::buildcalc(s);
  return s;
}

// Wanderer with four Viridescent Venerer pieces against a Hilichurl (pyro RES 10): at Elemental
// Mastery 0 a pyro swirl takes 723 x 1.2 x 1.6 x 0.9 = 1249.34 instead of 780.84.
TEST(GearEffects, ViridescentFourPieceRaisesTheWearersSwirlsBySixtyPercent) {
  const BuildState s = levelNinetyWearing("wanderer", "viridescent");
  ASSERT_EQ(s.EMtotal, 0);
  EXPECT_TRUE(s.viridescent2pOn);
  EXPECT_TRUE(s.viridescent4pOn);
  EXPECT_DOUBLE_EQ(s.swirlbonus, 160.0);
  const double base = *variables::electroReactionBaseBYlv(90);
  EXPECT_DOUBLE_EQ(s.swirlpyroDMG, base * 1.2 * 1.6 * 0.9);

  const BuildState before = withoutFlag<&BuildState::viridescent4pOn>(s);
  EXPECT_DOUBLE_EQ(before.swirlbonus, 100.0);
  EXPECT_DOUBLE_EQ(s.swirlpyroDMG / before.swirlpyroDMG, 1.6);

  // The 4-piece term adds to the mastery's: at 200, 100 x (1 + 3200 / 2200 + 0.6).
  BuildState mastery = s;
  mastery.manualEMOn = true;
  mastery.manualEM = 200;
  buildcalc::buildcalc(mastery);
  EXPECT_DOUBLE_EQ(mastery.swirlbonus, 100 * (1 + 3200.0 / 2200 + 0.6));

  // Two pieces with another set: no 4-piece term.
  BuildState half = s;
  artifactstatcontrol(half, "B", "witch");
  buildcalc::buildcalc(half);
  EXPECT_FALSE(half.viridescent4pOn);
  EXPECT_DOUBLE_EQ(half.swirlbonus, 100.0);
}

// Ganyu with Elegy for the End: its own passive adds 60/75/90/105/120 Elemental Mastery by
// refinement (her mastery was 0 before), on top of the team's Millennial Movement.
TEST(GearEffects, ElegyForTheEndRaisesItsWieldersMastery) {
  BuildState s = levelNinetyWearing("ganyu", "blizzard");
  buildcalc::weaponstatcontrol(s, "elegyfortheend");
  for (int refinement = 1; refinement <= 5; ++refinement) {
    s.weaponref = refinement;
    buildcalc::buildcalc(s);
    EXPECT_EQ(s.EMtotal, 45 + 15 * refinement) << refinement;
  }
  s.weaponref = 1;
  buildcalc::buildcalc(s);
  EXPECT_DOUBLE_EQ(s.meltbonus, 100 * (1 + 25.0 * 60 / (9 * 1460)));

  s.elegyfortheendbuffOn = true;
  s.elegyfortheendref = 1;
  buildcalc::buildcalc(s);
  EXPECT_EQ(s.EMtotal, 60 + 100);

  buildcalc::weaponstatcontrol(s, "amos");
  buildcalc::buildcalc(s);
  EXPECT_EQ(s.EMtotal, 100);  // the team buff alone
}

// Troupe's Dawnlight 4-piece: charged attack DMG +35 % for bow and catalyst users only, tested on
// the weapon type as the Gladiator's Finale 4-piece is.
TEST(GearEffects, TroupesDawnlightRaisesChargedAttacksOfBowAndCatalystUsersOnly) {
  struct Case {
    std::string_view character;
    double raise;
  };
  const Case cases[] = {{"ganyu", 35}, {"yae", 35}, {"hutao", 0},
                        {"ayaka", 0},  {"eula", 0}, {"diy", 0}};
  for (const Case& c : cases) {
    const BuildState s = levelNinetyWearing(c.character, "troupe");
    ASSERT_TRUE(s.troupe4pOn) << c.character;
    const BuildState before = withoutFlag<&BuildState::troupe4pOn>(s);
    EXPECT_DOUBLE_EQ(s.chargedDMGbonus - before.chargedDMGbonus, c.raise) << c.character;
  }
}

// The Unforged and Memory of Dust give their wielder's shields +20/25/30/35/40 % by refinement,
// as Vortex Vanquisher does (their Golden Majesty); another weapon gives none.
TEST(GearEffects, GoldenMajestyRaisesShieldStrengthOfAllThreeWeapons) {
  struct Case {
    std::string_view character;
    std::string_view weapon;
  };
  const Case cases[] = {{"itto", "unforged"}, {"nahida", "memoryofdust"}, {"zhongli", "vortex"}};
  for (const Case& c : cases) {
    BuildState s = levelNinetyWearing(c.character, "witch");
    buildcalc::weaponstatcontrol(s, c.weapon);
    for (int refinement = 1; refinement <= 5; ++refinement) {
      s.weaponref = refinement;
      buildcalc::buildcalc(s);
      EXPECT_EQ(s.shieldbonus, 15.0 + 5 * refinement) << c.weapon << " R" << refinement;
    }
    buildcalc::weaponstatcontrol(s, "redhorn");
    buildcalc::buildcalc(s);
    EXPECT_EQ(s.shieldbonus, 0.0) << c.character;
  }
}

}  // namespace
