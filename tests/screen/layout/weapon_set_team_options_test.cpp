// The "Weapon", "Artifact" and "Usual Buffs" tiles: what their chips read and show for a build,
// and that every row's handler stores into what the row shows.

#include <gtest/gtest.h>

#include <QVariantList>

#include "app/i18n/translator.h"
#include "engine/buildcalc/weapon_selection.h"
#include "qstring_print.h"
#include "screen/handlers/option_handlers.h"
#include "screen/layout/options/option_tables.h"
#include "screen/layout/options/option_tile.h"

namespace lumvarro {
namespace {

using options::OptionRow;

struct Tile {
  std::vector<options::OptionView> rows;

  // The texts of the chips, choice chips and headings, in order.
  QStringList texts() const {
    QStringList out;
    for (const options::OptionView& v : rows) {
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
    for (const options::OptionView& v : rows) {
      if (v.control == u"choices") {
        for (const QVariant& c : v.row.value(QStringLiteral("choices")).toList())
          if (c.toMap().value(QStringLiteral("text")).toString() == start) return c.toMap();
      } else if (v.row.value(QStringLiteral("text")).toString().startsWith(start)) {
        return v.row;
      }
    }
    ADD_FAILURE() << "no chip " << start.toStdString();
    return {};
  }
  // The selected choice chips' texts.
  QStringList chosen() const {
    QStringList out;
    for (const options::OptionView& v : rows)
      if (v.control == u"choices")
        for (const QVariant& c : v.row.value(QStringLiteral("choices")).toList())
          if (c.toMap().value(QStringLiteral("selected")).toBool())
            out << c.toMap().value(QStringLiteral("text")).toString();
    return out;
  }
};

struct TileOptions : ::testing::Test {
  Translator tr;
  TextControllers texts;
  BuildState s;

