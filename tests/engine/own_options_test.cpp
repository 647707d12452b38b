// A character's own talent and constellation options count only while that character is current:
// a chip left on for one character is hidden for the next and must not change its figures.

#include <gtest/gtest.h>

#include <string>

#include "engine/buildcalc/buildcalc.h"
#include "engine/state/build_state.h"

namespace {

// One option and the result it moves. Exactly one of figure and wholeFigure is set and the other
// is nullptr, because a pointer to a double member cannot refer to an int member.
struct OwnOptionCase {
  std::string name;
  std::string owner;
  void (*switchOn)(BuildState&);
  double BuildState::*figure;  // a real figure the option moves for its owner
  int BuildState::*wholeFigure;
};

double read(const BuildState& s, const OwnOptionCase& c) {
  return c.figure != nullptr ? s.*c.figure : static_cast<double>(s.*c.wholeFigure);
}

// Starts from a fresh state on each call, so two results can differ only through the character and
// the option.
double computed(const std::string& character, const OwnOptionCase& c, bool optionOn) {
  BuildState s;
  s.character = character;
  s.manualhppercentOn = true;  // HP well above 30000, where Nilou's talent starts
  s.manualhppercent = 300;
  s.niloudreamydanceOn = false;
  // Runs after the baseline above, which turns the dreamy dance off. The Nilou row sets it again
  // here, and the opposite order would erase its option.
  if (optionOn) c.switchOn(s);
  buildcalc::buildcalc(s);
  return read(s, c);
}

class OwnOption : public testing::TestWithParam<OwnOptionCase> {};

TEST_P(OwnOption, CountsForItsCharacterOnly) {
  const OwnOptionCase& c = GetParam();
  // Gives the comparison below its meaning: if the option did nothing even for its owner, equality
  // for other characters would prove nothing.
  EXPECT_NE(computed(c.owner, c, true), computed(c.owner, c, false)) << "owner " << c.owner;
  for (const std::string other : {"ganyu", "hutao", "diy"}) {
    // The hutao and ganyu rows meet their own owner in this list, where a difference is expected,
    // which leaves two other characters to check.
    if (other == c.owner) continue;
    EXPECT_EQ(computed(other, c, true), computed(other, c, false)) << "left on for " << other;
  }
}

// The name field becomes the test name suffix, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, OwnOption,
    testing::Values(
        OwnOptionCase{"hutao_c6_crit_rate", "hutao", [](BuildState& s) { s.hutaoc6On = true; },
                      &BuildState::CRtotal, nullptr},
        OwnOptionCase{"eula_grimheart_def", "eula",
                      [](BuildState& s) { s.eulagrimheart2On = true, s.eulagrimheartstack = 2; },
                      &BuildState::deftotal, nullptr},
        OwnOptionCase{"eula_grimheart_physical_res", "eula",
                      [](BuildState& s) { s.eulagrimheart1On = true; }, nullptr,
                      &BuildState::physicalRES},
        OwnOptionCase{"ganyu_c1_cryo_res", "ganyu", [](BuildState& s) { s.ganyuc1On = true; },
                      nullptr, &BuildState::cryoRES},
        OwnOptionCase{"tighnari_c2_dendro_bonus", "tighnari",
                      [](BuildState& s) { s.tighnaric2On = true; }, &BuildState::dendroDMGbonus,
                      nullptr},
        OwnOptionCase{"tighnari_c4_first_mastery", "tighnari",
                      [](BuildState& s) { s.tighnaric4On1 = true; }, nullptr, &BuildState::EMtotal},
        OwnOptionCase{"tighnari_c4_second_mastery", "tighnari",
                      [](BuildState& s) { s.tighnaric4On2 = true; }, nullptr, &BuildState::EMtotal},
        OwnOptionCase{"nilou_dreamy_dance_bountiful_core", "nilou",
                      [](BuildState& s) { s.niloudreamydanceOn = true; },
                      &BuildState::bountifulcoreDMG, nullptr}),
    [](const auto& info) { return info.param.name; });

}  // namespace
