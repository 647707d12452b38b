// "Reset Buffs" leaves the figures exactly as in a build that never had a buff switched on.

#include <gtest/gtest.h>

#include <array>

#include "engine/buildcalc/buildcalc.h"
#include "engine/damage/calc_dmg.h"
#include "home_fixture.h"
#include "screen/handlers/frame_controls.h"

namespace lumvarro {
namespace {

// The stats every panel and damage row reads after the stat computation.
std::vector<double> figures(const BuildState& s) {
  std::vector<double> out{
      s.atktotal,          s.hptotal,         s.deftotal,       double(s.EMtotal),
      s.CRtotal,           s.CDtotal,         s.ERtotal,        s.allDMGbonus,
      s.normalDMGbonus,    s.chargedDMGbonus, s.skillDMGbonus,  s.burstDMGbonus,
      s.physicalRESfactor, s.pyroRESfactor,   s.hydroRESfactor, s.cryoRESfactor,
      s.electroRESfactor,  s.anemoRESfactor,  s.geoRESfactor,   s.dendroRESfactor};
  const std::array terms{BaseSectionItem(100.0, TermType::allatk)};
  for (Element e : {Element::pyro, Element::hydro, Element::electro, Element::cryo, Element::anemo,
                    Element::geo, Element::dendro, Element::physical})
    for (AttackKind k : {AttackKind::normal, AttackKind::charged, AttackKind::skill})
      out.push_back(calcDMG(s, terms, {}, e, k, CritMode::exp));
  return out;
}

// Puts the same party stats, levels and manual amounts into a build, so only the switches differ.
void setPartyInputs(BuildState& s) {
  s.manualatk = 300;
  s.manualatkpercent = 20;
  s.manualCRpercent = 10;
  s.manualDMGpercent = 15;
  s.manualresdebuff = 10;
  s.manualEM = 100;
}

TEST(ResetBuffs, FiguresEqualABuildThatNeverHadTheSwitchesOn) {
  testing::HomeFixture f;
  BuildState& s = f.home.state();
  setPartyInputs(s);
  for (bool BuildState::*toggle : handlers::kResetBuffToggles) s.*toggle = true;
  buildcalc::buildcalc(s);
  const std::vector<double> buffed = figures(s);

  handlers::resetBuffs(f.home);
  f.nextFrame();
  buildcalc::buildcalc(s);

  BuildState never;
  never.character = s.character;
  setPartyInputs(never);
  buildcalc::buildcalc(never);
  const std::vector<double> reset = figures(s);
  EXPECT_EQ(reset, figures(never));
  EXPECT_NE(reset, buffed);  // the switches did count before the reset
  for (bool BuildState::*toggle : handlers::kResetBuffToggles) EXPECT_FALSE(s.*toggle);
}

}  // namespace
}  // namespace lumvarro
