// The handlers of the weapon options, the artifact-set options and the team buffs, checked row by
// row against what each control must store.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/buildcalc/weapon_selection.h"
#include "engine/sets/artifact_sets.h"
#include "home_fixture.h"
#include "screen/handlers/option_handlers.h"

namespace lumvarro {
namespace {

using BoolVar = bool BuildState::*;
using IntVar = int BuildState::*;

// Each test gets its own fixture with all three handler tables in one registry. `s` refers to the
// state inside `f.home`, so a test sees a handler's writes at once and can prepare the state
// directly. `f` has to be declared before `s`, because members are initialised in the order of
// declaration.
struct WeaponSetTeamHandlers : ::testing::Test {
  testing::HomeFixture f;
  BuildState& s = f.home.state();

  WeaponSetTeamHandlers() {
    f.registry.addTable(handlers::weaponOptionHandlers());
    f.registry.addTable(handlers::setOptionHandlers());
    f.registry.addTable(handlers::teamBuffHandlers());
    // The first redraw equips the character's default weapon; the taps come after it.
    f.home.change();
    // The redraw that change() asks for runs when the frame passes. Without this line it would
    // still be pending at a test's first tap and would mix with the state the test has set up.
    f.nextFrame();
  }

  // A tap and what a stack count and its switch hold after it.
  struct StackStep {
    const char* handler;
    int count;
    bool on;
  };
  // Runs the taps in the given order on one state, so each expected pair builds on the step before
  // it. Swapping or dropping a step changes what the later ones must hold. `count` and `on` pick
  // the two members of BuildState to compare.
  void runSteps(int BuildState::*count, bool BuildState::*on, std::vector<StackStep> steps) {
    for (const StackStep& step : steps) {
      tap(step.handler);
      EXPECT_EQ(s.*count, step.count) << step.handler;
      EXPECT_EQ(s.*on, step.on) << step.handler;
    }
  }

