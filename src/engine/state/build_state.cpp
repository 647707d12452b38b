/*
 * Checks that the build state header compiles and defines a complete type.
 */
#include "engine/state/build_state.h"

static_assert(sizeof(BuildState) > 0);
