// The cards whose target is one hit of the damage formula: ganyu, yoimiya, ayaka, nahida, keqing,
// alhaitham, fischl and wanderer.

#include "dialogs/analysis/analysis_cards.h"
#include "dialogs/analysis/analysis_rows.h"
#include "engine/buildcalc/stat_conversions.h"
#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attack_figures.h"
#include "engine/damage/attacks/every_character.h"

namespace lumvarro::analysis {
namespace {

namespace t = analysis_texts;

// The hit of a declared attack (engine/damage/attacks/) as the damage formula takes it, with the
// CRIT Rate the engine gives it beyond the build's total, against the enemy's RES to its element.
Target hit(const BuildState& s, const attacks::AttackDef& attack) {
  const attacks::TermItems terms(s, attack.terms);
  Target target;
  target.s = &s;
  target.terms.assign(terms.span().begin(), terms.span().end());
  target.element = attack.element(s);
  target.kind = attack.kind;
  target.res = resistanceTo(s, target.element);
  target.bonusCR = attacks::critRateBonus(s, attack);
  return target;
}

// Nahida's Tri-Karma Purification bonuses at a mastery.
std::vector<double> nahidaExtras(const BuildState& s, int mastery) {
  std::vector<double> extras;
  if (const double heart = buildcalc::nahidaIllusoryHeartBonus(s); heart != 0)
    extras.push_back(heart);
  if (buildcalc::nahidaAwakeningHoldsAt(mastery))
    extras.push_back(buildcalc::nahidaAwakeningBonusAt(mastery));
  return extras;
}

// Nahida's own EM row: her passive evaluated again at the raised mastery on the probe side.
Quotient nahidaMasteryGain(const Target& t, const Candidate& c) {
  const BuildState& s = *t.s;
  const int raised = buildcalc::masteryWithAdded(s, static_cast<int>(c.value));
  const auto damage = [&](int mastery, Probe probe) {
    return calcDMG(
        s, t.terms, nahidaExtras(s, mastery), t.element, t.kind, CritMode::exp,
        {.alonebonusCR = buildcalc::nahidaAwakeningCritRateAt(mastery), .bonusstring = probe});
  };
  const double probed = damage(raised, c.probe);
  return {probed, damage(s.EMtotal, Probe::none)};
}

constexpr RowDef kNahidaMasteryRow{t::em, &nahidaMasteryGain, kMasteryCandidates};

// The bonuses a declared attack gives its own hit, as the damage formula takes them.
std::vector<double> extrasOf(const BuildState& s, const attacks::AttackDef& attack) {
  std::vector<double> extras;
  for (const attacks::Number& extra : attack.extra) extras.push_back(extra(s));
  return extras;
}

// Alhaitham's EM row: his hit's declared bonuses (Mysteries Laid Bare) at the raised mastery on
// the probe side.
Quotient alhaithamMasteryGain(const Target& t, const Candidate& c) {
  BuildState raised = *t.s;
  raised.EMtotal = buildcalc::masteryWithAdded(*t.s, static_cast<int>(c.value));
  return probeMasteryGainWith(t, c, extrasOf(raised, attacks::alhaitham::kFettersInstance));
}

constexpr RowDef kAlhaithamMasteryRow{t::em, &alhaithamMasteryGain, kMasteryCandidates};

const std::array kRows{kProbeAtkRow, kProbeCritRateRow, kProbeCritDamageRow, kProbeDamageBonusRow,
                       kResDebuffRow};
const std::array kRowsWithAmplifying{kProbeAtkRow,        kProbeCritRateRow,
                                     kProbeCritDamageRow, kProbeDamageBonusRow,
                                     kResDebuffRow,       kAmplifyingMasteryRow};
const std::array kRowsWithMastery{kProbeAtkRow,         kProbeCritRateRow, kProbeCritDamageRow,
                                  kProbeDamageBonusRow, kResDebuffRow,     kProbeMasteryRow};
const std::array kNahidaRows{kProbeAtkRow,         kProbeCritRateRow, kProbeCritDamageRow,
                             kProbeDamageBonusRow, kResDebuffRow,     kNahidaMasteryRow};
const std::array kAlhaithamRows{kProbeAtkRow,         kProbeCritRateRow, kProbeCritDamageRow,
                                kProbeDamageBonusRow, kResDebuffRow,     kAlhaithamMasteryRow};

Target ganyu(const BuildState& s) {
  return hit(s, attacks::ganyu::kFrostflakeArrow);
}

Target yoimiya(const BuildState& s) {
  return hit(s, attacks::yoimiya::kTeika1Hit);
}

Target ayaka(const BuildState& s) {
  return hit(s, attacks::ayaka::kSoumetsuCutting);
}

Target nahida(const BuildState& s) {
  const attacks::AttackDef& triKarma = attacks::nahida::kTriKarmaPurification;
  Target target = hit(s, triKarma);
  target.extras = nahidaExtras(s, s.EMtotal);
  return target;
}

Target keqing(const BuildState& s) {
  return hit(s, attacks::keqing::kStarwardSwordLast);
}

Target alhaitham(const BuildState& s) {
  const attacks::AttackDef& instance = attacks::alhaitham::kFettersInstance;
  Target target = hit(s, instance);
  target.extras = extrasOf(s, instance);
  return target;
}

Target fischl(const BuildState& s) {
  return hit(s, attacks::fischl::kOzAttack);
}

Target wanderer(const BuildState& s) {
  return hit(s, attacks::wanderer::kFushoudan1Hit);
}

}  // namespace

const CardDef kGanyuCard{{t::frostflakeArrowAll}, "", &ganyu, kRowsWithAmplifying};
const CardDef kYoimiyaCard{{t::teikaFireDance, t::perLoop}, "/", &yoimiya, kRows};
const CardDef kAyakaCard{{t::soumetsuCutting}, "", &ayaka, kRowsWithAmplifying};
const CardDef kNahidaCard{{t::triKarmaPurification}, "", &nahida, kNahidaRows, 560};
const CardDef kKeqingCard{{t::starwardSwordLastAttack}, "", &keqing, kRowsWithMastery, 560};
const CardDef kAlhaithamCard{{t::fettersOfPhenomena}, "", &alhaitham, kAlhaithamRows, 560};
const CardDef kFischlCard{{t::ozAtk}, "", &fischl, kRowsWithMastery, 560};
const CardDef kWandererCard{{t::fushoudan}, "", &wanderer, kRows, 560};

}  // namespace lumvarro::analysis
