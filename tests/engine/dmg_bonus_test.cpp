/*
 * Checks the damage bonuses that a build collects per kind of hit and per element. Two tables
 * drive the two steps separately: a row changes a neutral state, the step runs once, and the whole
 * set of results is compared, so a bonus landing in the wrong field also fails. Since the steps
 * run alone, totals they read, such as energy recharge and elemental mastery, are set by hand. One
 * test makes a full run on a default build instead, and the last ones rerun a step on the same
 * state to see what is replaced or kept.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>

#include "engine/buildcalc/buildcalc.h"
#include "engine/buildcalc/sections.h"

namespace dmg_bonus_test {

// Level 80 "ganyu" with no set flag, no weapon passive and an ATK % goblet.
BuildState bareState() {
  // Like the tables' expected values, this assumes that nothing contributes: the "nothing" rows
  // expect 0 in each field. A bonus that is on in a new BuildState has to be cleared here.
  BuildState s;
  s.blizzard2pOn = s.blizzard4pOn = s.blizzard4pfrozenOn = false;
  s.amospassive1On = s.amospassive2On = false;
  s.hunterpassiveOn = false;
  s.xianglingc6On = s.xingqiubladesOn = false;
  s.artifact4mainstatcat = 2;
  // Several passives are chosen by weapon name alone, so the name must match none of them; rows
  // that need one set it themselves.
  s.weapon = "none";
  // A full run computes these two before they are used. Here the step runs alone, so rows such as
  // tsuba_er_280 put their own input in place.
  s.ERtotal = 100.0;
  s.EMtotal = 0;
  return s;
}

TEST(DmgBonus, DefaultBuildAfterAFullRun) {
  BuildState s;
  // The first run equips "amos" and switches on its passive, which is where the 20, 20 and 24 come
  // from, although this test never names a weapon.
  buildcalc::buildcalc(s);
  EXPECT_EQ(s.normalDMGbonus, 20.0);
  EXPECT_EQ(s.chargedDMGbonus, 20.0);
  EXPECT_EQ(s.amosDMGbonus, 24.0);
  EXPECT_EQ(s.plungeDMGbonus, 0.0);
  EXPECT_EQ(s.skillDMGbonus, 0.0);
  EXPECT_EQ(s.burstDMGbonus, 0.0);
  EXPECT_EQ(s.allDMGbonus, 0.0);
  // The goblet supplies 46.6 and the other 15 comes from a source that bareState() turns off, as
  // the element table expects 0 cryo there.
  EXPECT_NEAR(s.cryoDMGbonus, 61.6, 1e-9);
  EXPECT_DOUBLE_EQ(s.a4mainCryoDMG, 46.6);
  // These must be exactly 0, so a goblet or set bonus leaking into another element is caught.
  for (double other : {s.physicalDMGbonus, s.pyroDMGbonus, s.hydroDMGbonus, s.electroDMGbonus,
                       s.anemoDMGbonus, s.geoDMGbonus, s.dendroDMGbonus}) {
    EXPECT_EQ(other, 0.0);
  }
}

struct KindCase {
  // Used as the test's suffix, so it must be unique within the table and hold only letters, digits
  // and underscores.
  std::string name;
  std::function<void(BuildState&)> setUp;
  // Rows fill these by position, so their order is part of the table's format. The last one is
  // kept apart: a bonus to every hit appears only there and is not added into the other five.
  double normal, charged, plunge, skill, burst, all;
};

// Lets GoogleTest print the row's name on failure instead of the raw bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.name;
}

// Its rows are reported under "Sources/DmgBonusByKind"; the plain test of the same name further
// down does not use this class.
class DmgBonusByKind : public testing::TestWithParam<KindCase> {};

TEST_P(DmgBonusByKind, Bonuses) {
  BuildState s = bareState();
  // The row's change comes after the neutral values, so it can override them, and before the step,
  // which reads them.
  GetParam().setUp(s);
  buildcalc::dmgBonusByKind(s);
  const KindCase& c = GetParam();
  EXPECT_NEAR(s.normalDMGbonus, c.normal, 1e-9);
  EXPECT_NEAR(s.chargedDMGbonus, c.charged, 1e-9);
  EXPECT_NEAR(s.plungeDMGbonus, c.plunge, 1e-9);
  EXPECT_NEAR(s.skillDMGbonus, c.skill, 1e-9);
  EXPECT_NEAR(s.burstDMGbonus, c.burst, 1e-9);
  EXPECT_NEAR(s.allDMGbonus, c.all, 1e-9);
}

// Scaling rows come with a capped partner. Tsuba gives a quarter of energy recharge, so 280 gives
// 70, while 300 reaches the cap of 75 and 400 stays there. Tighnari gets 0.06 per point of
// mastery: 500 gives 30 and 1000 gives 60. The set rows pick by weapon type: gladiator adds 35 for
// a sword but nothing for a bow or catalyst, and troupe adds 35 for a bow or catalyst but not a
// polearm. An unknown character has no weapon type and gets neither.
INSTANTIATE_TEST_SUITE_P(
    Sources, DmgBonusByKind,
    testing::Values(
        KindCase{"nothing", [](BuildState&) {}, 0, 0, 0, 0, 0, 0},
        KindCase{"rust_r1", [](BuildState& s) { s.rustpassiveOn = true; }, 40, -10, 0, 0, 0, 0},
        KindCase{"amos_r1_three_steps",
                 [](BuildState& s) { s.amospassive1On = s.amospassive2On = true, s.amosstack = 3; },
                 36, 36, 0, 0, 0, 0},
        KindCase{"tsuba_er_280", [](BuildState& s) { s.tsuba4pOn = true, s.ERtotal = 280.0; }, 0,
                 0, 0, 0, 70, 0},
        KindCase{"tsuba_er_300_capped", [](BuildState& s) { s.tsuba4pOn = true, s.ERtotal = 300.0; },
                 0, 0, 0, 0, 75, 0},
        KindCase{"tsuba_er_400_capped", [](BuildState& s) { s.tsuba4pOn = true, s.ERtotal = 400.0; },
                 0, 0, 0, 0, 75, 0},
        KindCase{"tighnari_em_500", [](BuildState& s) { s.character = "tighnari", s.EMtotal = 500; },
                 0, 30, 0, 0, 30, 0},
        KindCase{"tighnari_em_1000_capped",
                 [](BuildState& s) { s.character = "tighnari", s.EMtotal = 1000; }, 0, 60, 0, 0, 60,
                 0},
        KindCase{"gladiator_sword", [](BuildState& s) { s.character = "ayaka", s.gladiator4pOn = true; },
                 35, 0, 0, 0, 0, 0},
        KindCase{"gladiator_bow", [](BuildState& s) { s.gladiator4pOn = true; }, 0, 0, 0, 0, 0, 0},
        KindCase{"gladiator_catalyst", [](BuildState& s) { s.character = "yae", s.gladiator4pOn = true; },
                 0, 0, 0, 0, 0, 0},
        KindCase{"gladiator_unknown_character",
                 [](BuildState& s) { s.character = "nobody", s.gladiator4pOn = true; }, 0, 0, 0, 0,
                 0, 0},
        KindCase{"troupe_bow", [](BuildState& s) { s.troupe4pOn = true; }, 0, 35, 0, 0, 0, 0},
        KindCase{"troupe_catalyst", [](BuildState& s) { s.character = "yae", s.troupe4pOn = true; },
                 0, 35, 0, 0, 0, 0},
        KindCase{"troupe_polearm",
                 [](BuildState& s) { s.character = "hutao", s.troupe4pOn = true; }, 0, 0, 0, 0, 0,
                 0},
        KindCase{"troupe_unknown_character",
                 [](BuildState& s) { s.character = "nobody", s.troupe4pOn = true; }, 0, 0, 0, 0, 0,
                 0},
        KindCase{"shime_and_desert",
                 [](BuildState& s) { s.reminiscenceofshime4pOn = s.desert4pOn = true; }, 90, 90, 90,
                 0, 0, 0},
        KindCase{"thunderingpulse_seal_1",
                 [](BuildState& s) { s.thunderingpulsepassive2On = true, s.thunderingpulsestack = 1; },
                 12, 0, 0, 0, 0, 0},
        KindCase{"thunderingpulse_seal_3",
                 [](BuildState& s) { s.thunderingpulsepassive2On = true, s.thunderingpulsestack = 3; },
                 40, 0, 0, 0, 0, 0},
        KindCase{"hamayumi_full_energy", [](BuildState& s) { s.weapon = "hamayumi"; }, 32, 24, 0, 0,
                 0, 0},
        KindCase{"hamayumi_not_full",
                 [](BuildState& s) { s.weapon = "hamayumi", s.hamayumienergyOn = false; }, 16, 12, 0,
                 0, 0, 0},
        KindCase{"haran_two_stacks", [](BuildState& s) { s.weapon = "haran", s.haranstack = 2; }, 40,
                 0, 0, 0, 0, 0},
        KindCase{"tulaytullah_ten_stacks", [](BuildState& s) { s.weapon = "tulaytullah"; }, 48, 0,
                 0, 0, 0, 0},
        KindCase{"xiao_bane",
                 [](BuildState& s) {
                   // The bane percentage goes to normal, charged and plunging hits, and the
                   // dissolution bonus to the skill alone. The 25 for all hits is not an input of
                   // this row.
                   s.character = "xiao", s.xiaobaneOn = true, s.xiaoBurstDMGBonus = 58.5;
                   s.xiaodissolutionbonus = 15;
                 },
                 58.5, 58.5, 58.5, 15, 0, 25},
        KindCase{"xiao_bane_ignored_for_others",
                 [](BuildState& s) { s.xiaobaneOn = true, s.xiaoBurstDMGBonus = 58.5; }, 0, 0, 0, 0,
                 0, 0},
        KindCase{"freedomsworn_team_r3",
                 [](BuildState& s) { s.freedomswornbuffOn = true, s.freedomswornref = 3; }, 24, 24,
                 24, 0, 0, 0},
        KindCase{"atfd_one_stack", [](BuildState& s) { s.weapon = "atfd", s.atfdstack = 1; }, 0, 0,
                 0, 0, 0, 30},
        KindCase{"atfd_four_stacks", [](BuildState& s) { s.weapon = "atfd", s.atfdstack = 4; }, 0, 0,
                 0, 0, 0, 0},
        KindCase{"widsith_dmg_theme", [](BuildState& s) { s.weapon = "widsith", s.widsithchoice = 2; },
                 0, 0, 0, 0, 0, 48},
        KindCase{"widsith_atk_theme", [](BuildState& s) { s.weapon = "widsith", s.widsithchoice = 1; },
                 0, 0, 0, 0, 0, 0},
        KindCase{"kagura_three_stacks", [](BuildState& s) { s.weapon = "kagura", s.kagurastack = 3; },
                 0, 0, 0, 36, 0, 12},
        KindCase{"kagura_two_stacks", [](BuildState& s) { s.weapon = "kagura", s.kagurastack = 2; },
                 0, 0, 0, 24, 0, 0},
        KindCase{"yae_mastery", [](BuildState& s) { s.character = "yae", s.EMtotal = 200; }, 0, 0, 0,
                 30, 0, 0},
        KindCase{"polarstar_r1", [](BuildState& s) { s.weapon = "polarstar"; }, 0, 0, 0, 12, 12, 0},
        KindCase{"catch_r1", [](BuildState& s) { s.weapon = "catch"; }, 0, 0, 0, 0, 16, 0},
        KindCase{"raiden_own_skill_ignores_team_toggle",
                 [](BuildState& s) {
                   // Raiden uses her own buff value: 27 is 90 times 0.3. With the team toggle on
                   // as well, it must still count once.
                   s.character = "raiden", s.raideneOn = true, s.raidentranscendencebuff = 0.3;
                 },
                 0, 0, 0, 0, 27, 0},
        KindCase{"raiden_skill_on_ganyu",
                 [](BuildState& s) {
                   // The same 0.3 gives ganyu 18, that is 60 times 0.3, so the factor follows the
                   // character who receives the buff.
                   s.raideneOn = true, s.raidenelv = 9, s.raidentranscendencebuff = 0.3;
                 },
                 0, 0, 0, 0, 18, 0},
        KindCase{"raiden_skill_on_tartaglia",
                 [](BuildState& s) {
                   // The own-skill buff value is not set here, yet 18 comes out: for teammates the
                   // rate is looked up from raidenelv. A level with no entry, such as 16, gives 0.
                   s.character = "tartaglia", s.raideneOn = true, s.raidenelv = 9;
                 },
                 0, 0, 0, 0, 18, 0},
        KindCase{"raiden_skill_level_outside_table",
                 [](BuildState& s) { s.raideneOn = true, s.raidenelv = 16; }, 0, 0, 0, 0, 0, 0},
        KindCase{"mona_level_8", [](BuildState& s) { s.monaqOn = true, s.monaqlv = 8; }, 0, 0, 0, 0,
                 0, 56},
        KindCase{"mona_level_outside_table", [](BuildState& s) { s.monaqOn = true, s.monaqlv = 0; },
                 0, 0, 0, 0, 0, 0},
        KindCase{"ironsting_two_stacks", [](BuildState& s) { s.weapon = "ironsting"; }, 0, 0, 0, 0,
                 0, 12},
        KindCase{"team_buffs_every_hit",
                 [](BuildState& s) {
                   // The manual 10 is added to the 50 that the resonance and the set give
                   // together.
                   s.geo2On = s.thundersoother4pOn = s.manualDMGpercentOn = true;
                   s.manualDMGpercent = 10;
                 },
                 0, 0, 0, 0, 0, 60},
        KindCase{"yelan_adapt",
                 [](BuildState& s) {
                   // The step takes this bonus as a ready value and passes it on unchanged to the
                   // bonus for all hits.
                   s.character = "yelan", s.yelanadaptOn = true, s.yelanadaptDMGbonus = 8.0;
                 },
                 0, 0, 0, 0, 0, 8}),
    [](const auto& info) { return info.param.name; });

TEST(DmgBonusByKind, AmosBloomByFlightTime) {
  BuildState s = bareState();
  s.amospassive2On = true;
  // The bloom bonus is 8 times (5 - amosstack), at most 24: stack 1 would give 32 and is cut to
  // 24, stack 3 gives 16 and stack 5 gives 0. Normal and charged hits take 8 per stack instead, on
  // top of 12, hence 36 at stack 3 in the table.
  const double expected[] = {24.0, 24.0, 16.0, 8.0, 0.0};
  for (int stack = 1; stack <= 5; ++stack) {
    s.amosstack = stack;
    buildcalc::dmgBonusByKind(s);
    EXPECT_EQ(s.amosDMGbonus, expected[stack - 1]) << "amosstack " << stack;
  }
  s.amospassive2On = false;
  buildcalc::dmgBonusByKind(s);
  EXPECT_EQ(s.amosDMGbonus, 0.0);
}

// The element bonuses in step order.
std::array<double, 8> elementBonuses(const BuildState& s) {
  // The position in this array is the link to ElementCase::bonuses. Changing the order here
  // without changing it there would compare one element with another.
  return {s.physicalDMGbonus, s.pyroDMGbonus,  s.hydroDMGbonus, s.cryoDMGbonus,
          s.electroDMGbonus,  s.anemoDMGbonus, s.geoDMGbonus,   s.dendroDMGbonus};
}

struct ElementCase {
  // Also the test's suffix, so the same limits on characters and uniqueness hold as for KindCase.
  std::string name;
  std::function<void(BuildState&)> setUp;
  std::array<double, 8> bonuses;  // physical, pyro, hydro, cryo, electro, anemo, geo, dendro
};

// Must stay in the namespace of ElementCase, or GoogleTest will not find it.
void PrintTo(const ElementCase& c, std::ostream* os) {
  *os << c.name;
}

// Separate from the kind table because it runs the other step; its rows are reported under
// "Sources/DmgBonusByElement".
class DmgBonusByElement : public testing::TestWithParam<ElementCase> {};

TEST_P(DmgBonusByElement, Bonuses) {
  BuildState s = bareState();
  GetParam().setUp(s);
  buildcalc::dmgBonusByElement(s);
  const auto actual = elementBonuses(s);
  // All eight elements are compared, so a row also proves which elements its source leaves alone.
  // The index in the message counts from 0, so "element 3" is cryo.
  for (std::size_t i = 0; i < actual.size(); ++i)
    EXPECT_NEAR(actual[i], GetParam().bonuses[i], 1e-9) << "element " << i;
}

// Kazuha gives 0.04 per point of mastery, so 800 gives 32, and only to pyro, hydro, cryo and
// electro. Pale with one stack has 25 and with two 50. Witch with three stacks reaches 37.5. Rows
// with a toggle left on for another character expect 0, because such options count only for their
// owner.
INSTANTIATE_TEST_SUITE_P(
    Sources, DmgBonusByElement,
    testing::Values(
        ElementCase{"nothing", [](BuildState&) {}, {0, 0, 0, 0, 0, 0, 0, 0}},
        ElementCase{"kazuha_800",
                    [](BuildState& s) { s.kazuhatOn = true, s.kazuhaem = 800; },
                    {0, 32, 32, 32, 32, 0, 0, 0}},
        ElementCase{
            "mistsplitter_edge2_ayaka",
            [](BuildState& s) { s.character = "ayaka", s.mistsplitterreforgedpassive2On = true; },
            {0, 0, 0, 28, 0, 0, 0, 0}},
        ElementCase{"mistsplitter_edge2_keqing_emblem_1",
                    [](BuildState& s) {
                      // The sword's second passive follows the wielder's element: cryo for ayaka,
                      // electro for keqing, and none for "diy", who has no element.
                      s.character = "keqing", s.mistsplitterreforgedpassive2On = true;
                      // One emblem gives 8; the ayaka row keeps the default emblem count and gets
                      // 28.
                      s.mistsplitterreforgedstack = 1;
                    },
                    {0, 0, 0, 0, 8, 0, 0, 0}},
        ElementCase{
            "mistsplitter_edge2_diy",
            [](BuildState& s) { s.character = "diy", s.mistsplitterreforgedpassive2On = true; },
            {0, 0, 0, 0, 0, 0, 0, 0}},
        ElementCase{
            "mistsplitter_edge1_and_hunter",
            [](BuildState& s) { s.mistsplitterreforgedpassive1On = true, s.weapon = "hunter"; },
            {0, 24, 24, 24, 24, 24, 24, 24}},
        ElementCase{"pale_two_stacks",
                    [](BuildState& s) { s.pale2pOn = s.pale4pOn = true; },
                    {50, 0, 0, 0, 0, 0, 0, 0}},
        ElementCase{"pale_one_stack",
                    [](BuildState& s) { s.pale2pOn = s.pale4pOn = true, s.pale4pstack = 1; },
                    {25, 0, 0, 0, 0, 0, 0, 0}},
        ElementCase{"eula_c1_and_blood",
                    [](BuildState& s) { s.character = "eula", s.eulac1On = s.blood2pOn = true; },
                    {55, 0, 0, 0, 0, 0, 0, 0}},
        ElementCase{"witch_three_stacks",
                    [](BuildState& s) { s.witch2pOn = s.witch4pOn = true, s.witch4pstack = 3; },
                    {0, 37.5, 0, 0, 0, 0, 0, 0}},
        ElementCase{"raiden_er_250",
                    [](BuildState& s) {
                      // The bonus is 0.4 per point of energy recharge above 100: (250 - 100) * 0.4
                      // = 60.
                      s.character = "raiden", s.weapon = "engulfinglightning", s.ERtotal = 250.0;
                    },
                    {0, 0, 0, 0, 60, 0, 0, 0}},
        ElementCase{"raiden_er_400",
                    [](BuildState& s) {
                      // (400 - 100) * 0.4 = 120, so the bonus is still not capped at this level.
                      s.character = "raiden", s.weapon = "engulfinglightning", s.ERtotal = 400.0;
                    },
                    {0, 0, 0, 0, 120, 0, 0, 0}},
        ElementCase{"faruzan_burst_level_8",
                    [](BuildState& s) { s.faruzanqOn = true; },
                    {0, 0, 0, 0, 0, 28.8, 0, 0}},
        ElementCase{"faruzan_burst_level_outside_table",
                    [](BuildState& s) { s.faruzanqOn = true, s.faruzanqlv = 20; },
                    {0, 0, 0, 0, 0, 0, 0, 0}},
        ElementCase{"geo_team_and_husk",
                    [](BuildState& s) { s.goroue3On = s.archaic2pOn = s.husk4pOn = true; },
                    {0, 0, 0, 0, 0, 0, 54, 0}},
        ElementCase{"tighnari_c2_left_on_for_ganyu",
                    [](BuildState& s) { s.tighnaric2On = true; },
                    {0, 0, 0, 0, 0, 0, 0, 0}},
        ElementCase{"alhaitham_level_90_c4",
                    [](BuildState& s) {
                      // Two sources add up in one element: 28.8 from the level 90 row and 3 stacks
                      // of 10 give 58.8.
                      s.character = "alhaitham", s.level = 90, s.alhaithamc4On = true;
                      s.alhaithamc4stack = 3;
                    },
                    {0, 0, 0, 0, 0, 0, 0, 58.8}},
        ElementCase{
            "kokomi_level_90_c6",
            [](BuildState& s) { s.character = "kokomi", s.level = 90, s.kokomic6On = true; },
            {0, 0, 68.8, 0, 0, 0, 0, 0}},
        ElementCase{"xiangling_and_xingqiu_need_their_character",
                    [](BuildState& s) { s.xianglingc6On = s.xingqiubladesOn = true; },
                    {0, 0, 0, 0, 0, 0, 0, 0}},
        ElementCase{"ganyu_harmony_shenhe_blizzard",
                    [](BuildState& s) { s.ganyuharmonyOn = s.shenheqOn = s.blizzard2pOn = true; },
                    {0, 0, 0, 50, 0, 0, 0, 0}},
        ElementCase{
            "cyno_c2_and_yae_c4_elsewhere",
            [](BuildState&
                   s) { s.character = "cyno", s.cynoc2On = s.yaec4On = true, s.cynoc2stack = 5; },
            {0, 0, 0, 0, 50, 0, 0, 0}}),
    [](const auto& info) { return info.param.name; });

TEST(DmgBonusByElement, GobletMainStatCountsOnlyForItsElement) {
  BuildState s = bareState();
  s.artifact4mainstatcat = 8;
  // Rarity and level choose the main stat's value together, here 34.8 for an element and 43.5 for
  // physical.
  s.gstar = 4;
  s.glv = 16;
  buildcalc::dmgBonusByElement(s);
  EXPECT_DOUBLE_EQ(s.a4mainCryoDMG, 34.8);
  EXPECT_DOUBLE_EQ(s.cryoDMGbonus, 34.8);
  // The pyro and physical values are worked out although the goblet is cryo. The fields that start
  // with a4main hold what really counts, and those two stay 0.
  EXPECT_DOUBLE_EQ(s.a4PyroDMGpercentmain, 34.8);
  EXPECT_DOUBLE_EQ(s.a4PhysicalDMGpercentmain, 43.5);
  EXPECT_EQ(s.a4mainPyroDMG, 0.0);
  EXPECT_EQ(s.a4mainPhysicalDMG, 0.0);

  // Reuses the state on purpose: the cryo bonus from the first run has to drop back to 0 once the
  // goblet is physical.
  s.artifact4mainstatcat = 5;
  s.gstar = 5;
  s.glv = 20;
  buildcalc::dmgBonusByElement(s);
  EXPECT_DOUBLE_EQ(s.physicalDMGbonus, 58.3);
  EXPECT_EQ(s.cryoDMGbonus, 0.0);

  s.gstar = 3;  // no such rarity: no main stat
  buildcalc::dmgBonusByElement(s);
  EXPECT_EQ(s.a4PhysicalDMGpercentmain, 0.0);
  EXPECT_EQ(s.physicalDMGbonus, 0.0);
}

TEST(DmgBonusByElement, WeaponPartKeepsItsValueWithoutACurveEntry) {
  BuildState s = bareState();
  s.weaponPhysicalDMGpercent = 41.3;  // left by an earlier run
  buildcalc::dmgBonusByElement(s);
  EXPECT_DOUBLE_EQ(s.physicalDMGbonus, 41.3);

  // A curve entry replaces the kept value and is not added to it, so the result is 34.5 and not
  // 75.8.
  s.weapontoPhysicalDMGpercent = {{80, 34.5}};
  buildcalc::dmgBonusByElement(s);
  EXPECT_DOUBLE_EQ(s.weaponPhysicalDMGpercent, 34.5);
  EXPECT_DOUBLE_EQ(s.physicalDMGbonus, 34.5);
}

TEST(DmgBonusByElement, AscensionPartsFollowTheCharacter) {
  BuildState s = bareState();
  s.character = "zhongli";
  s.level = 90;
  buildcalc::dmgBonusByElement(s);
  EXPECT_DOUBLE_EQ(s.clevelGeoDMGpercent, 28.8);
  EXPECT_DOUBLE_EQ(s.geoDMGbonus, 28.8);

  // The character changes but the level stays 90, so the geo part must be cleared even though this
  // character has no geo row.
  s.character = "ganyu";
  buildcalc::dmgBonusByElement(s);
  EXPECT_EQ(s.clevelGeoDMGpercent, 0.0);

  s.character = "zhongli";
  s.level = 85;  // no such character level
  buildcalc::dmgBonusByElement(s);
  EXPECT_EQ(s.clevelGeoDMGpercent, 0.0);
}

}  // namespace dmg_bonus_test
