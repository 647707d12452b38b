/*
 * Runs earlyTalentLookups and talentMultipliers on a BuildState and compares the fields they write
 * with literal figures or with direct reads of the talent tables. A state gets its character and
 * three levels from buildFor; several tests then change a level, switch or character on that same
 * state and run the step again, which shows what a rerun overwrites and what it leaves. The
 * closing test works on the entry lists instead and checks them against the table keys.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "engine/buildcalc/sections.h"
#include "engine/buildcalc/talent_step_entries.h"
#include "engine/state/build_state.h"
#include "engine/tables/talents.h"

namespace {

// Reads the expected figure straight from the tables. value() throws when the lookup is empty, so
// a mistyped key or a level outside 1 to 15 fails the test instead of comparing against a made-up
// number.
double tableValue(std::string_view character, std::string_view key, int level) {
  return tables::talentValue(character, key, level).value();
}

// Stores the levels exactly as given, which lets the clamping test pass 0, 16 or -3. Fields not
// set here keep their defaults, so tests that depend on yaesakuralv or cynowolfsswiftnessOn set
// those themselves.
BuildState buildFor(std::string_view character, int normal, int skill, int burst) {
  BuildState s;
  s.character = std::string(character);
  s.normalatklv = normal;
  s.eskilllv = skill;
  s.eburstlv = burst;
  return s;
}

// Expects literals rather than tableValue, so a wrong table figure cannot appear on both sides and
// cancel out. 54.24, for example, is the eighth number of ganyu's 1hitDMG row.
TEST(TalentStep, GanyuAtEightEightEight) {
  BuildState s = buildFor("ganyu", 8, 8, 8);
  buildcalc::earlyTalentLookups(s);
  buildcalc::talentMultipliers(s);
  EXPECT_DOUBLE_EQ(s.hit1DMG, 54.24);
  EXPECT_DOUBLE_EQ(s.ganyuTrailOfTheQilinHP, 192.0);
  EXPECT_DOUBLE_EQ(s.ganyuFrostflakeArrowDMG, 204.8);
  EXPECT_DOUBLE_EQ(s.ittoDEF2ATK, 92.16);  // early look-ups run whatever the character
  EXPECT_DOUBLE_EQ(s.ganyuChargedAimShootDMG, 198.4);
  EXPECT_DOUBLE_EQ(s.aimShootDMG, 74.97);
}

TEST(TalentStep, EarlyLookUpsFollowTheirOwnLevels) {
  // Three different levels, so a look-up governed by the wrong one reads another column: the burst
  // fields must use 9 and the skill fields 4. "diy" has no talent table of its own, yet these
  // fields are still filled.
  BuildState s = buildFor("diy", 1, 4, 9);
  buildcalc::earlyTalentLookups(s);
  EXPECT_DOUBLE_EQ(s.ittoDEF2ATK,
                   tableValue("itto", "Royal Descent:Behold, Itto the Evil DEF2ATK", 9));
  EXPECT_DOUBLE_EQ(s.xiaoBurstDMGBonus, tableValue("xiao", "Bane of All Evil DMG Bonus", 9));
  EXPECT_DOUBLE_EQ(s.ayatoNamisenDMGBonus, tableValue("ayato", "Namisen DMG Bonus", 4));
  EXPECT_DOUBLE_EQ(s.ayatoSuiyuuNormalATKDMGBonus, 19.0);
  EXPECT_DOUBLE_EQ(s.raidentranscendencebuff, 0.25);
  EXPECT_DOUBLE_EQ(s.eulaIcetideRESDecrease, tableValue("eula", "Icetide RES Decrease", 4));
}

// The row climbs by one per level from 11 at level 1, reaches 20 at level 10 and repeats it up to
// 15.
TEST(TalentStep, AyatoSuiyuuBonusIsFlatFromBurstTen) {
  for (int burst = 10; burst <= 15; ++burst) {
    BuildState s = buildFor("ganyu", 8, 8, burst);
    buildcalc::earlyTalentLookups(s);
    EXPECT_DOUBLE_EQ(s.ayatoSuiyuuNormalATKDMGBonus, 20.0) << burst;
  }
}

TEST(TalentStep, CynoFifthHitAlwaysFollowsTheBurst) {
  for (bool wolfsSwiftness : {true, false}) {
    // Cyno's table has no plain 5hitDMG row, only "Wolfs Swiftness 5hitDMG", so hit 5 is read at
    // burst level 8 with the switch on or off. Plunge keeps to normal level 3 in both cases.
    BuildState s = buildFor("cyno", 3, 5, 8);
    s.cynowolfsswiftnessOn = wolfsSwiftness;
    buildcalc::talentMultipliers(s);
    EXPECT_DOUBLE_EQ(s.hit5DMG, 223.65) << wolfsSwiftness;
    EXPECT_DOUBLE_EQ(s.plungeDMG, tableValue("cyno", "PlungeDMG", 3)) << wolfsSwiftness;
  }
}

TEST(TalentStep, CynoWolfsSwiftnessSwitchesTheGoverningLevel) {
  BuildState s = buildFor("cyno", 2, 8, 11);
  s.cynowolfsswiftnessOn = false;
  buildcalc::talentMultipliers(s);
  EXPECT_DOUBLE_EQ(s.hit1DMG, tableValue("cyno", "1hitDMG", 2));
  EXPECT_DOUBLE_EQ(s.hit4DMG, tableValue("cyno", "4hitDMG", 2));
  EXPECT_DOUBLE_EQ(s.chargedAttackDMG, tableValue("cyno", "ChargedAttackDMG", 2));
  // With the switch off the burst level must not matter: dropping it from 11 to 3 leaves hit 1 at
  // normal level 2.
  s.eburstlv = 3;
  buildcalc::talentMultipliers(s);
  EXPECT_DOUBLE_EQ(s.hit1DMG, tableValue("cyno", "1hitDMG", 2));

  // Turning the switch on changes both the key and the level: hit 1 moves from "1hitDMG" at 2 to
  // "Wolfs Swiftness 1hitDMG" at 3.
  s.cynowolfsswiftnessOn = true;
  buildcalc::talentMultipliers(s);
  EXPECT_DOUBLE_EQ(s.hit1DMG, tableValue("cyno", "Wolfs Swiftness 1hitDMG", 3));
  EXPECT_DOUBLE_EQ(s.hit4DMG, tableValue("cyno", "Wolfs Swiftness 4hitDMG", 3));
  EXPECT_DOUBLE_EQ(s.chargedAttackDMG, tableValue("cyno", "Wolfs Swiftness ChargedAttackDMG", 3));
  // The mirror check: raising the normal level to 9 must leave the Wolfs Swiftness hits at burst
  // level 3.
  s.normalatklv = 9;
  buildcalc::talentMultipliers(s);
  EXPECT_DOUBLE_EQ(s.hit1DMG, tableValue("cyno", "Wolfs Swiftness 1hitDMG", 3));
  EXPECT_DOUBLE_EQ(s.cynoMortuaryRiteDMG, tableValue("cyno", "Mortuary Rite DMG", 8));
}

TEST(TalentStep, YaeSesshouSakuraKeyTakesTheSakuraLevel) {
  BuildState s = buildFor("yae", 8, 8, 8);
  // The sakura level picks the row and the skill level picks the column: 3 and 8 give "Sesshou
  // Sakura LV3 DMG" at level 8, which is 151.68.
  s.yaesakuralv = 3;
  buildcalc::talentMultipliers(s);
  EXPECT_DOUBLE_EQ(s.yaeSesshouSakuraDMG, 151.68);
}

// Entries whose governing level is worth pinning down.
struct Governed {
  std::string_view character;
  // Member pointer into TalentValues, applied to a BuildState as s.*g.variable.
  double TalentValues::*variable;
  std::string_view key;
  char level;  // 'n' normal attack, 's' skill, 'b' burst
};

// Keys must match the tables byte for byte, curly apostrophe included. One field can serve several
// characters under different keys: chargedAttackSpinningDMG takes "ChargedAttackCyclicDMG" for
// dehya and "ChargedAttackSpinningDMG" for eula. Tartaglia's three Riptide entries each follow a
// different level.
constexpr Governed kGoverned[] = {
    {"itto", &TalentValues::ittoAkaushiBurstDMG, "Masatsu Zetsugi:Akaushi Burst DMG", 's'},
    {"itto", &TalentValues::ittoSaichimonjiSlashDMG, "Saichimonji Slash DMG", 'n'},
    {"dehya", &TalentValues::dehyaFlameManesFistATKDMG,
     "The Lioness' Bite: Flame-Mane's Fist ATK DMG", 'b'},
    {"dehya", &TalentValues::dehyaFlameManesFistHPBonus,
     "The Lioness' Bite: Flame-Mane's Fist HP Bonus", 'b'},
    {"dehya", &TalentValues::dehyaIncinerationDriveATKDMG,
     "The Lioness' Bite: Incineration Drive ATK DMG", 'b'},
    {"dehya", &TalentValues::chargedAttackSpinningDMG, "ChargedAttackCyclicDMG", 'n'},
    {"raiden", &TalentValues::raidenMusoushinsetsu4hitDMG, "Secret Art: Musoushinsetsu 4hitDMG",
     'b'},
    {"raiden", &TalentValues::raidentranscendence, "transcendence", 's'},
    {"tartaglia", &TalentValues::tartagliaRiptideFlashDMG, "Riptide Flash DMG", 'n'},
    {"tartaglia", &TalentValues::tartagliaRiptideSlashDMG, "Riptide Slash DMG", 's'},
    {"tartaglia", &TalentValues::tartagliaRiptideBlastDMG, "Riptide Blast DMG", 'b'},
    {"tighnari", &TalentValues::tighnariClusterbloomArrowDMG, "Clusterbloom Arrow DMG", 'n'},
    {"yoimiya", &TalentValues::yoimiyaTeikaFireDanceBonus, "Teika Fire Dance Bonus", 's'},
    {"fischl", &TalentValues::fischlOzsATKDMG, "Oz’s ATK DMG", 's'},
    {"kokomi", &TalentValues::kokomiNereidsAscensionRegenerationPlus,
     "Nereids Ascension Regeneration Plus", 'b'},
    {"eula", &TalentValues::chargedAttackSpinningDMG, "ChargedAttackSpinningDMG", 'n'},
    {"xiao", &TalentValues::hit6DMG, "6hitDMG", 'n'},
};

TEST(TalentStep, EntriesFollowTheirGoverningLevel) {
  for (const Governed& g : kGoverned) {
    BuildState s = buildFor(g.character, 2, 6, 13);
    buildcalc::talentMultipliers(s);
    // Same three numbers as in buildFor above; change them together. An 's' entry such as Itto's
    // Akaushi burst is compared with column 6.
    const int level = g.level == 'n' ? 2 : g.level == 's' ? 6 : 13;
    EXPECT_DOUBLE_EQ(s.*g.variable, tableValue(g.character, g.key, level))
        << g.character << " " << g.key;
  }
}

// The punch is part of Dehya's burst: the skill level leaves it alone.
TEST(TalentStep, DehyaFlameManesFistIgnoresTheSkillLevel) {
  BuildState s = buildFor("dehya", 8, 8, 8);
  buildcalc::talentMultipliers(s);
  const double atk = s.dehyaFlameManesFistATKDMG;
  const double hp = s.dehyaFlameManesFistHPBonus;
  s.eskilllv = 12;
  buildcalc::talentMultipliers(s);
  EXPECT_DOUBLE_EQ(s.dehyaFlameManesFistATKDMG, atk);
  EXPECT_DOUBLE_EQ(s.dehyaFlameManesFistHPBonus, hp);
  // Raising the burst level must move both values; without this half, the test would also pass if
  // the step never wrote them.
  s.eburstlv = 12;
  buildcalc::talentMultipliers(s);
  EXPECT_NE(s.dehyaFlameManesFistATKDMG, atk);
  EXPECT_NE(s.dehyaFlameManesFistHPBonus, hp);
}

// Normal, charged and plunging hits add 1.39 % of max HP, Stone Stele and resonance 1.9 %,
// Planet Befall 33 %, at every talent level.
TEST(TalentStep, ZhongliHPRatiosOfSkillAndBurst) {
  for (int level : {1, 8, 15}) {
    BuildState s = buildFor("zhongli", level, level, level);
    buildcalc::talentMultipliers(s);
    EXPECT_DOUBLE_EQ(s.zhongliAttackHPratio, 1.39) << level;
    EXPECT_DOUBLE_EQ(s.zhongliSkillHPratio, 1.9) << level;
    EXPECT_DOUBLE_EQ(s.zhongliBurstHPratio, 33.0) << level;
  }
  // A fresh state for another character shows zero ratios. This alone does not tell whether the
  // step writes the zeros or leaves the defaults.
  BuildState other = buildFor("ganyu", 8, 8, 8);
  buildcalc::talentMultipliers(other);
  EXPECT_DOUBLE_EQ(other.zhongliAttackHPratio, 0.0);
  EXPECT_DOUBLE_EQ(other.zhongliSkillHPratio, 0.0);
  EXPECT_DOUBLE_EQ(other.zhongliBurstHPratio, 0.0);
}

// The step does not reset fields the new character has no row for. Ayaka has no sixth hit and no
// aimed shot, so Ganyu's numbers survive the switch while hit 1 and the charged attack are
// overwritten. Code that reuses a state must therefore read only fields that belong to the current
// character.
TEST(TalentStep, OtherCharactersValuesStayStale) {
  BuildState s = buildFor("ganyu", 8, 8, 8);
  buildcalc::talentMultipliers(s);
  const double ganyuHit6 = s.hit6DMG;
  const double ganyuAim = s.aimShootDMG;
  const double frostflake = s.ganyuFrostflakeArrowDMG;
  s.character = "ayaka";
  buildcalc::talentMultipliers(s);
  EXPECT_DOUBLE_EQ(s.chargedAttackDMG, tableValue("ayaka", "ChargedAttackDMG", 8));
  EXPECT_DOUBLE_EQ(s.hit1DMG, tableValue("ayaka", "1hitDMG", 8));
  EXPECT_DOUBLE_EQ(s.hit6DMG, ganyuHit6);
  EXPECT_DOUBLE_EQ(s.aimShootDMG, ganyuAim);
  EXPECT_DOUBLE_EQ(s.ganyuFrostflakeArrowDMG, frostflake);
}

TEST(TalentStep, DiyWritesOnlyTheEarlyLookUps) {
  BuildState s = buildFor("diy", 8, 8, 8);
  // Table values are all positive, so a surviving -1 proves that the field was not written.
  s.hit1DMG = -1.0;
  s.plungeDMG = -1.0;
  s.ganyuFrostflakeArrowDMG = -1.0;
  buildcalc::earlyTalentLookups(s);
  buildcalc::talentMultipliers(s);
  EXPECT_DOUBLE_EQ(s.hit1DMG, -1.0);
  EXPECT_DOUBLE_EQ(s.plungeDMG, -1.0);
  EXPECT_DOUBLE_EQ(s.ganyuFrostflakeArrowDMG, -1.0);
  EXPECT_DOUBLE_EQ(s.ittoDEF2ATK, 92.16);

  // A name without a table is passed over quietly: no exception and no write.
  s.character = "nobody";
  buildcalc::talentMultipliers(s);
  EXPECT_DOUBLE_EQ(s.hit1DMG, -1.0);
}

TEST(TalentStep, LevelsOutsideTheirRangeAreClamped) {
  // The tables answer nothing outside 1 to 15, so the steps must clamp before the look-up. Normal
  // 0 becomes 1 (31.73), skill 16 becomes 15 (285) and burst -3 becomes 1 (57.6).
  BuildState s = buildFor("ganyu", 0, 16, -3);
  buildcalc::earlyTalentLookups(s);
  buildcalc::talentMultipliers(s);
  EXPECT_DOUBLE_EQ(s.hit1DMG, 31.73);
  EXPECT_DOUBLE_EQ(s.ganyuTrailOfTheQilinHP, 285.0);
  EXPECT_DOUBLE_EQ(s.ganyuCelestialShowerDMG, tableValue("ganyu", "Celestial Shower DMG", 1));
  EXPECT_DOUBLE_EQ(s.ittoDEF2ATK, 57.6);
  EXPECT_DOUBLE_EQ(s.raidentranscendencebuff, 0.3);

  BuildState yae = buildFor("yae", 8, 99, 8);
  // The sakura level is clamped to 1 to 4, separately from the skill level: 0 reads the LV1 row
  // and 7 the LV4 row, both at column 15 because skill 99 is clamped too.
  yae.yaesakuralv = 0;
  buildcalc::talentMultipliers(yae);
  EXPECT_DOUBLE_EQ(yae.yaeSesshouSakuraDMG, 144.1);
  yae.yaesakuralv = 7;
  buildcalc::talentMultipliers(yae);
  EXPECT_DOUBLE_EQ(yae.yaeSesshouSakuraDMG, tableValue("yae", "Sesshou Sakura LV4 DMG", 15));
}

TEST(TalentStep, ReadsEveryTableKeyButParamita) {
  namespace entries = buildcalc::talent_entries;
  for (const tables::TalentTable& table : tables::talentTables()) {
    std::set<std::string_view> read;
    // Shared entries count as read for every table, even one that lacks the row; own entries must
    // exist in their table, which catches a misspelt key.
    for (const auto& e : entries::sharedEntries()) read.insert(e.key);
    for (const auto& e : entries::earlyLookups()) {
      if (e.character == table.character) read.insert(e.key);
    }
    for (const auto& e : entries::ownEntries()) {
      if (e.character != table.character) continue;
      EXPECT_TRUE(tables::talentValue(e.character, e.key, 1).has_value()) << e.key;
      read.insert(e.key);
    }
    for (const tables::TalentRow& row : table.rows) {
      const std::string key(row.key);
      // Exempt keys. The Sakura and Wolfs Swiftness rows are covered by the tests above, which
      // pick them through yaesakuralv and the Cyno switch.
      const bool special = row.key == "paramita atk increase" ||
                           (table.character == "yae" && key.starts_with("Sesshou Sakura LV")) ||
                           (table.character == "cyno" && key.starts_with("Wolfs Swiftness"));
      // A row added to a table without a matching entry fails here.
      EXPECT_TRUE(special || read.contains(row.key)) << table.character << " " << row.key;
    }
  }
}

}  // namespace
