// The "Weapon", "Artifact" and "Usual Buffs" tiles: what their chips read and show for a build,
// and that every row's handler stores into what the row shows.

#include <gtest/gtest.h>

#include <QVariantList>
#include <vector>

#include "app/i18n/translator.h"
#include "engine/buildcalc/weapon_selection.h"
#include "qstring_print.h"
#include "screen/handlers/option_handlers.h"
#include "screen/layout/options/option_tables.h"
#include "shown_option_rows.h"

namespace lumvarro {
namespace {

using options::OptionRow;

// Holds the rows one build() call produced, plus three ways to read them. Rows come in tile order,
// gaps included, so an index into rows is not an index into texts().
struct Tile {
  std::vector<options::ShownRow> rows;

  // The texts of the chips, choice chips and headings, in order.
  QStringList texts() const {
    // A choices row adds one text for each of its chips, and a row without a "text" entry, such as
    // a gap, adds nothing. The prototypecrescent block is a heading, a gap and a switch, so its
    // switch is row 2 of the tile but text 1 here.
    QStringList out;
    for (const options::ShownRow& v : rows) {
      if (v.control == u"choices")
        for (const QVariant& c : v.row.value(QStringLiteral("choices")).toList())
          out << c.toMap().value(QStringLiteral("text")).toString();
      else if (v.row.contains(QStringLiteral("text")))
        out << v.row.value(QStringLiteral("text")).toString();
    }
    return out;
  }
  // The chip (or choice chip) whose text starts with `start`, as QML receives it.
  QVariantMap chip(const QString& start) const {
    // The first match in tile order wins, so `start` has to be long enough to tell rows apart: "4
    // set" finds only the first of blizzard's two four-piece chips.
    for (const options::ShownRow& v : rows) {
      if (v.control == u"choices") {
        // Choice chips must match the whole text, unlike the other rows. With a prefix match, a
        // short label such as "1" could also stand for "10", which tulaytullah's ten chips
        // include.
        for (const QVariant& c : v.row.value(QStringLiteral("choices")).toList())
          if (c.toMap().value(QStringLiteral("text")).toString() == start) return c.toMap();
      } else if (v.row.value(QStringLiteral("text")).toString().startsWith(start)) {
        return v.row;
      }
    }
    // The failure is recorded but the caller goes on with an empty map. Any field then reads as an
    // empty string, so a case that expects an empty handler still fails when its chip is missing.
    ADD_FAILURE() << "no chip " << start.toStdString();
    return {};
  }
  // The selected choice chips' texts.
  QStringList chosen() const {
    // Reads the choices rows only. A switch chip's "selected" field is not looked at here and has
    // to be read through chip().
    QStringList out;
    for (const options::ShownRow& v : rows)
      if (v.control == u"choices")
        for (const QVariant& c : v.row.value(QStringLiteral("choices")).toList())
          if (c.toMap().value(QStringLiteral("selected")).toBool())
            out << c.toMap().value(QStringLiteral("text")).toString();
    return out;
  }
};

// Everything the tiles read: the build in `s`, the language in `tr` and the typed texts in
// `texts`. Tests change these members and then build a tile. GoogleTest makes a new fixture for
// each TEST_F, so nothing carries over from one test to the next.
struct TileOptions : ::testing::Test {
  Translator tr;
  TextControllers texts;
  BuildState s;

