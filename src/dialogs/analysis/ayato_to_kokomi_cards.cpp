// The closed-form cards of ayato, xiangling, xingqiu, tartaglia (two), yelan and kokomi.

#include "dialogs/analysis/analysis_cards.h"
#include "dialogs/analysis/analysis_rows.h"
#include "dialogs/analysis/closed_form.h"
#include "engine/buildcalc/stat_conversions.h"
#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/attacks_ganyu_to_kokomi.h"

namespace lumvarro::analysis {
namespace {

namespace t = analysis_texts;

double namisenTerm(const BuildState& s, double hp) {
  return hp * s.ayatoNamisenDMGBonus * s.ayatonamisenstack / 100;
}

// Ayato: HP grows the Namisen term of his base and, through the weapon's share of HP as ATK, his
// ATK term and the flat additions that follow ATK.
Quotient ayatoHpGain(const Target& target, const Candidate& c) {
  const BuildState& s = *target.s;
  const double added = c.value * s.hpbase;
  const double atk =
      buildcalc::weaponHPAtk(s, s.hptotal + added) - buildcalc::weaponHPAtk(s, s.hptotal);
  const double rise =
      namisenTerm(s, added) + atk * (target.multiplier / 100) + flatRise(target, Probe::none, atk);
  return {rise * 100, target.base, true};
}

// Yelan: her hit scales with HP alone.
Quotient totalHpShare(const Target& target, const Candidate& c) {
  return {c.value * target.s->hpbase * 100, target.s->hptotal, true};
}

Quotient kokomiHpGain(const Target& target, const Candidate& c) {
  const BuildState& s = *target.s;
  const double burst = s.kokominereidsascensionOn
                           ? buildcalc::kokomiNormalAttackHPBonus(s) * c.value * s.hpbase
                           : 0.0;
  // Moonglow's HP-scaled addition (0 with another weapon), the burst's as the engine adds it
  const double moonglow = c.value * s.hpbase * moonglowHpPercent(s);
  return {burst + moonglow, target.base, true};
}

// Kokomi: each point of Healing Bonus adds the burst's share of it (15 %) as a percent of HP to
// the burst's addition.
Quotient kokomiHealingGain(const Target& target, const Candidate& c) {
  const BuildState& s = *target.s;
  return {s.kokominereidsascensionOn ? buildcalc::kKokomiHealingShare * c.value * s.hptotal : 0.0,
          target.base, true};
}

constexpr std::array<Candidate, 2> kHealingCandidate{{{"+10%", 10}}};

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

Target hydro(const BuildState& s, AttackKind kind, double kindBonus) {
  return closedForm(s, kind, bonusSum(s.hydroDMGbonus, kindBonus, s.allDMGbonus), s.hydroRES);
}

Target ayato(const BuildState& s) {
  const attacks::AttackDef& slash = attacks::ayato::kShunsuiken2Hit;
  return withAttack(withOwnBonuses(hydro(s, AttackKind::normal, s.normalDMGbonus), slash), slash,
                    namisenTerm(s, s.hptotal));
}

// Pyronado keeps the 15 points that Xiangling's sixth constellation adds to the pyro bonus, as its
// damage row does. Its ATK term takes what a polearm adds from Energy Recharge or EM.
Target xiangling(const BuildState& s) {
  return withAttack(closedForm(s, AttackKind::burst,
                               bonusSum(s.pyroDMGbonus, s.burstDMGbonus, s.allDMGbonus), s.pyroRES),
                    attacks::xiangling::kPyronado);
}

Target hydroBurst(const BuildState& s) {
  return hydro(s, AttackKind::burst, s.burstDMGbonus);
}

Target tartagliaBurst(const BuildState& s) {
  return withAttack(hydroBurst(s), attacks::tartaglia::kObliterationMelee);
}

Target tartagliaStance(const BuildState& s) {
  return withAtkTerm(hydro(s, AttackKind::normal, s.normalDMGbonus), s.tartagliaRagingTide1hitDMG,
                     Element::hydro);
}

// Kokomi's base: her ATK term, the burst's HP-scaled addition and the flat additions of a normal
// attack (Moonglow's among them).
Target kokomi(const BuildState& s) {
  const double burst =
      s.kokominereidsascensionOn ? buildcalc::kokomiNormalAttackHPBonus(s) / 100 * s.hptotal : 0.0;
  return withAtkTerm(hydro(s, AttackKind::normal, s.normalDMGbonus), s.hit1DMG, Element::hydro,
                     burst);
}

}  // namespace

const CardDef kAyatoCard{{t::shunsuiken2Hit}, "", &ayato, kAyatoRows};
const CardDef kXianglingCard{{t::pyronado}, "", &xiangling, kXianglingRows};
const CardDef kXingqiuCard{{t::raincutter}, "", &hydroBurst, kXingqiuRows};
const CardDef kTartagliaBurstCard{{t::obliterationMelee}, "", &tartagliaBurst, kTartagliaBurstRows};
const CardDef kTartagliaStanceCard{
    {t::ragingTideNormal}, "", &tartagliaStance, kTartagliaStanceRows, 500, 300, false};
const CardDef kYelanCard{{t::exquisiteThrow}, "", &hydroBurst, kYelanRows};
const CardDef kKokomiCard{{t::nereidsAscension, t::oneHitDamage}, "", &kokomi, kKokomiRows};

}  // namespace lumvarro::analysis
