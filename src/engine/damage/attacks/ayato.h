#pragma once
// The declared attacks of Ayato: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include <string_view>

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/common.h"

namespace attacks {

// Shunsuiken slashes add the Namisen stacks' share of max HP and the first constellation's bonus;
// they are normal attacks.
namespace ayato {
using namespace declared_names;
inline constexpr AttackDef shunsuiken(std::string_view name, double S::*ratio) {
  return attack(name, {atk(ratio), hp(&buildcalc::ayatoNamisenHPBonus)}, hydro, normal)
      .withExtra({&buildcalc::ayatoC1Bonus});
}
inline constexpr AttackDef kShunsuiken1Hit =
    shunsuiken("Shunsuiken 1-Hit Damage", &S::ayatoShunsuiken1hitDMG);
inline constexpr AttackDef kShunsuiken2Hit =
    shunsuiken("Shunsuiken 2-Hit Damage", &S::ayatoShunsuiken2hitDMG);
inline constexpr AttackDef kShunsuiken3Hit =
    shunsuiken("Shunsuiken 3-Hit Damage", &S::ayatoShunsuiken3hitDMG);
// The sixth constellation's extra slash: 450 % of ATK, twice.
inline constexpr AttackDef kShunsuikenExtra =
    attack("Shunsuiken Extra Damage", {atk(buildcalc::kAyatoC6SlashShare)}, hydro, normal)
        .withExtra({&buildcalc::ayatoC1Bonus});
inline constexpr CommonHits kCommon{physical};
// One string: 1-Hit, 2-Hit, 3-Hit, the 4-Hit's two strikes, 5-Hit; none takes the flat reaction
// additions.
inline constexpr auto kNormalAttackStringHits =
    normalStrikes<kCommon>({1, 2, 3, 4, 4, 5}, strikeWithoutReaction);
inline constexpr LoopDef kNormalAttackString{kNormalAttackStringHits};
inline constexpr AttackDef kWaterIllusion =
    attack("WaterIllusion Damage", {atk(&S::ayatoWaterIllusionDMG)}, hydro, skill);
inline constexpr AttackDef kBloomwaterBlade =
    attack("Bloomwater Blade DMG", {atk(&S::ayatoBloomwaterBladeDMG)}, hydro, burst);
}  // namespace ayato

}  // namespace attacks
