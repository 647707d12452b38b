#pragma once
// The declared attacks of Alhaitham: each attack that the damage panels, the damage card or the
// panel analysis show, with the game figures of its terms.

#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attacks/common.h"

namespace attacks {

namespace alhaitham {
using namespace declared_names;
inline constexpr AttackDef kFormRush = attack("Universality: An Elaboration on Form Rush DMG",
                                              {atk(&S::alhaithamAnElaborationOnFormRushATKDMG),
                                               em(&S::alhaithamAnElaborationOnFormRushEMDMG)},
                                              dendro, skill);
inline constexpr AttackDef kFettersInstance =
    attack("Particular Field: Fetters of Phenomena Single Instance DMG",
           {atk(&S::alhaithamFettersOfPhenomenaInstanceATKDMG),
            em(&S::alhaithamFettersOfPhenomenaInstanceEMDMG)},
           dendro, burst)
        .withExtra({&buildcalc::alhaithamMysteriesBonus});
// The field's instances: four, and two more for each Chisel-Light Mirror it consumes; the flat
// reaction additions count on instances 1, 4, 7 and 10 only.
template <int kMirrors>
inline constexpr Test kWithMirrors = [](const S& s) { return s.alhaithammirrorcount >= kMirrors; };
inline constexpr LoopHit kFettersOfPhenomenaHits[] = {
    strikeOf(kFettersInstance),
    strikeWithoutReaction(kFettersInstance),
    strikeWithoutReaction(kFettersInstance),
    strikeOf(kFettersInstance),
    strikeWithoutReaction(kFettersInstance).onlyIf(kWithMirrors<1>),
    strikeWithoutReaction(kFettersInstance).onlyIf(kWithMirrors<1>),
    strikeOf(kFettersInstance).onlyIf(kWithMirrors<2>),
    strikeWithoutReaction(kFettersInstance).onlyIf(kWithMirrors<2>),
    strikeWithoutReaction(kFettersInstance).onlyIf(kWithMirrors<3>),
    strikeOf(kFettersInstance).onlyIf(kWithMirrors<3>)};
inline constexpr LoopDef kFettersOfPhenomena{kFettersOfPhenomenaHits};
// His normal and charged attacks and plunges are dendro while he holds a Chisel-Light Mirror.
inline constexpr CommonHits kCommon{
    ElementRule([](const S& s) { return s.alhaithammirrorcount == 0 ? physical : dendro; })};
// One Mirror Projection.
inline constexpr AttackDef kMirrorProjection =
    attack("Mirror Projection DMG",
           {atk(&S::alhaithamMirrorProjectionATKDMG), em(&S::alhaithamMirrorProjectionEMDMG)},
           dendro, skill)
        .withExtra({&buildcalc::alhaithamMysteriesBonus});
}  // namespace alhaitham

}  // namespace attacks