  Tile build(std::span<const OptionRow> table) const {
    const options::OptionTileDef def{"tile", true, nullptr, {table}};
    return {options::buildOptionTile(def, s, tr, texts).rows};
  }
  Tile weapon(std::string_view key, int refinement = 1) {
    buildcalc::weaponstatcontrol(s, key);
    s.weaponref = refinement;
    return build(options::weaponOptionRows());
  }
  Tile sets(std::string_view a, std::string_view b) {
    s.artifactAselect = std::string(a);
    s.artifactBselect = std::string(b);
    return build(options::setOptionRows());
  }
};

// ---- Every row's handler stores into what the row shows ----------------------------------------

void tap(std::string_view handler, BuildState& s, const QVariant& reported) {
  const handlers::HandlerDef* def = handlers::findOptionHandler(handler);
  ASSERT_NE(def, nullptr) << handler;
  handlers::apply(*def, s, reported);
}

void checkRows(std::span<const OptionRow> table) {
  for (const OptionRow& row : table) {
    BuildState s;
    const auto* flag = std::get_if<handlers::BoolVar>(&row.member);
    if (row.control == options::Control::chip) {
      ASSERT_TRUE(flag && *flag);
      s.** flag = false;
      tap(row.handler, s, true);  // the unselected chip reports true
      EXPECT_TRUE(s.**flag) << row.handler;
    } else if (row.control == options::Control::infoChip && !row.handler.empty()) {
      const handlers::HandlerDef* def = handlers::findOptionHandler(row.handler);
      ASSERT_NE(def, nullptr) << row.handler;
      EXPECT_EQ(def->store.shape, handlers::Shape::redraw) << row.handler;
    } else if (row.control == options::Control::choices) {
      const handlers::IntVar value = std::get<handlers::IntVar>(row.member);
      std::vector<std::pair<std::string, int>> chips;
      for (const options::ChoiceChip& c : row.chips) chips.emplace_back(c.handler, c.value);
      for (int k = row.numbers.first; row.chips.empty() && k <= row.numbers.last; ++k)
        chips.emplace_back(std::string(row.handler) + std::to_string(k), k);
      for (const auto& [handler, stored] : chips) {
        s.*value = 99;  // a value no chip offers
        tap(handler, s, true);
        EXPECT_EQ(s.*value, stored) << handler;
      }
    } else if (row.control == options::Control::dropDown) {
      tap(row.handler, s, row.numbers.last);
      EXPECT_EQ(s.*std::get<handlers::IntVar>(row.member), row.numbers.last) << row.handler;
    } else if (row.control == options::Control::field) {
      ASSERT_NE(handlers::findOptionHandler(row.handler), nullptr) << row.handler;
    }
  }
}

TEST(OptionRowsAndHandlers, EveryRowsHandlerStoresIntoWhatTheRowShows) {
  ASSERT_GT(options::weaponOptionRows().size(), 150u);
  checkRows(options::weaponOptionRows());
  checkRows(options::setOptionRows());
  checkRows(options::teamBuffRows());
}

// ---- Weapon
// --------------------------------------------------------------------------------------

TEST_F(TileOptions, AtLaunchAmosShowsTwelveAndEightWithTheFirstFlightTime) {
  const Tile t = weapon("amos");
  EXPECT_EQ(t.texts().mid(0, 3),
            (QStringList{"Weapon bonus", "Strong-Willed1: Normal and Charged Attack DMG + 12%",
                         "Strong-Willed2: 8% every 0.1s the arrow is in the air for up to 5 "
                         "times."}));
  EXPECT_EQ(t.chosen(), QStringList{"0.1s"});
  EXPECT_EQ(t.chip("0.1s").value("handler"), "chooseAmosstack0Option5");
  EXPECT_EQ(t.chip("0.5s").value("handler"), "chooseAmosstack0Option1");
}

TEST_F(TileOptions, AWeaponWithoutABlockShowsOnlyTheHeading) {
  EXPECT_EQ(weapon("favoniuslance").texts(), QStringList{"Weapon bonus"});
  EXPECT_EQ(weapon("catalyst").texts(), QStringList{"Weapon bonus"});
}

TEST_F(TileOptions, EngulfingLightningFollowsEnergyRechargeUpToItsMaximum) {
  weapon("engulfinglightning");
  s.ERtotal = 150;
  EXPECT_EQ(build(options::weaponOptionRows()).texts().value(1),
            "Timeless Dream-Eternal Stove1: ATK+14.0% (MAX 80%)");
  s.ERtotal = 400;
  EXPECT_EQ(build(options::weaponOptionRows()).texts().value(1),
            "Timeless Dream-Eternal Stove1: ATK+80.0% (MAX 80%)");
}

TEST_F(TileOptions, PolarStarReadsTheStackedRealAndAWholeNumberAtFullStacks) {
  weapon("polarstar");
  for (const auto& [stacks, text] : std::vector<std::pair<int, QString>>{
           {1, "ATK+10.0%"}, {2, "ATK+20.0%"}, {3, "ATK+30.0%"}, {4, "ATK+48%"}, {0, "ATK+0.0%"}}) {
    s.polarstarstack = stacks;
    const Tile t = build(options::weaponOptionRows());
    EXPECT_EQ(t.texts().value(1), text) << stacks;
    EXPECT_EQ(t.chosen().size(), stacks == 0 ? 0 : 1);
  }
}

TEST_F(TileOptions, TulaytullahShowsTenChipsAndFortyEightAtTenStacks) {
  const Tile t = weapon("tulaytullah");
  EXPECT_EQ(t.texts(), (QStringList{"Weapon bonus", "Normal Attack DMG48.0%", "1", "2", "3", "4",
                                    "5", "6", "7", "8", "9", "10"}));
  EXPECT_EQ(t.chip("7").value("handler"), "chooseTulaytullahstack7Option1");
}

TEST_F(TileOptions, RealFiguresReadAsTheirTenthsWithoutBinaryNoise) {
  EXPECT_EQ(weapon("jadecutter", 3).texts().value(1),
            "Protector's Virtue: HP +30% & ATK + 1.8% of Max HP");
  EXPECT_EQ(weapon("skywardharp", 5).texts().value(2),
            "Echoing Ballad2: 100% chance get a 125% Physical ATK AoE DMG every 2.0s");
  EXPECT_EQ(weapon("homa", 3).texts().value(1),
            "Reckless Cinnabar1: HP + 30% ATK + 1.2% of Max HP");
}

TEST_F(TileOptions, KhajsFullStackChipFollowsItsSwitchAndTheKaguraChipItsStacks) {
  weapon("khaj");
  s.khajpassiveOn = false;
  EXPECT_FALSE(build(options::weaponOptionRows()).chip("EM +").value("selected").toBool());
  s.khajpassiveOn = true;
  EXPECT_TRUE(build(options::weaponOptionRows()).chip("EM +").value("selected").toBool());

  weapon("kagura");
  s.kagurastack = 2;
  EXPECT_FALSE(build(options::weaponOptionRows()).chip("DMG + 12%").value("selected").toBool());
  s.kagurastack = 3;
  EXPECT_TRUE(build(options::weaponOptionRows()).chip("DMG + 12%").value("selected").toBool());
}

TEST_F(TileOptions, TheAquaChipsIgnoreTapsAndTheWidsithThemesCarryTooltips) {
  const Tile aqua = weapon("aqua");
  EXPECT_EQ(aqua.chip("HP + 16% ").value("handler"), "");
  EXPECT_EQ(aqua.chip("DMG + 20%").value("handler"), "");
  const Tile widsith = weapon("widsith");
  EXPECT_EQ(widsith.chip("ATK + 60%").value("tooltip"), "ATK + 60%");
  EXPECT_EQ(widsith.chip("EM + 240").value("handler"), "chooseWidsithchoiceOption1");
  EXPECT_EQ(widsith.chosen(), QStringList{"ATK + 60%"});
  EXPECT_EQ(weapon("serpent").chip("1").value("tooltip"), "");
}

TEST_F(TileOptions, TheUnforgedBlockAlsoServesMemoryOfDust) {
  EXPECT_EQ(weapon("memoryofdust").texts().value(1), "Golden Majesty: on hit increases ATK by4%");
}

// ---- Artifact ----------------------------------------------------------------------------------

TEST_F(TileOptions, TwoSetsShowTheirTwoPieceChipsAndOneSetInBothSlotsItsFourPiece) {
  EXPECT_EQ(sets("blood", "tenacity").texts(),
            (QStringList{"Artifact Bonus", "2 set: Physical DMG +25%", "2 set: HP +20%"}));
  EXPECT_EQ(sets("oceanhued", "oceanhued").texts(), QStringList{"Artifact Bonus"});
  EXPECT_EQ(sets("blizzard", "blizzard").texts(),
            (QStringList{"Artifact Bonus", "2 set: Cryo DMG +15%", "4 set: Crit Rate +20%(cryo)",
                         "4 set: Crit Rate +20%(frozen)"}));
}

TEST_F(TileOptions, GildedDreamsChipOneStoresZero) {
  s.glideddream4pstack = 0;
  const Tile t = sets("glideddream", "glideddream");
  EXPECT_EQ(t.chosen(), QStringList{"1"});
  EXPECT_EQ(t.chip("4 set").value("text"), "4 set: ATK + 0% EM 150");
  EXPECT_EQ(t.chip("1").value("handler"), "chooseGlideddream4pstack1");
}

TEST_F(TileOptions, VermillionClearedReadsEightWithNoChipSelected) {
  s.vermillion4pOn = true;
  EXPECT_EQ(sets("vermillion", "vermillion").chosen(), QStringList{"4"});
  tap("chooseVermillion4pstack4", s, true);
  const Tile t = build(options::setOptionRows());
  EXPECT_TRUE(t.chosen().isEmpty());
  EXPECT_EQ(t.chip("4 set").value("text"), "4 set: ATK + 8%");
}

TEST_F(TileOptions, EmblemReadsAQuarterOfEnergyRechargeUpToSeventyFive) {
  sets("tsuba", "tsuba");
  s.tsuba4pOn = true;
  for (const auto& [er, shown] : std::vector<std::pair<double, QString>>{
           {200, "50"}, {202, "51"}, {300, "75"}, {320, "75"}}) {
    s.ERtotal = er;
    EXPECT_EQ(build(options::setOptionRows()).chip("4 set").value("text"),
              "4 set: Elemental Burst Damage + " + shown + "% ")
        << er;
  }
  s.tsuba4pOn = false;
  EXPECT_EQ(build(options::setOptionRows()).chip("4 set").value("text"),
            "4 set: Elemental Burst Damage + 0% ");
}

TEST_F(TileOptions, CrimsonWitchTwoPieceReadsFifteenPlusHalfPerStack) {
  sets("witch", "witch");
  s.witch4pOn = false;
  EXPECT_EQ(build(options::setOptionRows()).chip("2 set").value("text"),
            "2 set: Pyro Damage +15% ");
  s.witch4pOn = true;
  for (const auto& [stacks, shown] :
       std::vector<std::pair<int, QString>>{{0, "15.0"}, {1, "22.5"}, {2, "30.0"}, {3, "37.5"}}) {
    s.witch4pstack = stacks;
    const Tile t = build(options::setOptionRows());
    EXPECT_EQ(t.chip("2 set").value("text"), "2 set: Pyro Damage +" + shown + "% ");
    EXPECT_EQ(t.chosen().size(), stacks == 0 ? 0 : 1);
  }
}

TEST_F(TileOptions, PaleFlameDoublesItsPhysicalBonusAtTwoStacksWithTheFourPiece) {
  sets("pale", "pale");
  s.pale4pOn = true;
  s.pale4pstack = 2;
  EXPECT_EQ(build(options::setOptionRows()).chip("2 set").value("text"),
            "2 set: Physical Damage +50% ");
  s.pale4pstack = 1;
  EXPECT_EQ(build(options::setOptionRows()).chip("2 set").value("text"),
            "2 set: Physical Damage +25% ");
}

TEST_F(TileOptions, GladiatorChipsSwitchOnlyForMeleeUsers) {
  s.character = "ganyu";  // bow
  Tile t = sets("gladiator", "gladiator");
  EXPECT_EQ(t.texts().size(), 3);
  EXPECT_EQ(t.chip("2 set").value("handler"), "");
  EXPECT_EQ(t.chip("4 set").value("handler"), "");
  s.character = "ayaka";  // sword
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
  s.raideneOn = true;
  EXPECT_FALSE(build(options::teamBuffRows()).texts().contains("Raiden(skill)"));
  EXPECT_TRUE(s.raideneOn);
}

TEST_F(TileOptions, TeamWeaponChipsFollowTheirRefinements) {
  const auto chips = [&] {
    const Tile t = build(options::teamBuffRows());
    return QStringList{t.chip("Elegy").value("text").toString(),
                       t.chip("Freedom").value("text").toString()};
  };
  EXPECT_EQ(chips(), (QStringList{"Elegy for the End: EM +100 ATK +20%",
                                  "Freedom-Sworn: Normal Attack/Charged Attack/Plunge Attack +16% "
                                  "ATK +20%"}));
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
  int checked = 0;
  for (const options::OptionView& v : t.rows) {
    if (v.row.value("text") == "Bennet Basic atk:") {
      ++checked;
      EXPECT_EQ(v.row.value("fieldText"), "620");
      EXPECT_EQ(v.row.value("maxLength"), 3);
    }
    if (v.row.value("text") == "Bennet Burst lv:") {
      ++checked;
      EXPECT_EQ(v.row.value("selectedIndex"), -1);
      EXPECT_EQ(v.row.value("selectedText"), "14");
    }
  }
  EXPECT_EQ(checked, 2);
}

}  // namespace
}  // namespace lumvarro
