// The closed-form cards of ayato, xiangling, xingqiu, tartaglia (two), yelan and kokomi.

#include "dialogs/analysis/analysis_cards.h"
#include "dialogs/analysis/analysis_rows.h"
#include "dialogs/analysis/closed_form.h"
#include "engine/buildcalc/talent_extras.h"

namespace lumvarro::analysis {
namespace {

namespace t = analysis_texts;

double namisenTerm(const BuildState& s, double hp) {
  return hp * s.ayatoNamisenDMGBonus * s.ayatonamisenstack / 100;
}

// Ayato: HP grows only the Namisen term of his base.
Quotient ayatoHpGain(const Target& target, const Candidate& c) {
  return {namisenTerm(*target.s, c.value * target.s->hpbase) * 100, target.base, true};
}

// Yelan: her hit scales with HP alone.
Quotient totalHpShare(const Target& target, const Candidate& c) {
  return {c.value * target.s->hpbase * 100, target.s->hptotal, true};
}

// Kokomi: Moonglow's HP-scaled addition (the burst's is the engine's).
double moonglowRatio(const BuildState& s) {
  return 0.5 + s.weaponref * 0.5;
}

Quotient kokomiHpGain(const Target& target, const Candidate& c) {
  const BuildState& s = *target.s;
  const double burst = s.kokominereidsascensionOn
                           ? buildcalc::kokomiNormalAttackHPBonus(s) * c.value * s.hpbase
                           : 0.0;
  const double moonglow = s.weapon == "moonglow" ? c.value * s.hpbase * moonglowRatio(s) : 0.0;
  return {burst + moonglow, target.base, true};
}

// Kokomi: 10 points of Healing Bonus add 1.5% of HP to the burst's addition.
Quotient kokomiHealingGain(const Target& target, const Candidate&) {
  const BuildState& s = *target.s;
  return {s.kokominereidsascensionOn ? 1.5 * s.hptotal : 0.0, target.base, true};
}

constexpr std::array<Candidate, 2> kHealingCandidate{{{"+10%", 10}}};

const std::array kAyatoRows{kAtkTermRow,    kCritRateRow,
                            kCritDamageRow, kDamageBonusRow,
                            kResDebuffRow,  RowDef{t::hp, &ayatoHpGain, kHpCandidates}};
const std::array kXianglingRows{kTotalAtkRow,     kCritRateRow,  kCritDamageRow,
                                kDamageBonusRow,  kResDebuffRow, kAmplifyingMasteryRow,
                                kTsubaRechargeRow};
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

// A normal attack whose base is its ATK term plus flat terms.
Target withBase(Target target, double multiplier, double base) {
  target.multiplier = multiplier;
  target.base = base;
  return target;
}

Target ayato(const BuildState& s) {
  Target target = hydro(s, AttackKind::normal, s.normalDMGbonus);
  target.bonusSum += buildcalc::ayatoC1Bonus(s) / 100;
  const double m = s.ayatoShunsuiken2hitDMG;
  return withBase(target, m,
                  s.atktotal * m / 100 + namisenTerm(s, s.hptotal) + echoTerm(s) + yunjinTerm(s));
}

// Pyronado keeps the 15 points that Xiangling's sixth constellation adds to the pyro bonus, as its
// damage row does.
Target xiangling(const BuildState& s) {
  return closedForm(s, AttackKind::burst, bonusSum(s.pyroDMGbonus, s.burstDMGbonus, s.allDMGbonus),
                    s.pyroRES);
}

Target hydroBurst(const BuildState& s) {
  return hydro(s, AttackKind::burst, s.burstDMGbonus);
}

Target tartagliaStance(const BuildState& s) {
  const double m = s.tartagliaRagingTide1hitDMG;
  return withBase(hydro(s, AttackKind::normal, s.normalDMGbonus), m,
                  s.atktotal * (m / 100) + echoTerm(s) + yunjinTerm(s));
}

Target kokomi(const BuildState& s) {
  const double burst =
      s.kokominereidsascensionOn ? buildcalc::kokomiNormalAttackHPBonus(s) / 100 * s.hptotal : 0.0;
  const double moonglow = s.weapon == "moonglow" ? s.hptotal * moonglowRatio(s) / 100 : 0.0;
  return withBase(hydro(s, AttackKind::normal, s.normalDMGbonus), s.hit1DMG,
                  s.atktotal * (s.hit1DMG / 100) + burst + moonglow + echoTerm(s) + yunjinTerm(s));
}

}  // namespace

const CardDef kAyatoCard{{t::shunsuiken2Hit}, "", &ayato, kAyatoRows};
const CardDef kXianglingCard{{t::pyronado}, "", &xiangling, kXianglingRows};
const CardDef kXingqiuCard{{t::raincutter}, "", &hydroBurst, kXingqiuRows};
const CardDef kTartagliaBurstCard{{t::obliterationMelee}, "", &hydroBurst, kTartagliaBurstRows};
const CardDef kTartagliaStanceCard{
    {t::ragingTideNormal}, "", &tartagliaStance, kTartagliaStanceRows, 500, 300, false};
const CardDef kYelanCard{{t::exquisiteThrow}, "", &hydroBurst, kYelanRows};
const CardDef kKokomiCard{{t::nereidsAscension, t::oneHitDamage}, "", &kokomi, kKokomiRows};

}  // namespace lumvarro::analysis
