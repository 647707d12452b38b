// The closed-form cards of raiden, hutao, eula, itto, xiao and yae.

#include "dialogs/analysis/analysis_cards.h"
#include "dialogs/analysis/analysis_rows.h"
#include "dialogs/analysis/closed_form.h"
#include "engine/buildcalc/stat_contributions.h"
#include "engine/buildcalc/stat_conversions.h"
#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/every_character.h"

namespace lumvarro::analysis {
namespace {

namespace t = analysis_texts;

// Raiden: Engulfing Lightning's ATK and the "tsuba" set term as on any hit, and the rise of her own
// Energy-Recharge-scaled electro bonus.
Quotient raidenRechargeGain(const Target& target, const Candidate& c) {
  const double erTotal = target.s->ERtotal;
  return rechargeGain(target, c.value,
                      buildcalc::raidenElectroBonusAt(erTotal + c.value) -
                          buildcalc::raidenElectroBonusAt(erTotal));
}

// Hu Tao: HP adds ATK through the weapon (Staff of Homa) and through Paramita Papilio, up to the
// skill's limit.
Quotient hutaoHpGain(const Target& target, const Candidate& c) {
  const BuildState& s = *target.s;
  const double h = s.hpbase * c.value;
  double added = buildcalc::weaponHPAtk(s, s.hptotal + h) - buildcalc::weaponHPAtk(s, s.hptotal);
  if (buildcalc::contributions::atk::hutaoParamita.counts(s))
    added +=
        buildcalc::hutaoParamitaAtk(s, s.hptotal + h) - buildcalc::hutaoParamitaAtk(s, s.hptotal);
  return {atkTermRise(target, added), 1.0};
}

// Itto: DEF feeds his ATK in the burst, the Combo Slash's own share of DEF (its declared terms)
// and Redhorn's flat addition.
double ittoBase(const BuildState& s, double atk, double def) {
  attacks::TermStats at = attacks::statsOf(s);
  at.atk = atk;
  at.def = def;
  return attacks::termsAt(s, attacks::itto::kComboSlash.terms, at) + redhornAdditionAt(s, def);
}

Quotient ittoDefGain(const Target& target, const Candidate& c) {
  const BuildState& s = *target.s;
  const double added = c.value * s.defbase;
  const double atk =
      s.ittoroyaldescentOn ? s.atktotal + buildcalc::ittoRoyalDescentAtk(s, added) : s.atktotal;
  return {ittoBase(s, atk, s.deftotal + added), target.base};
}

// Yae: the raised mastery adds to her skill's DMG bonus and to the flat aggravate addition, and to
// ATK through the weapon.
Quotient yaeMasteryGain(const Target& target, const Candidate& c) {
  const BuildState& s = *target.s;
  const int raised = buildcalc::masteryWithAdded(s, static_cast<int>(c.value));
  const double bonus = buildcalc::yaeSkillBonusAt(raised) - buildcalc::yaeSkillBonusAt(s.EMtotal);
  const double hit = target.base > 0 ? raisedBase(target, c.probe, 0.0) / target.base : 1.0;
  return {hit * (target.bonusSum + bonus / 100), target.bonusSum};
}

constexpr std::array<Candidate, 2> kDefCandidates{
    candidateOf(probe_amounts::percentShare(10)),
    candidateOf(probe_amounts::percentShare(variables::kArtifactSubStatLargestRoll.defPercent))};

const std::array kRaidenRows{
    kAtkTermRow,    kCritRateRow,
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
const std::array kXiaoRows{kAtkTermRow, kCritRateRow, kCritDamageRow, kDamageBonusRow,
                           kResDebuffRow};
const std::array kIttoRows{kAtkTermRow,    kCritRateRow,
                           kCritDamageRow, kDamageBonusRow,
                           kResDebuffRow,  RowDef{t::def, &ittoDefGain, kDefCandidates}};
const std::array kYaeRows{kAtkTermRow,    kCritRateRow,
                          kCritDamageRow, kDamageBonusRow,
                          kResDebuffRow,  RowDef{t::em, &yaeMasteryGain, kMasteryCandidates}};

// Musou no Hitotachi with the Resolve bonus of the stacks held, beside the aggravate addition.
Target raiden(const BuildState& s) {
  const attacks::AttackDef& musou = attacks::raiden::kMusounohitotachi;
  return withAttack(closedForm(s, musou), musou);
}

// The charged attack vaporizes only while Paramita Papilio makes it pyro.
Target hutao(const BuildState& s) {
  const attacks::AttackDef& charged = attacks::hutao::kChargedAttack;
  Target target = withAttack(closedForm(s, charged), charged);
  target.reacts = target.element == Element::pyro;
  return target;
}

// Eula's and Xiao's cards sum the DMG bonus with the kind's bonus last.
constexpr bool kKindLast = true;

Target eula(const BuildState& s) {
  const attacks::AttackDef& lightfall = attacks::eula::kLightfallSword;
  return closedForm(s, lightfall, kKindLast);
}

Target itto(const BuildState& s) {
  const attacks::AttackDef& slash = attacks::itto::kComboSlash;
  Target target = closedForm(s, slash);
  target.multiplier = slash.terms[0].ratio(s);
  target.base = ittoBase(s, s.atktotal, s.deftotal);
  return target;
}

// The high plunge, anemo with Faruzan's flat addition while Bane of All Evil lasts.
Target xiao(const BuildState& s) {
  const attacks::AttackDef& plunge = attacks::xiao::kHighPlunge;
  return withAttack(closedForm(s, plunge, kKindLast), plunge);
}

Target yae(const BuildState& s) {
  const attacks::AttackDef& sesshou = attacks::yae::kSesshouSakura;
  return withAttack(closedForm(s, sesshou), sesshou);
}

}  // namespace

const CardDef kRaidenCard{{t::musounohitotachi}, "", &raiden, kRaidenRows, 560};
const CardDef kHutaoCard{{t::chargedAttackDamage}, "", &hutao, kHutaoRows};
const CardDef kEulaCard{{t::lightfallSword}, "", &eula, kPlainRows};
const CardDef kIttoCard{{t::aratakiKesagiri}, "", &itto, kIttoRows};
const CardDef kXiaoCard{{t::highPlungeDamage}, "", &xiao, kXiaoRows};
const CardDef kYaeCard{{t::sesshouSakura}, "", &yae, kYaeRows, 560};

}  // namespace lumvarro::analysis
