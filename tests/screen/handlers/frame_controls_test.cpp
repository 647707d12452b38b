/*
 * Drives the frame's handlers for resetting buffs, spoiler mode and choosing a character on a home
 * fixture without a window. A handler changes the build state directly and the redraw follows on
 * the next frame, so redraw counts are read after nextFrame().
 */
#include "screen/handlers/frame_controls.h"

#include <gtest/gtest.h>

#include "app/messages/message_host.h"
#include "home_fixture.h"

namespace lumvarro {
namespace {

TEST(ResetBuffs, ClearsTheFortyEightSwitchesAndNothingElse) {
  testing::HomeFixture f;
  BuildState& s = f.home.state();
  const auto& toggles = handlers::kResetBuffToggles;
  // Compares every pair, since a switch listed twice would leave another one out unnoticed.
  for (std::size_t i = 0; i < toggles.size(); ++i)
    for (std::size_t j = i + 1; j < toggles.size(); ++j) EXPECT_NE(toggles[i], toggles[j]) << i;
  for (bool BuildState::*toggle : handlers::kResetBuffToggles) s.*toggle = true;
  // Two values outside the table, a number and a switch, which the reset must leave alone.
  s.manualatk = 300;
  s.ganyuc1On = true;

  handlers::resetBuffs(f.home);
  for (bool BuildState::*toggle : handlers::kResetBuffToggles) EXPECT_FALSE(s.*toggle);
  EXPECT_EQ(s.manualatk, 300);
  EXPECT_TRUE(s.ganyuc1On);
  f.nextFrame();
  // Many switches cleared in one go still cost a single redraw.
  EXPECT_EQ(f.home.redrawCount(), 1);
  EXPECT_FALSE(s.buffsactive);
}

TEST(SpoilerMode, TrueSwitchesItOnWithARedMessageAndFalseIsIgnored) {
  testing::HomeFixture f;
  handlers::activateSpoilerMode(f.home, false);
  EXPECT_FALSE(f.home.state().spoilermode);
  EXPECT_FALSE(f.home.messages()->shown());

  handlers::activateSpoilerMode(f.home, true);
  EXPECT_TRUE(f.home.state().spoilermode);
  EXPECT_TRUE(f.home.messages()->shown());
  EXPECT_EQ(f.home.messages()->text(), QStringLiteral("Unreleased Content Mode Activated"));
  EXPECT_EQ(f.home.messages()->color(), messageColor(MessageKind::error));
  f.nextFrame();
  EXPECT_EQ(f.home.redrawCount(), 1);

  f.home.messages()->dismiss();
  EXPECT_FALSE(f.home.messages()->shown());
}

TEST(SelectCharacter, SwitchesTheThemeAndStoresIt) {
  testing::HomeFixture f;
  handlers::selectCharacter(f.home, "diy");
  EXPECT_EQ(f.theme.themeId(), 17);
  // Read back from storage, since the theme object would show 17 even if nothing had been stored.
  EXPECT_EQ(f.temp.open()->integer(QStringLiteral("selectedThemeId")), 17);
  f.nextFrame();
  EXPECT_EQ(f.home.state().character, "diy");
  EXPECT_EQ(f.home.redrawCount(), 1);
}

}  // namespace
}  // namespace lumvarro
