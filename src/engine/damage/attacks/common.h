#pragma once
// The attacks every character has, declared once: the normal attack's hits, the charged attack
// (and its spinning and final hits), the aimed shot and the three plunges. Each is one ATK term of
// the ratio the build reads from the character's talent; a character's `CommonHits` gives them
// their element (an infusion, a stance) and any term the character adds to all of them.

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/damage/attack_def.h"
#include "engine/damage/attack_loop.h"

namespace attacks {

// The names the declarations write without qualification.
namespace declared_names {
using enum AttackKind;
using enum Element;
using S = BuildState;
}  // namespace declared_names

// An attack of every character: the label key of its title, its ratio and its kind.
struct CommonHit {
  std::string_view name{};
  double BuildState::*ratio = nullptr;
  AttackKind kind = AttackKind::normal;
};

inline constexpr std::array<CommonHit, 6> kNormalHits{{
    {"1-Hit Damage", &BuildState::hit1DMG, AttackKind::normal},
    {"2-Hit Damage", &BuildState::hit2DMG, AttackKind::normal},
    {"3-Hit Damage", &BuildState::hit3DMG, AttackKind::normal},
    {"4-Hit Damage", &BuildState::hit4DMG, AttackKind::normal},
    {"5-Hit Damage", &BuildState::hit5DMG, AttackKind::normal},
    {"6-Hit Damage", &BuildState::hit6DMG, AttackKind::normal},
}};
inline constexpr CommonHit kChargedHit{"Charged Attack Damage", &BuildState::chargedAttackDMG,
                                       AttackKind::charged};
inline constexpr CommonHit kChargedSpinningHit{
    "Charged Attack Spinning Damage", &BuildState::chargedAttackSpinningDMG, AttackKind::charged};
inline constexpr CommonHit kChargedFinalHit{
    "Charged Attack Final Damage", &BuildState::chargedAttackFinalDMG, AttackKind::charged};
// The aimed shot of a bow is a normal attack.
inline constexpr CommonHit kAimShotHit{"Aim Shoot Damage", &BuildState::aimShootDMG,
                                       AttackKind::normal};
inline constexpr std::array<CommonHit, 3> kPlungeHits{{
    {"Plunge Damage", &BuildState::plungeDMG, AttackKind::plunge},
    {"Low Plunge Damage", &BuildState::lowPlungeDMG, AttackKind::plunge},
    {"High Plunge Damage", &BuildState::highPlungeDMG, AttackKind::plunge},
}};

// How one character declares its common attacks: their element, and a term it adds to each
// (Zhongli's share of max HP).
struct CommonHits {
  ElementRule element = Element::physical;
  FixedList<Term, 1> added{};

  constexpr AttackDef operator()(const CommonHit& hit) const {
    if (added.empty()) return attack(hit.name, {atk(hit.ratio)}, element, hit.kind);
    return attack(hit.name, {atk(hit.ratio), added[0]}, element, hit.kind);
  }
};

// A character's normal-attack hits as declared attacks, the same ones its rows of "1-Hit Damage"
// to "6-Hit Damage" read, for a string of hits to strike.
template <const CommonHits& kHits>
inline constexpr auto kNormalAttacks = [] {
  std::array<AttackDef, kNormalHits.size()> hits{};
  for (std::size_t i = 0; i < hits.size(); ++i) hits[i] = kHits(kNormalHits[i]);
  return hits;
}();

// A string of a character's normal-attack hits, written by hit number (1 for "1-Hit Damage") in
// the order they strike; `strike` makes each a strike (`strikeOf`, `strikeWithoutReaction`).
template <const CommonHits& kHits, std::size_t N>
constexpr std::array<LoopHit, N> normalStrikes(const int (&numbers)[N],
                                               LoopHit (*strike)(const AttackDef&) = strikeOf) {
  std::array<LoopHit, N> hits{};
  for (std::size_t i = 0; i < N; ++i)
    hits[i] = strike(kNormalAttacks<kHits>[static_cast<std::size_t>(numbers[i] - 1)]);
  return hits;
}

}  // namespace attacks
