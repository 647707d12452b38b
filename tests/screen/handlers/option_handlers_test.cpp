// The options column's handler tables: every handler stores the value of its row into the right
// variable and redraws once, compound rows store in order, and sliders whose range follows the
// build reach every stop of the slider the player sees.

#include "screen/handlers/option_handlers.h"

#include <gtest/gtest.h>

#include <QSet>
#include <functional>

#include "home_fixture.h"
#include "screen/handlers/input_card_handlers.h"

namespace lumvarro {
namespace {

using handlers::HandlerDef;
using handlers::Shape;

// The home fixture with the options column's tables registered. Handlers are looked up by name in
// the registry, as the controls do, so a test covers the lookup and the stored value together.
struct OptionsHome : testing::HomeFixture {
  // The registry belongs to the base fixture, which is fully built by the time this body runs.
  OptionsHome() {
    for (const auto table : handlers::optionHandlerTables()) registry.addTable(table);
  }
  // A reference to the live state, not a copy, so values set here are what the handlers see and
  // what they change.
  BuildState& s = home.state();
  // Runs a handler as its control does and lets the redraw run; false for an unknown name.
  bool run(const char* name, const QVariant& reported = {}) {
    // The count is taken before the call and subtracted afterwards, so redraws from earlier steps
    // are not charged to this handler.
    const int before = home.redrawCount();
    const bool found = registry.invoke(QString::fromLatin1(name), reported);
    // The redraw waits for a frame. Counting without this step would miss it.
    nextFrame();
    redraws = home.redrawCount() - before;
    return found;
  }
  // Redraws caused by the latest run() alone, not a running total.
  int redraws = 0;
};

// Handlers are found by name alone, so two rows with the same name could not be told apart.
TEST(OptionHandlerTables, NamesAreUniqueAcrossEveryHandlerOfTheScreen) {
  QSet<QString> names;
  auto tables = handlers::optionHandlerTables();
  // The input card's handlers join the check because they belong to the same screen. They are
  // added to a local copy of the list, which leaves the options column's own list as it was.
  tables.push_back(handlers::inputCardHandlers());
  for (const auto table : tables) {
    for (const HandlerDef& handler : table) {
      // The length is passed along with the pointer, so the conversion does not depend on a
      // terminating zero after the name.
      const QString name = QString::fromUtf8(handler.name.data(), handler.name.size());
      EXPECT_FALSE(names.contains(name)) << name.toStdString();
      names.insert(name);
    }
  }
}

// A handler, what its control reports, and what the build then holds.
struct StoreCase {
  // The name under which the registry knows the handler; an unknown one stops the test at the
  // ASSERT below.
  const char* handler;
  // Has the type the control would report: a bool from chips and switches, a number from picks and
  // sliders, text from input fields.
  QVariant reported;
  // Prepares the state before the handler runs. Left empty when the default state will do.
  std::function<void(BuildState&)> before;
  // Judges the state afterwards and takes it as const, so the check cannot alter what it examines.
  std::function<bool(const BuildState&)> holds;
  // Printed when the check fails, to tell apart the cases that share a handler.
  const char* what;
};

TEST(OptionHandlers, EachStoresItsValueIntoItsVariableAndRedrawsOnce) {
  const std::vector<StoreCase> cases{
      {"setAggravateOn", true, {}, [](const BuildState& s) { return s.aggravateOn; }, "toggle"},
      {"setXianglingchiliOn",
       false,
       {},
       [](const BuildState& s) { return !s.xianglingchiliOn; },
       "a chip shown selected stores false"},
      {"setLowHPOnOption2",
       true,
       {},
       [](const BuildState& s) { return s.lowHPOn; },
       "Hu Tao's chip sets the variable Homa shares"},
      {"setZhonglieOnOption2",
       true,
       {},
       [](const BuildState& s) { return s.zhonglieOn; },
       "both Zhongli chips set one variable"},
      {"setZhonglieOnOption3", false, [](BuildState& s) { s.zhonglieOn = true; },
       [](const BuildState& s) { return !s.zhonglieOn; }, "and either clears it"},
      {"setKokominereidsascensionOnOption1",
       true,
       {},
       [](const BuildState& s) { return s.kokominereidsascensionOn; },
       "both Kokomi chips"},
      {"setNahidaconstellation2On2Option2",
       true,
       {},
       [](const BuildState& s) { return s.nahidaconstellation2On2 && !s.nahidaconstellation2On1; },
       "the chip of 2-1 sets On2"},
      {"setNahidaconstellation2On1Option2",
       true,
       {},
       [](const BuildState& s) { return s.nahidaconstellation2On1 && !s.nahidaconstellation2On2; },
       "the chip of 2-2 sets On1"},
      {"setNahidaownEMOn",
       false,
       {},
       [](const BuildState& s) { return !s.nahidaownEMOn; },
       "checkbox"},
      {"chooseXiaoconquerorbonus15", true, [](BuildState& s) { s.xiaoconquerorbonus = 15; },
       [](const BuildState& s) { return s.xiaoconquerorbonus == 15; },
       "the selected choice tapped again keeps its value"},
      {"chooseXiaodissolutionbonus0", true, [](BuildState& s) { s.xiaodissolutionbonus = 30; },
       [](const BuildState& s) { return s.xiaodissolutionbonus == 0; }, "choice 0 stores 0"},
      {"chooseKeqingc6stack3", true, [](BuildState& s) { s.keqingc6stack = 3; },
       [](const BuildState& s) { return s.keqingc6stack == 3; }, "no choice chip clears"},
      {"chooseDehyac6stack4",
       true,
       {},
       [](const BuildState& s) { return s.dehyac6stack == 4; },
       "a stack is stored with its chip off"},
      {"setYelanpartytypes",
       3,
       {},
       [](const BuildState& s) { return s.yelanpartytypes == 3; },
       "pick"},
      {"setNahidaskandhacount",
       4,
       {},
       [](const BuildState& s) { return s.nahidaskandhacount == 4; },
       "pick"},
      {"setEulagrimheartstack",
       1.9666,
       {},
       [](const BuildState& s) { return s.eulagrimheartstack == 1; },
       "Grimheart one stop short of the right end stores 1"},
      {"setEulagrimheartstack",
       2.0,
       {},
       [](const BuildState& s) { return s.eulagrimheartstack == 2; },
       "2 only at the right end"},
      {"setZhongliresonantwavesstack",
       4.87,
       {},
       [](const BuildState& s) { return s.zhongliresonantwavesstack == 4; },
       "Resonant Waves at 4.87 stores 4"},
      {"setZhongliresonantwavesstack",
       5.0,
       {},
       [](const BuildState& s) { return s.zhongliresonantwavesstack == 5; },
       "5 at the right end"},
      {"setYelanadaptsecondsAndYelanadaptDMGbonus", 0.0,
       [](BuildState& s) { s.yelanadaptseconds = 9; },
       [](const BuildState& s) { return s.yelanadaptseconds == 0 && s.yelanadaptDMGbonus == 1.0; },
       "Yelan's slider at its left end: 0 and 1.0"},
      {"setYelanadaptsecondsAndYelanadaptDMGbonus",
       14.0,
       {},
       [](const BuildState& s) {
         return s.yelanadaptseconds == 14 && s.yelanadaptDMGbonus == 50.0;
       },
       "at its right end: 14 and 50.0"},
      {"setYelanadaptsecondsAndYelanadaptDMGbonus",
       3.0,
       {},
       [](const BuildState& s) { return s.yelanadaptseconds == 3 && s.yelanadaptDMGbonus == 11.5; },
       "in between"},
      {"setYaesakuralv", 4.0, [](BuildState& s) { s.yaec2On = true; },
       [](const BuildState& s) { return s.yaesakuralv == 4; }, "Sesshou Sakura LV4 with C2"},
      {"setYaesakuralv", 2.0, [](BuildState& s) { s.yaec2On = true; },
       [](const BuildState& s) { return s.yaesakuralv == 2; }, "and its left end is LV2"},
      {"setYaesakuralv",
       1.0,
       {},
       [](const BuildState& s) { return s.yaesakuralv == 1; },
       "LV1 without C2"},
      {"setAyatonamisenstack", 5.0, [](BuildState& s) { s.ayatoc2On = true; },
       [](const BuildState& s) { return s.ayatonamisenstack == 5; }, "Namisen 5 with C2"},
      {"setAyatonamisenstack",
       0.0,
       {},
       [](const BuildState& s) { return s.ayatonamisenstack == 0; },
       "Namisen 0"},
      {"setWandererc2stack",
       29.0,
       {},
       [](const BuildState& s) { return s.wandererc2stack == 29; },
       "Wanderer's stack 29"},
      {"setWandererc2stack",
       28.999999,
       {},
       [](const BuildState& s) { return s.wandererc2stack == 29; },
       "a real a hair below a stop is that stop"},
      {"setWandererc2stack",
       37.0,
       {},
       [](const BuildState& s) { return s.wandererc2stack == 37; },
       "Wanderer's stack 37"},
      {"setYaesakuralvAndYaec2On", false,
       [](BuildState& s) {
         // C2 moves the slider's range from 1 to 3 up to 2 to 4, so a level kept across the switch
         // could fall outside the new range. The row therefore stores 3, which lies in both,
         // whichever way C2 is switched.
         s.yaec2On = true;
         // Starts at a level other than 3, so that the expected 3 can only come from the handler.
         s.yaesakuralv = 2;
       },
       [](const BuildState& s) { return !s.yaec2On && s.yaesakuralv == 3; },
       "Yae's C2 off at LV2 gives LV3"},
      {"setYaesakuralvAndYaec2On", true, [](BuildState& s) { s.yaesakuralv = 1; },
       [](const BuildState& s) { return s.yaec2On && s.yaesakuralv == 3; },
       "and on sets LV3 as well"},
      {"setAyatonamisenstackAndAyatoc2On", false,
       [](BuildState& s) {
         // Without C2 the stack ends at 4, with it at 5. A stack of 5 would be out of range once
         // C2 is off, and the row stores 4 in both directions, even when it was only 1 before.
         s.ayatoc2On = true;
         s.ayatonamisenstack = 5;
       },
       [](const BuildState& s) { return !s.ayatoc2On && s.ayatonamisenstack == 4; },
       "Ayato's C2 off at stack 5 gives 4"},
      {"setAyatonamisenstackAndAyatoc2On", true, [](BuildState& s) { s.ayatonamisenstack = 1; },
       [](const BuildState& s) { return s.ayatoc2On && s.ayatonamisenstack == 4; },
       "and on at stack 1 gives 4"},
      {"setNahidapartyhighestEM",
       QStringLiteral("0250"),
       {},
       [](const BuildState& s) { return s.nahidapartyhighestEM == 250; },
       "0250 stores 250"},
      {"setNahidapartyhighestEM", QString(), [](BuildState& s) { s.nahidapartyhighestEM = 900; },
       [](const BuildState& s) { return s.nahidapartyhighestEM == 0; }, "empty stores 0"},
      {"setManualCRpercent",
       QStringLiteral("15"),
       {},
       [](const BuildState& s) { return s.manualCRpercent == 15; },
       "type"},
      {"setManualatk", QString(), [](BuildState& s) { s.manualatk = 311; },
       [](const BuildState& s) { return s.manualatk == 0; }, "an emptied field stores 0"},
      {"setManualatkOn", true, {}, [](const BuildState& s) { return s.manualatkOn; }, "switch"},
      {"setManualnormalatk",
       QStringLiteral("2.34"),
       {},
       [](const BuildState& s) { return s.manualnormalatk == 2.34; },
       "2.34 in a diy field"},
      {"setManualelementalburst",
       QStringLiteral("12."),
       {},
       [](const BuildState& s) { return s.manualelementalburst == 12.0; },
       "12 and a point"},
      {"setManualchargedatk",
       QString(),
       {},
       [](const BuildState& s) { return s.manualchargedatk == 0.0; },
       "an emptied diy field"},
  };
  // The ASSERT on the name ends the whole test, as the remaining rows would then not be tried,
  // while a wrong value or redraw count is reported and the loop goes on.
  for (const StoreCase& c : cases) {
    // A new fixture for each row, so that no value stored by one case can make a later one pass.
    OptionsHome f;
    // Calling an empty std::function throws, so rows without a preparation are skipped here.
    if (c.before) c.before(f.s);
    ASSERT_TRUE(f.run(c.handler, c.reported)) << c.handler;
    EXPECT_TRUE(c.holds(f.s)) << c.handler << ": " << c.what;
    // Rows that write two variables must also redraw just once.
    EXPECT_EQ(f.redraws, 1) << c.handler;
  }
}

// These chips show a state that is set elsewhere. They report a tap like any other chip, but their
// handlers hold nothing to store and only ask for a redraw.
TEST(OptionHandlers, DisplayChipsStoreNothingAndRedrawOnce) {
  for (const char* name : {"redrawXiaoChipOption2", "redrawYaeChip", "redrawNahidaChip",
                           "redrawDiyChip", "redrawElementalBurstDMGChip"}) {
    OptionsHome f;
    // A full copy, because f.s refers to the live state and would otherwise be compared with
    // itself.
    const BuildState before = f.s;
    ASSERT_TRUE(f.run(name, true)) << name;
    EXPECT_EQ(f.redraws, 1) << name;
    EXPECT_EQ(f.s.xiaoconquerorbonus, before.xiaoconquerorbonus);
    EXPECT_EQ(f.s.xiaobaneOn, before.xiaobaneOn);
  }
}

// Covers the two sliders whose ends move with a constellation switch, each with the switch off and
// on. That makes 3, 3, 5 and 6 stops, 17 in all.
TEST(OptionHandlers, EveryStopOfARangeThatFollowsTheBuildIsStoredExactly) {
  struct Case {
    const char* handler;
    // Points to the switch that changes the range; widened below is the value it is given.
    bool BuildState::*widenedBy;
    bool widened;
    int from;
    int to;
  };
  for (const Case& c : {Case{"setYaesakuralv", &BuildState::yaec2On, false, 1, 3},
                        Case{"setYaesakuralv", &BuildState::yaec2On, true, 2, 4},
                        Case{"setAyatonamisenstack", &BuildState::ayatoc2On, false, 0, 4},
                        Case{"setAyatonamisenstack", &BuildState::ayatoc2On, true, 0, 5}}) {
    OptionsHome f;
    // Must come before the range is asked for, because the registry works out the ends from the
    // state as it is at that moment.
    f.s.*c.widenedBy = c.widened;
    const QVariantMap range = f.registry.slider(QString::fromLatin1(c.handler));
    EXPECT_EQ(range.value("from").toInt(), c.from) << c.handler << c.widened;
    EXPECT_EQ(range.value("to").toInt(), c.to) << c.handler << c.widened;
    EXPECT_EQ(range.value("stepSize").toDouble(), 1.0);
    // Takes the row's store rule itself, so that the loop can apply it directly without going
    // through a frame for each stop.
    const handlers::Store& store = f.registry.find(QString::fromLatin1(c.handler))->store;
    for (int stop = c.from; stop <= c.to; ++stop) {
      // The range starts at a different number in each state, so a rule that stored the distance
      // from the left end would fail here: with C2 on, Yae's first stop must store 2, not 0.
      handlers::apply(store, f.s, stop);
      // std::get throws if the row's target is not an int variable, so a row changed to another
      // kind of target fails here instead of being compared wrongly.
      EXPECT_EQ(f.s.*std::get<handlers::IntVar>(store.target), stop) << c.handler << stop;
    }
  }
}

}  // namespace
}  // namespace lumvarro
