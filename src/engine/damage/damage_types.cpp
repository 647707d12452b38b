/*
 * Converts the kinds that describe a hit to and from their text keys. Each enum has one constant
 * table pairing values with keys, and two templates search it from either end, so reading and
 * writing a key can never disagree. An unknown key gives an empty optional, except for a probe,
 * which falls back to Probe::none. There is no mutable state, so calls may come in any order.
 */
#include "engine/damage/damage_types.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// N is part of the type: too many rows fail to compile, but too few leave trailing rows that pair
// the enum's first value with an empty view.
template <typename Enum, std::size_t N>
using KeyTable = std::array<std::pair<Enum, std::string_view>, N>;

constexpr KeyTable<Element, 8> kElements = {{{Element::pyro, "pyro"},
                                             {Element::hydro, "hydro"},
                                             {Element::electro, "electro"},
                                             {Element::cryo, "cryo"},
                                             {Element::anemo, "anemo"},
                                             {Element::geo, "geo"},
                                             {Element::dendro, "dendro"},
                                             {Element::physical, "physical"}}};

constexpr KeyTable<AttackKind, 6> kAttackKinds = {{{AttackKind::normal, "normal"},
                                                   {AttackKind::charged, "charged"},
                                                   {AttackKind::plunge, "plunge"},
                                                   {AttackKind::skill, "skill"},
                                                   {AttackKind::burst, "burst"},
                                                   {AttackKind::other, "other"}}};

constexpr KeyTable<CritMode, 3> kCritModes = {
    {{CritMode::nc, "nc"}, {CritMode::c, "c"}, {CritMode::exp, "exp"}}};

constexpr KeyTable<TermType, 5> kTermTypes = {{{TermType::allatk, "allatk"},
                                               {TermType::alldef, "alldef"},
                                               {TermType::allHP, "allHP"},
                                               {TermType::allEM, "allEM"},
                                               {TermType::fix, "fix"}}};

// Row order is free here because lookups search the table; kProbeAmounts in the header is indexed
// by the enum's number instead, so a new probe must also keep its place there.
constexpr KeyTable<Probe, 10> kProbes = {{{Probe::none, ""},
                                          {Probe::atk10, "atk10"},
                                          {Probe::atk58, "atk58"},
                                          {Probe::cr10, "cr10"},
                                          {Probe::cr39, "cr39"},
                                          {Probe::cd10, "cd10"},
                                          {Probe::cd78, "cd78"},
                                          {Probe::dmg10, "dmg10"},
                                          {Probe::em100, "em100"},
                                          {Probe::em23, "em23"}}};

// Matches the whole key, case included: "allHP" finds TermType::allHP, while "allhp" finds
// nothing.
template <typename Enum, std::size_t N>
std::optional<Enum> fromText(const KeyTable<Enum, N>& table, std::string_view text) {
  // The projection compares only the key, yet the iterator still points at the whole pair, so the
  // enum value can be read from it.
  const auto found = std::ranges::find(table, text, &std::pair<Enum, std::string_view>::second);
  if (found == table.end()) return std::nullopt;
  return found->first;
}

// The view points into a string literal and outlives the call; a value without a row gives a
// default view with a null data pointer.
template <typename Enum, std::size_t N>
std::string_view textOf(const KeyTable<Enum, N>& table, Enum value) {
  const auto found = std::ranges::find(table, value, &std::pair<Enum, std::string_view>::first);
  return found == table.end() ? std::string_view{} : found->second;
}

}  // namespace

std::optional<Element> elementFromText(std::string_view text) {
  return fromText(kElements, text);
}
std::optional<AttackKind> attackKindFromText(std::string_view text) {
  return fromText(kAttackKinds, text);
}
std::optional<CritMode> critModeFromText(std::string_view text) {
  return fromText(kCritModes, text);
}
std::optional<TermType> termTypeFromText(std::string_view text) {
  return fromText(kTermTypes, text);
}
// Callers can't tell an unknown key from Probe::none: "cr39" gives Probe::cr39, but "cr40" gives
// none, whose entry in kProbeAmounts adds 0.
Probe probeFromText(std::string_view text) {
  return fromText(kProbes, text).value_or(Probe::none);
}

std::string_view toText(Element element) {
  return textOf(kElements, element);
}
std::string_view toText(AttackKind kind) {
  return textOf(kAttackKinds, kind);
}
std::string_view toText(CritMode mode) {
  return textOf(kCritModes, mode);
}
std::string_view toText(TermType type) {
  return textOf(kTermTypes, type);
}
std::string_view toText(Probe probe) {
  return textOf(kProbes, probe);
}
