/*
 * Decides whether a value may stand under a record key and, if not, says what would be accepted.
 * Keys that share a rule share one row of a static table, which checks either a number domain or a
 * lookup in the engine's tables. The public functions search that table by key, and domainError()
 * then tests the value against the row it finds. A key without a row is not an error: any value
 * passes there except a real number that is not finite.
 */
#include "app/record/record_domains.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <span>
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

constexpr std::array<int, 2> kRarities = {4, 5};

// Each row needs either `number` or `known`. admits() tries `known` first and otherwise reads
// `number` without checking that it is there, so a row with neither must not be added.
struct Domain {
  std::vector<std::string_view> keys;
  std::optional<NumberDomain> number;  // a number key's values
  bool (*known)(const RecordValue&);   // a text key's (or a table key's) values
  std::string_view description;
};

bool isCharacter(const RecordValue& v) {
  const std::string* t = std::get_if<std::string>(&v);
  return t != nullptr && findCharacter(*t) != nullptr;
}

// Three sources count: a row of the weapon table, the text of a weapon type, or an entry of the
// weapon list. One match is enough.
bool isWeaponOrType(const RecordValue& v) {
  const std::string* t = std::get_if<std::string>(&v);
  if (t == nullptr) return false;
  const std::string_view key = *t;
  const auto listed = weaponList();
  return findWeaponRow(key) != nullptr || weaponTypeFromText(key).has_value() ||
         std::any_of(listed.begin(), listed.end(), [key](const auto& w) { return w.key == key; });
}

bool isArtifactSet(const RecordValue& v) {
  const std::string* t = std::get_if<std::string>(&v);
  if (t == nullptr) return false;
  const auto sets = artifactSets();
  return std::any_of(sets.begin(), sets.end(), [t](const auto& set) { return set.key == *t; });
}

// The value must be held as an int; a double of 3.0 is refused before the enemy table is asked.
bool isEnemyType(const RecordValue& v) {
  const int* i = std::get_if<int>(&v);
  return i != nullptr && findEnemy(*i) != nullptr;
}

constexpr NumberDomain wholeRange(int low, int high) {
  return {static_cast<double>(low), static_cast<double>(high), true, 0, {}};
}

constexpr NumberDomain wholeOf(std::span<const int> only) {
  return {static_cast<double>(only.front()), static_cast<double>(only.back()), true, 0, only};
}

// A typed-in whole number of up to `digits` digits.
constexpr NumberDomain typedWhole(int digits) {
  // For three digits, `high` grows from 1 to 10, 100 and 1000, and the range becomes 0 to 999.
  int high = 1;
  for (int i = 0; i < digits; ++i) high *= 10;
  return wholeRange(0, high - 1);
}

// The keys of every artifact slot's sub stats that end in `suffix` ("atkpercent", "EM", ...).
std::vector<std::string_view> subStatKeys(std::initializer_list<std::string_view> suffixes) {
  std::vector<std::string_view> keys;
  // The 5 stands for "stat" and one more character for the slot. With the suffix "EM" a key must
  // therefore be exactly 7 characters long, which keeps out longer names that merely begin and end
  // the same way.
  for (const RecordKey& key : recordKeys)
    for (std::string_view suffix : suffixes)
      if (key.name.starts_with("stat") && key.name.size() == 5 + suffix.size() &&
          key.name.ends_with(suffix))
        keys.push_back(key.name);
  return keys;
}

// Sub stats: well above the largest value an artifact can roll, so an imported profile fits.
constexpr NumberDomain kSubStatPercent{0, 1000, false, 1, {}};
constexpr NumberDomain kFlatSubStat = wholeRange(0, 99999);
// The custom character's multipliers: seven digits (all an earlier release's field took) and two
// decimals, as typed.
constexpr NumberDomain kDiyMultiplier{0, 9999999.99, false, 2, {}};

