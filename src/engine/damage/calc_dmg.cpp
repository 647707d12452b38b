/*
 * Works out one hit as a product: base amount, DMG bonus, DEF factor, RES factor and crit factor.
 * calcDMG drives it: flat additions picked by element and kind open the base, the scaling terms
 * join them, and the factors follow. All inputs come from a build state whose totals must already
 * be computed. A probe asks what the hit would deal with one stat raised; each helper reacts to
 * the probes that concern it and otherwise uses the panel's value. The public helpers expose
 * single parts of the same formula, so a change to one also changes calcDMG wherever it shares
 * that part.
 */
#include "engine/damage/calc_dmg.h"

#include <algorithm>

#include "engine/buildcalc/contribution.h"
#include "engine/buildcalc/stat_conversions.h"
#include "engine/sets/artifact_sets.h"
#include "engine/variables/team_buffs.h"

namespace {

// Elemental Mastery under the probes "em100" and "em23".
int raisedEM(const BuildState& s, Probe probe) {
  if (probe == Probe::em100 || probe == Probe::em23)
    return buildcalc::masteryWithAdded(s, static_cast<int>(probeAmount(probe).amount));
  // Other probes get exactly the panel's mastery, and probedAtk relies on that equality to detect
  // that nothing was raised.
  return s.EMtotal;
}

// The probed amounts are read from the state, not derived here, so the stat computation has to
// fill all three fields beforehand.
double aggravateAddition(const BuildState& s, Probe probe) {
  if (probe == Probe::em100) return s.aggravateaddem100;
  if (probe == Probe::em23) return s.aggravateaddem23;
  return s.aggravateadd;
}

double spreadAddition(const BuildState& s, Probe probe) {
  if (probe == Probe::em100) return s.spreadaddem100;
  if (probe == Probe::em23) return s.spreadaddem23;
  return s.spreadadd;
}

double shenheQuillAddition(const BuildState& s) {
  // Either form of the skill is enough. A level for which the lookup gives no ratio adds 0;
  // otherwise 3000 ATK at a ratio of 80 adds 2400.
  if (!s.shenheepressOn && !s.shenheeholdOn) return 0.0;
  const auto ratio = variables::shenheelvtoratio(s.shenheelv);
  return ratio ? s.shenheatk * *ratio / 100 : 0.0;
}

double faruzanAddition(const BuildState& s) {
  return s.faruzantalentOn ? s.faruzanbasicatk * 32 / 100.0 : 0.0;
}

double yunjinAddition(const BuildState& s) {
  if (!s.yunjinqOn) return 0.0;
  // Both lookups must succeed or nothing is added. The two percentages are summed before they
  // scale DEF: 2000 DEF with 60 and 10 adds 1400.
  const auto burst = variables::yunjinqlvtoratio(s.yunjinqlv);
  const auto party = variables::yunjinpartynumtoratio(s.yunjinpartynum);
  return burst && party ? s.yunjindef * (*burst + *party) / 100 : 0.0;
}

double redhornAddition(const BuildState& s) {
  return redhornAdditionAt(s, s.deftotal);
}

double moonglowAddition(const BuildState& s) {
  return s.hptotal * moonglowHpPercent(s) / 100;
}

// The crit mode decides the share: a non-critical result gets nothing, a critical one the full
// kEchoHitShare percent, and an expected one a fixed 35.28 percent, so 2000 ATK adds 705.6. The
// crit factor still multiplies this amount later, as it does the rest of the base.
double echoAddition(const BuildState& s, CritMode critMode, double atk) {
  if (!s.echo4pOn) return 0.0;
  if (critMode == CritMode::c) return atk * kEchoHitShare / 100;
  if (critMode == CritMode::exp) return atk * 35.28 / 100;
  return 0.0;
}

double foliarAddition(const BuildState& s, int em) {
  return s.weapon == "foliar" && s.foliarpassiveOn ? foliarShare(s, em) : 0.0;
}

// Mastery is a whole number, and dividing by 100.0 keeps the fraction: 57 mastery at a figure of
// 160 adds 91.2.
double hunterAddition(const BuildState& s, int em) {
  return s.weapon == "hunter" && s.hunterpassiveOn
             ? em * buildcalc::refinedWhole<buildcalc::WeaponFigure::hunter2>(s) / 100.0
             : 0.0;
}

// The two fields have different scales: dmgBonus is a percentage that bonusFactor divides by 100,
// while resFactor is a finished multiplier that calcDMG applies as it is.
struct ElementChoice {
  double dmgBonus;
  double resFactor;
};

ElementChoice chooseElement(const BuildState& s, Element element) {
  switch (element) {
    case Element::pyro:
      return {s.pyroDMGbonus, s.pyroRESfactor};
    case Element::hydro:
      return {s.hydroDMGbonus, s.hydroRESfactor};
    case Element::electro:
      return {s.electroDMGbonus, s.electroRESfactor};
    case Element::cryo:
      return {s.cryoDMGbonus, s.cryoRESfactor};
    case Element::anemo:
      return {s.anemoDMGbonus, s.anemoRESfactor};
    case Element::geo:
      return {s.geoDMGbonus, s.geoRESfactor};
    case Element::dendro:
      return {s.dendroDMGbonus, s.dendroRESfactor};
    case Element::physical:
      return {s.physicalDMGbonus, s.physicalRESfactor};
  }
  // Reached only by a value outside the enumerators. The zero RES factor then makes the whole hit
  // 0.
  return {0.0, 0.0};
}

// ignorereaction drops the aggravate and spread amounts but leaves the cryo and anemo ones, which
// come from teammates and not from a reaction.
double elementAddition(const BuildState& s, Element element, const DmgOptions& o) {
  switch (element) {
    case Element::electro:
      return o.ignorereaction ? 0.0 : aggravateAddition(s, o.bonusstring);
    case Element::cryo:
      return shenheQuillAddition(s);
    case Element::anemo:
      return faruzanAddition(s);
    case Element::dendro:
      return o.ignorereaction ? 0.0 : spreadAddition(s, o.bonusstring);
    default:
      return 0.0;
  }
}

double kindDMGbonus(const BuildState& s, AttackKind kind) {
  switch (kind) {
    case AttackKind::normal:
      return s.normalDMGbonus;
    case AttackKind::charged:
      return s.chargedDMGbonus;
    case AttackKind::plunge:
      return s.plungeDMGbonus;
    case AttackKind::skill:
      return s.skillDMGbonus;
    case AttackKind::burst:
      return s.burstDMGbonus;
    case AttackKind::other:
      return 0.0;
  }
  return 0.0;
}

// Adds the kind's flat additions to the base amount one by one, in their fixed order.
void addKindAdditions(const BuildState& s, AttackKind kind, CritMode critMode, int em, double atk,
                      double& base) {
  // At most one of the weapon additions is nonzero, because each tests for a different weapon
  // name. Whatever is added here goes into the base and is therefore multiplied by the bonus, DEF,
  // RES and crit factors, just like a scaling term.
  switch (kind) {
    case AttackKind::normal:
      base += yunjinAddition(s);
      base += redhornAddition(s);
      base += moonglowAddition(s);
      base += echoAddition(s, critMode, atk);
      base += foliarAddition(s, em);
      break;
    case AttackKind::charged:
      base += redhornAddition(s);
      base += hunterAddition(s, em);
      break;
    case AttackKind::skill:
      base += foliarAddition(s, em);
      break;
    case AttackKind::plunge:
    case AttackKind::burst:
    case AttackKind::other:
      break;
  }
}

double critFactor(const BuildState& s, CritMode critMode, const DmgOptions& o) {
  switch (critMode) {
    case CritMode::nc:
      return 1.0;
    case CritMode::c:
      // CRIT Rate and the crit probes play no part in this mode: 150 CRIT DMG plus 10 for this hit
      // gives 2.6.
      return 1 + (s.CDtotal + o.alonebonusCD) / 100;
    case CritMode::exp: {
      double critDmg = s.CDtotal + o.alonebonusCD;
      const Probe probe = o.bonusstring;
      // The crit probes act in expected mode alone, and their amounts are percentage points added
      // before the rate is limited, so a rate probe gains nothing once the rate is at 100.
      if (probe == Probe::cd10 || probe == Probe::cd78) critDmg += probeAmount(probe).amount;
      double critRate = s.CRtotal + o.alonebonusCR;
      if (probe == Probe::cr10 || probe == Probe::cr39) critRate += probeAmount(probe).amount;
      return expectedCritFactor(critRate, critDmg);
    }
  }
  return 1.0;
}

// Ratios are percentages, so 180 at 2000 ATK gives 3600, except for a fix term, whose ratio is the
// amount itself. A probe can move the ATK and mastery terms; DEF and HP terms always use the
// panel's totals.
double termValue(const BuildState& s, const BaseSectionItem& term, Probe probe, int em) {
  switch (term.type()) {
    case TermType::allatk:
      return term.ratio() / 100 * probedAtk(s, probe);
    case TermType::alldef:
      return term.ratio() / 100 * s.deftotal;
    case TermType::allHP:
      return term.ratio() / 100 * s.hptotal;
    case TermType::allEM:
      return term.ratio() / 100 * em;
    case TermType::fix:
      return term.ratio();
  }
  return 0.0;
}

// The reduction has no cap; above 100 it would turn the first product negative and can drive the
// denominator to zero, so it counts at most 100 here.
double defFactor(const BuildState& s, double ignoreDef) {
  const int reduction = std::min(s.defreductiontotal, 100);
  // With both levels at 90 and no reduction this is 190 / (190 + 190) = 0.5, and at a full
  // reduction it is 1. Reduction and ignored DEF multiply instead of adding up: 50 and 60 leave
  // 0.5 x 0.4 = 0.2 of the enemy's DEF term.
  return (s.level + 100) /
         ((1 - reduction / 100.0) * (s.enemylv + 100) * (1 - ignoreDef / 100) + 100 + s.level);
}

}  // namespace

