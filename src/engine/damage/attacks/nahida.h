#pragma once
// The declared attacks of Nahida: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include <string_view>

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/common.h"

namespace attacks {

// Tri-Karma Purification: the Illusory Heart bonus with one or two Pyro allies, and Awakening
// Elucidated's bonus and CRIT Rate from the Elemental Mastery above 200.
namespace nahida {
using namespace declared_names;
inline constexpr AttackDef triKarma(std::string_view name, Number atkRatio, Number emRatio) {
  return attack(name, {atk(atkRatio), em(emRatio)}, dendro, skill)
      .withExtra({&buildcalc::nahidaIllusoryHeartBonus, &buildcalc::nahidaAwakeningBonus})
      .withCritRate(&buildcalc::nahidaAwakeningCritRate);
}
inline constexpr AttackDef kTriKarmaPurification =
    triKarma("Tri-Karma Purification DMG", &S::nahidaTriKarmaPurificationATKDMG,
             &S::nahidaTriKarmaPurificationEMDMG);
// The sixth constellation's Karmic Oblivion: 200 % of ATK and 400 % of Elemental Mastery.
inline constexpr AttackDef kKarmicOblivion =
    triKarma("Tri-Karma Purification: Karmic Oblivion DMG", 200, 400);
inline constexpr CommonHits kCommon{dendro};
inline constexpr AttackDef kAllSchemesPress = attack(
    "All Schemes to Know Press DMG", {atk(&S::nahidaAllSchemesToKnowPressDMG)}, dendro, skill);
inline constexpr AttackDef kAllSchemesHold =
    attack("All Schemes to Know Hold DMG", {atk(&S::nahidaAllSchemesToKnowHoldDMG)}, dendro, skill);
}  // namespace nahida

}  // namespace attacks
