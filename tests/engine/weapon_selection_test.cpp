/*
 * Checks what choosing a weapon does to a BuildState, and that the tables behind the choice agree
 * with one another. The selection tests put values into a state, call buildcalc::weaponstatcontrol
 * with a weapon key and read the state back through curveAt, valueAt and filledSecondaries. What
 * is put in before the call matters: a field that already holds its expected value shows only that
 * the call kept it, while a different one shows that the call wrote it. The later tests make no
 * selection and compare the picker list, the weapon rows and the curve tables with counts and
 * labels written out here.
 */
#include "engine/buildcalc/weapon_selection.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/tables/weapon_curves.h"
#include "engine/tables/weapon_list.h"
#include "engine/tables/weapon_table.h"
#include "weapon_curve_values.h"

namespace {

// The 33 truth-valued weapon toggles, listed here independently of the weapon table.
const std::vector<std::pair<const char*, bool BuildOptions::*>> kBoolToggles = {
    {"amospassive1On", &BuildOptions::amospassive1On},
    {"amospassive2On", &BuildOptions::amospassive2On},
    {"skywardharppassiveOn", &BuildOptions::skywardharppassiveOn},
    {"prototypecrescentpassiveOn", &BuildOptions::prototypecrescentpassiveOn},
    {"thunderingpulsepassive1On", &BuildOptions::thunderingpulsepassive1On},
    {"thunderingpulsepassive2On", &BuildOptions::thunderingpulsepassive2On},
    {"rustpassiveOn", &BuildOptions::rustpassiveOn},
    {"mistsplitterreforgedpassive1On", &BuildOptions::mistsplitterreforgedpassive1On},
    {"mistsplitterreforgedpassive2On", &BuildOptions::mistsplitterreforgedpassive2On},
    {"jadecutterpassiveOn", &BuildOptions::jadecutterpassiveOn},
    {"foliarpassiveOn", &BuildOptions::foliarpassiveOn},
    {"hunterpassiveOn", &BuildOptions::hunterpassiveOn},
    {"khajpassiveOn", &BuildOptions::khajpassiveOn},
    {"skywardbladepassive1On", &BuildOptions::skywardbladepassive1On},
    {"skywardbladepassive2On", &BuildOptions::skywardbladepassive2On},
    {"amenomakageuchipassiveOn", &BuildOptions::amenomakageuchipassiveOn},
    {"blackclifflongswordpassiveOn", &BuildOptions::blackclifflongswordpassiveOn},
    {"theblackswordpassiveOn", &BuildOptions::theblackswordpassiveOn},
    {"engulfinglightningpassive1On", &BuildOptions::engulfinglightningpassive1On},
    {"engulfinglightningpassive2On", &BuildOptions::engulfinglightningpassive2On},
    {"skywardspinepassive1On", &BuildOptions::skywardspinepassive1On},
    {"skywardspinepassive2On", &BuildOptions::skywardspinepassive2On},
    {"primordialjadewingedspearpassiveOn", &BuildOptions::primordialjadewingedspearpassiveOn},
    {"primordialjadewingedspearfullOn", &BuildOptions::primordialjadewingedspearfullOn},
    {"deathmatchpassive1On", &BuildOptions::deathmatchpassive1On},
    {"deathmatchpassive2On", &BuildOptions::deathmatchpassive2On},
    {"dragonsbanepassiveOn", &BuildOptions::dragonsbanepassiveOn},
    {"magicguidepassiveOn", &BuildOptions::magicguidepassiveOn},
    {"brokenpinespassiveOn", &BuildOptions::brokenpinespassiveOn},
    {"wolfpassiveOn", &BuildOptions::wolfpassiveOn},
    {"reedseapassive1On", &BuildOptions::reedseapassive1On},
    {"reedseapassive2On", &BuildOptions::reedseapassive2On},
    {"reedseapassive3On", &BuildOptions::reedseapassive3On},
};

// Turning everything on before a selection makes each toggle found off afterwards one that the
// selection cleared; in a fresh state it might have been off already.
void setEveryToggle(BuildState& s, bool value) {
  for (const auto& [name, flag] : kBoolToggles) s.*flag = value;
}

// Names of the secondary curves that hold entries (weapontoEM as "EM").
std::set<std::string> filledSecondaries(const BuildState& s) {
  // The result is compared as a whole set, so a curve left over from an earlier weapon fails a
  // test just as a missing one does. weapontoDendroDMGpercent is in neither kRealSecondaries nor
  // the line for EM, so entries there stay unseen by this helper.
  std::set<std::string> filled;
  for (const auto& [name, curve] : kRealSecondaries) {
    if (!(s.*curve).empty()) filled.insert(name);
  }
  if (!s.weapontoEM.empty()) filled.insert("EM");
  return filled;
}

// The secondary is checked by value and by being the only one filled: 49.6 at level 90 in
// atkpercent, nothing in the other curves.
TEST(WeaponSelection, AmosLoadsItsCurvesAndOnlyItsToggles) {
  BuildState s;
  setEveryToggle(s, true);
  buildcalc::weaponstatcontrol(s, "amos");

  EXPECT_EQ(s.weapon, "amos");
  EXPECT_EQ(curveAt(s.weapontoatk, 1), 46);
  EXPECT_EQ(curveAt(s.weapontoatk, 90), 608);
  EXPECT_EQ(curveAt(s.weapontoatkpercent, 90), 49.6);
  EXPECT_EQ(filledSecondaries(s), std::set<std::string>{"atkpercent"});
  for (const auto& [name, flag] : kBoolToggles) {
    // Pointers to members compare equal when they name the same member, so this picks the two Amos
    // entries out of the list without comparing the name texts.
    const bool amosToggle =
        flag == &BuildOptions::amospassive1On || flag == &BuildOptions::amospassive2On;
    EXPECT_EQ(s.*flag, amosToggle) << name;
  }
}

// A key without a row is still stored as the weapon, and its base ATK curve gets a real entry of 0
// for every level. That differs from an empty curve: curveAt would then give nullopt, which is not
// equal to 0. Keys are case-sensitive, so "Amos" counts as unknown although "amos" has a row. The
// stack, weapon level and refinement set beforehand must survive.
TEST(WeaponSelection, CustomAndUnknownKeysGiveZeroBaseAtkAtEveryLevelAndNoSecondary) {
  for (const char* key :
       {"bow", "sword", "claymore", "polearm", "catalyst", "alleyhunter", "", "Amos"}) {
    BuildState s;
    setEveryToggle(s, true);
    s.khajstack = 1;
    s.weaponlv = 35;
    s.weaponref = 4;
    buildcalc::weaponstatcontrol(s, key);

    EXPECT_EQ(s.weapon, key);
    // The size check ensures that there are no entries beyond the listed levels; the loop below
    // only asks for the levels it knows.
    ASSERT_EQ(s.weapontoatk.size(), weaponLevels.size()) << key;
    for (const int level : weaponLevels) EXPECT_EQ(curveAt(s.weapontoatk, level), 0) << key;
    EXPECT_TRUE(filledSecondaries(s).empty()) << key;
    for (const auto& [name, flag] : kBoolToggles) EXPECT_FALSE(s.*flag) << key << " " << name;
    EXPECT_EQ(s.khajstack, 1);
    EXPECT_EQ(s.weaponlv, 35);
    EXPECT_EQ(s.weaponref, 4);
  }
}

// The seventeen are the fifteen in the loop below plus weapondefpercent and weaponEM, which are
// checked on their own. All start away from zero, so a zero afterwards was written by the
// selection. The Dendro bonus and the base ATK start at 2.5 and 608 and must come out unchanged,
// so code that relies on a selection to reset them would read old numbers.
TEST(WeaponSelection, ZeroesTheSeventeenContributionsButNotDendroOrBaseAtk) {
  BuildState s;
  s.weaponHPpercent = s.weaponHP = s.weaponatkpercent = s.weaponATK = 1.5;
  s.weapondefpercent = 1.5;
  s.weaponDEF = s.weaponERpercent = s.weaponCRpercent = s.weaponCDpercent = 1.5;
  s.weaponEM = 7;
  s.weaponPhysicalDMGpercent = s.weaponPyroDMGpercent = s.weaponHydroDMGpercent = 1.5;
  s.weaponCryoDMGpercent = s.weaponElectroDMGpercent = s.weaponAnemoDMGpercent = 1.5;
  s.weaponGeoDMGpercent = 1.5;
  s.weaponDendroDMGpercent = 2.5;
  s.weaponatkbase = 608;

  buildcalc::weaponstatcontrol(s, "whiteblind");

  for (const double value :
       {s.weaponHPpercent, s.weaponHP, s.weaponatkpercent, s.weaponATK, s.weaponDEF,
        s.weaponERpercent, s.weaponCRpercent, s.weaponCDpercent, s.weaponPhysicalDMGpercent,
        s.weaponPyroDMGpercent, s.weaponHydroDMGpercent, s.weaponCryoDMGpercent,
        s.weaponElectroDMGpercent, s.weaponAnemoDMGpercent, s.weaponGeoDMGpercent}) {
    EXPECT_EQ(value, 0.0);
  }
  EXPECT_EQ(s.weapondefpercent, 0.0);
  EXPECT_EQ(s.weaponEM, 0);
  EXPECT_EQ(s.weaponDendroDMGpercent, 2.5);
  EXPECT_EQ(s.weaponatkbase, 608);
}

// khajstack is written only when khaj itself is chosen: 1 becomes 3. Choosing amos afterwards
// clears the passive's toggle but leaves the stack at the 2 set in between, so the number outlives
// the weapon.
TEST(WeaponSelection, KhajSetsItsStackAndAnotherWeaponKeepsIt) {
  BuildState s;
  s.khajstack = 1;
  s.khajpassiveOn = false;
  buildcalc::weaponstatcontrol(s, "khaj");
  EXPECT_TRUE(s.khajpassiveOn);
  EXPECT_EQ(s.khajstack, 3);

  s.khajstack = 2;  // a chip change
  buildcalc::weaponstatcontrol(s, "amos");
  EXPECT_FALSE(s.khajpassiveOn);
  EXPECT_EQ(s.khajstack, 2);
}

// Selecting wolf neither sets nor clears wolfpassiveOn. It is tried from both starting values,
// because a selection that always wrote false would pass the first half and one that always wrote
// true would pass the second.
TEST(WeaponSelection, WolfLeavesItsToggleAndOtherWeaponsClearIt) {
  BuildState s;
  // Choosing amos first puts the toggle at false by a selection, so the check does not depend on
  // the default of a new state.
  buildcalc::weaponstatcontrol(s, "amos");
  buildcalc::weaponstatcontrol(s, "wolf");
  EXPECT_FALSE(s.wolfpassiveOn);

  s.wolfpassiveOn = true;  // the user's choice
  buildcalc::weaponstatcontrol(s, "wolf");
  EXPECT_TRUE(s.wolfpassiveOn);

  buildcalc::weaponstatcontrol(s, "amos");
  EXPECT_FALSE(s.wolfpassiveOn);
}

// Choosing the weapon that is already selected is not a no-op: the toggles go back to their
// selection values and changes made since are lost. Both deathmatch toggles are flipped before the
// second call, so neither check can pass on an old value.
TEST(WeaponSelection, ReselectingRestoresSelectionValues) {
  BuildState s;
  buildcalc::weaponstatcontrol(s, "deathmatch");
  EXPECT_TRUE(s.deathmatchpassive1On);
  EXPECT_FALSE(s.deathmatchpassive2On);
  s.deathmatchpassive1On = false;
  s.deathmatchpassive2On = true;
  buildcalc::weaponstatcontrol(s, "deathmatch");
  EXPECT_TRUE(s.deathmatchpassive1On);
  EXPECT_FALSE(s.deathmatchpassive2On);
  buildcalc::weaponstatcontrol(s, "homa");
  EXPECT_FALSE(s.deathmatchpassive1On);
  EXPECT_FALSE(s.deathmatchpassive2On);

  // Switched on beforehand because this selection has to write both values, true for one toggle
  // and false for the other.
  s.primordialjadewingedspearfullOn = true;
  buildcalc::weaponstatcontrol(s, "primordialjadewingedspear");
  EXPECT_TRUE(s.primordialjadewingedspearpassiveOn);
  EXPECT_FALSE(s.primordialjadewingedspearfullOn);
}

// These fields hold choices that a selection must not reset, even when the weapon whose name they
// carry is the one chosen. An added reset in the selection code would show here as a lost stack or
// a switch turned back on.
TEST(WeaponSelection, LeavesWeaponChoicesAlone) {
  BuildState s;
  s.amosstack = 4;
  s.vortexstack = 2;
  s.vortexshieldOn = false;
  s.hamayumienergyOn = false;
  s.lowHPOn = true;
  buildcalc::weaponstatcontrol(s, "amos");
  buildcalc::weaponstatcontrol(s, "vortex");
  buildcalc::weaponstatcontrol(s, "hamayumi");
  EXPECT_EQ(s.amosstack, 4);
  EXPECT_EQ(s.vortexstack, 2);
  EXPECT_FALSE(s.vortexshieldOn);
  EXPECT_FALSE(s.hamayumienergyOn);
  EXPECT_TRUE(s.lowHPOn);
}

// One value to look up after selecting a weapon. valueAt gives -1 both for a missing level and for
// an unknown curve name, and no case expects -1, so a misspelt curve name fails instead of passing
// unnoticed.
struct CurveCase {
  const char* weapon;
  const char* curve;
  int level;
  double expected;
};

// The comparison is exact, without a tolerance, so an expected number has to be the same rounded
// decimal that the table holds: 35.9 for rust at level 75, not a longer fraction.
TEST(WeaponSelection, TellingCurveValues) {
  const CurveCase cases[] = {
      {"rust", "atk", 55, 309},
      {"rust", "atkpercent", 75, 35.9},
      {"blackclifflongsword", "CDpercent", 1, 8.0},
      {"slingshot", "atk", 25, 117},
      {"ironsting", "EM", 90, 165},
      {"whiteblind", "defpercent", 90, 51.7},
      {"khaj", "HPpercent", 45, 40.0},
      {"homa", "CDpercent", 45, 40.0},
      {"brokenpines", "atk", 90, 741},
      {"brokenpines", "PhysicalDMGpercent", 1, 4.5},
      {"atfd", "EM", 20, 102},
      {"skywardspine", "ERpercent", 1, 8.0},
      {"favoniuswarbow", "ERpercent", 90, 61.3},
  };
  for (const CurveCase& c : cases) {
    BuildState s;
    buildcalc::weaponstatcontrol(s, c.weapon);
    EXPECT_EQ(valueAt(s, c.curve, c.level), c.expected) << c.weapon << " " << c.curve;
  }
}

// The same numbers serve two different stats, for example 40.0 at level 45 for both. The set
// checks make sure that each weapon fills only its own curve and does not also write the other's.
TEST(WeaponSelection, KhajHpCurveHoldsTheNumbersOfHomaCritDmgCurve) {
  BuildState khaj;
  buildcalc::weaponstatcontrol(khaj, "khaj");
  BuildState homa;
  buildcalc::weaponstatcontrol(homa, "homa");
  EXPECT_EQ(khaj.weapontoHPpercent, homa.weapontoCDpercent);
  EXPECT_EQ(filledSecondaries(khaj), std::set<std::string>{"HPpercent"});
  EXPECT_EQ(filledSecondaries(homa), std::set<std::string>{"CDpercent"});
}

TEST(WeaponSelection, EveryRowFillsBaseAtkAndExactlyOneSecondary) {
  for (const WeaponRow& row : weaponRows()) {
    BuildState s;
    // Seeded with one entry so that the last check of the loop can tell a curve left alone from
    // one that was emptied.
    s.weapontoDendroDMGpercent = RealCurve{{90, 1.0}};
    buildcalc::weaponstatcontrol(s, row.key);
    EXPECT_EQ(s.weapontoatk.size(), weaponLevels.size()) << row.key;
    // The first value of a base ATK curve belongs to level 1, so values and levels have to stay in
    // the same order.
    EXPECT_EQ(curveAt(s.weapontoatk, 1), row.baseAtk->values.front()) << row.key;
    EXPECT_EQ(filledSecondaries(s).size(), 1u) << row.key;
    // Together with the count of one above, this says that no weapon in the table has an elemental
    // damage bonus as its secondary stat; only the physical one occurs.
    for (const auto* element :
         {&s.weapontoPyroDMGpercent, &s.weapontoHydroDMGpercent, &s.weapontoCryoDMGpercent,
          &s.weapontoElectroDMGpercent, &s.weapontoAnemoDMGpercent, &s.weapontoGeoDMGpercent}) {
      EXPECT_TRUE(element->empty()) << row.key;
    }
    EXPECT_EQ(s.weapontoDendroDMGpercent.size(), 1u) << "not written by a selection";
  }
}

// Lookup is by exact level, with no interpolation and no clamping. 2 and 33 lie between 1 and 90,
// which do have entries, and still find nothing; 91 does not fall back to 90.
TEST(WeaponSelection, LevelOutsideTheNineteenFindsNoEntry) {
  BuildState s;
  buildcalc::weaponstatcontrol(s, "amos");
  for (const int level : {0, 2, 33, 91, -5, 1000}) {
    EXPECT_EQ(curveAt(s.weapontoatk, level), std::nullopt);
    EXPECT_EQ(curveAt(s.weapontoatkpercent, level), std::nullopt);
  }
}

TEST(WeaponTable, PickerListRunsFromAmosToFavoniusWarbowWithTheTypeCounts) {
  const auto list = weaponList();
  // Stops the test on a wrong length, since the reads at index 9 and 14 below would go past the
  // end of a list that is too short.
  ASSERT_EQ(list.size(), 66u);
  EXPECT_EQ(list.front().key, "amos");
  EXPECT_EQ(list.front().label, "Amos' Bow");
  EXPECT_EQ(list.back().key, "favoniuswarbow");
  EXPECT_EQ(list[9].label, "atfd");
  EXPECT_EQ(list[14].label, "Tulaytullah’s Remembrance");

  std::map<WeaponType, int> perType;
  std::set<std::string_view> keys;
  for (const WeaponListEntry& entry : list) {
    ++perType[entry.type];
    keys.insert(entry.key);
    // No weapon key may read as a type name. Texts such as "bow" are used as keys of their own,
    // with zero base ATK, and a weapon of that name could not be told from them.
    EXPECT_FALSE(weaponTypeFromText(entry.key).has_value()) << entry.key;
  }
  // As many different keys as entries means no duplicates. The five counts below add up to the
  // same 66 (15 + 14 + 10 + 14 + 13), so no entry has another type.
  EXPECT_EQ(keys.size(), 66u);
  EXPECT_EQ(perType[WeaponType::bow], 15);
  EXPECT_EQ(perType[WeaponType::sword], 14);
  EXPECT_EQ(perType[WeaponType::claymore], 10);
  EXPECT_EQ(perType[WeaponType::polearm], 14);
  EXPECT_EQ(perType[WeaponType::catalyst], 13);
}

// Reading is case-sensitive: "bow" converts, "Bow" gives nullopt.
TEST(WeaponTable, TypeTextsConvertBothWays) {
  for (const WeaponType type : {WeaponType::bow, WeaponType::sword, WeaponType::claymore,
                                WeaponType::polearm, WeaponType::catalyst}) {
    EXPECT_EQ(weaponTypeFromText(toText(type)), type);
  }
  EXPECT_EQ(weaponTypeFromText("Bow"), std::nullopt);
}

// The texts form the second half of the keys in expectedSeries, so both must change together. A
// stat without a case leaves the switch and yields a key that matches no expected entry.
std::string secondaryName(SecondaryStat stat) {
  switch (stat) {
    case SecondaryStat::atkPercent:
      return "ATK%";
    case SecondaryStat::critRate:
      return "CRIT Rate";
    case SecondaryStat::critDmg:
      return "CRIT DMG";
    case SecondaryStat::energyRecharge:
      return "Energy Recharge";
    case SecondaryStat::hpPercent:
      return "HP%";
    case SecondaryStat::defPercent:
      return "DEF%";
    case SecondaryStat::elementalMastery:
      return "Elemental Mastery";
    case SecondaryStat::physicalDmg:
      return "physical DMG";
  }
  return "";
}

// The rows use each curve and series as often as the curve tables say.
TEST(WeaponTable, CurveAndSeriesUsageMatchesTheirTables) {
  std::map<std::string, int> atkUses;
  std::map<std::string, int> seriesUses;
  for (const WeaponRow& row : weaponRows()) {
    ++atkUses[std::string(row.baseAtk->label)];
    const bool isEm = std::holds_alternative<const EmSeries*>(row.series);
    // The kind of series a row points to and its secondary stat are stored separately; this keeps
    // them in step, so that an EM series is used for Elemental Mastery and for nothing else.
    EXPECT_EQ(isEm, row.secondary == SecondaryStat::elementalMastery) << row.key;
    const std::string_view label = isEm ? std::get<const EmSeries*>(row.series)->label
                                        : std::get<const RealSeries*>(row.series)->label;
    // The stat is part of the key because one series can serve several stats: "49.6" is counted
    // five times for ATK% and once for HP%. Amos, with 46 to 608 and 49.6, adds one to "46-608"
    // and one to "49.6 ATK%".
    ++seriesUses[std::string(label) + " " + secondaryName(row.secondary)];
  }
  // A trailing a or b separates curves with the same first and last value but different ones
  // between. The counts add up to 66, as do those of the series below, so adding a weapon means
  // raising one number in each map.
  const std::map<std::string, int> expectedAtk = {
      {"38-354a", 2}, {"38-354b", 1}, {"39-401", 3},  {"41-454", 9}, {"42-510a", 5}, {"42-510b", 8},
      {"44-542", 8},  {"44-565", 5},  {"46-608", 17}, {"48-674", 7}, {"49-741", 1}};
  EXPECT_EQ(atkUses, expectedAtk);
  const std::map<std::string, int> expectedSeries = {{"20.7 physical DMG", 1},
                                                     {"22.1 CRIT Rate", 2},
                                                     {"23.4 CRIT Rate", 1},
                                                     {"27.6 CRIT Rate", 3},
                                                     {"30.6 Energy Recharge", 2},
                                                     {"31.2 CRIT Rate", 1},
                                                     {"33.1 CRIT Rate", 4},
                                                     {"33.1 ATK%", 1},
                                                     {"34.5 physical DMG", 2},
                                                     {"35.2 HP%", 1},
                                                     {"36.8a CRIT DMG", 1},
                                                     {"36.8a Energy Recharge", 2},
                                                     {"36.8b CRIT Rate", 1},
                                                     {"41.3a ATK%", 1},
                                                     {"41.3b ATK%", 2},
                                                     {"41.3b HP%", 1},
                                                     {"44.1 CRIT DMG", 2},
                                                     {"44.1 CRIT Rate", 3},
                                                     {"45.9 Energy Recharge", 1},
                                                     {"46.9 HP%", 1},
                                                     {"46.9b CRIT DMG", 1},
                                                     {"49.6 ATK%", 5},
                                                     {"49.6 HP%", 1},
                                                     {"51.7 DEF%", 1},
                                                     {"55.1 Energy Recharge", 3},
                                                     {"55.1 ATK%", 3},
                                                     {"55.1 CRIT DMG", 1},
                                                     {"61.3 Energy Recharge", 2},
                                                     {"66.2 CRIT DMG", 3},
                                                     {"66.2 HP%", 1},
                                                     {"69.0 physical DMG", 1},
                                                     {"88.2 CRIT DMG", 3},
                                                     {"EM 165 Elemental Mastery", 3},
                                                     {"EM 187 Elemental Mastery", 1},
                                                     {"EM 198 Elemental Mastery", 1},
                                                     {"EM 221 Elemental Mastery", 2},
                                                     {"EM 265 Elemental Mastery", 1}};
  // Whole maps are compared, so an unexpected key fails as well as a wrong count. The expected
  // keys name 24 different real series and 5 EM series, the sizes of the curve tables, so each
  // series is used by at least one weapon.
  EXPECT_EQ(seriesUses, expectedSeries);
}

// Every curve rises with the level and ends at the value its label names.
TEST(WeaponCurves, CurvesRiseAndEndAtTheirLabel) {
  ASSERT_EQ(weaponcurves::allAtkCurves().size(), 11u);
  ASSERT_EQ(weaponcurves::allRealSeries().size(), 24u);
  ASSERT_EQ(weaponcurves::allEmSeries().size(), 5u);
  // Generic because the three kinds of series are different types that share only values and
  // label. The comparison is strict, so a value repeated at two neighbouring levels fails too.
  auto checkRising = [](const auto& series) {
    for (std::size_t i = 1; i < series.values.size(); ++i) {
      EXPECT_LT(series.values[i - 1], series.values[i]) << series.label << " at " << i;
    }
  };
  for (const AtkCurve* curve : weaponcurves::allAtkCurves()) {
    checkRising(*curve);
    const std::string label(curve->label);
    // The label is cut at its first character that is neither digit nor hyphen: "38-354a" becomes
    // "38-354", to match a curve from 38 to 354. For "46-608" nothing is found, and substr with
    // npos keeps the whole label.
    EXPECT_EQ(std::to_string(curve->values.front()) + "-" + std::to_string(curve->values.back()),
              label.substr(0, label.find_first_not_of("0123456789-")));
  }
  for (const RealSeries* series : weaponcurves::allRealSeries()) {
    checkRising(*series);
    // std::stod reads the leading number and stops at the suffix, so "36.8a" gives 36.8. A label
    // that does not begin with a number would make it throw.
    EXPECT_DOUBLE_EQ(series->values.back(), std::stod(std::string(series->label)));
  }
  for (const EmSeries* series : weaponcurves::allEmSeries()) {
    checkRising(*series);
    EXPECT_EQ("EM " + std::to_string(series->values.back()), series->label);
  }
}

}  // namespace
