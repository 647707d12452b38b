#include "app/record/record_domains.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/sets/artifact_sets.h"
#include "engine/state/weapon_state.h"
#include "engine/tables/character_levels.h"
#include "engine/tables/characters.h"
#include "engine/tables/enemies.h"
#include "engine/tables/weapon_list.h"
#include "engine/tables/weapon_table.h"
#include "engine/variables/level_lookup.h"

namespace record {
namespace {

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

constexpr std::array<int, 2> kRarities = {4, 5};

const std::array<Domain, 14>& domains() {
  static const std::array<Domain, 14> table = {{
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
  }};
  return table;
}

// Ranges of the sliders that set these keys.
const std::array<Domain, 3>& sliderDomains() {
  static const std::array<Domain, 3> table = {{
      {{"enemylv"}, intRange(1, 100), "an enemy level from 1 to 100"},
      {{"enemydefinput"}, intRange(0, 100), "a DEF reduction from 0 to 100"},
      {{"yunjinpartynum"}, intRange(1, 4), "a party element count from 1 to 4"},
  }};
  return table;
}

template <typename Table>
const Domain* findDomain(const Table& table, std::string_view key) {
  for (const Domain& d : table)
    if (std::find(d.keys.begin(), d.keys.end(), key) != d.keys.end()) return &d;
  return nullptr;
}

}  // namespace

std::optional<std::string> domainError(std::string_view key, const RecordValue& value) {
  const Domain* d = findDomain(domains(), key);
  if (d == nullptr) d = findDomain(sliderDomains(), key);
  if (d != nullptr) {
    if (d->admits(value)) return std::nullopt;
    return std::string(d->description);
  }
  if (const double* real = std::get_if<double>(&value); real != nullptr && !std::isfinite(*real))
    return std::string("a finite number");
  return std::nullopt;
}

}  // namespace record
