// The closed-form cards of ayato, xiangling, xingqiu, tartaglia (two), yelan and kokomi.

#include "dialogs/analysis/analysis_cards.h"
#include "dialogs/analysis/analysis_rows.h"
#include "dialogs/analysis/closed_form.h"
#include "engine/buildcalc/stat_conversions.h"
#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/every_character.h"

namespace lumvarro::analysis {
namespace {

namespace t = analysis_texts;

// Ayato: HP grows the Namisen term of his base and, through the weapon's share of HP as ATK, his
// ATK term and the flat additions that follow ATK.
Quotient ayatoHpGain(const Target& target, const Candidate& c) {
  const BuildState& s = *target.s;
  const double added = c.value * s.hpbase;
  const double atk =
      buildcalc::weaponHPAtk(s, s.hptotal + added) - buildcalc::weaponHPAtk(s, s.hptotal);
  const double rise = buildcalc::ayatoNamisenTermAt(s, added) + atk * (target.multiplier / 100) +
                      flatRise(target, Probe::none, atk);
  return {rise * 100, target.base, true};
}

// Yelan: her hit scales with HP alone.
Quotient totalHpShare(const Target& target, const Candidate& c) {
  return {c.value * target.s->hpbase * 100, target.s->hptotal, true};
}

Quotient kokomiHpGain(const Target& target, const Candidate& c) {
  const BuildState& s = *target.s;
  // The burst's share of HP, 0 outside Nereid's Ascension, as the hit's declaration takes it
  const attacks::TermItems terms(s, attacks::kokomi::k1Hit.terms);
  const double burst = terms.span()[1].ratio() * c.value * s.hpbase;
  // Moonglow's HP-scaled addition (0 with another weapon), the burst's as the engine adds it
  const double moonglow = c.value * s.hpbase * moonglowHpPercent(s);
  return {burst + moonglow, target.base, true};
}

// Kokomi: Healing Bonus adds the burst's share of it as a percent of HP to the hit, while the
// hit's declared HP term holds (in Nereid's Ascension).
Quotient kokomiHealingGain(const Target& target, const Candidate& c) {
  const BuildState& s = *target.s;
  const attacks::Term& burstTerm = attacks::kokomi::k1Hit.terms[1];
  return {burstTerm.when(s) ? buildcalc::kokomiHealingHpShareAt(c.value) * s.hptotal : 0.0,
          target.base, true};
}

constexpr std::array<Candidate, 2> kHealingCandidate{candidateOf(probe_amounts::percentPoints(10))};

const std::array kAyatoRows{kAtkTermRow,    kCritRateRow,
                            kCritDamageRow, kDamageBonusRow,
                            kResDebuffRow,  RowDef{t::hp, &ayatoHpGain, kHpCandidates}};
const std::array kXianglingRows{kTotalAtkRow,    kCritRateRow,  kCritDamageRow,
                                kDamageBonusRow, kResDebuffRow, kAmplifyingMasteryRow,
                                kAtkRechargeRow};
const std::array kXingqiuRows{kTotalAtkRow,    kCritRateRow,  kCritDamageRow,
                              kDamageBonusRow, kResDebuffRow, kTsubaRechargeRow};
const std::array kTartagliaBurstRows{kTotalAtkRow,    kCritRateRow,  kCritDamageRow,
                                     kDamageBonusRow, kResDebuffRow, kAmplifyingMasteryRow};
const std::array kTartagliaStanceRows{kAtkTermRow, kCritRateRow, kCritDamageRow, kDamageBonusRow,
                                      kResDebuffRow};
const std::array kYelanRows{RowDef{t::hp, &totalHpShare, kHpCandidates},
                            kCritRateRow,
                            kCritDamageRow,
                            kDamageBonusRow,
                            kResDebuffRow,
                            kTsubaRechargeRow};
const std::array kKokomiRows{kAtkTermRow, RowDef{t::hp, &kokomiHpGain, kHpCandidates},
                             kDamageBonusRow, kResDebuffRow,
                             RowDef{t::healingBonus, &kokomiHealingGain, kHealingCandidate, 1}};

Target ayato(const BuildState& s) {
  const attacks::AttackDef& slash = attacks::ayato::kShunsuiken2Hit;
  return withAtkTerm(closedForm(s, slash), slash.terms[0].ratio(s),
                     buildcalc::ayatoNamisenTermAt(s, s.hptotal));
}

// Pyronado keeps the 15 points that Xiangling's sixth constellation adds to the pyro bonus, as its
// damage row does. Its ATK term takes what a polearm adds from Energy Recharge or EM.
Target xiangling(const BuildState& s) {
  const attacks::AttackDef& pyronado = attacks::xiangling::kPyronado;
  return withAttack(closedForm(s, pyronado), pyronado);
}

Target xingqiu(const BuildState& s) {
  return closedForm(s, attacks::xingqiu::kRaincutter);
}

Target yelan(const BuildState& s) {
  return closedForm(s, attacks::yelan::kExquisiteThrow);
}

Target tartagliaBurst(const BuildState& s) {
  const attacks::AttackDef& melee = attacks::tartaglia::kObliterationMelee;
  return withAttack(closedForm(s, melee), melee);
}

Target tartagliaStance(const BuildState& s) {
  const attacks::AttackDef& first = attacks::tartaglia::kRagingTide1Hit;
  return withAttack(closedForm(s, first), first);
}

// Kokomi's first normal hit: her ATK term, the burst's HP-scaled term and the flat additions of a
// normal attack (Moonglow's among them).
Target kokomi(const BuildState& s) {
  const attacks::AttackDef& first = attacks::kokomi::k1Hit;
  return withAttack(closedForm(s, first), first);
}

}  // namespace

const CardDef kAyatoCard{{t::shunsuiken2Hit}, "", &ayato, kAyatoRows};
const CardDef kXianglingCard{{t::pyronado}, "", &xiangling, kXianglingRows};
const CardDef kXingqiuCard{{t::raincutter}, "", &xingqiu, kXingqiuRows};
const CardDef kTartagliaBurstCard{{t::obliterationMelee}, "", &tartagliaBurst, kTartagliaBurstRows};
const CardDef kTartagliaStanceCard{
    {t::ragingTideNormal}, "", &tartagliaStance, kTartagliaStanceRows, 500, 300, false};
const CardDef kYelanCard{{t::exquisiteThrow}, "", &yelan, kYelanRows};
const CardDef kKokomiCard{{t::nereidsAscension, t::oneHitDamage}, "", &kokomi, kKokomiRows};

}  // namespace lumvarro::analysis
