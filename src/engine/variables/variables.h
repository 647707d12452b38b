#pragma once
// The constant level tables, read by level.

#include "engine/variables/artifact_main_stats.h"
#include "engine/variables/reaction_base.h"
#include "engine/variables/team_buffs.h"
