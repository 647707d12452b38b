/*
 * Tests the Energy Recharge, HP and DEF sections of the build calculation, each of which finds a
 * base from character and level, gathers a bonus and adds the two into a total. The contribution
 * tables change a fresh state in one way, run the sections and compare the bonus with that of a
 * plain state, so that what both share cancels out. Other tests check absolute figures: base
 * values, a character without base stats, one state reused for several weapons, and inputs outside
 * the tables.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/buildcalc/buildcalc.h"
#include "engine/buildcalc/sections.h"
#include "engine/buildcalc/weapon_selection.h"

namespace {

using Setup = std::function<void(BuildState&)>;

// What one contribution adds: a flat amount plus a percentage of the base stat.
struct TermCase {
  std::string name;
  Setup setUp;
  // In percent, so 20 stands for a fifth of the base stat.
  double percentOfBase;
  double flat;
};

// The rest of buildcalc does not run, so the sections see the defaults and what setUp wrote. A
// case that assigns s.weapon does not go through weaponstatcontrol either.
void runHpErDef(BuildState& s) {
  buildcalc::energyRecharge(s);
  buildcalc::hp(s);
  buildcalc::def(s);
}

// The bonus of a fresh state after setUp, less that of a fresh state with the same character
// and level and nothing switched on.
template <typename Bonus>
double addedBonus(const Setup& setUp, Bonus bonus) {
  BuildState s;
  setUp(s);
  runHpErDef(s);
  BuildState plain;
  // Base and ascension stats depend on character and level, so both must match for them to cancel,
  // as the default flower's 4780 HP does. An option that is on by default cancels as well and
  // would be measured as 0.
  plain.character = s.character;
  plain.level = s.level;
  runHpErDef(plain);
  return s.*bonus - plain.*bonus;
}

// The base is read after the same setUp, because a case may pick its own character.
double baseOf(const Setup& setUp, int BuildState::*base) {
  BuildState s;
  setUp(s);
  runHpErDef(s);
  return s.*base;
}

void expectTerms(const std::vector<TermCase>& cases, double BuildState::*bonus,
                 int BuildState::*base) {
  for (const auto& c : cases) {
    // With the default character's 8643 base HP, a 20 % term is expected to add 20 x 8643 / 100 =
    // 1728.6. The tolerance absorbs the rounding left by subtracting two sums.
    const double expected = c.flat + c.percentOfBase * baseOf(c.setUp, base) / 100;
    EXPECT_NEAR(addedBonus(c.setUp, bonus), expected, 1e-9) << c.name;
  }
}

TEST(EnergyRecharge, BaseByCharacterAndLevel) {
  struct Case {
    std::string character;
    int level;
    double ERbase;
  };
  // Raiden's base rises with her ascension, from 100 to 132 at level 90. A level without an entry,
  // or a name that is not known, falls back to 100 and not to 0.
  for (const auto& c : std::vector<Case>{{"raiden", 1, 100.0},
                                         {"raiden", 50, 108.0},
                                         {"raiden", 80, 124.0},
                                         {"raiden", 90, 132.0},
                                         {"raiden", 55, 100.0},  // not a character level
                                         {"ganyu", 90, 100.0},
                                         {"diy", 90, 100.0},
                                         {"nobody", 90, 100.0}}) {
    BuildState s;
    s.character = c.character;
    s.level = c.level;
    buildcalc::energyRecharge(s);
    EXPECT_DOUBLE_EQ(s.ERbase, c.ERbase) << c.character << " " << c.level;
    EXPECT_DOUBLE_EQ(s.ERtotal, s.ERbase + s.ERbonus);
  }
}

TEST(EnergyRecharge, Contributions) {
  // ERbonus holds no base, so each case is a flat amount.
  const std::vector<TermCase> cases = {
      {"sands Energy Recharge main stat", [](BuildState& s) { s.artifact3mainstatcat = 5; }, 0,
       51.8},
      {"4-star level 16 sands",
       [](BuildState& s) {
         // Star and level select the main stat's value together: 38.7 here against 51.8 for the
         // default sands above.
         s.artifact3mainstatcat = 5;
         s.sstar = 4;
         s.slv = 16;
       },
       0, 38.7},
      {"flower sub stat",
       [](BuildState& s) {
         // A sub stat has a switch and a value; the circlet case below sets the value alone and
         // gets nothing.
         s.stat1ERpercentOn = true;
         s.stat1ERpercent = 6.5;
       },
       0, 6.5},
      {"circlet sub stat off", [](BuildState& s) { s.stat5ERpercent = 6.5; }, 0, 0},
      {"tsuba 2-piece", [](BuildState& s) { s.tsuba2pOn = true; }, 0, 20},
      {"manual",
       [](BuildState& s) {
         s.manualERpercentOn = true;
         s.manualERpercent = 15;
       },
       0, 15},
      {"engulfinglightning r1", [](BuildState& s) { s.engulfinglightningpassive2On = true; }, 0,
       30},
      {"engulfinglightning r5",
       [](BuildState& s) {
         // The refinement scales the passive from 30 at 1 to 50 at 5, and the flag alone activates
         // it, without the weapon being selected.
         s.engulfinglightningpassive2On = true;
         s.weaponref = 5;
       },
       0, 50},
      {"keqing's talent", [](BuildState& s) { s.character = "keqing"; }, 0, 15},
      {"keqing's talent on another character", [](BuildState& s) { s.keqingaristocraticOn = true; },
       0, 0},
  };
  // Keqing's talent is on by default: the plain keqing state must not count it.
  for (const auto& c : cases) {
    // addedBonus would not do here: its plain Keqing state keeps the talent on, and the difference
    // would be 0 instead of 15.
    BuildState s;
    c.setUp(s);
    buildcalc::energyRecharge(s);
    BuildState plain;
    plain.character = s.character;
    // Clearing the flag is harmless for the other cases, since it adds nothing to another
    // character, as the last case shows.
    plain.keqingaristocraticOn = false;
    buildcalc::energyRecharge(plain);
    EXPECT_NEAR(s.ERbonus - plain.ERbonus, c.flat, 1e-9) << c.name;
  }
}

TEST(HP, Contributions) {
  const std::vector<TermCase> cases = {
      {"yelan's options on another character",
       [](BuildState& s) {
         // Options of a character who is no longer selected may stay set in the state; they must
         // not leak into another build.
         s.yelanpartytypes = 4;
         s.yelanc4On = true;
       },
       0, 0},
      {"ayato c2, 2 stacks",
       [](BuildState& s) {
         s.character = "ayato";
         s.ayatoc2On = true;
         s.ayatonamisenstack = 2;
       },
       0, 0},
      {"ayato c2, 3 stacks",
       [](BuildState& s) {
         // The bonus is a threshold and does not grow by stack: 2 stacks give nothing, 3 give the
         // full 50 %.
         s.character = "ayato";
         s.ayatoc2On = true;
         s.ayatonamisenstack = 3;
       },
       50, 0},
      {"ayato 4 stacks without c2", [](BuildState& s) { s.character = "ayato"; }, 0, 0},
      {"homa r1", [](BuildState& s) { s.weapon = "homa"; }, 20, 0},
      {"homa r5",
       [](BuildState& s) {
         s.weapon = "homa";
         s.weaponref = 5;
       },
       40, 0},
      {"aqua r1", [](BuildState& s) { s.weapon = "aqua"; }, 16, 0},
      {"khaj r2",
       [](BuildState& s) {
         // Fits 15 + 5 x refinement, as do 20 and 40 for homa at 1 and 5 and 30 for the jadecutter
         // passive at 3.
         s.weapon = "khaj";
         s.weaponref = 2;
       },
       25, 0},
      {"reedsea third passive",
       [](BuildState& s) {
         // This passive needs both the weapon and the flag; the two cases that follow drop one of
         // them each and get 0.
         s.weapon = "reedsea";
         s.reedseapassive3On = true;
       },
       32, 0},
      {"reedsea without its third passive", [](BuildState& s) { s.weapon = "reedsea"; }, 0, 0},
      {"reedsea's third passive with another weapon",
       [](BuildState& s) { s.reedseapassive3On = true; }, 0, 0},
      {"jadecutter passive r3",
       [](BuildState& s) {
         // Unlike reedsea's, this passive follows its flag alone: the weapon stays the default
         // one.
         s.jadecutterpassiveOn = true;
         s.weaponref = 3;
       },
       30, 0},
      {"tenacity 2-piece", [](BuildState& s) { s.tenacity2pOn = true; }, 20, 0},
      {"hydro resonance", [](BuildState& s) { s.hydro2On = true; }, 25, 0},
      {"dehya constellation 1",
       [](BuildState& s) {
         s.character = "dehya";
         s.dehyac1On = true;
       },
       20, 0},
      {"manual HP%",
       [](BuildState& s) {
         s.manualhppercentOn = true;
         s.manualhppercent = 35;
       },
       35, 0},
      {"manual HP% off", [](BuildState& s) { s.manualhppercent = 35; }, 0, 0},
      {"plume HP% sub stat",
       [](BuildState& s) {
         s.stat2hppercentOn = true;
         s.stat2hppercent = 10.5;
       },
       10.5, 0},
      {"plume HP% sub stat off", [](BuildState& s) { s.stat2hppercent = 10.5; }, 0, 0},
      {"goblet flat HP sub stat",
       [](BuildState& s) {
         s.stat4hpOn = true;
         s.stat4hp = 299;
       },
       0, 299},
      {"goblet flat HP sub stat off", [](BuildState& s) { s.stat4hp = 299; }, 0, 0},
      {"goblet HP% main stat", [](BuildState& s) { s.artifact4mainstatcat = 1; }, 46.6, 0},
  };
  expectTerms(cases, &BuildState::hpbonus, &BuildState::hpbase);
}

TEST(HP, YelanByPartyTypesAndConstellation4) {
  struct Case {
    int partyTypes;
    bool c4On;
    int c4stack;
    double percentOfBase;
  };
  // The party share is 6, 12, 18 and then 30 %, so the fourth type adds 12 and not 6.
  // Constellation 4 adds 10 % per stack on top, 3 stacks making 30 + 30, and its stack count is
  // ignored while it is off.
  for (const auto& c : std::vector<Case>{{1, false, 1, 6},
                                         {2, false, 1, 12},
                                         {3, false, 1, 18},
                                         {4, false, 1, 30},
                                         {4, true, 3, 30 + 30},
                                         {1, true, 4, 6 + 40}}) {
    BuildState s;
    s.character = "yelan";
    s.yelanpartytypes = c.partyTypes;
    s.yelanc4On = c.c4On;
    s.yelanc4stack = c.c4stack;
    buildcalc::hp(s);
    // No plain state is subtracted here, so the default flower's 4780 HP is part of the expected
    // bonus.
    EXPECT_NEAR(s.hpbonus, 4780 + c.percentOfBase * s.hpbase / 100, 1e-9)
        << c.partyTypes << " types, c4 stacks " << c.c4stack;
  }
}

TEST(HP, AscensionOfNilouAndDehya) {
  for (const std::string character : {"nilou", "dehya"}) {
    BuildState s;
    s.character = character;
    s.level = 90;
    buildcalc::hp(s);
    // The ascension percentage applies to the base and lands in hpbonus, not in hpbase; Ganyu,
    // whose ascension stat is not HP, has 0 here.
    EXPECT_DOUBLE_EQ(s.clevelHPpercent, 28.8);
    BuildState plain;
    plain.character = "ganyu";
    plain.level = 90;
    buildcalc::hp(plain);
    EXPECT_DOUBLE_EQ(plain.clevelHPpercent, 0.0);
    EXPECT_NEAR(s.hpbonus, 28.8 * s.hpbase / 100 + 4780, 1e-9) << character;
  }
}

TEST(DEF, Contributions) {
  const std::vector<TermCase> cases = {
      {"deathmatch first passive r1", [](BuildState& s) { s.deathmatchpassive1On = true; }, 16, 0},
      {"redhorn r1", [](BuildState& s) { s.weapon = "redhorn"; }, 28, 0},
      {"whiteblind, no stacks",
       [](BuildState& s) {
         // The stacks have to be cleared by hand: the next case leaves them at their default and
         // gets 24, which is 4 x 6 %.
         s.weapon = "whiteblind";
         s.whiteblindstack = 0;
       },
       0, 0},
      {"whiteblind, 4 stacks r1", [](BuildState& s) { s.weapon = "whiteblind"; }, 24, 0},
      {"husk 2-piece", [](BuildState& s) { s.husk2pOn = true; }, 30, 0},
      {"husk 4-piece, 4 stacks", [](BuildState& s) { s.husk4pOn = true; }, 24, 0},
      {"eula's grimheart",
       [](BuildState& s) {
         // 30 % per stack, so 2 stacks make 60.
         s.character = "eula";
         s.eulagrimheart2On = true;
         s.eulagrimheartstack = 2;
       },
       60, 0},
      {"eula's grimheart left on for zhongli",
       [](BuildState& s) {
         s.character = "zhongli";
         s.eulagrimheart2On = true;
         s.eulagrimheartstack = 2;
       },
       0, 0},
      {"gorou's skill at level 13",
       [](BuildState& s) {
         s.goroue1On = true;
         s.gorouelv = 13;
       },
       0, 438},
      {"gorou's skill outside 1..15",
       [](BuildState& s) {
         // A skill level past the end of the table adds nothing; it is not pulled back to level
         // 15.
         s.goroue1On = true;
         s.gorouelv = 16;
       },
       0, 0},
      {"gorou's talent", [](BuildState& s) { s.goroutalentOn = true; }, 25, 0},
      {"manual DEF%",
       [](BuildState& s) {
         s.manualdefpercentOn = true;
         s.manualdefpercent = 40;
       },
       40, 0},
      {"sands flat DEF",
       [](BuildState& s) {
         s.stat3defOn = true;
         s.stat3def = 58;
       },
       0, 58},
      {"goblet DEF% sub stat",
       [](BuildState& s) {
         s.stat4defpercentOn = true;
         s.stat4defpercent = 7.3;
       },
       7.3, 0},
      {"circlet DEF% main stat", [](BuildState& s) { s.artifact5mainstatcat = 3; }, 58.3, 0},
  };
  expectTerms(cases, &BuildState::defbonus, &BuildState::defbase);
}

// With a base of 0 the percentage terms multiply to nothing: hydro resonance, the typed 50 %, the
// HP sands and Gorou's talent all vanish. What remains is flat, the flower's 4780 + 300 HP and 40
// + 438 DEF.
TEST(HPAndDEF, DiyCountsOnlyFlatTerms) {
  BuildState s;
  s.character = "diy";
  s.stat1hpOn = true;
  s.stat1hp = 300;
  s.hydro2On = true;
  s.manualhppercentOn = true;
  s.manualhppercent = 50;
  s.artifact3mainstatcat = 1;
  s.stat2defOn = true;
  s.stat2def = 40;
  s.goroue1On = true;
  s.gorouelv = 13;
  s.goroutalentOn = true;
  runHpErDef(s);
  EXPECT_EQ(s.hpbase, 0);
  EXPECT_EQ(s.defbase, 0);
  EXPECT_DOUBLE_EQ(s.hptotal, 4780.0 + 300.0);
  EXPECT_DOUBLE_EQ(s.deftotal, 40.0 + 438.0);
}

TEST(HPAndDEF, DefaultWeaponAddsNoHpDefOrEr) {
  BuildState s;
  buildcalc::buildcalc(s);
  EXPECT_DOUBLE_EQ(s.weaponHP, 0.0);
  EXPECT_DOUBLE_EQ(s.weaponDEF, 0.0);
  // An empty optional, not 0, is how the DEF percentage says that the weapon supplies none.
  EXPECT_FALSE(s.weapondefpercent.has_value());
  EXPECT_DOUBLE_EQ(s.weaponERpercent, 0.0);
}

TEST(HPAndDEF, SandsWithHPMainStat) {
  BuildState s;
  s.artifact3mainstatcat = 1;
  runHpErDef(s);
  // All three possible percentages are filled in whatever the main stat is; the category decides
  // which one is turned into a stat. HP is chosen, so a3mainHP is 8643 x 46.6 / 100 = 4027.638
  // while DEF and Energy Recharge stay 0.
  EXPECT_DOUBLE_EQ(s.a3HPpercentmain, 46.6);
  EXPECT_DOUBLE_EQ(s.a3defpercentmain, 58.3);
  EXPECT_DOUBLE_EQ(s.a3ERpercentmain, 51.8);
  EXPECT_DOUBLE_EQ(s.a3mainHP, 8643 * 46.6 / 100);
  EXPECT_DOUBLE_EQ(s.a3mainDEF, 0.0);
  EXPECT_DOUBLE_EQ(s.ERbonus, 0.0);
  EXPECT_DOUBLE_EQ(s.hptotal, 8643 + 4780 + 8643 * 46.6 / 100);
}

TEST(HPAndDEF, FourStarFlowerStopsAtLevel16) {
  // A four-star piece ends at level 16, so 20 must read the same 3571 and not fall out of the
  // table.
  for (const int level : {16, 20}) {
    BuildState s;
    s.fstar = 4;
    s.flv = level;
    buildcalc::hp(s);
    EXPECT_EQ(s.a1mainHP, 3571);
  }
}

// One state passes through three weapons on purpose, because the question is what a section leaves
// behind when the weapon level has no entry. HP and Energy Recharge keep the last percentage,
// while DEF empties its own.
TEST(HPAndDEF, WeaponSecondariesAndStaleValues) {
  BuildState s;
  buildcalc::buildcalc(s);
  buildcalc::weaponstatcontrol(s, "khaj");  // HP% secondary
  s.weaponlv = 90;
  buildcalc::hp(s);
  const double percentAt90 = s.weaponHPpercent;
  EXPECT_GT(percentAt90, 0.0);
  EXPECT_DOUBLE_EQ(s.weaponHP, s.hpbase * percentAt90 / 100);

  s.weaponlv = 7;  // no curve entry: the percentage stays, the HP is dropped
  // The kept percentage must not be used: weaponHP has to become 0 although weaponHPpercent still
  // holds the level 90 value.
  buildcalc::hp(s);
  EXPECT_DOUBLE_EQ(s.weaponHPpercent, percentAt90);
  EXPECT_DOUBLE_EQ(s.weaponHP, 0.0);

  buildcalc::weaponstatcontrol(s, "whiteblind");  // DEF% secondary
  s.weaponlv = 90;
  buildcalc::def(s);
  // ASSERT, because the next line dereferences the optional, which is undefined when it is empty.
  ASSERT_TRUE(s.weapondefpercent.has_value());
  EXPECT_DOUBLE_EQ(s.weaponDEF, s.defbase * *s.weapondefpercent / 100);
  s.weaponlv = 7;
  buildcalc::def(s);
  EXPECT_FALSE(s.weapondefpercent.has_value());
  EXPECT_DOUBLE_EQ(s.weaponDEF, 0.0);

  buildcalc::weaponstatcontrol(s, "engulfinglightning");  // Energy Recharge secondary
  s.weaponlv = 90;
  buildcalc::energyRecharge(s);
  const double erAt90 = s.weaponERpercent;
  EXPECT_GT(erAt90, 0.0);
  s.weaponlv = 7;
  // Only the stored percentage is checked here, not whether it still counts in the total.
  buildcalc::energyRecharge(s);
  EXPECT_DOUBLE_EQ(s.weaponERpercent, erAt90);
}

TEST(HPAndDEF, InputsOutsideTheirDomainsAddNothing) {
  BuildState s;
  // Without an entry for level 55 both bases are 0, so percentage terms could not show up in the
  // totals; the main stat fields are therefore checked one by one below.
  s.level = 55;
  s.fstar = 3;
  s.sstar = 6;
  s.artifact3mainstatcat = 1;
  // Goblet level 21 gives a percentage of 0, unlike the four-star flower, where a level past the
  // end reads the last entry.
  s.glv = 21;
  s.artifact4mainstatcat = 3;
  runHpErDef(s);
  EXPECT_EQ(s.hpbase, 0);
  EXPECT_EQ(s.defbase, 0);
  // Three stars remove the flower's flat HP too, which is why hptotal can reach 0 and not 4780.
  EXPECT_EQ(s.a1mainHP, 0);
  EXPECT_DOUBLE_EQ(s.a3HPpercentmain, 0.0);
  EXPECT_DOUBLE_EQ(s.a4defpercentmain, 0.0);
  EXPECT_DOUBLE_EQ(s.hptotal, 0.0);
  EXPECT_DOUBLE_EQ(s.deftotal, 0.0);
  // Energy Recharge keeps its fallback base of 100 where HP and DEF drop to 0.
  EXPECT_DOUBLE_EQ(s.ERtotal, 100.0);
}

}  // namespace
