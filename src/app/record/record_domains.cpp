#include "app/record/record_domains.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/sets/artifact_sets.h"
#include "engine/state/record_keys.h"
#include "engine/state/weapon_state.h"
#include "engine/tables/character_levels.h"
#include "engine/tables/characters.h"
#include "engine/tables/enemies.h"
#include "engine/tables/weapon_list.h"
#include "engine/tables/weapon_table.h"
#include "engine/variables/level_lookup.h"

namespace record {
namespace {

constexpr double kMaxSubStatPercent = 1000;
constexpr int kMaxFlatSubStat = 99999;
constexpr double kMaxDiyMultiplier = 100000;

struct Domain {
  std::vector<std::string_view> keys;
  std::function<bool(const RecordValue&)> admits;
  std::string_view description;
};

std::function<bool(const RecordValue&)> intRange(int low, int high) {
  return [low, high](const RecordValue& v) {
    const int* i = std::get_if<int>(&v);
    return i != nullptr && *i >= low && *i <= high;
  };
}

template <typename Range>
std::function<bool(const RecordValue&)> intIn(const Range& allowed) {
  return [&allowed](const RecordValue& v) {
    const int* i = std::get_if<int>(&v);
    return i != nullptr && std::find(allowed.begin(), allowed.end(), *i) != allowed.end();
  };
}

std::function<bool(const RecordValue&)> textWhere(bool (*known)(std::string_view)) {
  return [known](const RecordValue& v) {
    const std::string* t = std::get_if<std::string>(&v);
    return t != nullptr && known(*t);
  };
}

bool isCharacter(std::string_view key) {
  return findCharacter(key) != nullptr;
}

bool isWeaponOrType(std::string_view key) {
  const auto listed = weaponList();
  return findWeaponRow(key) != nullptr || weaponTypeFromText(key).has_value() ||
         std::any_of(listed.begin(), listed.end(), [key](const auto& w) { return w.key == key; });
}

bool isArtifactSet(std::string_view key) {
  const auto sets = artifactSets();
  return std::any_of(sets.begin(), sets.end(), [key](const auto& set) { return set.key == key; });
}

std::function<bool(const RecordValue&)> realRange(double low, double high) {
  return [low, high](const RecordValue& v) {
    const double* r = std::get_if<double>(&v);
    return r != nullptr && *r >= low && *r <= high;
  };
}

// The keys of every artifact slot's sub stats that end in `suffix` ("atkpercent", "EM", ...).
std::vector<std::string_view> subStatKeys(std::initializer_list<std::string_view> suffixes) {
  std::vector<std::string_view> keys;
  for (const RecordKey& key : recordKeys)
    for (std::string_view suffix : suffixes)
      if (key.name.starts_with("stat") && key.name.size() == 5 + suffix.size() &&
          key.name.ends_with(suffix))
        keys.push_back(key.name);
  return keys;
}

constexpr std::array<int, 2> kRarities = {4, 5};

const std::vector<Domain>& domains() {
  static const std::vector<Domain> table = {
      {{"character"}, textWhere(isCharacter), "a character key of the character table"},
      {{"level"}, intIn(characterLevels), "a character level: 1, 10, 20, ..., 90"},
      {{"normalatklv", "eskilllv", "eburstlv", "bennetqlv", "kujoelv", "raidenelv", "gorouelv",
        "shenheelv", "shenheqlv", "yunjinqlv", "monaqlv", "faruzanqlv"},
       intRange(1, 15),
       "a talent level from 1 to 15"},
      {{"Constellation"}, intRange(0, 6), "a constellation from 0 to 6"},
      {{"weapon"}, textWhere(isWeaponOrType), "a weapon key or a weapon type"},
      {{"weaponlv"}, intIn(weaponLevels), "a weapon level: 1, 5, 10, 15, ..., 90"},
      {{"weaponref", "elegyfortheendref", "freedomswornref"},
       intRange(1, 5),
       "a refinement from 1 to 5"},
      {{"artifactAselect", "artifactBselect"}, textWhere(isArtifactSet), "an artifact set key"},
      {{"fstar", "pstar", "sstar", "gstar", "cstar"}, intIn(kRarities), "a rarity of 4 or 5"},
      {{"flv", "plv", "slv", "glv", "clv"},
       intIn(variables::artifactLevels),
       "an artifact level: 1, 4, 8, 12, 16 or 20"},
      {{"artifact3mainstatcat"}, intRange(1, 5), "a sands main-stat code from 1 to 5"},
      {{"artifact4mainstatcat"}, intRange(1, 12), "a goblet main-stat code from 1 to 12"},
      {{"artifact5mainstatcat"}, intRange(1, 7), "a circlet main-stat code from 1 to 7"},
      {{"enemytype"},
       [](const RecordValue& v) {
         const int* i = std::get_if<int>(&v);
         return i != nullptr && findEnemy(*i) != nullptr;
       },
       "an enemy type from 1 to 150"},
      // Ranges of the sliders that set these keys.
      {{"enemylv"}, intRange(1, 100), "an enemy level from 1 to 100"},
      {{"enemydefinput"}, intRange(0, 100), "a DEF reduction from 0 to 100"},
      {{"yunjinpartynum"}, intRange(1, 4), "a party element count from 1 to 4"},
      // Sub stats: well above the largest value an artifact can roll.
      {subStatKeys(
           {"atkpercent", "hppercent", "defpercent", "CDpercent", "CRpercent", "ERpercent"}),
       realRange(0, kMaxSubStatPercent), "a sub-stat percentage from 0 to 1000"},
      {subStatKeys({"EM", "atk", "hp", "def"}), intRange(0, kMaxFlatSubStat),
       "a sub-stat value from 0 to 99999"},
      // Typed-in fields: as many digits as the field takes.
      {{"bennetbasicatk", "kujobasicatk", "faruzanbasicatk", "manualatkpercent", "manualCDpercent",
        "manualEM", "manualDMGpercent", "manualhppercent", "manualdefpercent", "manualERpercent"},
       intRange(0, 999),
       "a whole number from 0 to 999"},
      {{"kazuhaem", "shenheatk", "yunjindef", "manualatk", "manualbasicatk"},
       intRange(0, 9999),
       "a whole number from 0 to 9999"},
      {{"manualCRpercent", "manualresdebuff"}, intRange(0, 99), "a whole number from 0 to 99"},
      {{"manualnormalatk", "manualchargedatk", "manualplungeatk", "manualelementalskill",
        "manualelementalburst"},
       realRange(0, kMaxDiyMultiplier),
       "a multiplier from 0 to 100000"},
  };
  return table;
}

const Domain* findDomain(std::string_view key) {
  for (const Domain& d : domains())
    if (std::find(d.keys.begin(), d.keys.end(), key) != d.keys.end()) return &d;
  return nullptr;
}

}  // namespace

bool hasDomain(std::string_view key) {
  return findDomain(key) != nullptr;
}

std::optional<std::string> domainError(std::string_view key, const RecordValue& value) {
  if (const Domain* d = findDomain(key)) {
    if (d->admits(value)) return std::nullopt;
    return std::string(d->description);
  }
  if (const double* real = std::get_if<double>(&value); real != nullptr && !std::isfinite(*real))
    return std::string("a finite number");
  return std::nullopt;
}

}  // namespace record
