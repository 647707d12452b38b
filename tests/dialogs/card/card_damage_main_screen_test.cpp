// The damage card and the main screen's damage panels show the same figures for the same attack of
// the same build.

#include <gtest/gtest.h>

#include <functional>

#include "../views_agree.h"
#include "app/i18n/translator.h"
#include "card_damage_expect.h"
#include "dialogs/card/card_damage_rows.h"
#include "engine/buildcalc/buildcalc.h"
#include "screen/layout/damage/elemental_tables.h"
#include "screen/layout/damage/normal_atk_table.h"
#include "ui/damage/damage_rows.h"

namespace lumvarro::card {
namespace {

using lumvarro::testing::Panel;
using lumvarro::testing::panelRows;

// One comparison: the card row at cardGroup and cardRow against a row of the given main screen
// panel. The main screen row is found by the start of its title and then moved on by `after`, so a
// reaction row needs no title of its own here.
struct Pair {
  const char* character;
  std::function<void(BuildState&)> setup;  // inputs, before the stat computation
  Panel panel;
  const char* mainTitle;  // the start of the main screen row's title, or the card row's title
  int after;              // 1: the reaction row right after it
  std::size_t cardGroup;
  std::size_t cardRow;
};

// Stands for a build with no inputs beyond the character. The loop calls setup for each pair
// without a check, and an empty std::function would throw there.
void nothing(BuildState&) {}

// A null title makes the loop search the panel for the card row's own title instead of a written
// one.
constexpr const char* kCardTitle = nullptr;

TEST(CardDamageAndMainScreen, TheSameAttackHasTheSameFigures) {
  using enum Panel;
  // Titles stop before the ratio, so a changed ratio does not break the search. ganyu shows the
  // use of `after`: both entries find "Frostflake Arrow All:", the first compares that row with
  // card row 0, the second compares the row below it with card row 1.
  const std::vector<Pair> pairs{
      {"ganyu", nothing, normalAtk, "Frostflake Arrow All:", 0, 0, 0},
      {"ganyu", nothing, normalAtk, "Frostflake Arrow All:", 1, 0, 1},
      {"ayaka", [](BuildState& s) { s.ayakainfusionOn = true; }, normalAtk,
       "Charged Attack Damage:(", 0, 0, 0},
      {"ayaka", nothing, normalAtk, "Charged Attack Damage:(", 0, 0, 0},
      {"ayaka", nothing, burst, "Soumetsu (Cutting):(", 0, 0, 1},
      {"raiden",
       [](BuildState& s) {
         s.raidenresolvestack = 37;
         s.raidenc2On = true;
       },
       burst, "Musou no Hitotachi:(", 0, 0, 0},
      {"hutao", [](BuildState& s) { s.hutaoparamitaOn = true; }, normalAtk,
       "Charged Attack Damage:(", 1, 0, 0},
      {"hutao", [](BuildState& s) { s.lowHPOn = true; }, burst, "Spirit Soother DMG:(", 1, 0, 1},
      {"itto", [](BuildState& s) { s.ittobloodlineOn = s.ittoroyaldescentOn = true; }, normalAtk,
       "Arataki Kesagiri Combo Slash:(", 0, 0, 0},
      {"xiao", [](BuildState& s) { s.xiaobaneOn = true; }, normalAtk, "High Plunge Damage:(", 0, 0,
       0},
      {"zhongli", nothing, burst, "Planet Befall DMG:(", 0, 0, 0},
      {"yae", [](BuildState& s) { s.yaec6On = true; }, skill, "Yakan Evocation: Sesshou Sakura DMG",
       0, 0, 0},
      {"yae", nothing, burst, "Tenko Thunderbolt DMG:(", 0, 0, 1},
      {"xingqiu", nothing, burst, "Guhua Sword: Raincutter Rain Sword Damage:(", 0, 0, 0},
      // xiangling's The Catch: its burst CRIT Rate counts on both.
      {"xiangling", nothing, burst, "Pyronado Damage:(", 1, 0, 0},
      {"yelan", nothing, burst, "Exquisite Throw Damage:(", 0, 0, 1},
      {"tartaglia", nothing, burst, "Havoc: Obliteration Melee Damage:(", 1, 0, 0},
      {"tighnari", [](BuildState& s) { s.tighnaric1On = true; }, normalAtk,
       "Clusterbloom Arrow DMG:(", 0, 0, 0},
      {"nahida",
       [](BuildState& s) {
         s.nahidaillusoryheartOn = true;
         s.nahidapyrocount = 1;
         s.manualEMOn = true;
         s.manualEM = 500;
       },
       skill, "Tri-Karma Purification DMG:(", 0, 0, 0},
      {"keqing", nothing, skill, "Stellar Restoration Slashing DMG:(", 0, 0, 0},
      {"keqing", nothing, burst, "Starward Sword Total DMG:", 0, 0, 1},
      {"fischl", nothing, skill, "Oz’s ATK DMG:(", 0, 0, 0},
      {"wanderer",
       [](BuildState& s) {
         s.wandererc2On = true;
         s.wandererc2stack = 50;
       },
       burst, "Kyougen: Five Ceremonial Plays DMG:(", 0, 1, 0},
      {"cyno",
       [](BuildState& s) {
         s.cynowolfsswiftnessOn = true;
         s.cynoauthorityOn = true;
       },
       normalAtk, "Normal Attack Damage/per loop:", 0, 0, 0},
      {"cyno", nothing, normalAtk, "Normal Attack Damage/per loop:", 0, 0, 0},
      {"eula",
       [](BuildState& s) {
         s.eulaglacialstack = 20;
         s.eulac4On = true;
       },
       burst, "Lightfall Sword", 0, 0, 0},
      {"ayato",
       [](BuildState& s) {
         s.ayatonamisenstack = 3;
         s.ayatoc1On = true;
       },
       skill, "Shunsuiken 1-Hit Damage", 0, 0, 0},
      {"yelan", nothing, skill, "Lingering Lifeline Damage", 1, 0, 0},
      {"kokomi", [](BuildState& s) { s.kokominereidsascensionOn = true; }, normalAtk,
       "Charged Attack Damage", 0, 0, 0},
      {"xiao", nothing, skill, "Lemniscatic Wind Cycling DMG", 0, 0, 1},
      {"wanderer", nothing, skill, "Kuugo: Fushoudan 1-Hit DMG", 0, 0, 0},
      {"alhaitham", nothing, skill, "Universality: An Elaboration on Form Rush DMG", 0, 0, 0},
      {"alhaitham", nothing, burst, "Particular Field: Fetters of Phenomena Single Instance", 0, 0,
       1},
      {"dehya", [](BuildState& s) { s.dehyac1On = s.dehyac2On = true; }, skill, kCardTitle, 0, 0,
       0},
      {"dehya",
       [](BuildState& s) {
         s.dehyac1On = s.dehyac6On = true;
         s.dehyac6stack = 2;
       },
       burst, "The Lioness' Bite: Flame-Mane's Fist DMG", 0, 0, 1},
  };
  // The titles in the table are English, so the translator keeps the language it starts with.
  const Translator tr;
  for (const Pair& pair : pairs) {
    BuildState s;
    s.character = pair.character;
    // Setup must come after the character is set and before buildcalc, since the switches and
    // stacks it sets are inputs of that computation. Set later, they would miss the computed
    // stats.
    pair.setup(s);
    buildcalc::buildcalc(s);
    const std::vector<CardDamageGroup> card = cardDamageGroups(s, tr);
    // Both sizes are asserted before indexing, because operator[] does not check its range. A
    // failed assert ends the whole test, so the pairs after it are not compared.
    ASSERT_GT(card.size(), pair.cardGroup) << pair.character;
    ASSERT_GT(card[pair.cardGroup].rows.size(), pair.cardRow) << pair.character;
    const CardDamageRow& cardRow = card[pair.cardGroup].rows[pair.cardRow];
    const QString title = pair.mainTitle ? QString::fromUtf8(pair.mainTitle) : cardRow.title;
    // Names the character and the searched title in each failure message below, since the pairs
    // share one loop.
    const std::string where = std::string(pair.character) + ": " + title.toStdString();
    // The panel rows come from the same build state as the card rows, so a difference in figures
    // comes from the two row builders and not from the inputs.
    const std::vector<results::DamageRow> rows = panelRows(s, tr, pair.panel);
    // Takes the first row whose title starts with the text. Where several rows share a beginning
    // the topmost wins, so a new pair needs a prefix long enough to tell its row apart.
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const results::DamageRow& row) {
      return row.title.startsWith(title);
    });
    ASSERT_NE(found, rows.end()) << where;
    // Keeps the step to the reaction row inside the list: a match at index 4 of 5 rows with
    // `after` 1 gives 5 < 5 and fails here instead of reading past the end.
    ASSERT_LT(found - rows.begin() + pair.after, std::ssize(rows)) << where;
    formula::expectFigures(cardRow.figures, (found + pair.after)->figures, where);
  }
}

}  // namespace
}  // namespace lumvarro::card
