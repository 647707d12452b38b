/*
 * Switches a build to another weapon by rewriting the weapon part of its state in place. The new
 * key is stored first, since the row lookup and the passive settings both read it back from the
 * state. Curves and contributions are then cleared, and a key with a row fills in its base ATK
 * curve and at most one secondary curve. The contributions are still zero on return, as nothing
 * here derives them from the new curves.
 */
#include "engine/buildcalc/weapon_selection.h"

#include <string>
#include <variant>

#include "engine/tables/weapon_table.h"

namespace buildcalc {
namespace {

// Null means there is no real-valued curve for the stat: elemental mastery has an integer curve,
// which loadCurves fills itself.
RealCurve WeaponState::*realCurveOf(SecondaryStat stat) {
  switch (stat) {
    case SecondaryStat::atkPercent:
      return &WeaponState::weapontoatkpercent;
    case SecondaryStat::critRate:
      return &WeaponState::weapontoCRpercent;
    case SecondaryStat::critDmg:
      return &WeaponState::weapontoCDpercent;
    case SecondaryStat::energyRecharge:
      return &WeaponState::weapontoERpercent;
    case SecondaryStat::hpPercent:
      return &WeaponState::weapontoHPpercent;
    case SecondaryStat::defPercent:
      return &WeaponState::weapontodefpercent;
    case SecondaryStat::physicalDmg:
      return &WeaponState::weapontoPhysicalDMGpercent;
    case SecondaryStat::elementalMastery:
      return nullptr;
  }
  return nullptr;
}

void replaceCurvesWithEmpty(WeaponState& w) {
  w.weapontoatk = IntCurve{};
  // Base ATK gets an explicit 0 at each weapon level, while the other curves stay without entries.
  for (const int level : weaponLevels) w.weapontoatk.emplace(level, 0);
  w.weapontoatkpercent = RealCurve{};
  w.weapontodefpercent = RealCurve{};
  w.weapontoERpercent = RealCurve{};
  w.weapontoPhysicalDMGpercent = RealCurve{};
  w.weapontoPyroDMGpercent = RealCurve{};
  w.weapontoHydroDMGpercent = RealCurve{};
  w.weapontoCryoDMGpercent = RealCurve{};
  w.weapontoElectroDMGpercent = RealCurve{};
  w.weapontoAnemoDMGpercent = RealCurve{};
  w.weapontoGeoDMGpercent = RealCurve{};
  w.weapontoHPpercent = RealCurve{};
  w.weapontoEM = IntCurve{};
  w.weapontoCRpercent = RealCurve{};
  w.weapontoCDpercent = RealCurve{};
}

// weaponDendroDMGpercent and weaponatkbase are not weapon-selection values: left alone.
void zeroWeaponContributions(BuildState& s) {
  s.weaponHPpercent = 0.0;
  s.weaponHP = 0.0;
  s.weaponatkpercent = 0.0;
  s.weaponATK = 0.0;
  s.weapondefpercent = 0.0;
  s.weaponDEF = 0.0;
  s.weaponERpercent = 0.0;
  s.weaponCRpercent = 0.0;
  s.weaponCDpercent = 0.0;
  s.weaponEM = 0;
  s.weaponPhysicalDMGpercent = 0.0;
  s.weaponPyroDMGpercent = 0.0;
  s.weaponHydroDMGpercent = 0.0;
  s.weaponCryoDMGpercent = 0.0;
  s.weaponElectroDMGpercent = 0.0;
  s.weaponAnemoDMGpercent = 0.0;
  s.weaponGeoDMGpercent = 0.0;
}

// Writes only the curves the row has, so the others must already be empty. A critRate row, for
// example, fills weapontoatk and weapontoCRpercent. A series whose type does not match the
// secondary stat loads nothing. row.baseAtk must not be null.
void loadCurves(WeaponState& w, const WeaponRow& row) {
  w.weapontoatk = toCurve(*row.baseAtk);
  if (const auto* em = std::get_if<const EmSeries*>(&row.series)) {
    if (row.secondary == SecondaryStat::elementalMastery) w.weapontoEM = toCurve(**em);
  } else if (const auto member = realCurveOf(row.secondary)) {
    w.*member = toCurve(*std::get<const RealSeries*>(row.series));
  }
}

void setToggles(BuildState& s) {
  for (const WeaponToggle& toggle : weaponToggles()) {
    if (toggle.weapon != s.weapon) {
      s.*toggle.flag = false;
    } else if (toggle.onSelection) {
      // The condition asks whether a value is present, not whether it is true, so a stored false
      // is written too. Without a value the flag keeps its earlier state.
      s.*toggle.flag = *toggle.onSelection;
    }
  }
  for (const WeaponStackSetting& setting : weaponStackSettings()) {
    // Stacks of other weapons are not reset, unlike their toggles.
    if (setting.weapon == s.weapon) s.*setting.stack = setting.onSelection;
  }
}

}  // namespace

void weaponstatcontrol(BuildState& s, std::string_view weaponKey) {
  // The copy is complete before the assignment, so weaponKey may view s.weapon itself; after this
  // line only s.weapon is read.
  s.weapon = std::string(weaponKey);
  replaceCurvesWithEmpty(s);
  zeroWeaponContributions(s);
  if (const WeaponRow* row = findWeaponRow(s.weapon)) loadCurves(s, *row);
  setToggles(s);
}

}  // namespace buildcalc
