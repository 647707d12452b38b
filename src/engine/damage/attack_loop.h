#pragma once
// How a string of hits is declared, once, for every view that sums it: which declared attacks it
// strikes in order, which strikes take the flat aggravate and spread additions, and which of them
// an amplifying reaction multiplies when the string is shown reacting. The damage panels' summed
// rows and the damage card's loop rows both read these declarations (engine/damage/attacks/).

#include <span>

#include "engine/damage/attack_def.h"

namespace attacks {

// The percent an amplifying reaction multiplies a hit by: the reaction's factor (`kCryoMelt`, ...)
// times the build's bonus to it, in percent.
inline double meltPercent(const BuildState& s, double factor) {
  return factor * s.meltbonus;
}
inline double vaporizePercent(const BuildState& s, double factor) {
  return factor * s.vaporizebonus;
}
template <double kFactor>
inline constexpr Number kMeltingPercent =
    [](const BuildState& s) { return meltPercent(s, kFactor); };
template <double kFactor>
inline constexpr Number kVaporizingPercent =
    [](const BuildState& s) { return vaporizePercent(s, kFactor); };
// The same as the factor the damage is multiplied by.
template <double kFactor>
inline constexpr Number kMelting =
    [](const BuildState& s) { return meltPercent(s, kFactor) / 100; };
template <double kFactor>
inline constexpr Number kVaporizing =
    [](const BuildState& s) { return vaporizePercent(s, kFactor) / 100; };

// One strike of a string: the declared attack it is a hit of, whether it takes the flat reaction
// additions, whether the string's amplifying reaction multiplies it, and while what it lands (a
// strike the string has only at some builds).
struct LoopHit {
  const AttackDef* attack = nullptr;
  bool flatReaction = true;
  bool amplified = false;
  Test when{};

  // The same strike, landing only while `test` holds.
  constexpr LoopHit onlyIf(Test test) const {
    LoopHit hit = *this;
    hit.when = test;
    return hit;
  }
};

// A strike that takes the flat reaction additions, one that leaves them out, and one the string's
// amplifying reaction multiplies.
constexpr LoopHit strikeOf(const AttackDef& attack) {
  return {.attack = &attack};
}
constexpr LoopHit strikeWithoutReaction(const AttackDef& attack) {
  return {.attack = &attack, .flatReaction = false};
}
constexpr LoopHit amplifiedStrikeOf(const AttackDef& attack) {
  return {.attack = &attack, .amplified = true};
}

// A string of strikes in order and the factor its amplified strikes take when it is shown
// reacting. Its element and kind are those of its first strike's attack.
struct LoopDef {
  std::span<const LoopHit> hits{};
  Number amplifier = 1;

  constexpr const AttackDef& firstAttack() const { return *hits[0].attack; }
};

}  // namespace attacks