  // Runs the handler as a tap would, lets the redraw run, and checks that exactly one ran.
  void tap(const char* name, const QVariant& reported = {}) {
    // Compared as a difference, since the constructor and earlier taps have already raised the
    // count. A handler that asks for no redraw fails here, and so does one whose tap leads to two.
    const int before = f.home.redrawCount();
    // An unknown name ends only this function, as a fatal gtest assertion does in a helper. The
    // calling test goes on with its own checks, and the printed name shows which handler was not
    // found.
    ASSERT_TRUE(f.registry.invoke(QString::fromLatin1(name), reported)) << name;
    f.nextFrame();
    EXPECT_EQ(f.home.redrawCount(), before + 1) << name;
  }
};

// Pairs a handler name with the member it must write. The member pointer lets one loop check all
// the rows, and a row whose name and variable do not belong together makes the test fail.
struct ToggleRow {
  const char* handler;
  BoolVar variable;
};

// Every switch of the three tiles: the chip's new state goes into its variable.
const std::vector<ToggleRow> kToggleRows{
    // Weapons
    {"setPrototypecrescentpassiveOn", &BuildState::prototypecrescentpassiveOn},
    {"setFoliarpassiveOn", &BuildState::foliarpassiveOn},
    {"setMagicguidepassiveOn", &BuildState::magicguidepassiveOn},
    {"setRustpassiveOn", &BuildState::rustpassiveOn},
    {"setThunderingpulsepassive2On", &BuildState::thunderingpulsepassive2On},
    {"setMistsplitterreforgedpassive2On", &BuildState::mistsplitterreforgedpassive2On},
    {"setHunterpassiveOn", &BuildState::hunterpassiveOn},
    {"setHamayumienergyOn", &BuildState::hamayumienergyOn},
    {"setLowHPOnOption1", &BuildState::lowHPOn},
    {"setBlackclifflongswordpassiveOn", &BuildState::blackclifflongswordpassiveOn},
    {"setEngulfinglightningpassive2On", &BuildState::engulfinglightningpassive2On},
    {"setDragonsbanepassiveOn", &BuildState::dragonsbanepassiveOn},
    {"setPrimordialjadewingedspearpassiveOn", &BuildState::primordialjadewingedspearpassiveOn},
    {"setBrokenpinespassiveOn", &BuildState::brokenpinespassiveOn},
    {"setWolfpassiveOn", &BuildState::wolfpassiveOn},
    {"setReedseapassive1On", &BuildState::reedseapassive1On},
    {"setReedseapassive2On", &BuildState::reedseapassive2On},
    {"setReedseapassive3On", &BuildState::reedseapassive3On},
    {"setUnforgedshieldOn", &BuildState::unforgedshieldOn},
    {"setVortexshieldOn", &BuildState::vortexshieldOn},
    // Sets
    {"setBlizzard2pOn", &BuildState::blizzard2pOn},
    {"setBlizzard4pOn", &BuildState::blizzard4pOn},
    {"setBlizzard4pfrozenOn", &BuildState::blizzard4pfrozenOn},
    {"setTroupe2pOn", &BuildState::troupe2pOn},
    {"setTroupe4pOn", &BuildState::troupe4pOn},
    {"setGlideddream4pOn", &BuildState::glideddream4pOn},
    {"setRoyal2pOn", &BuildState::royal2pOn},
    {"setRoyal4pOn", &BuildState::royal4pOn},
    {"setGladiator2pOn", &BuildState::gladiator2pOn},
    {"setGladiator4pOn", &BuildState::gladiator4pOn},
    {"setThunderbird2pOn", &BuildState::thunderbird2pOn},
    {"setThunderbird4pOn", &BuildState::thunderbird4pOn},
    {"setThundersoother4pOn", &BuildState::thundersoother4pOn},
    {"setReminiscenceofshime4pOn", &BuildState::reminiscenceofshime4pOn},
    {"setDesert4pOn", &BuildState::desert4pOn},
    // Team buffs
    {"setPyro2On", &BuildState::pyro2On},
    {"setHydro2On", &BuildState::hydro2On},
    {"setCryo2On", &BuildState::cryo2On},
    {"setGeo2On", &BuildState::geo2On},
    {"setZhonglieOnOption1", &BuildState::zhonglieOn},
    {"setVsetOn", &BuildState::vsetOn},
    {"setDeepwood4On", &BuildState::deepwood4On},
    {"setSuperconductOn", &BuildState::superconductOn},
    {"setTena4pOn", &BuildState::tena4pOn},
    {"setNob4pOn", &BuildState::nob4pOn},
    {"setNahidaconstellation2On2Option1", &BuildState::nahidaconstellation2On2},
    {"setNahidaconstellation2On1Option1", &BuildState::nahidaconstellation2On1},
    {"setBennetqOn", &BuildState::bennetqOn},
    {"setBennetc1On", &BuildState::bennetc1On},
    {"setKujoeOn", &BuildState::kujoeOn},
    {"setKujouc6On", &BuildState::kujouc6On},
    {"setKazuhatOn", &BuildState::kazuhatOn},
    {"setMonaqOn", &BuildState::monaqOn},
    {"setRaideneOn", &BuildState::raideneOn},
    {"setGoroue1On", &BuildState::goroue1On},
    {"setGoroutalentOn", &BuildState::goroutalentOn},
    {"setGorouc6On", &BuildState::gorouc6On},
    {"setYunjinqOn", &BuildState::yunjinqOn},
    {"setYunjinc2On", &BuildState::yunjinc2On},
    {"setShenheepressOn", &BuildState::shenheepressOn},
    {"setShenheeholdOn", &BuildState::shenheeholdOn},
    {"setShenheqOn", &BuildState::shenheqOn},
    {"setFaruzantalentOn", &BuildState::faruzantalentOn},
    {"setFaruzanc6On", &BuildState::faruzanc6On},
    {"setDragonslayerOn", &BuildState::dragonslayerOn},
    {"setElegyfortheendbuffOn", &BuildState::elegyfortheendbuffOn},
    {"setFreedomswornbuffOn", &BuildState::freedomswornbuffOn},
};

TEST_F(WeaponSetTeamHandlers, EverySwitchStoresTheChipsNewState) {
  for (const ToggleRow& row : kToggleRows) {
    // Starting from false makes the first tap prove a write, whatever the default of the switch
    // is. The second tap then has a true to overwrite, so a handler that stores true without
    // looking at the reported state fails there.
    s.*row.variable = false;
    tap(row.handler, true);
    EXPECT_TRUE(s.*row.variable) << row.handler;
    tap(row.handler, false);
    EXPECT_FALSE(s.*row.variable) << row.handler;
  }
}

// One chip of a row that stores a number. `stored` is written out, not read from the handler's
// name, because the two can differ: chooseAmosstack0Option5 stores 1 and chooseGlideddream4pstack1
// stores 0.
struct ChoiceRow {
  const char* handler;
  IntVar variable;
  int stored;
  bool clears;  // a tap while the variable holds `stored` stores 0
};

// Long rows are sampled: Tulaytullah, for example, appears with 1, 6, 7 and 10. Rows with an odd
// numbering, such as amos and widsith, are listed chip by chip, since there a mix-up of names and
// values is easiest to make.
const std::vector<ChoiceRow> kChoiceRows{
    // amos: the names run from the far end
    {"chooseAmosstack0Option5", &BuildState::amosstack, 1, false},
    {"chooseAmosstack0Option4", &BuildState::amosstack, 2, false},
    {"chooseAmosstack0Option3", &BuildState::amosstack, 3, false},
    {"chooseAmosstack0Option2", &BuildState::amosstack, 4, false},
    {"chooseAmosstack0Option1", &BuildState::amosstack, 5, false},
    {"chooseThunderingpulsestack1", &BuildState::thunderingpulsestack, 1, false},
    {"chooseThunderingpulsestack3", &BuildState::thunderingpulsestack, 3, false},
    {"chooseAtfdstack1", &BuildState::atfdstack, 1, false},
    {"chooseAtfdstack4", &BuildState::atfdstack, 4, false},
    {"chooseMistsplitterreforgedstack2", &BuildState::mistsplitterreforgedstack, 2, false},
    {"chooseBlackclifflongswordstack2", &BuildState::blackclifflongswordstack, 2, false},
    {"chooseKagurastack3", &BuildState::kagurastack, 3, false},
    {"chooseHaranstack1", &BuildState::haranstack, 1, true},
    {"chooseHaranstack2", &BuildState::haranstack, 2, true},
    // widsith: ATK, DMG, EM with names from the far end
    {"chooseWidsithchoiceOption3", &BuildState::widsithchoice, 1, true},
    {"chooseWidsithchoiceOption2", &BuildState::widsithchoice, 2, true},
    {"chooseWidsithchoiceOption1", &BuildState::widsithchoice, 3, true},
    {"chooseTulaytullahstack1", &BuildState::tulaytullahstack, 1, false},
    {"chooseTulaytullahstack6", &BuildState::tulaytullahstack, 6, false},
    {"chooseTulaytullahstack7Option1", &BuildState::tulaytullahstack, 7, false},
    {"chooseTulaytullahstack10", &BuildState::tulaytullahstack, 10, false},
    {"chooseUnforgedstack5", &BuildState::unforgedstack, 5, true},
    {"chooseVortexstack3", &BuildState::vortexstack, 3, true},
    {"choosePolarstarstack4", &BuildState::polarstarstack, 4, true},
    {"chooseScarletsandstack2", &BuildState::scarletsandstack, 2, true},
    {"chooseIronstingstack1", &BuildState::ironstingstack, 1, true},
    {"chooseLostprayerstack3", &BuildState::lostprayerstack, 3, true},
    {"chooseWhiteblindstack4", &BuildState::whiteblindstack, 4, true},
    {"chooseSerpentstack5", &BuildState::serpentstack, 5, true},
    // Gilded Dreams: chip k stores k - 1 and never clears
    {"chooseGlideddream4pstack1", &BuildState::glideddream4pstack, 0, false},
    {"chooseGlideddream4pstack2", &BuildState::glideddream4pstack, 1, false},
    {"chooseGlideddream4pstack4", &BuildState::glideddream4pstack, 3, false},
    {"chooseFlower4pstack1", &BuildState::flower4pstack, 1, true},
    {"chooseWitch4pstack3", &BuildState::witch4pstack, 3, true},
    {"choosePale4pstack2", &BuildState::pale4pstack, 2, true},
    {"chooseHusk4pstack3", &BuildState::husk4pstack, 3, true},
    {"chooseVermillion4pstack4", &BuildState::vermillion4pstack, 4, true},
    // Team-mate drop-downs are picks, checked below; none of these is one.
};

TEST_F(WeaponSetTeamHandlers, EveryChoiceStoresItsValueAndOnlyTheClearingRowsClear) {
  for (const ChoiceRow& row : kChoiceRows) {
    // With 99 in place the first tap meets a chip that is not selected, so it has to store. It
    // also keeps the row that stores 0 from passing on a default of 0.
    s.*row.variable = 99;  // a value no chip offers
    tap(row.handler);
    EXPECT_EQ(s.*row.variable, row.stored) << row.handler;
    tap(row.handler);  // the chip is now the selected one
    // Two rows traced: chooseHaranstack2 goes from 99 to 2 and then to 0, since it clears.
    // chooseAmosstack0Option5 goes from 99 to 1 and stays at 1.
    EXPECT_EQ(s.*row.variable, row.clears ? 0 : row.stored) << row.handler;
  }
}

// Clearing depends on the value held at the moment of the tap, not on the chip tapped before. The
// serpent row goes 5, 0, 3, and the vermillion row goes 4, 0, 4, 2.
TEST_F(WeaponSetTeamHandlers, TappingAnotherChipOfAClearingRowMovesTheChoice) {
  s.serpentstack = 5;
  tap("chooseSerpentstack5");
  EXPECT_EQ(s.serpentstack, 0);
  tap("chooseSerpentstack3");
  EXPECT_EQ(s.serpentstack, 3);
  s.vermillion4pstack = 4;
  tap("chooseVermillion4pstack4");
  tap("chooseVermillion4pstack4");
  EXPECT_EQ(s.vermillion4pstack, 4);  // "4" tapped twice: cleared, then chosen again
  tap("chooseVermillion4pstack2");
  EXPECT_EQ(s.vermillion4pstack, 2);
}

TEST_F(WeaponSetTeamHandlers, DisplayChipsStoreNothingButRedraw) {
  // A copy, not a reference, so it keeps the values from before the taps while `s` goes on
  // changing. That each chip still causes its one redraw is checked inside tap().
  const BuildState before = s;
  for (const char* name :
       {"redrawWeaponChip", "redrawMAXChip", "redrawKhajChipOption1", "redrawPolarstarChipOption2",
        "redrawTulaytullahChip", "redrawEagleSpearofJustice2Chip", "redrawBloodChip",
        "redrawEchoChip", "redrawFlowerChip", "redrawGlideddreamChip"})
    tap(name, true);
  EXPECT_EQ(s.khajpassiveOn, before.khajpassiveOn);
  EXPECT_EQ(s.primordialjadewingedspearfullOn, before.primordialjadewingedspearfullOn);
  EXPECT_EQ(s.blood2pOn, before.blood2pOn);
  EXPECT_EQ(s.echo4pOn, before.echo4pOn);
}

// The switch must be true just when the count is 3. From 3 and on, the taps give 0 off, 3 on, 2
// off, 0 off and 1 off, so leaving 3 for another chip drops the switch as well as clearing does.
TEST_F(WeaponSetTeamHandlers, KhajThreeClearsBothAndSetsBothAgain) {
  s.khajstack = 3;
  s.khajpassiveOn = true;
  runSteps(&BuildState::khajstack, &BuildState::khajpassiveOn,
           {{"chooseKhajstack3", 0, false},
            {"chooseKhajstack3", 3, true},
            {"chooseKhajstack2", 2, false},
            {"chooseKhajstack2", 0, false},
            {"chooseKhajstack1", 1, false}});
}

// The reported state goes into the passive named first in the handler, and its opposite into the
// other one. Tapping the selected chip off therefore selects its partner, and after each tap
// exactly one of the two is on.
TEST_F(WeaponSetTeamHandlers, TheTwoDeathmatchChipsExcludeEachOther) {
  s.deathmatchpassive1On = true;
  s.deathmatchpassive2On = false;
  tap("setDeathmatchpassive1OnAndDeathmatchpassive2On", false);
  EXPECT_FALSE(s.deathmatchpassive1On);
  EXPECT_TRUE(s.deathmatchpassive2On);
  tap("setDeathmatchpassive2OnAndDeathmatchpassive1On", false);
  EXPECT_TRUE(s.deathmatchpassive1On);
  EXPECT_FALSE(s.deathmatchpassive2On);
  tap("setDeathmatchpassive2OnAndDeathmatchpassive1On", true);
  EXPECT_FALSE(s.deathmatchpassive1On);
  EXPECT_TRUE(s.deathmatchpassive2On);
}

// The full flag follows the count on each tap: 7 sets it, and 6 or 1 takes it away. Unlike the
// Khaj row, a second tap on the same chip changes neither the count nor the flag.
TEST_F(WeaponSetTeamHandlers, OnlyTheSeventhSpearStackIsFull) {
  runSteps(&BuildState::primordialjadewingedspearstack,
           &BuildState::primordialjadewingedspearfullOn,
           {{"choosePrimordialjadewingedspearstack7", 7, true},
            {"choosePrimordialjadewingedspearstack7", 7, true},  // the row never clears
            {"choosePrimordialjadewingedspearstack6", 6, false},
            {"choosePrimordialjadewingedspearstack1", 1, false}});
}

// A tap writes the count and the flag together, but equipping the spear resets only the flag. Code
// that reads them must not take a count of 7 as proof that the flag is on.
TEST_F(WeaponSetTeamHandlers, ReEquippingTheSpearClearsFullStacksButKeepsTheCount) {
  tap("choosePrimordialjadewingedspearstack7");
  // Going through another weapon makes the next call a real change of weapon back to the spear.
  buildcalc::weaponstatcontrol(s, "homa");
  buildcalc::weaponstatcontrol(s, "primordialjadewingedspear");
  EXPECT_EQ(s.primordialjadewingedspearstack, 7);
  EXPECT_FALSE(s.primordialjadewingedspearfullOn);
}

// The set flag has two writers: the chip, and artifactstatcontrol(), which sets it again from the
// pieces selected. A flag switched off by hand therefore lasts only until the next selection, even
// if that selection names the set already worn.
TEST_F(WeaponSetTeamHandlers, TheNextSetSelectionOverwritesASwitchedSetFlag) {
  artifactstatcontrol(s, "A", "desert");
  artifactstatcontrol(s, "B", "desert");
  tap("setDesert4pOn", false);
  EXPECT_FALSE(s.desert4pOn);
  // Slot A gets the set it already has. With B still on desert, the selection turns the four-piece
  // flag on again.
  artifactstatcontrol(s, "A", "desert");
  EXPECT_TRUE(s.desert4pOn);
  s.vermillion4pstack = 1;
  artifactstatcontrol(s, "A", "vermillion");  // stack counts stay as they are
  EXPECT_EQ(s.vermillion4pstack, 1);
}

// The chip for seven is the one whose name carries an Option suffix, so the loop builds that name
// separately. A find() that gives nullptr means that no handler is registered under the name.
TEST_F(WeaponSetTeamHandlers, TulaytullahHasOneHandlerPerCountAndNoSecondSeven) {
  for (int k = 1; k <= 10; ++k) {
    const QString name = k == 7 ? QStringLiteral("chooseTulaytullahstack7Option1")
                                : QStringLiteral("chooseTulaytullahstack%1").arg(k);
    EXPECT_NE(f.registry.find(name), nullptr) << k;
  }
  EXPECT_EQ(f.registry.find(QStringLiteral("chooseTulaytullahstack7Option2")), nullptr);
}

// The extras need the resonance, so switching one on brings dendro2On with it, and switching the
// resonance off takes both extras down. The opposite steps carry nothing along: an extra going off
// leaves the resonance, and the resonance coming back restores no extra.
TEST_F(WeaponSetTeamHandlers, DendroResonanceChains) {
  tap("setDendro2p2OnAndDendro2On", true);
  EXPECT_TRUE(s.dendro2p2On);
  EXPECT_TRUE(s.dendro2On);
  EXPECT_FALSE(s.dendro2p1On);
  tap("setDendro2p1OnAndDendro2On", true);
  tap("setDendro2p1OnAndDendro2On", false);  // switching an extra off leaves the resonance on
  EXPECT_TRUE(s.dendro2On);
  // Puts the first extra on again, so that the next tap has something to clear.
  tap("setDendro2p1OnAndDendro2On", true);
  tap("setDendro2OnAndDendro2p1On", false);
  EXPECT_FALSE(s.dendro2On);
  EXPECT_FALSE(s.dendro2p1On);
  EXPECT_FALSE(s.dendro2p2On);
  tap("setDendro2OnAndDendro2p1On", true);  // switching it on leaves the extras off
  EXPECT_TRUE(s.dendro2On);
  EXPECT_FALSE(s.dendro2p1On);
  EXPECT_FALSE(s.dendro2p2On);
}

// The link runs one way. Switching three Geo on also sets goroue1On, but nothing is undone when
// either goes off. The state with goroue3On set and goroue1On clear can therefore occur, and the
// test ends in it.
TEST_F(WeaponSetTeamHandlers, GorouThreeGeoSwitchesOnOneGeoButNotOff) {
  tap("setGoroue3OnAndGoroue1On", true);
  EXPECT_TRUE(s.goroue3On);
  EXPECT_TRUE(s.goroue1On);
  tap("setGoroue3OnAndGoroue1On", false);
  EXPECT_FALSE(s.goroue3On);
  EXPECT_TRUE(s.goroue1On);
  tap("setGoroue3OnAndGoroue1On", true);
  tap("setGoroue1On", false);
  EXPECT_TRUE(s.goroue3On);
}

// Here the burst chip writes its own state into both switches, on as well as off, while the talent
// chip writes only its own. Both on, the talent alone off, and both off are all reachable.
TEST_F(WeaponSetTeamHandlers, FaruzanBurstCarriesHerTalentBothWays) {
  tap("setFaruzanqOnAndFaruzantalentOn", true);
  EXPECT_TRUE(s.faruzanqOn);
  EXPECT_TRUE(s.faruzantalentOn);
  tap("setFaruzantalentOn", false);
  EXPECT_TRUE(s.faruzanqOn);
  EXPECT_FALSE(s.faruzantalentOn);
  // The talent has to be on again before the burst goes off, or the last check would pass without
  // the burst chip having cleared anything.
  tap("setFaruzantalentOn", true);
  tap("setFaruzanqOnAndFaruzantalentOn", false);  // the burst chip clears the talent chip
  EXPECT_FALSE(s.faruzanqOn);
  EXPECT_FALSE(s.faruzantalentOn);
}

// The two tables differ in what the control reports: a drop-down gives a number, a text field
// gives a string that the handler has to convert.
TEST_F(WeaponSetTeamHandlers, TeamMatePicksAndFieldsStoreTheirNumbers) {
  struct PickRow {
    const char* handler;
    IntVar variable;
  };
  for (const PickRow& row : std::vector<PickRow>{
           {"setBennetqlv", &BuildState::bennetqlv},
           {"setKujoelv", &BuildState::kujoelv},
           {"setMonaqlv", &BuildState::monaqlv},
           {"setRaidenelv", &BuildState::raidenelv},
           {"setGorouelv", &BuildState::gorouelv},
           {"setYunjinqlv", &BuildState::yunjinqlv},
           {"setYunjinpartynum", &BuildState::yunjinpartynum},
           {"setShenheelv", &BuildState::shenheelv},
           {"setShenheqlv", &BuildState::shenheqlv},
           {"setFaruzanqlv", &BuildState::faruzanqlv},
           {"setElegyfortheendref", &BuildState::elegyfortheendref},
           {"setFreedomswornref", &BuildState::freedomswornref},
       }) {
    tap(row.handler, 4);
    EXPECT_EQ(s.*row.variable, 4) << row.handler;
  }
  struct FieldRow {
    const char* handler;
    IntVar variable;
  };
  for (const FieldRow& row : std::vector<FieldRow>{
           {"setBennetbasicatk", &BuildState::bennetbasicatk},
           {"setKujobasicatk", &BuildState::kujobasicatk},
           {"setKazuhaem", &BuildState::kazuhaem},
           {"setYunjindef", &BuildState::yunjindef},
           {"setShenheatk", &BuildState::shenheatk},
           {"setFaruzanbasicatk", &BuildState::faruzanbasicatk},
       }) {
    // The leading zero must not change the reading: "0620" is stored as decimal 620. Text emptied
    // afterwards stores 0 and does not leave the 620 standing.
    tap(row.handler, QStringLiteral("0620"));
    EXPECT_EQ(s.*row.variable, 620) << row.handler;
    tap(row.handler, QString());
    EXPECT_EQ(s.*row.variable, 0) << row.handler;
  }
}

// The sizes are fixed numbers, so adding or removing a handler means changing them here too. The
// names must differ across the tables and not just within one, because the fixture puts all 154 +
// 47 + 55 = 256 of them into a single registry.
TEST_F(WeaponSetTeamHandlers, TheTablesHoldEveryControlOnce) {
  EXPECT_EQ(handlers::weaponOptionHandlers().size(), 154u);
  EXPECT_EQ(handlers::setOptionHandlers().size(), 47u);
  EXPECT_EQ(handlers::teamBuffHandlers().size(), 55u);
  std::set<std::string_view> names;
  for (auto table : {handlers::weaponOptionHandlers(), handlers::setOptionHandlers(),
                     handlers::teamBuffHandlers()})
    for (const handlers::HandlerDef& h : table) EXPECT_TRUE(names.insert(h.name).second) << h.name;
}

}  // namespace
}  // namespace lumvarro