double expectedCritFactor(double critRate, double critDmg) {
  // Only the rate is limited. With 150 CRIT DMG, a rate of 60 gives 1.9, while 130 counts as 100
  // and gives 2.5.
  const double rate = critRate > 100 ? 100 : critRate < 0 ? 0 : critRate;
  return 1 + (critDmg / 100 * rate) / 100;
}

double redhornAdditionAt(const BuildState& s, double def) {
  return s.weapon == "redhorn"
             ? def * buildcalc::refined<buildcalc::WeaponFigure::redhorn2>(s) / 100
             : 0.0;
}

// Tests neither the weapon nor its passive, so a caller has to do that first, as foliarAddition
// does.
double foliarShare(const BuildState& s, int em) {
  return buildcalc::refinedWhole<buildcalc::WeaponFigure::foliar2>(s) / 100.0 * em;
}

double moonglowHpPercent(const BuildState& s) {
  return s.weapon == "moonglow" ? buildcalc::refinedStep<buildcalc::WeaponFigure::moonglow2>(s)
                                : 0.0;
}

double probedAtk(const BuildState& s, Probe probe) {
  if (probe == Probe::atk10 || probe == Probe::atk58)
    return s.atktotal + s.atkbase * probeAmount(probe).figure / 100;
  const int em = raisedEM(s, probe);
  // Only the difference is added, because atktotal is taken to hold the weapon's share at the
  // panel's mastery already; adding the full raised share would count that part twice.
  if (em != s.EMtotal)
    return s.atktotal + (buildcalc::masteryAtk(s, em) - buildcalc::masteryAtk(s, s.EMtotal));
  return s.atktotal;
}

