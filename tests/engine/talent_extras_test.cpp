/*
 * Checks alhaithamMysteriesBonus at EM totals below, at and above its cap, then with its switch
 * off.
 */
#include "engine/buildcalc/talent_extras.h"

#include <gtest/gtest.h>

namespace {

TEST(AlhaithamMysteries, TenthOfTheEMAtMostAHundredAndNoneWhileSwitchedOff) {
  BuildState s;
  ASSERT_TRUE(s.alhaithammysteriesOn);
  s.EMtotal = 456;
  EXPECT_DOUBLE_EQ(buildcalc::alhaithamMysteriesBonus(s), 45.6);
  s.EMtotal = 1000;
  EXPECT_DOUBLE_EQ(buildcalc::alhaithamMysteriesBonus(s), 100.0);
  s.EMtotal = 1400;
  EXPECT_DOUBLE_EQ(buildcalc::alhaithamMysteriesBonus(s), 100.0);
  s.alhaithammysteriesOn = false;
  EXPECT_DOUBLE_EQ(buildcalc::alhaithamMysteriesBonus(s), 0.0);
  // The switch gates the bonus alone: EMtotal is still 1400, so the value stays 100.
  EXPECT_DOUBLE_EQ(buildcalc::alhaithamMysteriesValue(s), 100.0);
}

}  // namespace
