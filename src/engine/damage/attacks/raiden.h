#pragma once
// The declared attacks of Raiden: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include <string_view>

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/common.h"

namespace attacks {

// Musou Isshin: each hit adds the Resolve bonus (twice for the charged attack) and ignores DEF
// with the second constellation.
namespace raiden {
using namespace declared_names;
template <auto kRatio, int kResolves>
inline constexpr Number kMusouRatio =
    [](const S& s) { return s.*kRatio + kResolves * buildcalc::raidenResolveBonus(s); };
template <auto kRatio, int kResolves = 1>
inline constexpr AttackDef musouIsshinHit(std::string_view name) {
  return attack(name, {atk(kMusouRatio<kRatio, kResolves>)}, electro, burst)
      .ignoringDef(&buildcalc::raidenC2IgnoredDef);
}
inline constexpr AttackDef kMusounohitotachi =
    musouIsshinHit<&S::raidenMusoushinsetsuMusounohitotachiDMG>("Musounohitotachi");
inline constexpr AttackDef kMusou1Hit =
    musouIsshinHit<&S::raidenMusoushinsetsu1hitDMG>("1-Hit Damage");
inline constexpr AttackDef kMusou2Hit =
    musouIsshinHit<&S::raidenMusoushinsetsu2hitDMG>("2-Hit Damage");
inline constexpr AttackDef kMusou3Hit =
    musouIsshinHit<&S::raidenMusoushinsetsu3hitDMG>("3-Hit Damage");
inline constexpr AttackDef kMusou4Hit =
    musouIsshinHit<&S::raidenMusoushinsetsu4hitDMG>("4-Hit Damage");
inline constexpr AttackDef kMusou5Hit =
    musouIsshinHit<&S::raidenMusoushinsetsu5hitDMG>("5-Hit Damage");
inline constexpr AttackDef kMusouChargedAttack =
    musouIsshinHit<&S::raidenMusoushinsetsuChargedAttackDMG, 2>("Charged Attack Damage");
inline constexpr AttackDef kMusouPlunge =
    musouIsshinHit<&S::raidenMusoushinsetsuPlungeDMG>("Plunge Damage");
inline constexpr AttackDef kMusouLowPlunge =
    musouIsshinHit<&S::raidenMusoushinsetsuLPlungeDMG>("Low Plunge Damage");
inline constexpr AttackDef kMusouHighPlunge =
    musouIsshinHit<&S::raidenMusoushinsetsuHPlungeDMG>("High Plunge Damage");
inline constexpr CommonHits kCommon{physical};
// One string: 1-Hit, 2-Hit, 3-Hit, the 4-Hit's two strikes, 5-Hit.
inline constexpr auto kNormalAttackStringHits = normalStrikes<kCommon>({1, 2, 3, 4, 4, 5});
inline constexpr LoopDef kNormalAttackString{kNormalAttackStringHits};
inline constexpr AttackDef kBalefulOmen =
    attack("Transcendence: Baleful Omen", {atk(&S::raidentranscendence)}, electro, skill);
inline constexpr AttackDef kBalefulOmenCoordinated =
    attack("Transcendence: Baleful Omen Coordinated Atk", {atk(&S::raidentranscendenceco)}, electro,
           skill);
}  // namespace raiden

}  // namespace attacks
