// The rows of the weapons' own hits, shown after every character's block in grey, their figures
// computed by the engine.

#include "screen/layout/damage/normal_atk_table.h"

namespace lumvarro::layout::normal_atk {
namespace weapon_proc_rows {

using namespace damage;
using S = BuildState;

// "<labels>:(<percent as a whole number>%)".
constexpr Title percentTitle(std::string_view key, Number percent) {
  return valueTitled(key, percent, {.format = NumberFormat::noDecimals});
}
constexpr Title percentTitle(std::string_view first, std::string_view second, Number percent) {
  return {label(first), label(second), text(":("), number(percent, NumberFormat::noDecimals),
          text("%)")};
}

constexpr DamageRowDef kWeaponRows[] = {
    givenRow(fixedTitle("Echoing Ballad Physical AoE", ":(125%)"),
             {&S::skywardharpDMGnc, &S::skywardharpDMGexp, &S::skywardharpDMGc},
             &S::skywardharppassiveOn),
    givenRow(percentTitle("Sky-Piercing Fang additional ATK",
                          [](const S& s) { return 5.0 * s.weaponref + 15; }),
             {&S::skywardbladeDMGnc, &S::skywardbladeDMGexp, &S::skywardbladeDMGc},
             &S::skywardbladepassive2On),
    givenRow(percentTitle("Black Wing Vacuum Blade AoE",
                          [](const S& s) { return 15.0 * s.weaponref + 25; }),
             {&S::skywardspineDMGnc, &S::skywardspineDMGexp, &S::skywardspineDMGc},
             &S::skywardspinepassive2On),
    givenRow(percentTitle("Vacuum Blade", [](const S& s) { return 20.0 * s.weaponref + 60; }),
             {&S::skywardprideDMGnc, &S::skywardprideDMGexp, &S::skywardprideDMGc},
             [](const S& s) { return s.weapon == "skywardpride"; }),
    givenRow(percentTitle("Skyward Atlas", "Physical DMG",
                          [](const S& s) { return 40.0 * s.weaponref + 120; }),
             {&S::skywardatlasDMGnc, &S::skywardatlasDMGexp, &S::skywardatlasDMGc},
             [](const S& s) { return s.weapon == "skywardatlas"; }),
    givenRow(percentTitle("Everfrost Icicle", [](const S& s) { return 15.0 * s.weaponref + 65; }),
             {&S::snowtombDMGnc, &S::snowtombDMGexp, &S::snowtombDMGc},
             [](const S& s) { return s.weapon == "snowtomb"; })
        .gapBelow(5),
    givenRow(percentTitle("Everfrost Icicle(Affected by Cryo)",
                          [](const S& s) { return 40.0 * s.weaponref + 160; }),
             {&S::snowtombcryoDMGnc, &S::snowtombcryoDMGexp, &S::snowtombcryoDMGc},
             [](const S& s) { return s.weapon == "snowtomb"; }),
    givenRow(
        percentTitle("a huge onrush of tuna", [](const S& s) { return 25.0 * s.weaponref + 75; }),
        {&S::sealordDMGnc, &S::sealordDMGexp, &S::sealordDMGc},
        [](const S& s) { return s.weapon == "sealord"; }),
    givenRow(
        percentTitle("The Viridescent Hunt", "DMG",
                     [](const S& s) { return 10.0 * s.weaponref + 30; }),
        {&S::theviridescenthuntDMGnc, &S::theviridescenthuntDMGexp, &S::theviridescenthuntDMGc},
        [](const S& s) { return s.weapon == "theviridescenthunt"; }),
    givenRow(percentTitle("Dragon Spine", [](const S& s) { return 15.0 * s.weaponref + 65; }),
             {&S::dragonspineDMGnc, &S::dragonspineDMGexp, &S::dragonspineDMGc},
             [](const S& s) { return s.weapon == "dragonspine"; })
        .gapBelow(10),
    givenRow(
        percentTitle("Dragon Spine", "Cryo", [](const S& s) { return 40.0 * s.weaponref + 160; }),
        {&S::dragonspinecryoDMGnc, &S::dragonspinecryoDMGexp, &S::dragonspinecryoDMGc},
        [](const S& s) { return s.weapon == "dragonspine"; }),
    givenRow(percentTitle("Crescent Pike", [](const S& s) { return 5.0 * s.weaponref + 15; }),
             {&S::crescentpikeDMGnc, &S::crescentpikeDMGexp, &S::crescentpikeDMGc},
             [](const S& s) { return s.weapon == "crescentpike"; }),
};

}  // namespace weapon_proc_rows

std::span<const damage::DamageRowDef> weaponProcRows() {
  return weapon_proc_rows::kWeaponRows;
}

}  // namespace lumvarro::layout::normal_atk