double flatAdditions(const BuildState& s, Element element, AttackKind kind, CritMode critMode,
                     const DmgOptions& options, double addedAtk) {
  double base = 0.0;
  base += elementAddition(s, element, options);
  // Of the kind additions only the echo amount uses ATK, so addedAtk makes a difference just for
  // normal hits with that set on. calcDMG leaves it at 0.
  addKindAdditions(s, kind, critMode, raisedEM(s, options.bonusstring),
                   probedAtk(s, options.bonusstring) + addedAtk, base);
  return base;
}

namespace {
// 1 + the element's, the kind's and the all-damage bonus percents / 100, added in that order.
double bonusFactor(const BuildState& s, const ElementChoice& chosen, AttackKind kind) {
  return 1 + chosen.dmgBonus / 100 + kindDMGbonus(s, kind) / 100 + s.allDMGbonus / 100;
}
}  // namespace

double damageBonusSum(const BuildState& s, Element element, AttackKind kind) {
  return bonusFactor(s, chooseElement(s, element), kind);
}

double damageBonusSumKindLast(const BuildState& s, Element element, AttackKind kind) {
  return 1 + chooseElement(s, element).dmgBonus / 100 + s.allDMGbonus / 100 +
         kindDMGbonus(s, kind) / 100;
}

// This is the plain percentage; calcDMG doesn't use it and multiplies by the state's separate RES
// factor instead.
int resistanceTo(const BuildState& s, Element element) {
  switch (element) {
    case Element::pyro:
      return s.pyroRES;
    case Element::hydro:
      return s.hydroRES;
    case Element::electro:
      return s.electroRES;
    case Element::cryo:
      return s.cryoRES;
    case Element::anemo:
      return s.anemoRES;
    case Element::geo:
      return s.geoRES;
    case Element::dendro:
      return s.dendroRES;
    case Element::physical:
      return s.physicalRES;
  }
  return 0;
}

double calcDMG(const BuildState& s, std::span<const BaseSectionItem> terms,
               std::span<const double> extraBonuses, Element element, AttackKind kind,
               CritMode critMode, const DmgOptions& options) {
  const Probe probe = options.bonusstring;
  const int em = raisedEM(s, probe);
  // The base starts with the flat additions, so a hit with no terms still deals damage from them.
  double base = flatAdditions(s, element, kind, critMode, options);

  const ElementChoice chosen = chooseElement(s, element);

  const double crit = critFactor(s, critMode, options);

  for (const BaseSectionItem& term : terms) base += termValue(s, term, probe, em);

  double bonus = bonusFactor(s, chosen, kind);
  // The probe's amount is added undivided, so here it must be a fraction, whereas each extra bonus
  // is a percentage: 15 adds 0.15.
  if (probe == Probe::dmg10) bonus += probeAmount(probe).amount;
  for (const double extra : extraBonuses) bonus += extra / 100;

  const double def = defFactor(s, options.ignoreDef);

  // For example, base 3600 x bonus 1.5 is 5400, DEF 0.5 x RES 0.9 is 0.45, and a crit factor of
  // 2.6 brings the hit to 6318. The brackets fix the order of rounding, so regrouping them can
  // alter the last binary place.
  return ((base * bonus) * (def * chosen.resFactor)) * crit;
}
