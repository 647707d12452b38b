/*
 * Pins the values a freshly constructed BuildState holds before any user choice or calculation.
 * Plain members are checked through small tables of name, pointer to member and expected value,
 * with one loop per value type. The weapon curves, which map a weapon level to a stat, are checked
 * through curveAt, including levels and curves that hold nothing. The tables cover a selection of
 * members, so a new default is only guarded once a row is added for it.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/state/build_state.h"

namespace {

// A pointer to member has one fixed value type, which is why int, double, bool and text each need
// their own row type. The loop reads the member with s.*c.member and prints the name on failure,
// since the pointer itself would say nothing useful.
struct IntDefault {
  const char* name;
  int BuildState::*member;
  int expected;
};

struct RealDefault {
  const char* name;
  double BuildState::*member;
  double expected;
};

struct BoolDefault {
  const char* name;
  bool BuildState::*member;
  bool expected;
};

// The member is a std::string, so comparing it with the const char* expectation compares the
// characters and not the addresses.
struct TextDefault {
  const char* name;
  std::string BuildState::*member;
  const char* expected;
};

TEST(BuildStateDefaults, IntegersOfRecordOptionsAndTeam) {
  const IntDefault cases[] = {
      {"level", &BuildState::level, 80},
      {"Constellation", &BuildState::Constellation, 0},
      {"weaponlv", &BuildState::weaponlv, 80},
      {"weaponref", &BuildState::weaponref, 1},
      {"artifact3mainstatcat", &BuildState::artifact3mainstatcat, 2},
      {"artifact4mainstatcat", &BuildState::artifact4mainstatcat, 8},
      {"artifact5mainstatcat", &BuildState::artifact5mainstatcat, 6},
      {"cstar", &BuildState::cstar, 5},
      {"clv", &BuildState::clv, 20},
      {"stat3EM", &BuildState::stat3EM, 0},
      {"enemytype", &BuildState::enemytype, 1},
      {"kujobasicatk", &BuildState::kujobasicatk, 869},
      {"raidenelv", &BuildState::raidenelv, 9},
      {"shenheatk", &BuildState::shenheatk, 2700},
      {"faruzanbasicatk", &BuildState::faruzanbasicatk, 761},
      {"manualresdebuff", &BuildState::manualresdebuff, 0},
      {"ayatonamisenstack", &BuildState::ayatonamisenstack, 4},
      {"xiaoconquerorbonus", &BuildState::xiaoconquerorbonus, 25},
      {"eulagrimheartstack", &BuildState::eulagrimheartstack, 1},
      {"pale4pstack", &BuildState::pale4pstack, 2},
      {"glideddream4pstack", &BuildState::glideddream4pstack, 1},
      {"khajstack", &BuildState::khajstack, 3},
      {"tulaytullahstack", &BuildState::tulaytullahstack, 10},
      {"widsithchoice", &BuildState::widsithchoice, 1},
  };
  const BuildState s;
  for (const auto& c : cases) EXPECT_EQ(s.*c.member, c.expected) << c.name;
}

TEST(BuildStateDefaults, Reals) {
  const RealDefault cases[] = {
      {"stat3CRpercent", &BuildState::stat3CRpercent, 0.0},
      {"stat5ERpercent", &BuildState::stat5ERpercent, 0.0},
      {"manualnormalatk", &BuildState::manualnormalatk, 100.0},
      {"manualplungeatk", &BuildState::manualplungeatk, 200.0},
      {"manualelementalburst", &BuildState::manualelementalburst, 500.0},
      {"yelanadaptDMGbonus", &BuildState::yelanadaptDMGbonus, 1.0},
  };
  const BuildState s;
  for (const auto& c : cases) EXPECT_EQ(s.*c.member, c.expected) << c.name;
}

TEST(BuildStateDefaults, TruthValues) {
  // Defaults are not uniformly off: several character and weapon passives start as true, so a new
  // switch needs a deliberate row here.
  const BoolDefault cases[] = {
      {"stat1atkpercentOn", &BuildState::stat1atkpercentOn, false},
      {"vsetOn", &BuildState::vsetOn, false},
      {"kujouc6On", &BuildState::kujouc6On, false},
      {"manualERpercentOn", &BuildState::manualERpercentOn, false},
      {"aggravateOn", &BuildState::aggravateOn, false},
      {"xianglingchiliOn", &BuildState::xianglingchiliOn, true},
      {"niloucourtOn", &BuildState::niloucourtOn, true},
      {"fischlc6On", &BuildState::fischlc6On, true},
      {"amospassive1On", &BuildState::amospassive1On, true},
      {"amospassive2On", &BuildState::amospassive2On, true},
      {"khajpassiveOn", &BuildState::khajpassiveOn, true},
      {"skywardharppassiveOn", &BuildState::skywardharppassiveOn, false},
      {"keepweapononce", &BuildState::keepweapononce, false},
      {"buffsactive", &BuildState::buffsactive, false},
  };
  const BuildState s;
  for (const auto& c : cases) EXPECT_EQ(s.*c.member, c.expected) << c.name;
}

TEST(BuildStateDefaults, Texts) {
  const TextDefault cases[] = {
      {"character", &BuildState::character, "ganyu"},
      {"weapon", &BuildState::weapon, "amos"},
      {"artifactAselect", &BuildState::artifactAselect, "blizzard"},
      {"artifactBselect", &BuildState::artifactBselect, "blizzard"},
      {"lastcharacter", &BuildState::lastcharacter, ""},
  };
  const BuildState s;
  for (const auto& c : cases) EXPECT_EQ(s.*c.member, c.expected) << c.name;
}

TEST(BuildStateDefaults, WeaponCurvesHoldTheDefaultWeaponBeforeAnySelection) {
  const BuildState s;
  EXPECT_EQ(curveAt(s.weapontoatk, 1), 46);
  EXPECT_EQ(curveAt(s.weapontoatk, 80), 532);
  EXPECT_EQ(curveAt(s.weapontoatk, 90), 608);
  // EXPECT_DOUBLE_EQ takes plain doubles, so the optional is dereferenced. The EXPECT_EQ checks
  // above compare the optional directly, and an empty one fails them.
  EXPECT_DOUBLE_EQ(*curveAt(s.weapontoatkpercent, 45), 30.0);
  EXPECT_DOUBLE_EQ(*curveAt(s.weapontoatkpercent, 90), 49.6);
  // Both arrays run parallel to weaponLevels, so entry i belongs to weaponLevels[i]: index 9 is
  // level 45 with 30.0 percent, and index 16 is level 80 with 532 ATK. A level added to
  // weaponLevels needs a value in both.
  const std::array<int, 19> atk = {46,  62,  82,  102, 122, 173, 194, 214, 235, 287,
                                   308, 361, 382, 435, 457, 510, 532, 586, 608};
  const std::array<double, 19> atkPercent = {10.8, 12.5, 14.7, 16.9, 19.1, 21.3, 23.4,
                                             25.6, 27.8, 30.0, 32.2, 34.4, 36.5, 38.7,
                                             40.9, 43.1, 45.3, 47.4, 49.6};
  for (std::size_t i = 0; i < weaponLevels.size(); ++i) {
    EXPECT_EQ(curveAt(s.weapontoatk, weaponLevels[i]), atk[i]) << weaponLevels[i];
    EXPECT_EQ(curveAt(s.weapontoatkpercent, weaponLevels[i]), atkPercent[i]) << weaponLevels[i];
  }
  // The loop only proves that the listed levels are right; equal sizes rule out extra levels in
  // the curves.
  EXPECT_EQ(s.weapontoatk.size(), weaponLevels.size());
  EXPECT_EQ(s.weapontoatkpercent.size(), weaponLevels.size());
  // The default weapon gives ATK percent only, so the other curves start empty. The braced list
  // must deduce a single pointer type, so a curve of another type has to be checked outside it.
  for (const auto* empty :
       {&s.weapontodefpercent, &s.weapontoHPpercent, &s.weapontoERpercent, &s.weapontoCRpercent,
        &s.weapontoCDpercent, &s.weapontoPhysicalDMGpercent, &s.weapontoPyroDMGpercent,
        &s.weapontoHydroDMGpercent, &s.weapontoCryoDMGpercent, &s.weapontoElectroDMGpercent,
        &s.weapontoAnemoDMGpercent, &s.weapontoGeoDMGpercent, &s.weapontoDendroDMGpercent})
    EXPECT_TRUE(empty->empty());
  EXPECT_TRUE(s.weapontoEM.empty());
}

TEST(BuildStateDefaults, CurveLookUpOutsideTheWeaponLevelsFindsNothing) {
  const BuildState s;
  EXPECT_EQ(curveAt(s.weapontoatk, 0), std::nullopt);
  // Level 81 lies between two stored levels and finds nothing, because the lookup neither
  // interpolates nor rounds to a neighbour.
  EXPECT_EQ(curveAt(s.weapontoatk, 81), std::nullopt);
  EXPECT_EQ(curveAt(s.weapontoatk, 95), std::nullopt);
  // A valid level is not enough either: an empty curve gives nullopt and not 0, so callers have to
  // handle the missing value.
  for (int level : weaponLevels)
    EXPECT_EQ(curveAt(s.weapontoDendroDMGpercent, level), std::nullopt);
}

TEST(BuildStateDefaults, TwoStatesAreIndependent) {
  BuildState a;
  const BuildState b;
  a.stat3CRpercent = 5;
  // The whole curve is replaced by one with a single level. If the two states shared storage, b
  // would now read 1 at level 90 instead of 608.
  a.weapontoatk = {{90, 1}};
  EXPECT_EQ(b.stat3CRpercent, 0.0);
  EXPECT_EQ(curveAt(b.weapontoatk, 90), 608);
}

}  // namespace
