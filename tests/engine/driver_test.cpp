/*
 * Checks the entry point that runs the whole calculation on one state, above all when it equips a
 * character's default weapon. That choice depends on the character differing from the one
 * remembered in the state, so the tests call it repeatedly on the same state and change fields in
 * between. Other tests cover the one-time request to keep a weapon, the flag that reports active
 * buffs, and values looked up early in a run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/buildcalc/buildcalc.h"
#include "engine/buildcalc/weapon_selection.h"
#include "engine/tables/talents.h"

namespace {

using buildcalc::buildcalc;
using buildcalc::weaponstatcontrol;

// A fresh state after its first run: "ganyu" with "amos".
BuildState afterFirstRun() {
  // The first run always equips the default weapon, so tests that bring their own have to get it
  // out of the way first.
  BuildState s;
  buildcalc(s);
  return s;
}

TEST(Driver, DefaultBuildAfterOneRun) {
  BuildState s;
  buildcalc(s);
  EXPECT_EQ(s.hpbase, 8643);
  // 8643 base HP leaves 4780 to the rest of the build, while DEF has nothing on top of its base.
  EXPECT_DOUBLE_EQ(s.hptotal, 13423.0);
  EXPECT_EQ(s.defbase, 556);
  EXPECT_DOUBLE_EQ(s.deftotal, 556.0);
  EXPECT_DOUBLE_EQ(s.ERtotal, 100.0);
  EXPECT_EQ(s.EMtotal, 0);
  EXPECT_EQ(s.atkbase, 827);
  EXPECT_NEAR(s.atktotal, 1898.013, 1e-9);
  EXPECT_EQ(s.weapon, "amos");
  EXPECT_EQ(s.lastcharacter, "ganyu");
  EXPECT_FALSE(s.keepweapononce);
  EXPECT_FALSE(s.buffsactive);
}

TEST(Driver, FirstRunEquipsAmosWhateverWeaponHolds) {
  BuildState s;
  s.weapon = "homa";
  // Values set before the first run are lost with the old weapon: the selection writes the passive
  // flag anew.
  s.amospassive1On = false;
  s.amosstack = 5;
  buildcalc(s);
  EXPECT_EQ(s.weapon, "amos");
  EXPECT_TRUE(s.amospassive1On);  // the selection's value, not the one left before
  EXPECT_EQ(s.lastcharacter, "ganyu");
}

TEST(Driver, RunWithoutCharacterChangeSelectsNoWeapon) {
  BuildState s = afterFirstRun();
  weaponstatcontrol(s, "skywardharp");
  // Acts as a marker. A new selection would bring "amos" back; a flag still false afterwards shows
  // that nothing was selected again.
  s.skywardharppassiveOn = false;
  s.level = 90;
  s.weaponlv = 90;
  buildcalc(s);
  EXPECT_EQ(s.weapon, "skywardharp");
  EXPECT_FALSE(s.skywardharppassiveOn);
}

TEST(Driver, DiyKeepsWeaponAndLastCharacter) {
  BuildState s = afterFirstRun();
  s.character = "diy";
  buildcalc(s);
  EXPECT_EQ(s.weapon, "amos");
  EXPECT_EQ(s.lastcharacter, "ganyu");

  // "diy" did not replace the remembered "ganyu", so returning to ganyu is no change and the harp
  // stays. Going from "diy" to yoimiya is a change and selects her default.
  weaponstatcontrol(s, "skywardharp");
  s.character = "ganyu";
  buildcalc(s);
  EXPECT_EQ(s.weapon, "skywardharp");

  s.character = "diy";
  buildcalc(s);
  s.character = "yoimiya";
  buildcalc(s);
  EXPECT_EQ(s.weapon, "thunderingpulse");
  EXPECT_EQ(s.lastcharacter, "yoimiya");
}

TEST(Driver, UnknownCharacterBehavesLikeDiy) {
  BuildState s = afterFirstRun();
  s.character = "nobody";
  // With no row for the name, the base values must become 0 instead of keeping ganyu's from the
  // first run.
  s.level = 55;
  buildcalc(s);
  EXPECT_EQ(s.weapon, "amos");
  EXPECT_EQ(s.lastcharacter, "ganyu");
  EXPECT_EQ(s.hpbase, 0);
  EXPECT_EQ(s.charatkbase, 0);
}

TEST(Driver, SameDefaultWeaponStillSelectsAgain) {
  struct Switch {
    std::string from, to, weapon;
  };
  // Both characters in a pair share a default weapon, so comparing weapon names would miss the
  // switch; the character has to decide.
  for (const auto& [from, to, weapon] : std::vector<Switch>{
           {"keqing", "ayaka", "mistsplitterreforged"}, {"hutao", "zhongli", "homa"}}) {
    BuildState s;
    s.character = from;
    buildcalc(s);
    s.weapontoatk.clear();  // only a new selection brings the curve back
    s.character = to;
    buildcalc(s);
    EXPECT_EQ(s.weapon, weapon) << from << " to " << to;
    EXPECT_GT(s.weaponatkbase, 0) << from << " to " << to;
  }
}

TEST(Driver, RecordReadKeepsItsWeaponOnce) {
  BuildState s = afterFirstRun();
  // What the record reader does for a "raiden" record holding "catch".
  s.character = "raiden";
  // Must be set before the run. Without it the change from ganyu to raiden would select her
  // default over "catch".
  s.keepweapononce = true;
  weaponstatcontrol(s, "catch");
  buildcalc(s);
  EXPECT_EQ(s.weapon, "catch");
  // The character is remembered even though no weapon was selected; otherwise the next run would
  // see the change again and replace "catch".
  EXPECT_EQ(s.lastcharacter, "raiden");
  EXPECT_FALSE(s.keepweapononce);

  s.character = "hutao";
  buildcalc(s);
  EXPECT_EQ(s.weapon, "homa");
}

TEST(Driver, RecordReadForSameCharacterOnlyClearsFlag) {
  BuildState s = afterFirstRun();
  // There is no character change to suppress here, but the flag must still be used up, or it would
  // block the selection at the next real change.
  s.keepweapononce = true;
  weaponstatcontrol(s, "skywardharp");
  s.skywardharppassiveOn = false;
  buildcalc(s);
  EXPECT_EQ(s.weapon, "skywardharp");
  EXPECT_FALSE(s.skywardharppassiveOn);
  EXPECT_FALSE(s.keepweapononce);
  EXPECT_EQ(s.lastcharacter, "ganyu");
}

TEST(Driver, FlagIsClearedEvenForDiy) {
  BuildState s = afterFirstRun();
  s.character = "diy";
  s.keepweapononce = true;
  buildcalc(s);
  EXPECT_FALSE(s.keepweapononce);
}

TEST(Driver, DefaultWeapons) {
  // The qualifier still means the namespace despite the using-declaration for the function of that
  // name, because lookup before :: ignores functions.
  EXPECT_EQ(buildcalc::defaultWeapon("ganyu"), "amos");
  EXPECT_EQ(buildcalc::defaultWeapon("xiao"), "primordialjadewingedspear");
  EXPECT_EQ(buildcalc::defaultWeapon("dehya"), "reedsea");
  EXPECT_EQ(buildcalc::defaultWeapon("keqing"), "mistsplitterreforged");
  // An empty result means there is no default, and the run then leaves the weapon as it is.
  EXPECT_FALSE(buildcalc::defaultWeapon("diy"));
  EXPECT_FALSE(buildcalc::defaultWeapon(""));
}

// The 48 toggles that count towards buffsactive.
const std::vector<bool BuildState::*> kBuffToggles = {
    &BuildState::pyro2On,
    &BuildState::hydro2On,
    &BuildState::cryo2On,
    &BuildState::geo2On,
    &BuildState::dendro2On,
    &BuildState::dendro2p1On,
    &BuildState::dendro2p2On,
    &BuildState::vsetOn,
    &BuildState::deepwood4On,
    &BuildState::tena4pOn,
    &BuildState::nob4pOn,
    &BuildState::superconductOn,
    &BuildState::zhonglieOn,
    &BuildState::bennetqOn,
    &BuildState::bennetc1On,
    &BuildState::kujoeOn,
    &BuildState::kujouc6On,
    &BuildState::kazuhatOn,
    &BuildState::monaqOn,
    &BuildState::raideneOn,
    &BuildState::goroue1On,
    &BuildState::goroue3On,
    &BuildState::goroutalentOn,
    &BuildState::gorouc6On,
    &BuildState::yunjinqOn,
    &BuildState::yunjinc2On,
    &BuildState::shenheepressOn,
    &BuildState::shenheeholdOn,
    &BuildState::shenheqOn,
    &BuildState::faruzanqOn,
    &BuildState::faruzantalentOn,
    &BuildState::faruzanc6On,
    &BuildState::nahidaconstellation2On1,
    &BuildState::nahidaconstellation2On2,
    &BuildState::dragonslayerOn,
    &BuildState::elegyfortheendbuffOn,
    &BuildState::freedomswornbuffOn,
    &BuildState::manualatkOn,
    &BuildState::manualbasicatkOn,
    &BuildState::manualatkpercentOn,
    &BuildState::manualhppercentOn,
    &BuildState::manualdefpercentOn,
    &BuildState::manualERpercentOn,
    &BuildState::manualCRpercentOn,
    &BuildState::manualCDpercentOn,
    &BuildState::manualEMOn,
    &BuildState::manualDMGpercentOn,
    &BuildState::manualresdebuffOn,
};

TEST(BuffFlag, EachToggleAloneSetsIt) {
  // Pins the list's length, so adding or removing a toggle means changing this number too.
  ASSERT_EQ(kBuffToggles.size(), 48u);
  for (std::size_t i = 0; i < kBuffToggles.size(); ++i) {
    // A new state for each toggle, so that one left on from the previous round cannot set the
    // flag.
    BuildState s = afterFirstRun();
    s.*kBuffToggles[i] = true;
    buildcalc(s);
    EXPECT_TRUE(s.buffsactive) << "toggle " << i;
  }
}

TEST(BuffFlag, Cases) {
  struct Case {
    std::string name;
    std::string character;
    bool BuildState::*toggle;  // nullptr: none on
    bool expected;
  };
  const std::vector<Case> cases = {
      {"none on", "ganyu", nullptr, false},
      {"raiden buff on raiden", "raiden", &BuildState::raideneOn, false},
      {"raiden buff on ganyu", "ganyu", &BuildState::raideneOn, true},
      {"superconduct", "raiden", &BuildState::superconductOn, true},
      {"manual ER at 0", "ganyu", &BuildState::manualERpercentOn, true},
      {"own option is no buff", "ganyu", &BuildState::ganyuc1On, false},
  };
  for (const auto& c : cases) {
    BuildState s;
    s.character = c.character;
    // A manual buff counts as active by its toggle, even when its amount is 0.
    s.manualERpercent = 0;
    if (c.toggle != nullptr) s.*c.toggle = true;
    buildcalc(s);
    EXPECT_EQ(s.buffsactive, c.expected) << c.name;
    // Set to the wrong value on purpose: the next run has to write both true and false, not merely
    // turn the flag on.
    s.buffsactive = !c.expected;
    buildcalc(s);
    EXPECT_EQ(s.buffsactive, c.expected) << c.name << ", rewritten on the next run";
  }
}

TEST(Driver, EarlyLookupsFollowTheSkillLevelAtOnce) {
  BuildState s;
  s.character = "raiden";
  // One state is reused across the levels, so a lookup that lagged a run behind would return the
  // previous level's value. The levels must exist in the table, since the result is dereferenced
  // unchecked.
  for (const int level : {1, 9, 15}) {
    s.eskilllv = level;
    buildcalc(s);
    EXPECT_DOUBLE_EQ(s.raidentranscendencebuff,
                     *tables::talentValue("raiden", "transcendencebuff", level));
  }
}

}  // namespace
