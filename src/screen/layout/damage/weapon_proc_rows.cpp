// The rows of the weapons' own hits, shown after every character's block in grey, their figures
// computed by the engine.

#include "engine/buildcalc/weapon_procs.h"
#include "screen/layout/damage/normal_atk_table.h"

namespace lumvarro::layout::normal_atk {
namespace weapon_proc_rows {

using namespace damage;
using S = BuildState;

// The percentage of ATK a weapon's hit deals, and whether its weapon is worn, as the engine has
// them.
template <double ReactionResults::*NonCritical>
double procPercent(const S& s) {
  // The member pointer tells the engine which hit is meant, so it must be the non-critical member.
  // As a template argument it gives each hit a function of its own that takes the state alone,
  // which is the shape the titles need.
  return buildcalc::weaponProcPercent(s, NonCritical);
}
// The test for rows whose hit has no passive flag in the state; it is keyed by the same
// non-critical member as procPercent.
template <double ReactionResults::*NonCritical>
bool procWorn(const S& s) {
  return buildcalc::weaponProcWorn(s, NonCritical);
}

// "<labels>:(<percent as a whole number>%)".
constexpr Title percentTitle(std::string_view key, Number percent) {
  return valueTitled(key, percent, {.format = NumberFormat::noDecimals});
}
// For names made of two labels. It spells out the pieces the other overload leaves to valueTitled,
// so the two must keep the same shape: "Dragon Spine", "Cryo" and 200 end in ":(200%)".
constexpr Title percentTitle(std::string_view first, std::string_view second, Number percent) {
  return {label(first), label(second), text(":("), number(percent, NumberFormat::noDecimals),
          text("%)")};
}

// The three figures stand in the order non-critical, expected, critical. All are doubles, so the
// compiler would not notice a swap, nor a title or test keyed to another weapon's member. The
// first three rows are shown by a passive flag of the state, the other nine by procWorn. The
// smaller gaps hold a weapon's plain row and its cryo row together.
constexpr DamageRowDef kWeaponRows[] = {
    givenRow(percentTitle("Echoing Ballad Physical AoE", procPercent<&S::skywardharpDMGnc>),
             {&S::skywardharpDMGnc, &S::skywardharpDMGexp, &S::skywardharpDMGc},
             &S::skywardharppassiveOn),
    givenRow(percentTitle("Sky-Piercing Fang additional ATK", procPercent<&S::skywardbladeDMGnc>),
             {&S::skywardbladeDMGnc, &S::skywardbladeDMGexp, &S::skywardbladeDMGc},
             &S::skywardbladepassive2On),
    givenRow(percentTitle("Black Wing Vacuum Blade AoE", procPercent<&S::skywardspineDMGnc>),
             {&S::skywardspineDMGnc, &S::skywardspineDMGexp, &S::skywardspineDMGc},
             &S::skywardspinepassive2On),
    givenRow(percentTitle("Vacuum Blade", procPercent<&S::skywardprideDMGnc>),
             {&S::skywardprideDMGnc, &S::skywardprideDMGexp, &S::skywardprideDMGc},
             procWorn<&S::skywardprideDMGnc>),
    givenRow(percentTitle("Skyward Atlas", "Physical DMG", procPercent<&S::skywardatlasDMGnc>),
             {&S::skywardatlasDMGnc, &S::skywardatlasDMGexp, &S::skywardatlasDMGc},
             procWorn<&S::skywardatlasDMGnc>),
    givenRow(percentTitle("Everfrost Icicle", procPercent<&S::snowtombDMGnc>),
             {&S::snowtombDMGnc, &S::snowtombDMGexp, &S::snowtombDMGc}, procWorn<&S::snowtombDMGnc>)
        .gapBelow(5),
    givenRow(percentTitle("Everfrost Icicle(Affected by Cryo)", procPercent<&S::snowtombcryoDMGnc>),
             {&S::snowtombcryoDMGnc, &S::snowtombcryoDMGexp, &S::snowtombcryoDMGc},
             procWorn<&S::snowtombcryoDMGnc>),
    givenRow(percentTitle("a huge onrush of tuna", procPercent<&S::sealordDMGnc>),
             {&S::sealordDMGnc, &S::sealordDMGexp, &S::sealordDMGc}, procWorn<&S::sealordDMGnc>),
    givenRow(
        percentTitle("The Viridescent Hunt", "DMG", procPercent<&S::theviridescenthuntDMGnc>),
        {&S::theviridescenthuntDMGnc, &S::theviridescenthuntDMGexp, &S::theviridescenthuntDMGc},
        procWorn<&S::theviridescenthuntDMGnc>),
    givenRow(percentTitle("Dragon Spine", procPercent<&S::dragonspineDMGnc>),
             {&S::dragonspineDMGnc, &S::dragonspineDMGexp, &S::dragonspineDMGc},
             procWorn<&S::dragonspineDMGnc>)
        .gapBelow(10),
    givenRow(percentTitle("Dragon Spine", "Cryo", procPercent<&S::dragonspinecryoDMGnc>),
             {&S::dragonspinecryoDMGnc, &S::dragonspinecryoDMGexp, &S::dragonspinecryoDMGc},
             procWorn<&S::dragonspinecryoDMGnc>),
    givenRow(percentTitle("Crescent Pike", procPercent<&S::crescentpikeDMGnc>),
             {&S::crescentpikeDMGnc, &S::crescentpikeDMGexp, &S::crescentpikeDMGc},
             procWorn<&S::crescentpikeDMGnc>),
};

}  // namespace weapon_proc_rows

// Returns all twelve rows whatever weapon is worn; the test in each row decides whether it shows.
// The array is static, so the span does not expire.
std::span<const damage::DamageRowDef> weaponProcRows() {
  return weapon_proc_rows::kWeaponRows;
}

}  // namespace lumvarro::layout::normal_atk
