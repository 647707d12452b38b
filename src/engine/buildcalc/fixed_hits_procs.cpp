// Last step of the stat computation: fixed figures of single characters and the physical
// damage triples of weapon procs.

#include <algorithm>
#include <string_view>

#include "engine/buildcalc/sections.h"
#include "engine/buildcalc/weapon_procs.h"
#include "engine/tables/weapon_figures.h"

namespace buildcalc {
namespace {

using F = WeaponFigure;

// A weapon's additional physical hit of `percent` of total ATK, a whole-number figure of its
// refinement; the proc holds a copy of the figure's row so that no run looks it up.
struct WeaponProc {
  // Not a key: dragonspine and snowtomb each appear in two rows, so lookups go by the nonCritical
  // member pointer instead.
  std::string_view weapon;
  WeaponFigureRow percent;
  // A row with false is skipped while another weapon is worn, and its three results then keep the
  // values of the last run that computed them.
  bool everyRun;          // recomputed whatever the weapon; else only while it is the weapon
  bool lessAtlasPassive;  // this weapon's own passive, counted in allDMGbonus, does not apply
  // This pointer is both an output slot and the row's identity for procOf, so each row needs a
  // pointer of its own.
  double ReactionResults::*nonCritical;
  double ReactionResults::*expected;
  double ReactionResults::*critical;
};

constexpr WeaponProc kWeaponProcs[] = {
    {"skywardharp", weaponFigureRow(F::skywardharpHit), true, false,
     &ReactionResults::skywardharpDMGnc, &ReactionResults::skywardharpDMGexp,
     &ReactionResults::skywardharpDMGc},
    {"skywardpride", weaponFigureRow(F::skywardpride2), false, false,
     &ReactionResults::skywardprideDMGnc, &ReactionResults::skywardprideDMGexp,
     &ReactionResults::skywardprideDMGc},
    {"skywardatlas", weaponFigureRow(F::skywardatlasHit), false, true,
     &ReactionResults::skywardatlasDMGnc, &ReactionResults::skywardatlasDMGexp,
     &ReactionResults::skywardatlasDMGc},
    {"sealord", weaponFigureRow(F::sealordHit), false, false, &ReactionResults::sealordDMGnc,
     &ReactionResults::sealordDMGexp, &ReactionResults::sealordDMGc},
    {"theviridescenthunt", weaponFigureRow(F::theviridescenthuntHit), false, false,
     &ReactionResults::theviridescenthuntDMGnc, &ReactionResults::theviridescenthuntDMGexp,
     &ReactionResults::theviridescenthuntDMGc},
    {"crescentpike", weaponFigureRow(F::crescentpikeHit), false, false,
     &ReactionResults::crescentpikeDMGnc, &ReactionResults::crescentpikeDMGexp,
     &ReactionResults::crescentpikeDMGc},
    {"dragonspine", weaponFigureRow(F::dragonspineHit), false, false,
     &ReactionResults::dragonspineDMGnc, &ReactionResults::dragonspineDMGexp,
     &ReactionResults::dragonspineDMGc},
    {"dragonspine", weaponFigureRow(F::dragonspineCryoHit), false, false,
     &ReactionResults::dragonspinecryoDMGnc, &ReactionResults::dragonspinecryoDMGexp,
     &ReactionResults::dragonspinecryoDMGc},
    {"snowtomb", weaponFigureRow(F::snowtombHit), false, false, &ReactionResults::snowtombDMGnc,
     &ReactionResults::snowtombDMGexp, &ReactionResults::snowtombDMGc},
    {"snowtomb", weaponFigureRow(F::snowtombCryoHit), false, false,
     &ReactionResults::snowtombcryoDMGnc, &ReactionResults::snowtombcryoDMGexp,
     &ReactionResults::snowtombcryoDMGc},
    {"skywardblade", weaponFigureRow(F::skywardblade2), true, false,
     &ReactionResults::skywardbladeDMGnc, &ReactionResults::skywardbladeDMGexp,
     &ReactionResults::skywardbladeDMGc},
    {"skywardspine", weaponFigureRow(F::skywardspine2), true, false,
     &ReactionResults::skywardspineDMGnc, &ReactionResults::skywardspineDMGexp,
     &ReactionResults::skywardspineDMGc},
};

// computeProc and weaponProcPercent read perRefinement and offset but not the divisor, so a row
// with a divisor other than 1 would come out too large. Checking it at compile time stops such a
// row from building.
constexpr bool wholeHits() {
  for (const WeaponProc& proc : kWeaponProcs)
    if (proc.percent.divisor != 1) return false;
  return true;
}
static_assert(wholeHits(), "a hit's percentage is a whole-number figure");

// The enemy's DEF factor; a reduction above 100 counts as 100.
double defFactor(const BuildState& s) {
  // The cap keeps the enemy's term from turning negative. With level 90 against enemy level 90, no
  // reduction gives 190 / (190 + 190) = 0.5, and a reduction of 100 or more gives 190 / 190 = 1.
  const int reduction = std::min(s.defreductiontotal, 100);
  return (s.level + 100) / ((1 - reduction / 100.0) * (s.enemylv + 100) + 100 + s.level);
}

void computeProc(BuildState& s, const WeaponProc& proc) {
  const int r = s.weaponref;
  const double p = (proc.percent.perRefinement * r + proc.percent.offset) / 100.0;
  // The two bonuses add up before they multiply the hit: 100 physical and 100 general give a
  // factor of 3, not 4.
  double g = 1 + s.physicalDMGbonus / 100 + s.allDMGbonus / 100;
  // The passive is taken at the same refinement as the hit. The row with this flag is computed
  // only while its weapon is worn, so the share removed belongs to the worn weapon.
  if (proc.lessAtlasPassive) g -= wholeFigure<F::skywardatlas1>(r) / 100.0;
  const double d = defFactor(s);
  // Only the expected value uses the rate. Clamping to 0..100 keeps that value between the
  // non-critical and the critical hit, so a rate of 120 counts as 100.
  const double critRate = std::clamp(s.CRtotal, 0.0, 100.0);

  const double critical = s.atktotal * p * (1 + s.CDtotal / 100) * g * d * s.physicalRESfactor;
  const double nonCritical = s.atktotal * p * g * d * s.physicalRESfactor;
  s.*proc.critical = critical;
  s.*proc.nonCritical = nonCritical;
  // CRIT DMG weighted by the rate: with CRIT DMG 100 and rate 50 this is 1 + (1 * 50) / 100 = 1.5
  // times the non-critical hit, while the critical hit is 2 times.
  s.*proc.expected = nonCritical * (1 + (s.CDtotal / 100 * critRate) / 100);
}

// Each branch writes only its own character's fields; for other characters they stay as they were.
// HP and Energy Recharge totals have to be final before this runs.
void characterFigures(BuildState& s) {
  if (s.character == "ganyu") s.ganyuQilinHP = s.hptotal * s.ganyuTrailOfTheQilinHP / 100;
  if (s.character == "raiden") {
    // Each point of Energy Recharge above 100 is worth 0.6 percent: a total of 200 gives a bonus
    // of 60, and the base restoration is then multiplied by 1.6.
    s.raidenRestorationBonus = (s.ERtotal - 100) * 0.6;
    s.raidenRestoration =
        (1 + s.raidenRestorationBonus / 100) * s.raidenMusouIsshinEnergyRestoration;
  }
  if (s.character == "zhongli") {
    s.zhongliShieldHP =
        (s.zhongliShieldBaseAbsorption + s.zhongliAdditionalShieldAbsorption / 100 * s.hptotal) *
        (1 + s.shieldbonus / 100) * 1.5;
  }
  if (s.character == "kokomi") {
    // These are percentage points added to the HP share, not a separate heal. At 20000 HP the 4.5
    // points add 900 and the 0.6 points add 120, before the healing factor; the flat part is not
    // changed by them.
    const double kurageExtra = s.kokomic2On ? 4.5 : 0.0;
    const double burstExtra = s.kokomic2On ? 0.6 : 0.0;
    const double healing = 1 + s.healbonus / 100 + s.incominghealbonus / 100;
    s.kokomiKurageHeal = (s.hptotal * (s.kokomiKurageRegeneration + kurageExtra) / 100 +
                          s.kokomiKurageRegenerationPlus) *
                         healing;
    s.kokomiBurstHeal = (s.hptotal * (s.kokomiNereidsAscensionRegeneration + burstExtra) / 100 +
                         s.kokomiNereidsAscensionRegenerationPlus) *
                        healing;
  }
}

}  // namespace

namespace {
// Compares member pointers in a linear search. The returned row lives in a constant table, so the
// pointer stays valid; nullptr means that no proc writes to that field.
const WeaponProc* procOf(double ReactionResults::*nonCritical) {
  for (const WeaponProc& proc : kWeaponProcs)
    if (proc.nonCritical == nonCritical) return &proc;
  return nullptr;
}
}  // namespace

// Gives the percentage at the current refinement, not yet divided by 100, whether or not the
// weapon is worn. Callers that care about that ask weaponProcWorn; an unknown field gives 0.
double weaponProcPercent(const BuildState& s, double ReactionResults::*nonCritical) {
  const WeaponProc* proc = procOf(nonCritical);
  return proc ? proc->percent.perRefinement * s.weaponref + proc->percent.offset : 0.0;
}

// Also false for an everyRun row while another weapon is worn, although its damage fields are
// recomputed then.
bool weaponProcWorn(const BuildState& s, double ReactionResults::*nonCritical) {
  const WeaponProc* proc = procOf(nonCritical);
  return proc != nullptr && s.weapon == proc->weapon;
}

void fixedHitsAndProcs(BuildState& s) {
  characterFigures(s);
  for (const WeaponProc& proc : kWeaponProcs) {
    if (proc.everyRun || s.weapon == proc.weapon) computeProc(s, proc);
  }
}

}  // namespace buildcalc
