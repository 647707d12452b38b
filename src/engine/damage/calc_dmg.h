#pragma once
// The damage of one hit from its scaling terms and the last computed stat panel.

#include <span>

#include "engine/damage/damage_types.h"
#include "engine/state/build_state.h"

// One scaling term of a hit: a percentage of a stat, or a flat amount for TermType::fix.
class BaseSectionItem {
 public:
  BaseSectionItem(double ratio, TermType type) : ratio_(ratio), type_(type) {}

  double ratio() const { return ratio_; }
  TermType type() const { return type_; }

 private:
  double ratio_;
  TermType type_;
};

// The optional arguments of one hit, set by name: {.alonebonusCR = 12, .ignoreDef = 60}.
struct DmgOptions {
  double alonebonusCD = 0.0;  // extra CRIT DMG % for this hit, modes c and exp
  double alonebonusCR = 0.0;  // extra CRIT Rate % for this hit, mode exp only
  Probe bonusstring = Probe::none;
  double ignoreDef = 0.0;       // % of the enemy's DEF this hit ignores
  bool ignorereaction = false;  // no aggravate or spread addition
};

// Non-critical, critical or expected damage of one hit. extraBonuses are DMG bonus percentages
// that apply to this hit only. Reads the build state of the last stat computation; writes nothing.
double calcDMG(const BuildState& s, std::span<const BaseSectionItem> terms,
               std::span<const double> extraBonuses, Element element, AttackKind kind,
               CritMode critMode, const DmgOptions& options = {});

// The expected-damage factor of crits: 1 + (D / 100 x C) / 100 with the rate C kept in 0..100
// (a rate that is not a number stays one, and so does the factor).
double expectedCritFactor(double critRate, double critDmg);

// Total ATK under a probe: a share of base ATK more, or what the weapon adds from Elemental
// Mastery at the probe's raised mastery.
double probedAtk(const BuildState& s, Probe probe);

// The flat amounts calcDMG adds to a hit's base beside its scaling terms: its element's (the
// aggravate and spread additions, none with `ignorereaction`; Shenhe's quills; Faruzan's talent)
// and its kind's (Yun Jin, Redhorn, Moonglow, the echo set, Foliar, Hunter's Path), at the probe's
// mastery and ATK, with `addedAtk` more ATK.
// Redhorn Stonethresher's addition to normal and charged attacks at a total DEF: its passive's
// share of it (weapon figure redhorn2); 0 with any other weapon.
double redhornAdditionAt(const BuildState& s, double def);
// Light of Foliar Incision's addition to normal attacks and skills at a mastery: its passive's
// share of it (weapon figure foliar2).
double foliarShare(const BuildState& s, int em);
// Everlasting Moonglow's addition to normal attacks in percent of max HP (weapon figure
// moonglow2); 0 with any other weapon.
double moonglowHpPercent(const BuildState& s);

double flatAdditions(const BuildState& s, Element element, AttackKind kind, CritMode critMode,
                     const DmgOptions& options = {}, double addedAtk = 0.0);

// The DMG-bonus factor of a hit of this element and kind: 1 + its element's, its kind's and the
// all-damage bonus percents / 100, in that order, as the damage formula multiplies it before the
// hit's own bonuses.
double damageBonusSum(const BuildState& s, Element element, AttackKind kind);
// The same factor with the kind's percent added last (element, all-damage, kind), the order in
// which the panel analysis has always summed it for Eula's Lightfall Sword and Xiao's plunge; the
// two orders can differ in the last binary place.
double damageBonusSumKindLast(const BuildState& s, Element element, AttackKind kind);
// The enemy's RES to this element after all decreases, in whole percent.
int resistanceTo(const BuildState& s, Element element);
