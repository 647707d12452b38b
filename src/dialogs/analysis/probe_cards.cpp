// The cards whose target is one hit of the damage formula: ganyu, yoimiya, ayaka, nahida, keqing,
// alhaitham, fischl and wanderer.

#include "dialogs/analysis/analysis_cards.h"
#include "dialogs/analysis/analysis_rows.h"
#include "engine/buildcalc/stat_conversions.h"
#include "engine/buildcalc/talent_extras.h"

namespace lumvarro::analysis {
namespace {

namespace t = analysis_texts;

Target hit(const BuildState& s, std::vector<BaseSectionItem> terms, Element element,
           AttackKind kind, int res) {
  Target target;
  target.s = &s;
  target.terms = std::move(terms);
  target.element = element;
  target.kind = kind;
  target.res = res;
  target.bonusCR = buildcalc::weaponCritRateBonus(s, kind);
  return target;
}

// Nahida's Tri-Karma Purification bonuses at a mastery.
std::vector<double> nahidaExtras(const BuildState& s, int mastery) {
  std::vector<double> extras;
  if (const double heart = buildcalc::nahidaIllusoryHeartBonus(s); heart != 0)
    extras.push_back(heart);
  if (mastery > 200) extras.push_back(buildcalc::nahidaAwakeningBonusAt(mastery));
  return extras;
}

// Nahida's own EM row: her passive evaluated again at the raised mastery on the probe side.
Quotient nahidaMasteryGain(const Target& t, const Candidate& c) {
  const BuildState& s = *t.s;
  const int raised = buildcalc::masteryWithAdded(s, static_cast<int>(c.value));
  const auto damage = [&](int mastery, Probe probe) {
    return calcDMG(
        s, t.terms, nahidaExtras(s, mastery), Element::dendro, AttackKind::skill, CritMode::exp,
        {.alonebonusCR = buildcalc::nahidaAwakeningCritRateAt(mastery), .bonusstring = probe});
  };
  const double probed = damage(raised, c.probe);
  return {probed, damage(s.EMtotal, Probe::none)};
}

constexpr RowDef kNahidaMasteryRow{t::em, &nahidaMasteryGain, kMasteryCandidates};

const std::array kRows{kProbeAtkRow, kProbeCritRateRow, kProbeCritDamageRow, kProbeDamageBonusRow,
                       kResDebuffRow};
const std::array kRowsWithAmplifying{kProbeAtkRow,        kProbeCritRateRow,
                                     kProbeCritDamageRow, kProbeDamageBonusRow,
                                     kResDebuffRow,       kAmplifyingMasteryRow};
const std::array kRowsWithMastery{kProbeAtkRow,         kProbeCritRateRow, kProbeCritDamageRow,
                                  kProbeDamageBonusRow, kResDebuffRow,     kProbeMasteryRow};
const std::array kNahidaRows{kProbeAtkRow,         kProbeCritRateRow, kProbeCritDamageRow,
                             kProbeDamageBonusRow, kResDebuffRow,     kNahidaMasteryRow};

Target ganyu(const BuildState& s) {
  return hit(s, {{s.ganyuFrostflakeArrowDMG, TermType::allatk}}, Element::cryo, AttackKind::charged,
             s.cryoRES);
}

Target yoimiya(const BuildState& s) {
  return hit(s, {{buildcalc::yoimiyaTeikaRatio(s, s.hit1DMG), TermType::allatk}}, Element::pyro,
             AttackKind::normal, s.pyroRES);
}

Target ayaka(const BuildState& s) {
  return hit(s, {{s.ayakaSoumetsuCuttingDMG, TermType::allatk}}, Element::cryo, AttackKind::burst,
             s.cryoRES);
}

Target nahida(const BuildState& s) {
  Target target = hit(s,
                      {{s.nahidaTriKarmaPurificationATKDMG, TermType::allatk},
                       {s.nahidaTriKarmaPurificationEMDMG, TermType::allEM}},
                      Element::dendro, AttackKind::skill, s.dendroRES);
  target.extras = nahidaExtras(s, s.EMtotal);
  target.bonusCR += buildcalc::nahidaAwakeningCritRate(s);
  return target;
}

Target keqing(const BuildState& s) {
  return hit(s, {{s.keqingStarwardSwordLastAttackDMG, TermType::allatk}}, Element::electro,
             AttackKind::burst, s.electroRES);
}

Target alhaitham(const BuildState& s) {
  Target target = hit(s,
                      {{s.alhaithamFettersOfPhenomenaInstanceATKDMG, TermType::allatk},
                       {s.alhaithamFettersOfPhenomenaInstanceEMDMG, TermType::allEM}},
                      Element::dendro, AttackKind::burst, s.dendroRES);
  target.extras = {buildcalc::alhaithamMysteriesBonus(s)};
  return target;
}

Target fischl(const BuildState& s) {
  return hit(s, {{s.fischlOzsATKDMG, TermType::allatk}}, Element::electro, AttackKind::skill,
             s.electroRES);
}

Target wanderer(const BuildState& s) {
  return hit(s, {{buildcalc::wandererFushoudanRatio(s, s.hit1DMG), TermType::allatk}},
             Element::anemo, AttackKind::normal, s.anemoRES);
}

}  // namespace

const CardDef kGanyuCard{{t::frostflakeArrowAll}, "", &ganyu, kRowsWithAmplifying};
const CardDef kYoimiyaCard{{t::teikaFireDance, t::perLoop}, "/", &yoimiya, kRows};
const CardDef kAyakaCard{{t::soumetsuCutting}, "", &ayaka, kRowsWithAmplifying};
const CardDef kNahidaCard{{t::triKarmaPurification}, "", &nahida, kNahidaRows, 560};
const CardDef kKeqingCard{{t::starwardSwordLastAttack}, "", &keqing, kRowsWithMastery, 560};
const CardDef kAlhaithamCard{{t::fettersOfPhenomena}, "", &alhaitham, kRowsWithMastery, 560};
const CardDef kFischlCard{{t::ozAtk}, "", &fischl, kRowsWithMastery, 560};
const CardDef kWandererCard{{t::fushoudan}, "", &wanderer, kRows, 560};

}  // namespace lumvarro::analysis
