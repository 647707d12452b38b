/*
 * Collects the results of the reaction and weapon-proc computations as plain fields that
 * BuildState inherits. Everything starts at 0, so a zero does not tell whether a figure was
 * computed or not yet written. Units change between groups, from fractions to percentages to
 * damage, so check the group's comment before combining fields.
 */
#pragma once
// Reaction multipliers and damages, fixed hits and weapon-proc damage triples.

struct ReactionResults {
  // Elemental Mastery bonuses, plain fractions.
  double amplifyingEMbonus = 0.0;
  double transformativeEMbonus = 0.0;
  double catalyzeEMbonus = 0.0;

  // Reaction multipliers, percent.
  double vaporizebonus = 0.0;
  // Percent, unlike the fractions above: a bonus of 0.25 there corresponds to 25 here, so adding
  // the two needs a factor of 100.
  double meltbonus = 0.0;
  double aggravatebonus = 0.0;
  double spreadbonus = 0.0;
  double superconductbonus = 0.0;
  double overloadedbonus = 0.0;
  double electrochargedbonus = 0.0;
  double shatteredbonus = 0.0;
  double swirlbonus = 0.0;
  double burningbonus = 0.0;
  double bloombonus = 0.0;
  double hyperbloombonus = 0.0;
  double burgeonbonus = 0.0;

  // Damage of one reaction hit.
  double superconductDMG = 0.0;
  double overloadedDMG = 0.0;
  double bloomDMG = 0.0;
  double bountifulcoreDMG = 0.0;
  double hyperbloomDMG = 0.0;
  double burgeonDMG = 0.0;
  double burningDMG = 0.0;
  double electrochargedDMG = 0.0;
  double shatteredDMG = 0.0;
  double seadyedfoamDMG = 0.0;
  // Swirl deals damage of the element it spreads, hence four results beside a single swirlbonus.
  double swirlhydroDMG = 0.0;
  double swirlpyroDMG = 0.0;
  double swirlelectroDMG = 0.0;
  double swirlcryoDMG = 0.0;

  // Flat additions to electro (aggravate) and dendro (spread) hits, and their EM-probe variants.
  double aggravateadd = 0.0;
  // Elemental Mastery feeds the flat addition itself, so each mastery probe needs its own value:
  // em100 stands for 100 more points, em23 for the roll in kProbeAmounts.
  double aggravateaddem100 = 0.0;
  double aggravateaddem23 = 0.0;
  double spreadadd = 0.0;
  double spreadaddem100 = 0.0;
  double spreadaddem23 = 0.0;

  // Fixed figures of single characters.
  double ganyuQilinHP = 0.0;
  double raidenRestorationBonus = 0.0;
  double raidenRestoration = 0.0;
  double zhongliShieldHP = 0.0;
  double kokomiKurageHeal = 0.0;
  double kokomiBurstHeal = 0.0;

  // Weapon procs: non-critical, expected and critical damage.
  double skywardharpDMGnc = 0.0;
  // The triples run nc, exp, c, while CritMode runs nc, c, exp, so choose a field by name and not
  // by the enum's number.
  double skywardharpDMGexp = 0.0;
  double skywardharpDMGc = 0.0;
  double skywardprideDMGnc = 0.0;
  double skywardprideDMGexp = 0.0;
  double skywardprideDMGc = 0.0;
  double skywardatlasDMGnc = 0.0;
  double skywardatlasDMGexp = 0.0;
  double skywardatlasDMGc = 0.0;
  double sealordDMGnc = 0.0;
  double sealordDMGexp = 0.0;
  double sealordDMGc = 0.0;
  double theviridescenthuntDMGnc = 0.0;
  double theviridescenthuntDMGexp = 0.0;
  double theviridescenthuntDMGc = 0.0;
  double crescentpikeDMGnc = 0.0;
  double crescentpikeDMGexp = 0.0;
  double crescentpikeDMGc = 0.0;
  double dragonspineDMGnc = 0.0;
  double dragonspineDMGexp = 0.0;
  double dragonspineDMGc = 0.0;
  // A second triple for the same weapon, stored beside the plain one, so both variants are
  // available at once.
  double dragonspinecryoDMGnc = 0.0;
  double dragonspinecryoDMGexp = 0.0;
  double dragonspinecryoDMGc = 0.0;
  double snowtombDMGnc = 0.0;
  double snowtombDMGexp = 0.0;
  double snowtombDMGc = 0.0;
  double snowtombcryoDMGnc = 0.0;
  double snowtombcryoDMGexp = 0.0;
  double snowtombcryoDMGc = 0.0;
  double skywardbladeDMGnc = 0.0;
  double skywardbladeDMGexp = 0.0;
  double skywardbladeDMGc = 0.0;
  double skywardspineDMGnc = 0.0;
  double skywardspineDMGexp = 0.0;
  double skywardspineDMGc = 0.0;
};
