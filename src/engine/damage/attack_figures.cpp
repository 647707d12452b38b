/*
 * Turns a declared attack or string of hits into its non-critical, expected and critical damage.
 * Single hits and strings meet in one helper, which evaluates the attack's numbers against the
 * state and runs the damage formula once per CRIT mode. The state is only read and no result is
 * kept, so each call works from the build as it stands.
 */
#include "engine/damage/attack_figures.h"

#include <array>

#include "engine/buildcalc/talent_extras.h"

namespace attacks {
namespace {

constexpr std::array<CritMode, 3> kModes{CritMode::nc, CritMode::exp, CritMode::c};

// The order of kModes does not matter, because the mode picks the field here. The crit case leaves
// the switch so that every path returns a reference.
double& figureOf(DamageTriple& triple, CritMode mode) {
  switch (mode) {
    case CritMode::nc:
      return triple.nonCrit;
    case CritMode::exp:
      return triple.expected;
    case CritMode::c:
      break;
  }
  return triple.crit;
}

// The attack's own bonuses as the damage formula takes them.
class OwnBonuses {
 public:
  // The array has the capacity of the declared list, so it cannot overflow. Values stay in percent
  // here, whereas damageBonusOf divides them by 100 itself.
  OwnBonuses(const BuildState& s, const AttackDef& attack) {
    for (const Number& extra : attack.extra) items_[size_++] = extra(s);
  }
  std::span<const double> span() const { return {items_.data(), size_}; }

 private:
  std::array<double, Bonuses::capacity> items_{};
  std::size_t size_ = 0;
};

// The kind is a separate argument because a strike in a string counts as the kind of the string's
// first attack, which may differ from attack.kind.
double critRateBonusAs(const BuildState& s, const AttackDef& attack, AttackKind kind) {
  return attack.critRate(s) + buildcalc::weaponCritRateBonus(s, kind);
}

// One hit of `attack` as a hit of `element` and `kind`, times `multiplier`.
DamageTriple figuresAs(const BuildState& s, const AttackDef& attack, Element element,
                       AttackKind kind, bool flatReaction, double multiplier) {
  // Terms and bonuses are named locals because the spans passed to calcDMG point into them and
  // they must outlive the loop.
  const TermItems terms(s, attack.terms);
  const OwnBonuses bonuses(s, attack);
  const DmgOptions options{.alonebonusCD = attack.critDamage(s),
                           .alonebonusCR = critRateBonusAs(s, attack, kind),
                           .ignoreDef = attack.ignoredDef(s),
                           .ignorereaction = !flatReaction};
  DamageTriple triple;
  for (CritMode mode : kModes) {
    figureOf(triple, mode) =
        calcDMG(s, terms.span(), bonuses.span(), element, kind, mode, options) * multiplier;
  }
  return triple;
}

// The strikes that land, each times its attack's multiplier and the factor `factorOf` gives it.
template <class FactorOf>
DamageTriple strikesSummed(const BuildState& s, const LoopDef& loop, FactorOf factorOf) {
  // The string needs at least one entry, as this reads hits[0]. That entry sets element and kind
  // even when its own condition keeps it from landing.
  const AttackDef& first = loop.firstAttack();
  const Element element = first.element(s);
  DamageTriple sum;
  for (const LoopHit& strike : loop.hits) {
    if (!strike.when(s)) continue;
    const AttackDef& attack = *strike.attack;
    // Terms, bonuses and multiplier come from the strike's own attack. A multiplier of 2 with a
    // factor of 1.5 scales the strike by 3.
    sum += figuresAs(s, attack, element, first.kind, strike.flatReaction,
                     attack.multiplier(s) * factorOf(strike));
  }
  return sum;
}

}  // namespace

double critRateBonus(const BuildState& s, const AttackDef& attack) {
  return critRateBonusAs(s, attack, attack.kind);
}

double critRateOf(const BuildState& s, const AttackDef& attack) {
  return s.CRtotal + critRateBonus(s, attack);
}

double critDamageOf(const BuildState& s, const AttackDef& attack) {
  return s.CDtotal + attack.critDamage(s);
}

double damageBonusOf(const BuildState& s, const AttackDef& attack, bool kindLast) {
  const Element element = attack.element(s);
  double sum = kindLast ? damageBonusSumKindLast(s, element, attack.kind)
                        : damageBonusSum(s, element, attack.kind);
  // Own bonuses are percents and the sum is a fraction, so a bonus of 40 adds 0.4.
  for (const Number& extra : attack.extra) sum += extra(s) / 100;
  return sum;
}

DamageTriple hitFigures(const BuildState& s, const AttackDef& attack) {
  return hitFigures(s, attack, attack.multiplier(s));
}

DamageTriple hitFigures(const BuildState& s, const AttackDef& attack, double multiplier) {
  return figuresAs(s, attack, attack.element(s), attack.kind, true, multiplier);
}

DamageTriple loopFigures(const BuildState& s, const LoopDef& loop, bool reacting) {
  const double amplifier = reacting ? loop.amplifier(s) : 1.0;
  return strikesSummed(s, loop, [&](const LoopHit& strike) {
    // When the string is not reacting, the amplified mark has no effect and each strike keeps a
    // factor of 1.
    return reacting && strike.amplified ? amplifier : 1.0;
  });
}

// Ignores both the amplified marks and the string's amplifier. A double as third argument selects
// this overload and a bool the one above; an int is ambiguous and does not compile.
DamageTriple loopFigures(const BuildState& s, const LoopDef& loop, double multiplier) {
  return strikesSummed(s, loop, [multiplier](const LoopHit&) { return multiplier; });
}

}  // namespace attacks
