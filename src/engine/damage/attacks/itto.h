#pragma once
// The declared attacks of Itto: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include <string_view>

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/common.h"

namespace attacks {

// The Arataki Kesagiri slashes: 35 % of DEF more with Bloodline, CRIT DMG more with the sixth
// constellation.
namespace itto {
using namespace declared_names;
inline constexpr CommonHits kCommon{ElementRule(&S::ittoroyaldescentOn, geo, physical)};
inline constexpr AttackDef kesagiriSlash(std::string_view name, double S::*ratio) {
  return attack(
             name,
             {atk(ratio), def(buildcalc::kIttoBloodlineDefShare).orZeroUnless(&S::ittobloodlineOn)},
             kCommon.element, charged)
      .withCritDamage(&buildcalc::ittoC6CritDamage);
}
inline constexpr AttackDef kComboSlash =
    kesagiriSlash("Arataki Kesagiri Combo Slash", &S::ittoAratakiKesagiriComboSlashDMG);
inline constexpr AttackDef kFinalSlash =
    kesagiriSlash("Arataki Kesagiri Final Slash", &S::ittoAratakiKesagiriFinalSlashDMG);
inline constexpr AttackDef kSaichimonjiSlash =
    kesagiriSlash("Saichimonji Slash", &S::ittoSaichimonjiSlashDMG);
inline constexpr AttackDef kAkaushiBurst =
    attack("Masatsu Zetsugi: Akaushi Burst DMG", {atk(&S::ittoAkaushiBurstDMG)}, geo, skill);
}  // namespace itto

}  // namespace attacks
