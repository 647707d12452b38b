// The cards whose target is one hit of the damage formula: ganyu, yoimiya, ayaka, nahida, keqing,
// alhaitham, fischl and wanderer.

#include <algorithm>

#include "dialogs/analysis/analysis_cards.h"
#include "dialogs/analysis/analysis_rows.h"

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
  return target;
}

// Nahida's passive at a mastery x: a DMG bonus from 200 on, at most 80 ...
std::optional<double> nahidaBonus(int mastery) {
  if (mastery <= 200) return std::nullopt;
  return std::min((mastery - 200) * 0.1, 80.0);
}
// ... and a crit rate, at most 24.
double nahidaCritRate(int mastery) {
  return mastery <= 200 ? 0.0 : std::min((mastery - 200) * 0.03, 24.0);
}
// Her burst's pyro bonus with one or two pyro party members; none otherwise.
std::vector<double> nahidaHeart(const BuildState& s) {
  if (s.nahidaillusoryheartOn && s.nahidapyrocount == 1)
    return {s.nahidaIllusoryHeart1PyroDMGBonus};
  if (s.nahidaillusoryheartOn && s.nahidapyrocount == 2)
    return {s.nahidaIllusoryHeart2PyroDMGBonus};
  return {};
}
std::vector<double> nahidaExtras(const BuildState& s, int mastery) {
  std::vector<double> extras = nahidaHeart(s);
  if (const auto bonus = nahidaBonus(mastery)) extras.push_back(*bonus);
  return extras;
}

// Nahida's own EM row: her passive evaluated again at the raised mastery on the probe side.
Quotient nahidaMasteryGain(const Target& t, const Candidate& c) {
  const BuildState& s = *t.s;
  const int raised = s.EMtotal + static_cast<int>(c.value);
  const auto damage = [&](int mastery, Probe probe) {
    return calcDMG(s, t.terms, nahidaExtras(s, mastery), Element::dendro, AttackKind::skill,
                   CritMode::exp, {.alonebonusCR = nahidaCritRate(mastery), .bonusstring = probe});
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
  return hit(s, {{s.hit1DMG * s.yoimiyaTeikaFireDanceBonus / 100, TermType::allatk}}, Element::pyro,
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
  target.bonusCR = nahidaCritRate(s.EMtotal);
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
  target.extras = {std::min(s.EMtotal * 0.1, 100.0)};
  return target;
}

Target fischl(const BuildState& s) {
  return hit(s, {{s.fischlOzsATKDMG, TermType::allatk}}, Element::electro, AttackKind::skill,
             s.electroRES);
}

Target wanderer(const BuildState& s) {
  return hit(s, {{s.hit1DMG * s.wandererFushoudanDMG / 100, TermType::allatk}}, Element::anemo,
             AttackKind::normal, s.anemoRES);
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
