#include <gtest/gtest.h>

#include "engine/state/build_state.h"

// Two builds in one scope must be separate objects.
TEST(BuildState, SeveralBuildsAreIndependent) {
  BuildState a;
  BuildState b;
  EXPECT_NE(&a, &b);
}