// Built on the first call and kept from then on, so pointers to its rows stay valid. Search stops
// at the first row that names a key; a key repeated in a later row would never reach that one.
const std::vector<Domain>& domains() {
  static const std::vector<Domain> table = {
      {{"character"}, std::nullopt, isCharacter, "a character key of the character table"},
      {{"level"}, wholeOf(characterLevels), nullptr, "a character level: 1, 10, 20, ..., 90"},
      {{"normalatklv", "eskilllv", "eburstlv", "bennetqlv", "kujoelv", "raidenelv", "gorouelv",
        "shenheelv", "shenheqlv", "yunjinqlv", "monaqlv", "faruzanqlv"},
       wholeRange(1, 15),
       nullptr,
       "a talent level from 1 to 15"},
      {{"Constellation"}, wholeRange(0, 6), nullptr, "a constellation from 0 to 6"},
      {{"weapon"}, std::nullopt, isWeaponOrType, "a weapon key or a weapon type"},
      {{"weaponlv"}, wholeOf(weaponLevels), nullptr, "a weapon level: 1, 5, 10, 15, ..., 90"},
      {{"weaponref", "elegyfortheendref", "freedomswornref"},
       wholeRange(1, 5),
       nullptr,
       "a refinement from 1 to 5"},
      {{"artifactAselect", "artifactBselect"}, std::nullopt, isArtifactSet, "an artifact set key"},
      {{"fstar", "pstar", "sstar", "gstar", "cstar"},
       wholeOf(kRarities),
       nullptr,
       "a rarity of 4 or 5"},
      {{"flv", "plv", "slv", "glv", "clv"},
       wholeOf(variables::artifactLevels),
       nullptr,
       "an artifact level: 1, 4, 8, 12, 16 or 20"},
      {{"artifact3mainstatcat"}, wholeRange(1, 5), nullptr, "a sands main-stat code from 1 to 5"},
      {{"artifact4mainstatcat"},
       wholeRange(1, 12),
       nullptr,
       "a goblet main-stat code from 1 to 12"},
      {{"artifact5mainstatcat"}, wholeRange(1, 7), nullptr, "a circlet main-stat code from 1 to 7"},
      {{"enemytype"}, std::nullopt, isEnemyType, "an enemy type from 1 to 150"},
      {{"enemylv"}, wholeRange(1, 100), nullptr, "an enemy level from 1 to 100"},
      {{"enemydefinput"}, wholeRange(0, 100), nullptr, "a DEF reduction from 0 to 100"},
      {{"yunjinpartynum"}, wholeRange(1, 4), nullptr, "a party element count from 1 to 4"},
      {subStatKeys(
           {"atkpercent", "hppercent", "defpercent", "CDpercent", "CRpercent", "ERpercent"}),
       kSubStatPercent, nullptr, "a sub-stat percentage from 0 to 1000"},
      {subStatKeys({"EM", "atk", "hp", "def"}), kFlatSubStat, nullptr,
       "a sub-stat value from 0 to 99999"},
      // Typed-in fields: as many digits as the field takes.
      {{"bennetbasicatk", "kujobasicatk", "faruzanbasicatk", "manualatkpercent", "manualCDpercent",
        "manualEM", "manualDMGpercent", "manualhppercent", "manualdefpercent", "manualERpercent"},
       typedWhole(3),
       nullptr,
       "a whole number from 0 to 999"},
      {{"kazuhaem", "shenheatk", "yunjindef", "manualatk", "manualbasicatk"},
       typedWhole(4),
       nullptr,
       "a whole number from 0 to 9999"},
      {{"manualCRpercent", "manualresdebuff"},
       typedWhole(2),
       nullptr,
       "a whole number from 0 to 99"},
      {{"manualnormalatk", "manualchargedatk", "manualplungeatk", "manualelementalskill",
        "manualelementalburst"},
       kDiyMultiplier,
       nullptr,
       "a multiplier from 0 to 9999999.99"},
  };
  return table;
}

// A double is refused for a whole-number key even when it has no fraction: 5.0 fails for
// "weaponref" while the int 5 passes. A text under a number key falls through to false.
bool admits(const Domain& domain, const RecordValue& value) {
  if (domain.known) return domain.known(value);
  if (const int* i = std::get_if<int>(&value)) return domain.number->admits(*i);
  if (const double* r = std::get_if<double>(&value))
    return !domain.number->whole && domain.number->admits(*r);
  return false;
}

const Domain* findDomain(std::string_view key) {
  for (const Domain& d : domains())
    if (std::find(d.keys.begin(), d.keys.end(), key) != d.keys.end()) return &d;
  return nullptr;
}

}  // namespace

// The finite check is needed for NaN, which is neither below `low` nor above `high` and would pass
// a range with fractions. For "level", 25 is whole and within 1 to 90 but fails the last test, as
// it is not a listed level.
bool NumberDomain::admits(double value) const {
  if (!std::isfinite(value) || value < low || value > high) return false;
  if (whole && std::trunc(value) != value) return false;
  return only.empty() || std::find(only.begin(), only.end(), value) != only.end();
}

// The number of digits before the decimal point in `high`, at least 1. For 9999999.99 the limits
// 10 to 1000000 fit, six steps on top of the first digit, which gives 7.
int NumberDomain::wholeDigits() const {
  int digits = 1;
  for (double limit = 10; limit <= high; limit *= 10) ++digits;
  return digits;
}

// An empty result has two meanings: the key has no row, or its row is checked by a lookup, as for
// "character". hasDomain() tells the two apart.
std::optional<NumberDomain> numberDomain(std::string_view key) {
  const Domain* d = findDomain(key);
  if (d == nullptr) return std::nullopt;
  return d->number;
}

bool hasDomain(std::string_view key) {
  return findDomain(key) != nullptr;
}

// Nothing returned means the value is accepted. Otherwise the text names what is allowed, such as
// "a rarity of 4 or 5", and is no full sentence, so the caller supplies the words around it.
std::optional<std::string> domainError(std::string_view key, const RecordValue& value) {
  if (const Domain* d = findDomain(key)) {
    if (admits(*d, value)) return std::nullopt;
    return std::string(d->description);
  }
  if (const double* real = std::get_if<double>(&value); real != nullptr && !std::isfinite(*real))
    return std::string("a finite number");
  return std::nullopt;
}

}  // namespace record
