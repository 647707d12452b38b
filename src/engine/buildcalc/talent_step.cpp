// Talent values of the build: the six early look-ups and the talent chain of the current character.

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "engine/buildcalc/sections.h"
#include "engine/buildcalc/talent_ranges.h"
#include "engine/buildcalc/talent_step_entries.h"
#include "engine/tables/talents.h"

namespace buildcalc {
namespace {

using namespace talent_entries;

// Levels outside the tables' range are clamped into it.
int clampedLevel(int level) {
  return std::clamp(level, tables::kMinTalentLevel, tables::kMaxTalentLevel);
}

int governingLevel(const BuildState& s, Governs level) {
  switch (level) {
    case kNormalAttack:
      return clampedLevel(s.normalatklv);
    case kSkill:
      return clampedLevel(s.eskilllv);
    case kBurst:
      return clampedLevel(s.eburstlv);
  }
  return clampedLevel(s.normalatklv);
}

// Stores the entry's value; a key the table lacks leaves the variable as it was.
void store(BuildState& s, TalentVariable variable, std::string_view character, std::string_view key,
           int level) {
  if (const auto value = tables::talentValue(character, key, level)) s.*variable = *value;
}

void storeEntry(BuildState& s, const OwnEntry& entry) {
  store(s, entry.variable, entry.character, entry.key, governingLevel(s, entry.level));
}

void storeSharedMultipliers(BuildState& s, const tables::TalentTable& table) {
  const int level = governingLevel(s, kNormalAttack);
  for (const SharedEntry& entry : sharedEntries()) {
    store(s, entry.variable, table.character, entry.key, level);
  }
}

// In Wolf's Swiftness Cyno's hits 1 to 4 and charged attack follow the burst level; his fifth
// hit always does, his plunges never do.
void storeCynoAttackChain(BuildState& s) {
  constexpr std::string_view cyno = "cyno";
  const int normalLevel = governingLevel(s, kNormalAttack);
  const int burstLevel = governingLevel(s, kBurst);
  struct ChainHit {
    TalentVariable variable;
    std::string_view key;
    std::string_view wolfsSwiftnessKey;
  };
  constexpr ChainHit kToggledHits[] = {
      {&TalentValues::hit1DMG, "1hitDMG", "Wolfs Swiftness 1hitDMG"},
      {&TalentValues::hit2DMG, "2hitDMG", "Wolfs Swiftness 2hitDMG"},
      {&TalentValues::hit3DMG, "3hitDMG", "Wolfs Swiftness 3hitDMG"},
      {&TalentValues::hit4DMG, "4hitDMG", "Wolfs Swiftness 4hitDMG"},
  };
  for (const ChainHit& hit : kToggledHits) {
    if (s.cynowolfsswiftnessOn) {
      store(s, hit.variable, cyno, hit.wolfsSwiftnessKey, burstLevel);
    } else {
      store(s, hit.variable, cyno, hit.key, normalLevel);
    }
  }
  store(s, &TalentValues::hit5DMG, cyno, "Wolfs Swiftness 5hitDMG", burstLevel);
  if (s.cynowolfsswiftnessOn) {
    store(s, &TalentValues::chargedAttackDMG, cyno, "Wolfs Swiftness ChargedAttackDMG", burstLevel);
  } else {
    store(s, &TalentValues::chargedAttackDMG, cyno, "ChargedAttackDMG", normalLevel);
  }
  store(s, &TalentValues::plungeDMG, cyno, "PlungeDMG", normalLevel);
  store(s, &TalentValues::lowPlungeDMG, cyno, "LPlungeDMG", normalLevel);
  store(s, &TalentValues::highPlungeDMG, cyno, "HPlungeDMG", normalLevel);
}

// The Sesshou Sakura level (kept in the levels the second constellation can reach) is part of
// the key.
void storeSesshouSakura(BuildState& s) {
  const int sakuraLevel = std::clamp(s.yaesakuralv, kSesshouSakuraLowestLevel,
                                     kSesshouSakuraHighestLevel + kYaeC2SakuraLevelRaise);
  const std::string key = "Sesshou Sakura LV" + std::to_string(sakuraLevel) + " DMG";
  store(s, &TalentValues::yaeSesshouSakuraDMG, "yae", key, governingLevel(s, kSkill));
}

// Zhongli's Dominance of Earth adds a fixed share of max HP to his normal, charged and plunging
// hits, his skill and his burst, whatever the talent levels.
void storeZhongliHPRatios(BuildState& s) {
  s.zhongliAttackHPratio = 1.39;
  s.zhongliSkillHPratio = 1.9;
  s.zhongliBurstHPratio = 33.0;
}

}  // namespace

void earlyTalentLookups(BuildState& s) {
  for (const OwnEntry& entry : earlyLookups()) storeEntry(s, entry);
}

void talentMultipliers(BuildState& s) {
  const tables::TalentTable* table = tables::findTalentTable(s.character);
  if (table == nullptr) return;  // "diy" and any other text: nothing is written

  if (table->character == "cyno") {
    storeCynoAttackChain(s);
  } else {
    storeSharedMultipliers(s, *table);
  }
  if (table->character == "yae") storeSesshouSakura(s);
  if (table->character == "zhongli") storeZhongliHPRatios(s);
  for (const OwnEntry& entry : ownEntries()) {
    if (entry.character == table->character) storeEntry(s, entry);
  }
}

}  // namespace buildcalc
