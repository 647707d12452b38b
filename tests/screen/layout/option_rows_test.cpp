// The options column's tables and builder: every row names a handler that stores into the member
// the row shows, rows show for their character only, labels compose their numbers, and fields
// keep what they admit in their controllers.

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>

#include "app/i18n/translator.h"
#include "engine/buildcalc/buildcalc.h"
#include "engine/tables/characters.h"
#include "home_fixture.h"
#include "qstring_print.h"
#include "screen/handlers/frame_controls.h"
#include "screen/handlers/option_handlers.h"
#include "screen/layout/options/option_tables.h"
#include "screen/layout/options/options_column.h"
#include "shown_option_rows.h"

namespace lumvarro::options {
namespace {

using handlers::Shape;

QString name(std::string_view text) {
  // A string_view need not end in a zero byte, so the length is passed along.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The tables that the handler check and the character check walk; a table added here goes through
// both.
std::vector<std::span<const OptionRow>> ownTables() {
  return {talentOptionRows(), constellationOptionRows(), manualAdjustRows(), diyRows()};
}

// The handler a row or its chip calls, checked against the control: its shape and its variable.
void expectHandler(std::string_view handlerName, std::initializer_list<Shape> shapes,
                   const handlers::Target& shown, const std::string& where) {
  // An unknown name gives null, so the assertion must come before the shape is read. It ends this
  // helper alone, and the test goes on with its next row.
  const handlers::HandlerDef* def = handlers::findOptionHandler(handlerName);
  ASSERT_NE(def, nullptr) << where << ": no handler " << handlerName;
  EXPECT_TRUE(std::ranges::find(shapes, def->store.shape) != shapes.end())
      << where << ": " << handlerName << " has another shape";
  // An empty target means that the control shows no variable; its handler is then checked by name
  // and shape only.
  if (std::holds_alternative<std::monostate>(shown)) return;
  // The store that sets the shown member: the handler's own, or a compound step on it.
  bool storesShown = def->store.target == shown;
  // A compound handler may set the shown variable in one of its steps while its own store sets
  // another, so a match in either place counts.
  for (const handlers::Store& step : def->steps) storesShown = storesShown || step.target == shown;
  EXPECT_TRUE(storesShown) << where << ": " << handlerName << " stores another variable";
}

// Checks both directions. The rows are walked first, each handler they name is looked up and its
// name collected in "called"; the handler tables are walked afterwards, and a handler whose name
// was not collected has no control to run it.
TEST(OptionRows, EveryRowCallsAHandlerOfItsControlThatStoresWhatTheRowShows) {
  QSet<QString> called;
  for (const auto table : ownTables()) {
    for (const OptionRow& row : table) {
      const std::string where = std::string(row.character) + " " + std::string(row.handler);
      called.insert(name(row.handler));
      switch (row.control) {
        case Control::chip:
          expectHandler(row.handler, {Shape::toggle, Shape::compound}, row.member, where);
          break;
        case Control::infoChip:
          // An info chip may have no handler at all. Where it has one, it may only redraw, and
          // with the empty target no stored variable is looked for.
          if (!row.handler.empty()) expectHandler(row.handler, {Shape::redraw}, {}, where);
          break;
        case Control::choices:
          // A choice row has a handler per number, named by the row's handler with the number
          // appended: a row from 1 to 3 needs three handlers, ending in 1, 2 and 3. The step must
          // be above zero for the loop to end.
          for (int k = row.numbers.first; k <= row.numbers.last; k += row.numbers.step) {
            // Kept in a variable because the view on the next line points into its bytes.
            const QByteArray chipName = (name(row.handler) + QString::number(k)).toUtf8();
            const std::string_view chip(chipName.constData(), chipName.size());
            called.insert(name(chip));
            expectHandler(chip, {Shape::choose, Shape::chooseOrClear}, row.member, where);
            // The handler's constant must be the number in its name; otherwise a tap on one chip
            // would store the value of another.
            EXPECT_EQ(handlers::findOptionHandler(chip)->store.k, k) << where;
          }
          break;
        case Control::slider:
          expectHandler(row.handler, {Shape::slide, Shape::compound}, row.member, where);
          // The shape alone doesn't prove that a compound handler can take a slider's value, so a
          // slide store must be found in it too.
          EXPECT_NE(handlers::slideStore(*handlers::findOptionHandler(row.handler)), nullptr);
          break;
        case Control::dropDown:
          expectHandler(row.handler, {Shape::pick}, row.member, where);
          break;
        case Control::field: {
          // Whether the field admits decimals decides which typing shape its handler needs: a real
          // number for a decimal field, an integer otherwise.
          const bool decimal = fieldShape(row).decimal;
          expectHandler(row.handler, {decimal ? Shape::typeReal : Shape::type}, {}, where);
          // A field shows the text in its controller rather than a variable, so the controller is
          // required here and the target above is left empty.
          EXPECT_NE(row.controller, nullptr) << where;
          if (!row.chipHandler.empty()) {
            called.insert(name(row.chipHandler));
            // The chip beside a field is optional, and so is its variable. With a variable it must
            // be a toggle on that variable; without one it may only redraw, and the empty target
            // skips the store check.
            const handlers::Target chipShown =
                row.chipMember ? handlers::Target{row.chipMember} : handlers::Target{};
            expectHandler(row.chipHandler, {row.chipMember ? Shape::toggle : Shape::redraw},
                          chipShown, where);
          }
          break;
        }
        case Control::checkBox:
          expectHandler(row.handler, {Shape::toggle}, row.member, where);
          break;
        case Control::heading:
        case Control::gap:
          break;
      }
    }
  }
  // And no handler of these tables is left without its control.
  for (const auto table :
       {handlers::talentOptionHandlers(), handlers::constellationOptionHandlers(),
        handlers::manualAdjustHandlers()}) {
    // A handler added to one of these tables without a row to call it fails here, as does one
    // whose row was renamed.
    for (const handlers::HandlerDef& handler : table)
      EXPECT_TRUE(called.contains(name(handler.name))) << handler.name << " has no control";
  }
}

// One character's build without a window or a home. Rows are built anew from the state at each
// call, so a test can change "s" and read the result at once. Derived values such as totals follow
// only when the test runs buildcalc again.
struct Built {
  BuildState s;
  Translator tr;
  TextControllers texts;

  explicit Built(std::string_view character) {
    s.character = std::string(character);
    // Runs once, before a test touches the state; a derived value that a test sets afterwards is
    // therefore what the labels show.
    buildcalc::buildcalc(s);
  }
  // The index is the place in optionTiles(): 0 is the character's tile, 4 the manual adjustments
  // and 5 the diy tile.
  std::vector<ShownRow> rows(int index) const {
    return shownRows(optionTiles()[index], s, tr, texts);
  }
  bool shown(int index) const {
    return buildOptionTileFaces(optionTiles()[index], s, tr, texts).shown;
  }
  // The texts of the character tile's rows, in order ("" for rows without one).
  QStringList texts0() const {
    QStringList list;
    for (const ShownRow& view : rows(0)) list << view.row.value("text").toString();
    return list;
  }
  // Returns the first row whose text or caption begins with "start", so the start must be long
  // enough to tell rows apart: "Resonant Waves:" finds zhongli's chip and "Resonant Waves Stack"
  // the slider.
  QVariantMap rowWith(int index, const QString& start) const {
    for (const ShownRow& view : rows(index)) {
      const QVariantMap& row = view.row;
      if (row.value("text").toString().startsWith(start) ||
          row.value("caption").toString().startsWith(start))
        return row;
    }
    // No match gives an empty map, whose values read as false or as an empty string. An
    // EXPECT_FALSE would pass on it, so pair one with a check that needs the row.
    return {};
  }
};

TEST(OptionRows, NameOnlyCharactersOfTheCharacterTable) {
  for (const auto table : ownTables()) {
    for (const OptionRow& row : table) {
      // Rows without a character name have nothing to look up.
      if (!row.character.empty()) {
        EXPECT_NE(findCharacter(row.character), nullptr) << row.character;
      }
    }
  }
}

TEST(OptionRows, NahidasSharedMasteryIsNoneWithEitherPassiveOff) {
  Built nahida("nahida");
  nahida.s.EMtotal = 1000;
  nahida.s.nahidacompassionOn = false;
  // The shared mastery is derived, and the constructor's run came before the two changes above, so
  // the engine has to run again for the label to follow.
  buildcalc::buildcalc(nahida.s);
  EXPECT_EQ(nahida.rowWith(0, "Compassion").value("text"), "Compassion Illuminated:EM + 0");
  EXPECT_FALSE(nahida.rowWith(0, "Compassion").value("selected").toBool());
}

TEST(OptionRows, TheReactionSwitchesFollowTheElement) {
  // Goes through the whole character table, so a character added there is covered without a change
  // here.
  for (const CharacterRow& character : characterTable) {
    const QStringList texts = Built(character.key).texts0();
    // diy offers both switches whatever its element is, so it is left out of the element rule.
    const bool diy = character.key == "diy";
    EXPECT_EQ(texts.contains("Aggravate On"), diy || character.element == "electro")
        << character.key;
    EXPECT_EQ(texts.contains("Spread On"), diy || character.element == "dendro") << character.key;
  }
}

// Two places are compared in the first loop: "Constellation" must come directly after "Talents",
// which leaves no room for a talent row. If both headings were missing, indexOf would give -1
// twice, and 0 against -1 would fail as well.
TEST(OptionRows, HeadingsStandAloneWhereACharacterHasNoRows) {
  // Headings at the given places, nothing between or after them.
  for (const char* character : {"dehya", "diy", "tartaglia"})
    EXPECT_EQ(Built(character).texts0().indexOf("Talents") + 1,
              Built(character).texts0().indexOf("Constellation"))
        << character;
  for (const char* character : {"xiao", "zhongli", "diy", "tartaglia"}) {
    const std::vector<ShownRow> rows = Built(character).rows(0);
    // The tile ends with a gap, so a heading in the last place but one has no constellation row
    // after it.
    EXPECT_EQ(rows.back().control, "gap") << character;
    EXPECT_EQ(rows[rows.size() - 2].row.value("text"), "Constellation") << character;
  }
  // Fischl's four constellation chips show at constellation 0, selected.
  const std::vector<ShownRow> fischl = Built("fischl").rows(0);
  // The heading begins with the same word as the chips, but it isn't selected and so drops out of
  // the count.
  const auto selectedConstellations = std::ranges::count_if(fischl, [](const ShownRow& v) {
    return v.row.value("text").toString().startsWith("Constellation") &&
           v.row.value("selected").toBool();
  });
  EXPECT_EQ(selectedConstellations, 4);
}

// Each case builds its character, overwrites state after the engine's run, finds the row by its
// first words and compares the whole label. The engine doesn't run again, so totals set by hand,
// such as hptotal, reach the label as given.
TEST(OptionRows, LabelsComposeTheirNumbers) {
  struct Case {
    const char* character;
    std::function<void(BuildState&)> set;  // after the engine has run
    const char* start;
    const char* text;
  };
  // Pairs of cases pin a formula at two points. For nilou 30000 HP gives 0.0%, and 400 / 0.009 HP
  // more gives 400.0%: 0.009% for each HP above 30000. For nahida 200 EM gives nothing and 1000 EM
  // gives 80% and 24.0%, which is 0.1% and 0.03% for each of the 800 points above 200. For
  // wanderer 50 stacks give 200% and 37 give 148%, 4% a stack. Cases with an empty setter check
  // the label as it stands after the engine's run.
  const std::vector<Case> cases{
      {"eula", [](BuildState& s) { s.eulagrimheartstack = 2; }, "Grimheart2",
       "Grimheart2: Increase resistance & DEF + 60%"},
      {"eula", [](BuildState& s) { s.eulaIcetideRESDecrease = 16; }, "Grimheart1",
       "Grimheart1: Physical RES & Cryo RES - 16.0%"},  // the English table mends the key
      {"nilou", [](BuildState& s) { s.hptotal = 30000; }, "Dreamy",
       "Dreamy Dance of Aeons: Bountiful Cores DMG +0.0%"},
      {"nilou", [](BuildState& s) { s.hptotal = 30000 + 400 / 0.009; }, "Dreamy",
       "Dreamy Dance of Aeons: Bountiful Cores DMG +400.0%"},
      {"nilou", [](BuildState& s) { s.hptotal = 50000; }, "Constellation6",
       "Constellation6: Crit Rate +30.0% & Crit Damage +60.0%"},
      {"nilou", [](BuildState& s) { s.hptotal = 20000; }, "Constellation6",
       "Constellation6: Crit Rate +12.0% & Crit Damage +24.0%"},
      {"nahida", [](BuildState& s) { s.EMtotal = 200; }, "Awakening",
       "Awakening Elucidated:Tri-Karma Purification DMG +0% & Crit Rate +0.0%"},
      {"nahida", [](BuildState& s) { s.EMtotal = 1000; }, "Awakening",
       "Awakening Elucidated:Tri-Karma Purification DMG +80% & Crit Rate +24.0%"},
      {"nahida", [](BuildState& s) { s.EMshare = 250; }, "Compassion",
       "Compassion Illuminated:EM + 250"},
      {"nahida", [](BuildState& s) { s.nahidaskandhacount = 3; }, "Constellation4",
       "Constellation4: Nahida’s EM +140"},
      {"yelan", [](BuildState& s) { s.yelanadaptDMGbonus = 50.0; }, "DMG Bonus",
       "DMG Bonus: 50.0%"},
      {"yelan", [](BuildState&) {}, "DMG Bonus", "DMG Bonus: 1.0%"},
      {"yelan", [](BuildState&) {}, "Constellation6",
       "Constellation6: Mastermind state make Yelan's Normal Attacks be special Breakthrough Barb "
       "with 156% normal Breakthrough Barb DMG"},
      {"keqing", [](BuildState& s) { s.keqingc6stack = 3; }, "Constellation6",
       "Constellation6: Electro Damage +18%"},
      {"wanderer", [](BuildState& s) { s.wandererc2stack = 50; }, "Constellation2",
       "Constellation2: Kyougen: Five Ceremonial Plays DMG +200%"},
      {"wanderer", [](BuildState& s) { s.wandererc2stack = 37; }, "Constellation2",
       "Constellation2: Kyougen: Five Ceremonial Plays DMG +148%"},
      {"cyno", [](BuildState& s) { s.cynoc2stack = 3; }, "Constellation2",
       "Constellation2:Electro Damage + 30%"},
      {"alhaitham", [](BuildState& s) { s.alhaithamc2stack = 4; }, "Constellation2",
       "Constellation2: EM+200"},
      {"alhaitham", [](BuildState& s) { s.EMtotal = 1200; }, "Mysteries",
       "Mysteries Laid Bare: Mirror Projection/Particular Field: Fetters of Phenomena DMG "
       "+100.0%"},
      {"dehya", [](BuildState&) {}, "Constellation2",
       "Constellation2: Molten Inferno: Field DMG +50%"},
      {"ayaka", [](BuildState&) {}, "Constellation4", "Constellation4: Enemy DEF -30%"},
      {"raiden", [](BuildState&) {}, "Constellation2",
       "Constellation2: Musou no Hitotachi and Musou Isshin ignore 60% of opponents' DEF"},
      {"eula", [](BuildState&) {}, "Constellation4",
       "Constellation4: Lightfall Sword DMG +25% (enemy less than 50% HP)"},
      {"dehya", [](BuildState&) {}, "Constellation1",
       "Constellation1: HP +20% & Molten Inferno DMG +3.6% of Max HP & The Lioness' Bite DMG +6% "
       "of Max HP"},
      {"hutao", [](BuildState&) {}, "Constellation2",
       "Constellation2: Blood Blossom DMG +10% Max HP"},
      {"yelan", [](BuildState&) {}, "Constellation2",
       "Constellation2: Exquisite Throw fire an additional water arrow with 14% Max HP DMG"},
      {"yelan", [](BuildState&) {}, "Constellation4: Every",
       "Constellation4: Every enemy marked by Lingering Lifeline + 10% HP. up to 40%"},
      {"itto", [](BuildState&) {}, "Bloodline",
       "Bloodline of the Crimson Oni: Arataki Kesagiri DMG increased by 35% of Itto's DEF"},
      {"cyno", [](BuildState&) {}, "Featherfall",
       "Featherfall Judgment: Secret Rite: Chasmic Soulfarer DMG +35% & fire Duststalker Bolts"},
      {"cyno", [](BuildState&) {}, "Authority",
       "Authority Over the Nine Bows: Normal Attack DMG + 150%EM & Duststalker Bolts DMG + 250%EM"},
      {"nilou", [](BuildState&) {}, "Constellation1",
       "Constellation1: Luminous Illusion DMG + 65%"},
      {"nilou", [](BuildState&) {}, "Constellation4",
       "Constellation4: Dance of Abzendegi DMG +50%"},
      {"fischl", [](BuildState&) {}, "Constellation1",
       "Constellation1: Raven eyes joint attack with 22% ATK"},
      {"fischl", [](BuildState&) {}, "Constellation2",
       "Constellation2: Additional Oz’s Summoning DMG with 200% ATK"},
      {"fischl", [](BuildState&) {}, "Constellation4",
       "Constellation4: Additional Midnight Phantasmagoria DMG with 222% ATK"},
      {"fischl", [](BuildState&) {}, "Constellation6",
       "Constellation6: Oz’s Joint attack with 30% ATK"},
      {"fischl", [](BuildState&) {}, "Stellar",
       "Stellar Predator: Hits Oz with charged Aim Shoot cause 152.7% of the arrow DMG"},
      {"fischl", [](BuildState&) {}, "Undone",
       "Undone Be Thy Sinful Hex: Electro-related Elemental Reaction cause 80% ATK DMG"},
      {"ayato", [](BuildState&) {}, "Constellation6",
       "Constellation6: 2 extra Shunsuiken, DMG based on 450% ATK"},
      {"xiangling", [](BuildState&) {}, "Constellation2",
       "Constellation2: Last Normal Attack applies 75% ATK AoE Pyro DMG"},
      {"kokomi", [](BuildState&) {}, "Constellation1",
       "Constellation1: During Nereid's Ascension final Normal Attack will unleash a swimming fish "
       "as Hydro DMG with 30% of Max HP"},
      {"tighnari", [](BuildState&) {}, "Constellation6",
       "Constellation6: Wreath Arrow charging time - 0.9s & produce additional Clusterbloom Arrow "
       "with 150% ATK DMG"},
      {"keqing", [](BuildState&) {}, "Constellation1",
       "Constellation1: Stellar Restoration cause 50% ATK AoE Electro DMG"},
      {"xingqiu", [](BuildState&) {}, "Constellation4",
       "Constellation4:For the duration of Guhua Sword:Raincutter, Guhua Sword:Fatal Rainscreen "
       "DMG + 50%"},
      {"nahida", [](BuildState&) {}, "Constellation2-2",
       "Constellation2-2: Enemy affected by Quicken,Aggravate,Spread,DEF -30%"},
      {"wanderer", [](BuildState&) {}, "Constellation1",
       "Constellation1: Wind Arrow cause additional damage with 25% ATK"},
      {"zhongli", [](BuildState&) {},
       "Resonant Waves:", "Resonant Waves: When Jade Shield takes DMG + 5% Shield Strength"},
      {"tighnari", [](BuildState&) {}, "Scholarly",
       "Scholarly Blade: Charged Attack and Elemental Burst DMG Bonus increase based on 0.06% EM"},
      {"yoimiya", [](BuildState&) {}, "Tricks", "Tricks of the Trouble-Maker:2% pyro per stack"},
      {"wanderer", [](BuildState&) {}, "Gales",
       "Gales of Reverie: cause 35% ATK wind arrow DMG ×4"},
      {"yelan", [](BuildState&) {}, "Turn Control",
       "Turn Control:When the party has 1/2/3/4 Elemental Types, Yelan's Max HP + "
       "6%/12%/18%/30%"},
      {"yelan", [](BuildState&) {}, "Adapt",
       "Adapt With Ease:As Exquisite Throw is in play + 1% DMG at first, +3.5% DMG every second, "
       "up to 50% DMG"},
      {"kokomi", [](BuildState&) {}, "Song",
       "Song of Pearls: during Nereid's Ascension Normal and Charged Attack DMG Bonus increase "
       "based on 15% Healing Bonus"},
      {"dehya", [](BuildState& s) { s.dehyac6stack = 2; }, "Constellation6",
       "Constellation6: The Lioness' BiteCrit Rate +10% & Crit Damage +30%"},
      {"xiao", [](BuildState& s) { s.xiaoconquerorbonus = 10; }, "Conqueror",
       "Conqueror of Evil: DMG + 10%"},
      {"raiden",
       [](BuildState& s) {
         // 12.25 lies exactly halfway between two figures of one decimal, so this case also pins
         // the rounding: the label must say 12.3, not 12.2.
         s.raidenRestorationBonus = 12.25;
         s.raidenRestoration = 3.5;
         s.ERtotal = 200;
       },
       "Enlightened One",
       "Enlightened One:Musou Isshin Energy restoration +12.3%(3.5) & Electro DMG +40.0%"},
  };
  for (const Case& c : cases) {
    // A new build for each case, so that no case sees the state set by another.
    Built b(c.character);
    c.set(b.s);
    const QVariantMap row = b.rowWith(0, c.start);
    // A slider or drop-down has its label under "caption", a chip under "text"; the caption is
    // taken where the row has one.
    const QString shown = row.value(row.contains("caption") ? "caption" : "text").toString();
    EXPECT_EQ(shown.toStdString(), c.text) << c.character;
  }
}

// A sentence whose figures are written in several pieces reads whole in every language.
TEST(OptionRows, SentencesOfSeveralFiguresReadWholeInEveryLanguage) {
  struct Case {
    const char* language;
    const char* character;
    const char* text;
  };
  const Case cases[] = {
      {"zh", "yelan", "猜先有方：队伍中存在1/2/3/4种元素类型时，夜兰生命值上限 + 6%/12%/18%/30%"},
      {"ja", "yelan",
       "先手必勝：チームの元素タイプが1/2/3/4種類の時、夜蘭のHP上限 + 6%/12%/18%/30%"},
      {"zh", "yelan", "妙转随心：玄掷玲珑存在期间，伤害先提升1%，之后每秒提升3.5%，至多50%"},
      {"ja", "yelan",
       "妙転随心：玄擲玲瓏の継続中、ダメージが最初に1%、以降毎秒3.5%アップ、最大50%"},
      {"zh", "kokomi", "珊瑚一心：仪来羽衣期间，普通攻击与重击伤害基于治疗加成的15%提升"},
      {"ja", "kokomi",
       "珊瑚一心：儀来羽衣の間、通常攻撃と重撃ダメージが与える治療効果の15%分アップ"},
  };
  for (const Case& c : cases) {
    Built b(c.character);
    // Asserted, because without the language the row would not be found, and the failure below
    // would point at the label instead of the cause.
    ASSERT_TRUE(b.tr.setLanguage(QString::fromLatin1(c.language)));
    const QString text = QString::fromUtf8(c.text);
    // The row is found by the first four characters of the expected sentence, which in these cases
    // are the talent's name; the English starts used elsewhere would match nothing here.
    EXPECT_EQ(b.rowWith(0, text.left(4)).value("text").toString(), text) << c.language;
  }
}

TEST(OptionRows, ChipsShowTheirStateAndTheirTooltips) {
  Built xiao("xiao");
  EXPECT_FALSE(xiao.rowWith(0, "Conqueror").value("selected").toBool());
  // Chips read their switch straight from the state, so the engine needn't run before the new
  // selection shows.
  xiao.s.xiaobaneOn = true;
  EXPECT_TRUE(xiao.rowWith(0, "Conqueror").value("selected").toBool());
  EXPECT_TRUE(xiao.rowWith(0, "Dissolution").value("selected").toBool());
  EXPECT_EQ(xiao.rowWith(0, "Conqueror").value("handler"), "redrawXiaoChipOption2");

  Built eula("eula");
  // The tooltip of a label with a number is the label's fixed part, ending where the number would
  // begin.
  EXPECT_EQ(eula.rowWith(0, "Grimheart1").value("tooltip"),
            "Grimheart1: Physical RES & Cryo RES - ");
  EXPECT_EQ(eula.rowWith(0, "Grimheart2").value("tooltip"),
            "Grimheart2: Increase resistance & DEF + ");
  const QVariantMap ganyu = Built("ganyu").rowWith(0, "Undivided");
  // A label without a composed number has nothing to cut off, so its tooltip is the whole text.
  EXPECT_EQ(ganyu.value("tooltip"), ganyu.value("text"));
  EXPECT_EQ(ganyu.value("tapValue"), true);

  Built zhongli("zhongli");
  zhongli.s.zhonglieOn = true;
  EXPECT_TRUE(zhongli.rowWith(0, "Jade Shield").value("selected").toBool());
  EXPECT_TRUE(zhongli.rowWith(0, "Resonant Waves:").value("selected").toBool());

  // The raiden chip has no handler: a tap runs nothing.
  EXPECT_EQ(Built("raiden").rowWith(0, "Enlightened").value("handler"), "");
}

TEST(OptionRows, SlidersTakeTheirRangeFromTheBuildAndShowTheirValue) {
  Built yae("yae");
  QVariantMap slider = yae.rowWith(0, "Sesshou Sakura LV");
  EXPECT_EQ(slider.value("from"), 1.0);
  EXPECT_EQ(slider.value("to"), 3.0);
  EXPECT_EQ(slider.value("caption"), "Sesshou Sakura LV: 1");
  // The constellation moves both ends of the range, from 1 to 3 up to 2 to 4. The level is raised
  // with it, since 4 lies outside the first range.
  yae.s.yaec2On = true;
  yae.s.yaesakuralv = 4;
  slider = yae.rowWith(0, "Sesshou Sakura LV");
  EXPECT_EQ(slider.value("from"), 2.0);
  EXPECT_EQ(slider.value("to"), 4.0);
  EXPECT_EQ(slider.value("value"), 4.0);
  EXPECT_EQ(slider.value("label"), "4");

  Built zhongli("zhongli");
  slider = zhongli.rowWith(0, "Resonant Waves Stack");
  // The step is a fraction without an exact binary form, so it is compared with a tolerance of a
  // few last digits.
  EXPECT_DOUBLE_EQ(slider.value("stepSize").toDouble(), 4.0 / 30);

  Built yelan("yelan");
  // The slider's position and its label come from two variables: the handle stands at the seconds,
  // while the label shows the bonus. Both are set by hand to values that belong together: 1% at
  // first and 3.5% for each of 14 seconds make 50%.
  yelan.s.yelanadaptseconds = 14;
  yelan.s.yelanadaptDMGbonus = 50.0;
  slider = yelan.rowWith(0, "DMG Bonus");
  EXPECT_EQ(slider.value("value"), 14.0);
  EXPECT_EQ(slider.value("label"), "50.0");
  EXPECT_EQ(Built("yoimiya").rowWith(0, "Tricks").value("caption"),
            "Tricks of the Trouble-Maker:2% pyro per stack");
}

TEST(OptionRows, ADropDownValueOutsideItsItemsShowsWithoutASelection) {
  Built yelan("yelan");
  EXPECT_EQ(yelan.rowWith(0, "Party Elemental Types").value("selectedIndex"), 0);
  // 14 is none of the four items, so the index must be -1. The text still shows the stored number,
  // and the list doesn't grow to hold it.
  yelan.s.yelanpartytypes = 14;
  const QVariantMap row = yelan.rowWith(0, "Party Elemental Types");
  EXPECT_EQ(row.value("selectedIndex"), -1);
  EXPECT_EQ(row.value("selectedText"), "14");
  EXPECT_EQ(row.value("items").toList().size(), 4);
}

TEST(OptionRows, TheDiyTileShowsForDiyOnly) {
  EXPECT_FALSE(Built("ganyu").shown(5));
  EXPECT_TRUE(Built("ganyu").shown(4));
  EXPECT_TRUE(Built("diy").shown(5));
  EXPECT_TRUE(optionTiles()[5].startsExpanded);
  const std::vector<ShownRow> diy = Built("diy").rows(5);
  // Asserted because the checks below index the first row.
  ASSERT_EQ(diy.size(), 5u);
  EXPECT_TRUE(diy[0].row.value("hasChip").toBool());
  EXPECT_EQ(diy[0].row.value("chipText"), "Normal Attack DMG%");
  EXPECT_TRUE(diy[0].row.value("selected").toBool());
  EXPECT_EQ(diy[0].row.value("fieldText"), "100");
  // Seven digits, the point and two decimals make ten characters.
  EXPECT_EQ(diy[0].row.value("maxLength"), 10);  // "9999999.99"
}

TEST(FieldText, KeepsWhatTheFieldAdmits) {
  // Taken by position, so a row inserted before it in the table would put another field under
  // test. The cases below hold references to these two copies, which must outlive the loop.
  const OptionRow critRate = manualAdjustRows()[1];  // digits, at most 2
  const OptionRow multiplier = diyRows()[0];         // seven digits, a point and two decimals
  struct Case {
    const OptionRow& row;
    const char* typed;
    const char* kept;
  };
  // The two kinds of field treat an unfit character differently. The digit field skips it and
  // reads on: "-4" keeps 4, "1.5" keeps 15, and the length limit then cuts "150" to 15. The
  // decimal field keeps the longest beginning that fits: "1.2.3" stops at the second point and
  // keeps 1.2, "1e308" keeps 1, and "2.345" is cut, not rounded, to 2.34. "12." keeps its point,
  // so that decimals can still be typed.
  for (const Case& c :
       {Case{critRate, "150", "15"}, Case{critRate, "", ""}, Case{critRate, "-4", "4"},
        Case{critRate, "1.5", "15"}, Case{multiplier, "2.34", "2.34"},
        Case{multiplier, "2.345", "2.34"}, Case{multiplier, "1.2.3", "1.2"},
        Case{multiplier, "12.", "12."}, Case{multiplier, "abc", ""}, Case{multiplier, "1e308", "1"},
        Case{multiplier, "123456789", "1234567"}, Case{multiplier, "10000000", "1000000"},
        Case{multiplier, "9999999.999", "9999999.99"}})
    EXPECT_EQ(fieldText(c.row, QString::fromLatin1(c.typed)), c.kept) << c.typed;
}

TEST(OptionTileModel, ATypedTextIsKeptInItsControllerAndStoredInOneChange) {
  testing::HomeFixture f;
  // Handlers are registered before anything is typed, since the column is given this registry to
  // run them from.
  for (const auto table : handlers::optionHandlerTables()) f.registry.addTable(table);
  OptionsColumn column(f.home, f.registry);
  handlers::selectCharacter(f.home, "nahida");
  // Rows and stored values are read after a frame, here and after each typed text that is expected
  // to take effect.
  f.nextFrame();
  OptionTileModel* manual = column.tile(4);
  // Pins the size of the manual tile, whose row 1 is addressed by number below.
  EXPECT_EQ(manual->rows()->count(), 13);

  manual->type(1, QStringLiteral("150"));  // the Crit Rate field, 2 digits
  f.nextFrame();
  // The text is cut to two digits before it is stored, so the controller, the state and the row
  // agree on 15.
  EXPECT_EQ(f.home.textControllers().manualCRpercentController, "15");
  EXPECT_EQ(f.home.state().manualCRpercent, 15);
  EXPECT_EQ(manual->rows()->values(1).value("fieldText"), "15");

  manual->type(1, QString());
  f.nextFrame();
  // An emptied field stores 0 but stays empty: the controller is not filled back from the state,
  // or the player could never clear the field.
  EXPECT_EQ(f.home.textControllers().manualCRpercentController, "");
  EXPECT_EQ(f.home.state().manualCRpercent, 0);

  // Nahida's field shows what its variable holds, and keeps the typed text across characters.
  OptionTileModel* character = column.tile(0);
  // Searches for the field by its control, since its place depends on the character's rows; -1
  // means that the tile has none. It is called again for each use because a change of character
  // changes the rows.
  const auto fieldRow = [character] {
    for (int i = 0; i < character->rows()->count(); ++i)
      if (character->rows()->value(i, "control") == "field") return i;
    return -1;
  };
  ASSERT_GE(fieldRow(), 0);
  EXPECT_EQ(character->rows()->values(fieldRow()).value("fieldText"), "0");
  // The leading zero tells text and number apart: the state holds 250 while the controller keeps
  // "0250".
  character->type(fieldRow(), QStringLiteral("0250"));
  f.nextFrame();
  EXPECT_EQ(f.home.state().nahidapartyhighestEM, 250);
  handlers::selectCharacter(f.home, "ganyu");
  f.nextFrame();
  handlers::selectCharacter(f.home, "nahida");
  f.nextFrame();
  // Had the field been refilled from the variable on the way back from ganyu, it would read "250".
  EXPECT_EQ(character->rows()->values(fieldRow()).value("fieldText"), "0250");
  // A row that is no field is left alone.
  character->type(0, QStringLiteral("12"));
  // Still the number typed into the field earlier, not the 12 sent to row 0.
  EXPECT_EQ(f.home.state().nahidapartyhighestEM, 250);
}

}  // namespace
}  // namespace lumvarro::options