  // Wraps the one table in a throwaway tile definition and lets shownRows work out the rows from
  // the present state. A tile does not follow later changes to `s`, so a test that changes the
  // build afterwards has to build again.
  Tile build(std::span<const OptionRow> table) const {
    const options::OptionTileDef def{"tile", true, nullptr, {table}};
    return {options::shownRows(def, s, tr, texts)};
  }
  // The refinement is stored after the weapon is put on, so the tile is built with the value asked
  // for whatever the selection leaves there. Both stay in `s`, and a later weaponTile() sees them
  // too.
  Tile weapon(std::string_view key, int refinement = 1) {
    buildcalc::weaponstatcontrol(s, key);
    s.weaponref = refinement;
    return build(options::weaponOptionRows());
  }
  // Writes only the two slot keys. Four-piece switches and stack counts keep their values, so a
  // case may set them before or after this call, provided the tile it reads is built last.
  Tile sets(std::string_view a, std::string_view b) {
    s.artifactAselect = std::string(a);
    s.artifactBselect = std::string(b);
    return build(options::setOptionRows());
  }
  Tile weaponTile() const { return build(options::weaponOptionRows()); }
  Tile setTile() const { return build(options::setOptionRows()); }
};

// ---- Every row's handler stores into what the row shows ----------------------------------------

void tap(std::string_view handler, BuildState& s, const QVariant& reported) {
  const handlers::HandlerDef* def = handlers::findOptionHandler(handler);
  // ASSERT_NE leaves only this function. The caller carries on with an unchanged build, so its own
  // check of the stored value usually fails as well; the handler's name printed here is the one to
  // look at first.
  ASSERT_NE(def, nullptr) << handler;
  handlers::apply(*def, s, reported);
}

// Checks each row by its control: switches, choices and drop-downs are tapped and the member the
// row shows is read back, while info chips and fields only have their handler looked up. Headings,
// gaps and info chips without a handler match no branch and are skipped.
void checkRows(std::span<const OptionRow> table) {
  for (const OptionRow& row : table) {
    // A new build for each row keeps one handler's effects from reaching the next row's check.
    BuildState s;
    const auto* flag = std::get_if<handlers::BoolVar>(&row.member);
    if (row.control == options::Control::chip) {
      // The first half checks that the row holds a switch at all, the second that its member
      // pointer is not null, since the next line goes through it. A failure here ends the check of
      // this table, but the tables after it still run.
      ASSERT_TRUE(flag && *flag);
      // Starting from off matters for switches that are on in a new build: without it the check
      // below would pass even if the handler stored nothing.
      s.** flag = false;
      tap(row.handler, s, true);  // the unselected chip reports true
      EXPECT_TRUE(s.**flag) << row.handler;
    } else if (row.control == options::Control::infoChip && !row.handler.empty()) {
      const handlers::HandlerDef* def = handlers::findOptionHandler(row.handler);
      ASSERT_NE(def, nullptr) << row.handler;
      // An info chip shows no member that a tap could be compared with, so the shape of its
      // handler is checked instead of a stored value.
      EXPECT_EQ(def->store.shape, handlers::Shape::redraw) << row.handler;
    } else if (row.control == options::Control::choices) {
      const handlers::IntVar value = std::get<handlers::IntVar>(row.member);
      std::vector<std::pair<std::string, int>> chips;
      // Chips listed in the row bring their own handler and value, and the value need not equal
      // the label: gilded dreams' chip "1" is the selected one while the stack is 0.
      for (const options::ChoiceChip& c : row.chips) chips.emplace_back(c.handler, c.value);
      // Only a row without listed chips gets here, and its handlers are numbered: with numbers 1
      // to 4, the row's handler name followed by 3 must store 3. The emptiness test sits in the
      // loop condition, so a row with listed chips never enters the loop.
      for (int k = row.numbers.first; row.chips.empty() && k <= row.numbers.last; ++k)
        chips.emplace_back(std::string(row.handler) + std::to_string(k), k);
      for (const auto& [handler, stored] : chips) {
        // Set again before every tap, because tapping a chip whose value is already stored can
        // clear it. Vermillion starts at 4 stacks, so tapping its fourth chip on a new build would
        // leave 0 instead of 4.
        s.*value = 99;  // a value no chip offers
        tap(handler, s, true);
        EXPECT_EQ(s.*value, stored) << handler;
      }
    } else if (row.control == options::Control::dropDown) {
      // The last number is reported as the picked value and must arrive in the member unchanged,
      // so the handler has to store the value itself and not an index into the list.
      tap(row.handler, s, row.numbers.last);
      EXPECT_EQ(s.*std::get<handlers::IntVar>(row.member), row.numbers.last) << row.handler;
    } else if (row.control == options::Control::field) {
      // A field shows the text of a controller, which is not part of BuildState, so there is no
      // member to read back and only the handler's existence is checked.
      ASSERT_NE(handlers::findOptionHandler(row.handler), nullptr) << row.handler;
    }
  }
}

TEST(OptionRowsAndHandlers, EveryRowsHandlerStoresIntoWhatTheRowShows) {
  // Guards against a table that comes back empty or cut short, for which the loops in checkRows
  // would pass without checking anything.
  ASSERT_GT(options::weaponOptionRows().size(), 150u);
  checkRows(options::weaponOptionRows());
  checkRows(options::setOptionRows());
  checkRows(options::teamBuffRows());
}

// ---- What the weapon and artifact chips read and show, as a table of cases ----------------------

namespace shown_chips {

// What a case reads of the tile it builds: the first `count` texts (all with 0), the text of row
// `count`, a field of the chip whose text starts with `chip`, or the selected choice chips.
enum class Read { texts, textAt, chipField, chosen };
// `read` decides which of the other members count: `count` for texts and textAt, `chip` and
// `field` for chipField, none for chosen. The helpers below fill in only what their kind needs.
struct Look {
  Read read;
  int count = 0;
  QString chip;
  QString field;
};

// A count of 0 stands for the whole list, so a case that leaves it out also fails when the tile
// shows an extra text at its end.
Look shownTexts(int count = 0) {
  return {Read::texts, count, {}, {}};
}
// Despite its name, `row` counts texts: gaps are left out and each choice chip counts by itself.
// For tulaytullah 0 is the heading, 1 the damage text, 2 the chip "1" and 11 the chip "10".
Look rowText(int row) {
  return {Read::textAt, row, {}, {}};
}
Look chipValue(const QString& chip, const QString& field) {
  return {Read::chipField, 0, chip, field};
}
Look selectedChips() {
  return {Read::chosen, 0, {}, {}};
}

// Turns every kind of reading into a list of strings, so one table can hold them all and compare
// them with a single EXPECT_EQ.
QStringList lookAt(const Tile& tile, const Look& look) {
  switch (look.read) {
    case Read::texts:
      return look.count == 0 ? tile.texts() : tile.texts().mid(0, look.count);
    case Read::textAt:
      // value() gives an empty string for an index past the end, so a tile with too few texts
      // fails the comparison instead of stopping the program.
      return {tile.texts().value(look.count)};
    case Read::chipField:
      // toString() turns a switch's state into "true" or "false", which is what the khaj and
      // kagura cases expect. A field the chip lacks reads as an empty string.
      return {tile.chip(look.chip).value(look.field).toString()};
    case Read::chosen:
      return tile.chosen();
  }
  return {};
}

// Builds the cases below share.
Tile polarStar(TileOptions& t, int stacks) {
  // The stack is stored after the weapon is put on and the tile is built a second time, because
  // the one weapon() returns was made before the count was known.
  t.weapon("polarstar");
  t.s.polarstarstack = stacks;
  return t.weaponTile();
}
Tile gildedDreams(TileOptions& t) {
  // Zero is a real choice for this set: chip "1" stores 0 and is shown as selected, and the
  // four-piece text then reads ATK + 0% EM 150.
  t.s.glideddream4pstack = 0;
  return t.sets("glideddream", "glideddream");
}
// Vermillion's fourth stack chip tapped again: the stack is cleared.
Tile vermillionCleared(TileOptions& t) {
  t.s.vermillion4pOn = true;
  t.sets("vermillion", "vermillion");
  // A new build already has 4 stacks, so this tap hits the selected chip and leaves 0. No chip is
  // selected afterwards and the four-piece text falls to 8%, which needs the second build below.
  tap("chooseVermillion4pstack4", t.s, true);
  return t.setTile();
}
// The burst bonus is a quarter of Energy Recharge, shown as a whole number and held at 75. 200
// gives 50, 202 gives 50.5 and reads 51, 300 gives exactly 75, and 320 would give 80 but still
// reads 75.
Tile emblem(TileOptions& t, double energyRecharge) {
  t.sets("tsuba", "tsuba");
  t.s.tsuba4pOn = true;
  t.s.ERtotal = energyRecharge;
  return t.setTile();
}
// Each stack adds half of the two-piece's 15%: 0 stacks read 15.0, 1 reads 22.5, 2 read 30.0 and 3
// read 37.5. The switch has to be on, for without it the text is a plain 15% with no decimal.
Tile crimsonWitch(TileOptions& t, int stacks) {
  t.sets("witch", "witch");
  t.s.witch4pOn = true;
  t.s.witch4pstack = stacks;
  return t.setTile();
}
// Two stacks double the two-piece's 25% to 50%, while one stack leaves it at 25%, so the bonus
// does not grow stack by stack as crimson witch's does.
Tile paleFlame(TileOptions& t, int stacks) {
  t.sets("pale", "pale");
  t.s.pale4pOn = true;
  t.s.pale4pstack = stacks;
  return t.setTile();
}

// A build, what is read of its tile and what that reads.
struct ShownCase {
  // `build` is a plain function pointer, so the lambdas in the tables cannot capture anything;
  // whatever they need comes through the fixture they are handed.
  const char* name;
  Tile (*build)(TileOptions&);
  Look look;
  // An empty list and a list with one empty string are different results: the first means no chip
  // is selected, the second that a chip was found and its field is empty.
  QStringList shown;
};

void checkCases(TileOptions& fixture, const std::vector<ShownCase>& cases) {
  for (const ShownCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the build is reset between cases. The language and the typed texts stay as the previous
    // case left them, so cases that change those affect the ones after them.
    fixture.s = BuildState{};
    EXPECT_EQ(lookAt(c.build(fixture), c.look), c.shown);
  }
}

TEST_F(TileOptions, WeaponChipsReadTheirBuildsFigures) {
  const std::vector<ShownCase> cases{
      {"amos at launch: twelve and eight",
       [](TileOptions& t) { return t.weapon("amos"); },
       shownTexts(3),
       {"Weapon bonus", "Strong-Willed1: Normal and Charged Attack DMG + 12%",
        "Strong-Willed2: 8% every 0.1s the arrow is in the air for up to 5 times."}},
      {"amos at launch: the first flight time",
       [](TileOptions& t) { return t.weapon("amos"); },
       selectedChips(),
       {"0.1s"}},
      {"amos: the first flight time's handler",
       [](TileOptions& t) { return t.weapon("amos"); },
       chipValue("0.1s", "handler"),
       {"chooseAmosstack0Option5"}},
      {"amos: the last flight time's handler",
       [](TileOptions& t) { return t.weapon("amos"); },
       chipValue("0.5s", "handler"),
       {"chooseAmosstack0Option1"}},
      {"a weapon without a block: the heading only",
       [](TileOptions& t) { return t.weapon("favoniuslance"); },
       shownTexts(),
       {"Weapon bonus"}},
      {"a custom weapon: the heading only",
       [](TileOptions& t) { return t.weapon("catalyst"); },
       shownTexts(),
       {"Weapon bonus"}},
      {"engulfing lightning follows Energy Recharge",
       [](TileOptions& t) {
         t.weapon("engulfinglightning");
         // The chip's ATK figure comes from the Energy Recharge total, so the total is written
         // directly and the tile built again. 150 reads 14.0%.
         t.s.ERtotal = 150;
         return t.weaponTile();
       },
       rowText(1),
       {"Timeless Dream-Eternal Stove1: ATK+14.0% (MAX 80%)"}},
      {"engulfing lightning up to its maximum",
       [](TileOptions& t) {
         t.weapon("engulfinglightning");
         // High enough to pass the limit, so the text stops at 80.0%, the maximum it names itself.
         t.s.ERtotal = 400;
         return t.weaponTile();
       },
       rowText(1),
       {"Timeless Dream-Eternal Stove1: ATK+80.0% (MAX 80%)"}},
      {"polar star at one stack: the stacked real",
       [](TileOptions& t) { return polarStar(t, 1); },
       rowText(1),
       {"ATK+10.0%"}},
      {"polar star at one stack: its chip",
       [](TileOptions& t) { return polarStar(t, 1); },
       selectedChips(),
       {"1"}},
      {"polar star at two stacks: the stacked real",
       [](TileOptions& t) { return polarStar(t, 2); },
       rowText(1),
       {"ATK+20.0%"}},
      {"polar star at two stacks: its chip",
       [](TileOptions& t) { return polarStar(t, 2); },
       selectedChips(),
       {"2"}},
      {"polar star at three stacks: the stacked real",
       [](TileOptions& t) { return polarStar(t, 3); },
       rowText(1),
       {"ATK+30.0%"}},
      {"polar star at three stacks: its chip",
       [](TileOptions& t) { return polarStar(t, 3); },
       selectedChips(),
       {"3"}},
      {"polar star at full stacks: a whole number",
       [](TileOptions& t) { return polarStar(t, 4); },
       rowText(1),
       {"ATK+48%"}},
      {"polar star at full stacks: its chip",
       [](TileOptions& t) { return polarStar(t, 4); },
       selectedChips(),
       {"4"}},
      {"polar star without stacks: the stacked real",
       [](TileOptions& t) { return polarStar(t, 0); },
       rowText(1),
       {"ATK+0.0%"}},
      {"polar star without stacks: no chip",
       [](TileOptions& t) { return polarStar(t, 0); },
       selectedChips(),
       {}},
      {"tulaytullah: ten chips and forty-eight at ten stacks",
       [](TileOptions& t) { return t.weapon("tulaytullah"); },
       shownTexts(),
       {"Weapon bonus", "Normal Attack DMG48.0%", "1", "2", "3", "4", "5", "6", "7", "8", "9",
        "10"}},
      {"tulaytullah: the seventh chip's own handler",
       [](TileOptions& t) { return t.weapon("tulaytullah"); },
       chipValue("7", "handler"),
       {"chooseTulaytullahstack7Option1"}},
      {"jade cutter: tenths without binary noise",
       [](TileOptions& t) { return t.weapon("jadecutter", 3); },
       rowText(1),
       {"Protector's Virtue: HP +30% & ATK + 1.8% of Max HP"}},
      {"skyward harp: tenths without binary noise",
       [](TileOptions& t) { return t.weapon("skywardharp", 5); },
       rowText(2),
       {"Echoing Ballad2: 100% chance get a 125% Physical ATK AoE DMG every 2.0s"}},
      {"rust: its charged attack's decrease after a minus sign",
       [](TileOptions& t) { return t.weapon("rust", 2); },
       rowText(1),
       {"Rapid Firing: Normal ATK DMG + 50% & Charged ATK DMG - 10%"}},
      {"homa: tenths without binary noise",
       [](TileOptions& t) { return t.weapon("homa", 3); },
       rowText(1),
       {"Reckless Cinnabar1: HP + 30% ATK + 1.2% of Max HP"}},
      {"khaj: the full-stack chip follows its switch off",
       [](TileOptions& t) {
         t.weapon("khaj");
         // Both khaj cases set the switch explicitly, so neither depends on how the weapon leaves
         // it when it is put on.
         t.s.khajpassiveOn = false;
         return t.weaponTile();
       },
       chipValue("EM +", "selected"),
       {"false"}},
      {"khaj: the full-stack chip follows its switch on",
       [](TileOptions& t) {
         t.weapon("khaj");
         t.s.khajpassiveOn = true;
         return t.weaponTile();
       },
       chipValue("EM +", "selected"),
       {"true"}},
      {"kagura: the DMG chip below three stacks",
       [](TileOptions& t) {
         t.weapon("kagura");
         // One below the limit: with the next case at 3 it pins the exact count at which the chip
         // becomes selected.
         t.s.kagurastack = 2;
         return t.weaponTile();
       },
       chipValue("DMG + 12%", "selected"),
       {"false"}},
      {"kagura: the DMG chip at three stacks",
       [](TileOptions& t) {
         t.weapon("kagura");
         t.s.kagurastack = 3;
         return t.weaponTile();
       },
       chipValue("DMG + 12%", "selected"),
       {"true"}},
      {"aqua: the HP chip ignores taps",
       [](TileOptions& t) { return t.weapon("aqua"); },
       chipValue("HP + 16% ", "handler"),
       {""}},
      {"aqua: the DMG chip ignores taps",
       [](TileOptions& t) { return t.weapon("aqua"); },
       chipValue("DMG + 20%", "handler"),
       {""}},
      {"widsith: a theme carries its tooltip",
       [](TileOptions& t) { return t.weapon("widsith"); },
       chipValue("ATK + 60%", "tooltip"),
       {"ATK + 60%"}},
      {"widsith: a theme's own handler",
       [](TileOptions& t) { return t.weapon("widsith"); },
       chipValue("EM + 240", "handler"),
       {"chooseWidsithchoiceOption1"}},
      {"widsith: the first theme is chosen",
       [](TileOptions& t) { return t.weapon("widsith"); },
       selectedChips(),
       {"ATK + 60%"}},
      {"serpent: a numbered chip has no tooltip",
       [](TileOptions& t) { return t.weapon("serpent"); },
       chipValue("1", "tooltip"),
       {""}},
      {"the unforged block also serves memory of dust",
       [](TileOptions& t) { return t.weapon("memoryofdust"); },
       rowText(1),
       {"Golden Majesty: on hit increases ATK by4%"}},
      {"the unforged's shield chip states the engine's increase",
       [](TileOptions& t) { return t.weapon("unforged"); },
       rowText(7),
       {"Golden Majesty: While protected by a shield, this ATK increase effect + 100%"}},
      {"vortex's shield chip states the engine's increase",
       [](TileOptions& t) { return t.weapon("vortex"); },
       rowText(7),
       {"Golden Majesty: While protected by a shield, this ATK increase effect + 100%"}},
      {"vortex's shield chip in Chinese",
       [](TileOptions& t) {
         // checkCases does not put the language back, so the Chinese and Japanese cases stand at
         // the end of the table. A case with English texts placed after them would fail unless it
         // set the language itself.
         t.tr.setLanguage(QStringLiteral("zh"));
         return t.weapon("vortex");
       },
       rowText(7),
       {"金璋皇极：处于护盾庇护下时，该攻击力提升效果提高100%"}},
      {"vortex's shield chip in Japanese",
       [](TileOptions& t) {
         t.tr.setLanguage(QStringLiteral("ja"));
         return t.weapon("vortex");
       },
       rowText(7),
       {"金璋皇極：シールド状態の時、この攻撃力アップ効果+100%"}},
  };
  checkCases(*this, cases);
}

TEST_F(TileOptions, ArtifactChipsReadTheirBuildsFigures) {
  const std::vector<ShownCase> cases{
      {"two sets: their two-piece chips",
       [](TileOptions& t) { return t.sets("blood", "tenacity"); },
       shownTexts(),
       {"Artifact Bonus", "2 set: Physical DMG +25%", "2 set: HP +20%"}},
      {"a set without chips in both slots",
       [](TileOptions& t) { return t.sets("oceanhued", "oceanhued"); },
       shownTexts(),
       {"Artifact Bonus"}},
      {"one set in both slots: its four-piece too",
       [](TileOptions& t) { return t.sets("blizzard", "blizzard"); },
       shownTexts(),
       {"Artifact Bonus", "2 set: Cryo DMG +15%", "4 set: Crit Rate +20%(cryo)",
        "4 set: Crit Rate +20%(frozen)"}},
      {"gilded dreams: chip one stores zero",
       [](TileOptions& t) { return gildedDreams(t); },
       selectedChips(),
       {"1"}},
      {"gilded dreams: the four-piece at no stack",
       [](TileOptions& t) { return gildedDreams(t); },
       chipValue("4 set", "text"),
       {"4 set: ATK + 0% EM 150"}},
      {"gilded dreams: chip one's handler",
       [](TileOptions& t) { return gildedDreams(t); },
       chipValue("1", "handler"),
       {"chooseGlideddream4pstack1"}},
      {"vermillion: four stacks at launch",
       [](TileOptions& t) {
         t.s.vermillion4pOn = true;
         return t.sets("vermillion", "vermillion");
       },
       selectedChips(),
       {"4"}},
      {"vermillion cleared: no chip selected",
       [](TileOptions& t) { return vermillionCleared(t); },
       selectedChips(),
       {}},
      {"vermillion cleared: eight",
       [](TileOptions& t) { return vermillionCleared(t); },
       chipValue("4 set", "text"),
       {"4 set: ATK + 8%"}},
      {"emblem: a quarter of 200 Energy Recharge",
       [](TileOptions& t) { return emblem(t, 200); },
       chipValue("4 set", "text"),
       {"4 set: Elemental Burst Damage + 50% "}},
      {"emblem: a quarter of 202 Energy Recharge",
       [](TileOptions& t) { return emblem(t, 202); },
       chipValue("4 set", "text"),
       {"4 set: Elemental Burst Damage + 51% "}},
      {"emblem: a quarter of 300 Energy Recharge",
       [](TileOptions& t) { return emblem(t, 300); },
       chipValue("4 set", "text"),
       {"4 set: Elemental Burst Damage + 75% "}},
      {"emblem: up to seventy-five",
       [](TileOptions& t) { return emblem(t, 320); },
       chipValue("4 set", "text"),
       {"4 set: Elemental Burst Damage + 75% "}},
      {"emblem: nothing while the four-piece is off",
       [](TileOptions& t) {
         // emblem() turns the switch on, so it is turned off afterwards and the tile built again.
         // With 320 Energy Recharge the bonus would be 75, so the 0 can only come from the switch.
         emblem(t, 320);
         t.s.tsuba4pOn = false;
         return t.setTile();
       },
       chipValue("4 set", "text"),
       {"4 set: Elemental Burst Damage + 0% "}},
      {"crimson witch: a whole fifteen alone",
       [](TileOptions& t) {
         // With the four-piece off the text reads 15%, while zero stacks with it on read 15.0%.
         // The two cases keep these forms apart.
         t.s.witch4pOn = false;
         return t.sets("witch", "witch");
       },
       chipValue("2 set", "text"),
       {"2 set: Pyro Damage +15% "}},
      {"crimson witch: no stack",
       [](TileOptions& t) { return crimsonWitch(t, 0); },
       chipValue("2 set", "text"),
       {"2 set: Pyro Damage +15.0% "}},
      {"crimson witch: no stack chip",
       [](TileOptions& t) { return crimsonWitch(t, 0); },
       selectedChips(),
       {}},
      {"crimson witch: half more at one stack",
       [](TileOptions& t) { return crimsonWitch(t, 1); },
       chipValue("2 set", "text"),
       {"2 set: Pyro Damage +22.5% "}},
      {"crimson witch: one stack's chip",
       [](TileOptions& t) { return crimsonWitch(t, 1); },
       selectedChips(),
       {"1"}},
      {"crimson witch: at two stacks",
       [](TileOptions& t) { return crimsonWitch(t, 2); },
       chipValue("2 set", "text"),
       {"2 set: Pyro Damage +30.0% "}},
      {"crimson witch: two stacks' chip",
       [](TileOptions& t) { return crimsonWitch(t, 2); },
       selectedChips(),
       {"2"}},
      {"crimson witch: at three stacks",
       [](TileOptions& t) { return crimsonWitch(t, 3); },
       chipValue("2 set", "text"),
       {"2 set: Pyro Damage +37.5% "}},
      {"crimson witch: three stacks' chip",
       [](TileOptions& t) { return crimsonWitch(t, 3); },
       selectedChips(),
       {"3"}},
      {"crimson witch: the four-piece's reaction bonuses and stacks",
       [](TileOptions& t) { return crimsonWitch(t, 1); },
       shownTexts(5),
       {"Artifact Bonus", "2 set: Pyro Damage +22.5% ",
        "4 set: Overloaded and Burning Damage + 40% ", "4 set: Vaporize and Melt Damage + 15% ",
        "2-Piece Set Bonus +50% of its starting value (Max 3 stacks)"}},
      {"thunderbird: the four-piece's reaction bonus",
       [](TileOptions& t) { return t.sets("thunderbird", "thunderbird"); },
       shownTexts(),
       {"Artifact Bonus", "2 set: Electro DMG Bonus +15%", "4 set: Superconduct DMG + 40% "}},
      {"thundersoother: the two-piece's Electro RES",
       [](TileOptions& t) { return t.sets("thundersoother", "blood"); },
       shownTexts(),
       {"Artifact Bonus", "2 set: Physical DMG +25%", "2 set: Electro RES +40% "}},
      {"echoes: the four-piece's share of ATK",
       [](TileOptions& t) { return t.sets("echo", "echo"); },
       shownTexts(),
       {"Artifact Bonus", "2 set: ATK +18% ", "4 set: Normal Attack DMG +70% of Atk(probably)"}},
      {"pale flame doubles its physical bonus at two stacks",
       [](TileOptions& t) { return paleFlame(t, 2); },
       chipValue("2 set", "text"),
       {"2 set: Physical Damage +50% "}},
      {"pale flame at one stack",
       [](TileOptions& t) { return paleFlame(t, 1); },
       chipValue("2 set", "text"),
       {"2 set: Physical Damage +25% "}},
  };
  checkCases(*this, cases);
}

}  // namespace shown_chips

// ---- Artifact: the gladiator set switches only for melee users ---------------------------------

TEST_F(TileOptions, GladiatorChipsSwitchOnlyForMeleeUsers) {
  s.character = "ganyu";  // bow
  Tile t = sets("gladiator", "gladiator");
  // The number of texts is the same for both characters: a bow user still sees both chips, and
  // only their handlers are empty.
  EXPECT_EQ(t.texts().size(), 3);
  EXPECT_EQ(t.chip("2 set").value("handler"), "");
  EXPECT_EQ(t.chip("4 set").value("handler"), "");
  s.character = "ayaka";  // sword
  // The tile above was built for the bow user, so it has to be built again before the sword user's
  // handlers can be read.
  t = sets("gladiator", "gladiator");
  EXPECT_EQ(t.texts().size(), 3);
  EXPECT_EQ(t.chip("2 set").value("handler"), "setGladiator2pOn");
  EXPECT_EQ(t.chip("4 set").value("handler"), "setGladiator4pOn");
}

// ---- Usual Buffs -------------------------------------------------------------------------------

TEST_F(TileOptions, TheRaidenRowIsHiddenWhileRaidenIsTheCharacter) {
  s.character = "ganyu";
  EXPECT_TRUE(build(options::teamBuffRows()).texts().contains("Raiden(skill)"));
  s.character = "raiden";
  // Switched on before the second build, to show that a row that is on is hidden as well.
  s.raideneOn = true;
  EXPECT_FALSE(build(options::teamBuffRows()).texts().contains("Raiden(skill)"));
  // Hiding the row must not clear the switch, so the choice is still there when another character
  // is selected.
  EXPECT_TRUE(s.raideneOn);
}

TEST_F(TileOptions, TeamWeaponChipsFollowTheirRefinements) {
  // Builds the tile anew at each call, so the second comparison sees the refinements stored
  // between the two.
  const auto chips = [&] {
    const Tile t = build(options::teamBuffRows());
    return QStringList{t.chip("Elegy").value("text").toString(),
                       t.chip("Freedom").value("text").toString()};
  };
  EXPECT_EQ(chips(), (QStringList{"Elegy for the End: EM +100 ATK +20%",
                                  "Freedom-Sworn: Normal Attack/Charged Attack/Plunge Attack +16% "
                                  "ATK +20%"}));
  // Both refinements change together, and each chip must read its own: from first to fifth, Elegy
  // goes from EM +100 to +200 and Freedom-Sworn from +16% to +32%.
  s.elegyfortheendref = 5;
  s.freedomswornref = 5;
  EXPECT_EQ(chips(), (QStringList{"Elegy for the End: EM +200 ATK +40%",
                                  "Freedom-Sworn: Normal Attack/Charged Attack/Plunge Attack +32% "
                                  "ATK +40%"}));
}

TEST_F(TileOptions, TeamMateFieldsShowTheirControllersTextAndADropDownKeepsAnOddLevel) {
  texts.bennetbasicatkController = QStringLiteral("620");
  s.bennetqlv = 14;  // a record may carry a level no item offers
  const Tile t = build(options::teamBuffRows());
  // The checks sit inside conditions, so a row that was renamed or dropped would skip them
  // silently. Counting the rows found turns that into a failure at the end.
  int checked = 0;
  for (const options::ShownRow& v : t.rows) {
    if (v.row.value("text") == "Bennet Basic atk:") {
      ++checked;
      EXPECT_EQ(v.row.value("fieldText"), "620");
      EXPECT_EQ(v.row.value("maxLength"), 3);
    }
    if (v.row.value("text") == "Bennet Burst lv:") {
      ++checked;
      // No item matches 14, so no index is selected, yet the text still shows the stored level
      // instead of falling back to an offered one.
      EXPECT_EQ(v.row.value("selectedIndex"), -1);
      EXPECT_EQ(v.row.value("selectedText"), "14");
    }
  }
  EXPECT_EQ(checked, 2);
}

}  // namespace
}  // namespace lumvarro
