// On every character and a few hundred random builds, each gain of the panel analysis is the
// relative change of the analysed attack's row on the main screen's damage panels when the build
// takes the analysed bonus, added through the manual adjusts.

#include <gtest/gtest.h>

#include <cmath>

#include "../views_agree.h"
#include "dialogs/analysis/analysis_cards.h"
#include "dialogs/analysis/analysis_rows.h"

namespace lumvarro::analysis {
namespace {

using lumvarro::testing::Panel;
using lumvarro::testing::PanelRowRef;
using enum Panel;

// The panel row of an analysis card's attack; the EM row of an amplifying card reads the
// reaction row `reactionAfter` rows under it while the panel shows one (`reacts`).
struct CardToPanel {
  const char* character;
  std::size_t card;  // in the order the character's cards show
  PanelRowRef row;
  int reactionAfter = 0;
  bool (*reacts)(const BuildState&) = nullptr;  // nullptr: always
};

// Hu Tao's charged attack vaporizes on the panel only while Paramita Papilio makes it pyro.
bool paramita(const BuildState& s) {
  return s.hutaoparamitaOn;
}

const CardToPanel kCardToPanel[] = {
    {"ganyu", 0, {normalAtk, "Frostflake Arrow:("}, 1},
    {"yoimiya", 0, {skill, "1-Hit Damage"}},
    {"ayaka", 0, {burst, "Soumetsu (Cutting):("}, 1},
    {"raiden", 0, {burst, "Musou no Hitotachi:("}},
    {"hutao", 0, {normalAtk, "Charged Attack Damage:("}, 1, &paramita},
    {"eula", 0, {burst, "Lightfall Sword"}},
    {"itto", 0, {normalAtk, "Arataki Kesagiri Combo Slash:("}},
    {"xiao", 0, {normalAtk, "High Plunge Damage:("}},
    {"yae", 0, {skill, "Yakan Evocation: Sesshou Sakura DMG"}},
    {"nahida", 0, {skill, "Tri-Karma Purification DMG:("}},
    {"keqing", 0, {burst, "Starward Sword Last Attack DMG"}},
    {"alhaitham", 0, {burst, "Particular Field: Fetters of Phenomena Single Instance"}},
    {"fischl", 0, {skill, "Oz’s ATK DMG:("}},
    {"wanderer", 0, {skill, "Kuugo: Fushoudan 1-Hit DMG"}},
    {"ayato", 0, {skill, "Shunsuiken 2-Hit Damage"}},
    {"xiangling", 0, {burst, "Pyronado Damage:("}, 1},
    {"tartaglia", 0, {burst, "Havoc: Obliteration Melee Damage:("}, 1},
    {"tartaglia", 1, {skill, "1-Hit Damage"}},
    {"xingqiu", 0, {burst, "Guhua Sword: Raincutter Rain Sword Damage:("}},
    {"yelan", 0, {burst, "Exquisite Throw Damage:("}},
    {"kokomi", 0, {normalAtk, "1-Hit Damage"}},
};

// How the build takes a row's candidate: the manual adjust that adds it. The candidates that are
// not whole numbers of a manual adjust (ATK +5.8 %, Crit Rate +3.9, ...) have none.
struct Raise {
  std::string_view stat;
  std::size_t candidate;
  bool BuildState::*on;
  int BuildState::*value;
  int step;
};

const Raise kRaises[] = {
    {analysis_texts::atk, 0, &BuildState::manualatkpercentOn, &BuildState::manualatkpercent, 10},
    {analysis_texts::critRate, 0, &BuildState::manualCRpercentOn, &BuildState::manualCRpercent, 10},
    {analysis_texts::critDamage, 0, &BuildState::manualCDpercentOn, &BuildState::manualCDpercent,
     10},
    {analysis_texts::damageBonus, 0, &BuildState::manualDMGpercentOn, &BuildState::manualDMGpercent,
     10},
    {analysis_texts::resDebuff, 0, &BuildState::manualresdebuffOn, &BuildState::manualresdebuff,
     10},
    {analysis_texts::em, 0, &BuildState::manualEMOn, &BuildState::manualEM, 100},
    {analysis_texts::em, 1, &BuildState::manualEMOn, &BuildState::manualEM, 23},
    {analysis_texts::hp, 0, &BuildState::manualhppercentOn, &BuildState::manualhppercent, 10},
    {analysis_texts::def, 0, &BuildState::manualdefpercentOn, &BuildState::manualdefpercent, 10},
    {analysis_texts::energyRecharge, 0, &BuildState::manualERpercentOn,
     &BuildState::manualERpercent, 10},
};

const Raise* raiseOf(std::string_view stat, std::size_t candidate) {
  for (const Raise& raise : kRaises)
    if (raise.stat == stat && raise.candidate == candidate) return &raise;
  return nullptr;
}

const CardToPanel* mappingOf(std::string_view character, std::size_t card) {
  for (const CardToPanel& entry : kCardToPanel)
    if (entry.character == character && entry.card == card) return &entry;
  return nullptr;
}

constexpr int kBuildsPerCharacter = 60;

TEST(AnalysisAndPanelsAgree, EveryGainIsTheChangeOfThePanelRowOnRandomBuilds) {
  const Translator tr;
  lumvarro::testing::RandomBuilds builds(20261216);
  int compared = 0;
  for (const CharacterRow& character : characterTable) {
    for (int i = 0; i < kBuildsPerCharacter; ++i) {
      const BuildState inputs = builds.next(character.key);
      BuildState s = inputs;
      buildcalc::buildcalc(s);
      const std::vector<CardGains> cards = analyse(s);
      for (std::size_t c = 0; c < cards.size(); ++c) {
        if (!cards[c].def) continue;
        const CardToPanel* mapping = mappingOf(character.key, c);
        ASSERT_NE(mapping, nullptr) << character.key << " card " << c;
        for (const RowGains& row : cards[c].rows) {
          PanelRowRef ref = mapping->row;
          if (row.def->formula == &amplifyingMasteryGain &&
              (!mapping->reacts || mapping->reacts(s)))
            ref.after = mapping->reactionAfter;
          const auto before = lumvarro::testing::panelFigures(s, tr, ref);
          ASSERT_TRUE(before.has_value()) << character.key << ": no panel row " << ref.title;
          for (std::size_t k = 0; k < row.def->shown().size(); ++k) {
            const Raise* raise = raiseOf(row.def->stat, k);
            if (!raise) continue;
            BuildState raised = inputs;
            raised.*raise->on = true;
            raised.*raise->value = raise->step;
            buildcalc::buildcalc(raised);
            const auto after = lumvarro::testing::panelFigures(raised, tr, ref);
            ASSERT_TRUE(after.has_value());
            const std::string where = std::string(character.key) + " build " + std::to_string(i) +
                                      ": " + std::string(row.def->stat) + " " +
                                      std::string(row.def->candidates[k].amount);
            // A row the enemy is immune to has no change to compare.
            if (!(before->expected > 0)) continue;
            const double change = after->expected / before->expected * 100 - 100;
            EXPECT_TRUE(row.gains[k].has_value()) << where;
            if (!row.gains[k]) continue;
            EXPECT_NEAR(*row.gains[k], change, 1e-9 * std::max(1.0, std::abs(change))) << where;
            ++compared;
          }
        }
      }
    }
  }
  EXPECT_GT(compared, 1000);
}

}  // namespace
}  // namespace lumvarro::analysis
