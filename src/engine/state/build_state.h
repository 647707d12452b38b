#pragma once
// One build: every input, option and computed value, under the names the game panels use.
// Each group lives in its own header; code reads members directly (s.weaponlv, s.atktotal).

#include "engine/state/bonus_stats.h"
#include "engine/state/core_stats.h"
#include "engine/state/inputs.h"
#include "engine/state/internals.h"
#include "engine/state/options.h"
#include "engine/state/reaction_results.h"
#include "engine/state/set_flags.h"
#include "engine/state/talent_values.h"
#include "engine/state/weapon_state.h"

struct BuildState : BuildInputs,
                    BuildOptions,
                    EngineInternals,
                    CoreStats,
                    BonusStats,
                    TalentValues,
                    ReactionResults,
                    WeaponState,
                    SetFlags {};
