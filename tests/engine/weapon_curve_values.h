#pragma once
// The weapon curves of a build state by the names that follow "weaponto" ("atk", "EM",
// "CRpercent", ...), for tests that read a selected weapon's values.

#include <string>
#include <utility>
#include <vector>

#include "engine/state/build_state.h"

// The 14 secondary curves that a selection writes, in the order it empties them.
inline const std::vector<std::pair<const char*, RealCurve WeaponState::*>> kRealSecondaries = {
    {"atkpercent", &WeaponState::weapontoatkpercent},
    {"defpercent", &WeaponState::weapontodefpercent},
    {"ERpercent", &WeaponState::weapontoERpercent},
    {"PhysicalDMGpercent", &WeaponState::weapontoPhysicalDMGpercent},
    {"PyroDMGpercent", &WeaponState::weapontoPyroDMGpercent},
    {"HydroDMGpercent", &WeaponState::weapontoHydroDMGpercent},
    {"CryoDMGpercent", &WeaponState::weapontoCryoDMGpercent},
    {"ElectroDMGpercent", &WeaponState::weapontoElectroDMGpercent},
    {"AnemoDMGpercent", &WeaponState::weapontoAnemoDMGpercent},
    {"GeoDMGpercent", &WeaponState::weapontoGeoDMGpercent},
    {"HPpercent", &WeaponState::weapontoHPpercent},
    {"CRpercent", &WeaponState::weapontoCRpercent},
    {"CDpercent", &WeaponState::weapontoCDpercent},
};

// The named curve's value at a weapon level; -1 when it has no entry there or no such curve.
inline double valueAt(const BuildState& s, const std::string& curve, int level) {
  if (curve == "atk") return curveAt(s.weapontoatk, level).value_or(-1);
  if (curve == "EM") return curveAt(s.weapontoEM, level).value_or(-1);
  for (const auto& [name, member] : kRealSecondaries) {
    if (name == curve) return curveAt(s.*member, level).value_or(-1);
  }
  return -1;
}
