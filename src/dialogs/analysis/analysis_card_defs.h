#pragma once
// What an analysis card is made of: its target modelled from the build, and a const table of rows,
// each a stat word, one or two candidates and the one formula that turns a candidate into a gain.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/analysis/gain.h"
#include "engine/damage/calc_dmg.h"
#include "engine/state/build_state.h"

namespace lumvarro::analysis {

// The target of a card as read from the build when the dialog is built.
struct Target {
  const BuildState* s = nullptr;
  // Closed-form cards: crit rate C and crit damage D of the hit, its DMG-bonus sum S, and where the
  // hit scales with ATK beside flat terms, the base term P and the ATK term's multiplier m.
  double critRate = 0.0;
  double critDmg = 0.0;
  double bonusSum = 1.0;
  double base = 0.0;
  double multiplier = 0.0;
  // Whether the row the EM gain is read from takes the amplifying reaction: a hit of another
  // element than the reaction's has no reaction row, and its EM gain is that of the plain hit.
  bool reacts = true;
  // The enemy's RES to the hit's element, after all decreases.
  int res = 0;
  // Cards whose rows go through the damage formula: the hit as calcDMG takes it.
  std::vector<BaseSectionItem> terms;
  std::vector<double> extras;
  Element element = Element::physical;
  AttackKind kind = AttackKind::other;
  double bonusCR = 0.0;
};

// A candidate's size as the player reads it: "+" and the figure, with "%" where `percent`.
struct ShownAmount {
  double figure = 0.0;
  bool percent = false;

  explicit operator std::string() const;  // "+5.8%", "+23"
};

// One candidate bonus: its amount as shown ("+10%"), its size in the row formula's unit, and the
// damage formula's probe for it.
struct Candidate {
  ShownAmount amount;
  double value = 0.0;
  Probe probe = Probe::none;
};

// A candidate of the engine's amount, the row formula reading it in the unit of the sum it joins.
constexpr Candidate candidateOf(const ProbeAmount& amount, Probe probe = Probe::none) {
  return {{amount.figure, amount.percent}, amount.amount, probe};
}
// The candidate of a damage-formula probe: what the probe adds.
constexpr Candidate probeCandidate(Probe probe) {
  return candidateOf(probeAmount(probe), probe);
}

using GainFormula = Quotient (*)(const Target&, const Candidate&);

struct RowDef {
  std::string_view stat;
  GainFormula formula;
  std::array<Candidate, 2> candidates;
  int count = 2;  // 1: a one-candidate row

  std::span<const Candidate> shown() const {
    return std::span(candidates).first(static_cast<std::size_t>(count));
  }
};

struct CardDef {
  std::array<std::string_view, 2> target;  // one attack name, or two joined by `joiner`
  std::string_view joiner;
  Target (*model)(const BuildState&);
  std::span<const RowDef> rows;
  int width = 500;
  int height = 500;
  bool iconBox = true;
};

}  // namespace lumvarro::analysis
