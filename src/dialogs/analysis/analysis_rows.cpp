#include "dialogs/analysis/analysis_rows.h"

#include "engine/buildcalc/enemy.h"
#include "engine/buildcalc/reaction_multipliers.h"
#include "engine/buildcalc/talent_extras.h"
#include "engine/variables/team_buffs.h"

namespace lumvarro::analysis {
namespace {

double expectedDamage(const Target& t, std::span<const double> extras, double bonusCR,
                      Probe probe) {
  return calcDMG(*t.s, t.terms, extras, t.element, t.kind, CritMode::exp,
                 {.alonebonusCR = bonusCR, .bonusstring = probe});
}

}  // namespace

Quotient probeGain(const Target& t, const Candidate& c) {
  const double probed = expectedDamage(t, t.extras, t.bonusCR, c.probe);
  return {probed, expectedDamage(t, t.extras, t.bonusCR, Probe::none)};
}

Quotient probeMasteryGain(const Target& t, const Candidate& c) {
  std::vector<double> extras = t.extras;
  if (t.s->character == "alhaitham")
    extras = {buildcalc::alhaithamMysteriesBonusAt(*t.s, t.s->EMtotal + static_cast<int>(c.value))};
  const double probed = expectedDamage(t, extras, 0.0, c.probe);
  return {probed, expectedDamage(t, t.extras, 0.0, Probe::none)};
}

Quotient critRateGain(const Target& t, const Candidate& c) {
  return {critExpectation(t.critRate + c.value, t.critDmg), critExpectation(t.critRate, t.critDmg)};
}

Quotient critDamageGain(const Target& t, const Candidate& c) {
  return {critExpectation(t.critRate, t.critDmg + c.value), critExpectation(t.critRate, t.critDmg)};
}

Quotient damageBonusGain(const Target& t, const Candidate& c) {
  return {t.bonusSum + c.value, t.bonusSum};
}

Quotient resDebuffGain(const Target& t, const Candidate& c) {
  return {buildcalc::resistanceFactor(t.res - static_cast<int>(c.value)),
          buildcalc::resistanceFactor(t.res)};
}

Quotient amplifyingMasteryGain(const Target& t, const Candidate& c) {
  const BuildState& s = *t.s;
  return {buildcalc::amplifyingMultiplier(s, s.EMtotal + static_cast<int>(c.value)),
          buildcalc::amplifyingMultiplier(s, s.EMtotal)};
}

Quotient totalAtkShare(const Target& t, const Candidate& c) {
  return {c.value * t.s->atkbase * 100, t.s->atktotal, true};
}

Quotient atkTermShare(const Target& t, const Candidate& c) {
  return {c.value * t.s->atkbase * 100 * (t.multiplier / 100), t.base, true};
}

Quotient tsubaRechargeGain(const Target& t, const Candidate& c) {
  const BuildState& s = *t.s;
  return {t.bonusSum + tsubaTerm(s.tsuba4pOn, s.ERtotal, c.value) / 100, t.bonusSum};
}

double echoTerm(const BuildState& s) {
  return s.echo4pOn ? s.atktotal * 35.28 / 100 : 0.0;
}

double yunjinTerm(const BuildState& s) {
  if (!s.yunjinqOn) return 0.0;
  const auto burst = variables::yunjinqlvtoratio(s.yunjinqlv);
  const auto party = variables::yunjinpartynumtoratio(s.yunjinpartynum);
  return burst && party ? s.yunjindef * (*burst + *party) / 100 : 0.0;
}

}  // namespace lumvarro::analysis
