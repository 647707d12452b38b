// The closed-form cards of raiden, hutao, eula, itto, xiao and yae.

#include "dialogs/analysis/analysis_cards.h"
#include "dialogs/analysis/analysis_rows.h"
#include "dialogs/analysis/closed_form.h"
#include "engine/buildcalc/stat_conversions.h"
#include "engine/buildcalc/talent_extras.h"

namespace lumvarro::analysis {
namespace {

namespace t = analysis_texts;

// Raiden: the candidate's rise of Engulfing Lightning's ATK (up to its limit), of the "tsuba" set
// term and of the 0.4 x (ER - 100) electro bonus of her own, which is always added.
Quotient raidenRechargeGain(const Target& target, const Candidate& c) {
  const BuildState& s = *target.s;
  const double d = c.value;
  const double weapon = s.engulfinglightningpassive1On
                            ? buildcalc::engulfingLightningAtk(s, s.ERtotal + d) -
                                  buildcalc::engulfingLightningAtk(s, s.ERtotal)
                            : 0.0;
  const double set = tsubaTerm(s.tsuba4pOn, s.ERtotal, d);
  const double own = 0.4 * d / 100;
  return {(s.atktotal + weapon) * (target.bonusSum + set / 100 + own),
          s.atktotal * target.bonusSum};
}

// Hu Tao: HP adds ATK through Staff of Homa and through Paramita Papilio, up to the skill's limit.
Quotient hutaoHpGain(const Target& target, const Candidate& c) {
  const BuildState& s = *target.s;
  const double h = s.hpbase * c.value;
  double added = 0.0;
  if (s.weapon == "homa") {
    added += h * (0.6 + 0.2 * s.weaponref) / 100;
    if (s.lowHPOn) added += h * (0.8 + 0.2 * s.weaponref) / 100;
  }
  if (s.hutaoparamitaOn)
    added +=
        buildcalc::hutaoParamitaAtk(s, s.hptotal + h) - buildcalc::hutaoParamitaAtk(s, s.hptotal);
  return {s.atktotal + added, s.atktotal};
}

// Itto: DEF feeds his ATK in the burst, Bloodline's 35% and Redhorn's flat addition.
double ittoBase(const BuildState& s, double atk, double def) {
  const double bloodline = s.ittobloodlineOn ? 0.35 * def : 0.0;
  const double redhorn = s.weapon == "redhorn" ? def * (10 * s.weaponref + 30) / 100 : 0.0;
  return atk * (s.ittoAratakiKesagiriComboSlashDMG / 100) + bloodline + redhorn;
}

Quotient ittoDefGain(const Target& target, const Candidate& c) {
  const BuildState& s = *target.s;
  const double added = c.value * s.defbase;
  const double atk = s.ittoroyaldescentOn ? s.atktotal + added * s.ittoDEF2ATK / 100 : s.atktotal;
  return {ittoBase(s, atk, s.deftotal + added), target.base};
}

// Yae: each point of EM is 0.15 points of her skill's DMG bonus.
Quotient yaeMasteryGain(const Target& target, const Candidate& c) {
  return {target.bonusSum + c.value, target.bonusSum};
}

constexpr std::array<Candidate, 2> kYaeMastery{{{"+100", 0.15}, {"+23", 0.034499999999999996}}};
constexpr std::array<Candidate, 2> kDefCandidates{{{"+10%", 0.1}, {"+7.3%", 0.073}}};

const std::array kRaidenRows{
    kTotalAtkRow,   kCritRateRow,
    kCritDamageRow, kDamageBonusRow,
    kResDebuffRow,  RowDef{t::energyRecharge, &raidenRechargeGain, kRechargeCandidates}};
const std::array kHutaoRows{kTotalAtkRow,
                            kCritRateRow,
                            kCritDamageRow,
                            kDamageBonusRow,
                            kResDebuffRow,
                            kAmplifyingMasteryRow,
                            RowDef{t::hp, &hutaoHpGain, kHpCandidates}};
const std::array kPlainRows{kTotalAtkRow, kCritRateRow, kCritDamageRow, kDamageBonusRow,
                            kResDebuffRow};
const std::array kIttoRows{kAtkTermRow,    kCritRateRow,
                           kCritDamageRow, kDamageBonusRow,
                           kResDebuffRow,  RowDef{t::def, &ittoDefGain, kDefCandidates}};
const std::array kYaeRows{kTotalAtkRow,   kCritRateRow,
                          kCritDamageRow, kDamageBonusRow,
                          kResDebuffRow,  RowDef{t::em, &yaeMasteryGain, kYaeMastery}};

Target raiden(const BuildState& s) {
  return closedForm(s, AttackKind::burst,
                    bonusSum(s.electroDMGbonus, s.burstDMGbonus, s.allDMGbonus), s.electroRES);
}

Target hutao(const BuildState& s) {
  const bool pyro = s.hutaoparamitaOn;
  return closedForm(
      s, AttackKind::charged,
      bonusSum(pyro ? s.pyroDMGbonus : s.physicalDMGbonus, s.chargedDMGbonus, s.allDMGbonus),
      pyro ? s.pyroRES : s.physicalRES);
}

Target eula(const BuildState& s) {
  return closedForm(s, AttackKind::burst,
                    bonusSum(s.physicalDMGbonus, s.allDMGbonus, s.burstDMGbonus) +
                        buildcalc::eulaC4Bonus(s) / 100,
                    s.physicalRES);
}

Target itto(const BuildState& s) {
  const bool geo = s.ittoroyaldescentOn;
  Target target = closedForm(
      s, AttackKind::charged,
      bonusSum(geo ? s.geoDMGbonus : s.physicalDMGbonus, s.chargedDMGbonus, s.allDMGbonus),
      geo ? s.geoRES : s.physicalRES);
  target.critDmg += buildcalc::ittoC6CritDamage(s);
  target.multiplier = s.ittoAratakiKesagiriComboSlashDMG;
  target.base = ittoBase(s, s.atktotal, s.deftotal);
  return target;
}

Target xiao(const BuildState& s) {
  const bool anemo = s.xiaobaneOn;
  return closedForm(
      s, AttackKind::plunge,
      bonusSum(anemo ? s.anemoDMGbonus : s.physicalDMGbonus, s.allDMGbonus, s.plungeDMGbonus),
      anemo ? s.anemoRES : s.physicalRES);
}

Target yae(const BuildState& s) {
  return closedForm(s, AttackKind::skill,
                    bonusSum(s.electroDMGbonus, s.skillDMGbonus, s.allDMGbonus), s.electroRES);
}

}  // namespace

const CardDef kRaidenCard{{t::musounohitotachi}, "", &raiden, kRaidenRows, 560};
const CardDef kHutaoCard{{t::chargedAttackDamage}, "", &hutao, kHutaoRows};
const CardDef kEulaCard{{t::lightfallSword}, "", &eula, kPlainRows};
const CardDef kIttoCard{{t::aratakiKesagiri}, "", &itto, kIttoRows};
const CardDef kXiaoCard{{t::highPlungeDamage}, "", &xiao, kPlainRows};
const CardDef kYaeCard{{t::sesshouSakura}, "", &yae, kYaeRows, 560};

}  // namespace lumvarro::analysis
