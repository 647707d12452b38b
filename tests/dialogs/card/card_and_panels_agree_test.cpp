// On every character and a few hundred random builds, each attack the damage card shows has the
// figures of the same attack on the main screen's damage panels.

#include <gtest/gtest.h>

#include "../views_agree.h"
#include "card_damage_expect.h"
#include "dialogs/card/card_damage_rows.h"

namespace lumvarro::card {
namespace {

using lumvarro::testing::Panel;
using lumvarro::testing::PanelRowRef;
using enum Panel;

// A card row, by its character and the start of its title, and the panel row of the same attack.
// A drawn row shows the figure of a panel bar (a heal, a reaction) in its title.
struct CardToPanel {
  // Compared by content with the key in characterTable, so it must be spelled exactly like that
  // key.
  const char* character;
  // Matched against the start of the title. The closing ":" or ":(" matters: "Frostflake Arrow
  // All:" does not match the row "Frostflake Arrow All Melt", so the two stay apart.
  const char* cardTitle;
  PanelRowRef panelRow;
  // Needed where the start alone can't tell two rows apart, as with hutao's charged attack with
  // and without Vaporize.
  const char* titleHas = "";  // a word further on in the card's title
};

// The order counts, because mappingOf takes the first entry that fits. Hutao's Vaporize entry
// stands before the plain one with the same start; the other way round, the plain entry would
// catch the Vaporize row too and compare it with the wrong panel row. A narrower entry therefore
// goes above a wider one for the same character.
const CardToPanel kCardToPanel[] = {
    {"ganyu", "Frostflake Arrow All:", PanelRowRef{normalAtk, "Frostflake Arrow All:"}},
    {"ganyu", "Frostflake Arrow All Melt", PanelRowRef{normalAtk, "Frostflake Arrow All:", 1}},
    {"yoimiya", "Teika Fire Dance/per loop:", PanelRowRef{skill, "Teika Fire Dance/per loop:"}},
    {"yoimiya", "Teika Fire Dance/per loop Vaporize",
     PanelRowRef{skill, "Teika Fire Dance/per loop:", 1}},
    {"ayaka", "Charged Attack Damage:(", PanelRowRef{normalAtk, "Charged Attack Damage:("}},
    {"ayaka", "Soumetsu (Cutting):(", PanelRowRef{burst, "Soumetsu (Cutting):("}},
    {"raiden", "Musou no Hitotachi:(", PanelRowRef{burst, "Musou no Hitotachi:("}},
    {"eula", "Lightfall Sword:(", PanelRowRef{burst, "Lightfall Sword"}},
    {"hutao", "Charged Attack Damage:(", PanelRowRef{normalAtk, "Charged Attack Damage:(", 1},
     "Vaporize"},
    {"hutao", "Charged Attack Damage:(", PanelRowRef{normalAtk, "Charged Attack Damage:("}},
    {"hutao", "Spirit Soother DMG:(", PanelRowRef{burst, "Spirit Soother DMG:(", 1}},
    {"itto", "Arataki Kesagiri Combo Slash:(",
     PanelRowRef{normalAtk, "Arataki Kesagiri Combo Slash:("}},
    {"xiao", "High Plunge Damage:(", PanelRowRef{normalAtk, "High Plunge Damage:("}},
    {"xiao", "Lemniscatic Wind Cycling DMG", PanelRowRef{skill, "Lemniscatic Wind Cycling DMG"}},
    {"zhongli", "Planet Befall DMG:(", PanelRowRef{burst, "Planet Befall DMG:("}},
    {"yae", "Yakan Evocation: Sesshou Sakura DMG",
     PanelRowRef{skill, "Yakan Evocation: Sesshou Sakura DMG"}},
    {"yae", "Tenko Thunderbolt DMG:(", PanelRowRef{burst, "Tenko Thunderbolt DMG:("}},
    {"ayato", "Shunsuiken 1-Hit Damage", PanelRowRef{skill, "Shunsuiken 1-Hit Damage"}},
    {"xingqiu", "Guhua Sword: Raincutter Rain Sword Damage",
     PanelRowRef{burst, "Guhua Sword: Raincutter Rain Sword Damage:("}},
    {"xiangling", "Pyronado Damage", PanelRowRef{burst, "Pyronado Damage:(", 1}},
    {"yelan", "Lingering Lifeline Damage", PanelRowRef{skill, "Lingering Lifeline Damage", 1}},
    {"yelan", "Exquisite Throw Damage:(", PanelRowRef{burst, "Exquisite Throw Damage:("}},
    {"tartaglia", "Havoc: Obliteration Melee Damage",
     PanelRowRef{burst, "Havoc: Obliteration Melee Damage:(", 1}},
    {"kokomi", "Charged Attack Damage", PanelRowRef{normalAtk, "Charged Attack Damage"}},
    {"kokomi", "Bake-Kurage Regeneration", PanelRowRef{skill, "Bake-Kurage Regeneration"}},
    {"tighnari", "Clusterbloom Arrow DMG:(", PanelRowRef{normalAtk, "Clusterbloom Arrow DMG:("}},
    {"cyno",
     "Normal Attack Damage/per loop:", PanelRowRef{normalAtk, "Normal Attack Damage/per loop:"}},
    {"nilou", "Bountiful Core Bloom", PanelRowRef{reactions, "Bountiful Core Bloom"}},
    {"nahida", "Tri-Karma Purification DMG", PanelRowRef{skill, "Tri-Karma Purification DMG:("}},
    {"keqing", "Stellar Restoration Slashing DMG:(",
     PanelRowRef{skill, "Stellar Restoration Slashing DMG:("}},
    {"keqing", "Starward Sword Total DMG:", PanelRowRef{burst, "Starward Sword Total DMG:"}},
    {"fischl", "Oz’s ATK DMG:(", PanelRowRef{skill, "Oz’s ATK DMG:("}},
    {"wanderer", "Kuugo: Fushoudan 1-Hit DMG", PanelRowRef{skill, "Kuugo: Fushoudan 1-Hit DMG"}},
    {"wanderer", "Kyougen: Five Ceremonial Plays DMG:(",
     PanelRowRef{burst, "Kyougen: Five Ceremonial Plays DMG:("}},
    {"alhaitham", "Universality: An Elaboration on Form Rush DMG",
     PanelRowRef{skill, "Universality: An Elaboration on Form Rush DMG"}},
    {"alhaitham", "Particular Field: Fetters of Phenomena Single Instance",
     PanelRowRef{burst, "Particular Field: Fetters of Phenomena Single Instance"}},
    {"dehya", "Molten Inferno: Field DMG", PanelRowRef{skill, "Molten Inferno: Field DMG"}},
    {"dehya", "The Lioness' Bite: Flame-Mane's Fist DMG",
     PanelRowRef{burst, "The Lioness' Bite: Flame-Mane's Fist DMG"}},
};

// A drawn row of a panel bar: its title has the bar's title and ends with the bar's value line.
void expectBarInTitle(const CardDamageRow& row, const damage::PanelEntry& bar,
                      const std::string& where) {
  // Such a row has no figures to compare, so the agreement is checked on its text.
  EXPECT_FALSE(row.figured) << where;
  EXPECT_TRUE(row.title.startsWith(bar.bar.label)) << where << " / " << bar.bar.label.toStdString();
  // Caption and value are joined just as the title ends, so a value rounded differently on the
  // card fails here.
  EXPECT_TRUE(row.title.endsWith(bar.valueCaption + bar.valueText))
      << where << " / " << (bar.valueCaption + bar.valueText).toStdString();
}

// Linear search by character, title start and further word. The pointer leads into the static
// table, so it stays valid and the caller owns nothing.
const CardToPanel* mappingOf(std::string_view character, const QString& cardTitle) {
  // The titles are decoded as UTF-8 because some hold characters beyond ASCII, such as the curved
  // apostrophe in "Oz’s".
  for (const CardToPanel& entry : kCardToPanel)
    if (entry.character == character && cardTitle.startsWith(QString::fromUtf8(entry.cardTitle)) &&
        cardTitle.contains(QString::fromUtf8(entry.titleHas)))
      return &entry;
  // Null makes the calling test fail, so a new row on the card needs an entry in the table.
  return nullptr;
}

// Multiplied by the number of characters in the table, so it largely sets the running time of the
// test.
constexpr int kBuildsPerCharacter = 60;

// Takes each random build through buildcalc, asks for the card's rows, and looks up the panel
// entry of each row in the table. Card and panels read the same calculated state, so a difference
// between them comes from the views and not from the build. The check runs from card to panels
// only: panel rows that the card leaves out are not looked at.
TEST(CardAndPanelsAgree, EveryAttackOfTheCardHasThePanelsFiguresOnRandomBuilds) {
  const Translator tr;
  // One generator with a constant seed serves all the characters in turn.
  lumvarro::testing::RandomBuilds builds(20261215);
  int compared = 0;
  for (const CharacterRow& character : characterTable) {
    for (int i = 0; i < kBuildsPerCharacter; ++i) {
      BuildState s = builds.next(character.key);
      buildcalc::buildcalc(s);
      for (const CardDamageGroup& group : cardDamageGroups(s, tr)) {
        for (const CardDamageRow& row : group.rows) {
          // Names the character, the build's number and the title, since the loops would otherwise
          // leave a failure without its case.
          const std::string where = std::string(character.key) + " build " + std::to_string(i) +
                                    ": " + row.title.toStdString();
          const CardToPanel* mapping = mappingOf(character.key, row.title);
          // Fatal because the entry is dereferenced next; the first row without an entry ends the
          // whole test.
          ASSERT_NE(mapping, nullptr) << "no panel row named for " << where;
          const auto panel = lumvarro::testing::panelEntry(s, tr, mapping->panelRow, true);
          // An attack that the card shows but the panels don't is a disagreement too, and it ends
          // the test.
          ASSERT_TRUE(panel.has_value())
              << "the panels show no " << mapping->panelRow.title << " beside " << where;
          // The panel entry decides the kind of check: a bar is compared by its texts, a damage
          // row by its figures.
          if (panel->isBar) {
            expectBarInTitle(row, *panel, where);
          } else {
            formula::expectFigures(row.figures, panel->row.figures, where);
          }
          ++compared;
        }
      }
    }
  }
  // Guards against passing with next to nothing compared, as when the card gives no rows. Seven
  // characters with one row in each of their 60 builds already make 420.
  EXPECT_GT(compared, 400);
}

}  // namespace
}  // namespace lumvarro::card
