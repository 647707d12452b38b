// Last step of the stat computation: fixed figures of single characters and the physical
// damage triples of weapon procs.

#include <algorithm>
#include <string_view>

#include "engine/buildcalc/sections.h"
#include "engine/buildcalc/weapon_procs.h"

namespace buildcalc {
namespace {

// A weapon's additional physical hit of (perRefinement x r + base) percent of total ATK.
struct WeaponProc {
  std::string_view weapon;
  int perRefinement;
  int base;
  bool everyRun;          // recomputed whatever the weapon; else only while it is the weapon
  bool lessAtlasPassive;  // this weapon's own passive, counted in allDMGbonus, does not apply
  double ReactionResults::*nonCritical;
  double ReactionResults::*expected;
  double ReactionResults::*critical;
};

constexpr WeaponProc kWeaponProcs[] = {
    {"skywardharp", 0, 125, true, false, &ReactionResults::skywardharpDMGnc,
     &ReactionResults::skywardharpDMGexp, &ReactionResults::skywardharpDMGc},
    {"skywardpride", 20, 60, false, false, &ReactionResults::skywardprideDMGnc,
     &ReactionResults::skywardprideDMGexp, &ReactionResults::skywardprideDMGc},
    {"skywardatlas", 40, 120, false, true, &ReactionResults::skywardatlasDMGnc,
     &ReactionResults::skywardatlasDMGexp, &ReactionResults::skywardatlasDMGc},
    {"sealord", 25, 75, false, false, &ReactionResults::sealordDMGnc,
     &ReactionResults::sealordDMGexp, &ReactionResults::sealordDMGc},
    {"theviridescenthunt", 10, 30, false, false, &ReactionResults::theviridescenthuntDMGnc,
     &ReactionResults::theviridescenthuntDMGexp, &ReactionResults::theviridescenthuntDMGc},
    {"crescentpike", 5, 15, false, false, &ReactionResults::crescentpikeDMGnc,
     &ReactionResults::crescentpikeDMGexp, &ReactionResults::crescentpikeDMGc},
    {"dragonspine", 15, 65, false, false, &ReactionResults::dragonspineDMGnc,
     &ReactionResults::dragonspineDMGexp, &ReactionResults::dragonspineDMGc},
    {"dragonspine", 40, 160, false, false, &ReactionResults::dragonspinecryoDMGnc,
     &ReactionResults::dragonspinecryoDMGexp, &ReactionResults::dragonspinecryoDMGc},
    {"snowtomb", 15, 65, false, false, &ReactionResults::snowtombDMGnc,
     &ReactionResults::snowtombDMGexp, &ReactionResults::snowtombDMGc},
    {"snowtomb", 40, 160, false, false, &ReactionResults::snowtombcryoDMGnc,
     &ReactionResults::snowtombcryoDMGexp, &ReactionResults::snowtombcryoDMGc},
    {"skywardblade", 5, 15, true, false, &ReactionResults::skywardbladeDMGnc,
     &ReactionResults::skywardbladeDMGexp, &ReactionResults::skywardbladeDMGc},
    {"skywardspine", 15, 25, true, false, &ReactionResults::skywardspineDMGnc,
     &ReactionResults::skywardspineDMGexp, &ReactionResults::skywardspineDMGc},
};

// The enemy's DEF factor; a reduction above 100 counts as 100.
double defFactor(const BuildState& s) {
  const int reduction = std::min(s.defreductiontotal, 100);
  return (s.level + 100) / ((1 - reduction / 100.0) * (s.enemylv + 100) + 100 + s.level);
}

void computeProc(BuildState& s, const WeaponProc& proc) {
  const int r = s.weaponref;
  const double p = (proc.perRefinement * r + proc.base) / 100.0;
  double g = 1 + s.physicalDMGbonus / 100 + s.allDMGbonus / 100;
  if (proc.lessAtlasPassive) g -= (3 * r + 9) / 100.0;
  const double d = defFactor(s);
  const double critRate = std::clamp(s.CRtotal, 0.0, 100.0);

  const double critical = s.atktotal * p * (1 + s.CDtotal / 100) * g * d * s.physicalRESfactor;
  const double nonCritical = s.atktotal * p * g * d * s.physicalRESfactor;
  s.*proc.critical = critical;
  s.*proc.nonCritical = nonCritical;
  s.*proc.expected = nonCritical * (1 + (s.CDtotal / 100 * critRate) / 100);
}

void characterFigures(BuildState& s) {
  if (s.character == "ganyu") s.ganyuQilinHP = s.hptotal * s.ganyuTrailOfTheQilinHP / 100;
  if (s.character == "raiden") {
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
const WeaponProc* procOf(double ReactionResults::*nonCritical) {
  for (const WeaponProc& proc : kWeaponProcs)
    if (proc.nonCritical == nonCritical) return &proc;
  return nullptr;
}
}  // namespace

double weaponProcPercent(const BuildState& s, double ReactionResults::*nonCritical) {
  const WeaponProc* proc = procOf(nonCritical);
  return proc ? proc->perRefinement * s.weaponref + proc->base : 0.0;
}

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
