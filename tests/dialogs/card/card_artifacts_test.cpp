// The card's artifact boxes: header lines by main-stat code, the sub-stat lines switched on and
// how their values are written.

#include "dialogs/card/card_artifacts.h"

#include <gtest/gtest.h>

#include "app/i18n/translator.h"
#include "qstring_print.h"

namespace lumvarro::card {
namespace {

// Checks artifactLines, which turns the build state of one slot into text lines: a header chosen
// by the main-stat code, then the sub-stats that are switched on. The last test goes through
// artifactBox, which hands the same content over as nested maps with header and lines apart. No
// buildcalc runs here, as the tests set the fields they need directly.
class CardArtifacts : public ::testing::Test {
 protected:
  // Reads the fixture's state; tests that vary a copy call artifactLines themselves.
  std::vector<ArtifactLine> lines(int slot) const { return artifactLines(s, tr, slot); }
  BuildState s;
  Translator tr;
};

TEST_F(CardArtifacts, DefaultCodesGiveTheAtkCryoAndCritDamageHeaders) {
  // Only the values are set; which stat heads slots 3 to 5 comes from the codes of a default
  // state.
  s.a1mainHP = 4780;
  s.a2mainATK = 311;
  s.a3atkpercentmain = 46.6;
  s.a4mainCryoDMG = 46.6;
  s.a5mainCD = 62.2;
  const std::vector<std::pair<int, ArtifactLine>> headers{
      {1, {"HP", "4780", 15, true}},
      {2, {"ATK", "311", 15, true}},
      {3, {"ATK", "46.6%", 15, true}},
      {4, {"Cryo Damage", "46.6%", 15, true}},
      {5, {"Critical Damage", "62.2%", 15, true}},
  };
  // Comparing whole vectors also shows that no sub-stat line is listed by default.
  for (const auto& [slot, header] : headers)
    EXPECT_EQ(lines(slot), std::vector<ArtifactLine>{header}) << slot;
}

TEST_F(CardArtifacts, HeadersByCodeAndCodesWithoutOne) {
  struct Case {
    // A pointer to member lets one loop set the code of slot 3, 4 or 5.
    int BuildState::*code;
    int value;
    int slot;
    const char* label;  // nullptr: no header line
    const char* shown;
  };
  s.a3mainEM = 187;
  s.a3ERpercentmain = 51.8;
  s.a4mainDendroDMG = 46.6;
  s.a4HPpercentmain = 46.0;
  s.a5HBmain = 35.9;
  s.a5mainCR = 31.1;
  // The cases lie around the ends of the codes: slot 4 still has a header at 12 and none at 13,
  // slot 5 has one at 7 and none at 8, slot 3 has none at 0 or 6.
  const std::vector<Case> cases{
      {&BuildState::artifact3mainstatcat, 4, 3, "EM", "187"},
      {&BuildState::artifact3mainstatcat, 5, 3, "Energy Recharge", "51.8%"},
      {&BuildState::artifact3mainstatcat, 6, 3, nullptr, nullptr},
      {&BuildState::artifact3mainstatcat, 0, 3, nullptr, nullptr},
      {&BuildState::artifact4mainstatcat, 1, 4, "HP", "46.0%"},
      {&BuildState::artifact4mainstatcat, 12, 4, "Dendro Damage", "46.6%"},
      {&BuildState::artifact4mainstatcat, 13, 4, nullptr, nullptr},
      {&BuildState::artifact5mainstatcat, 5, 5, "Critical Rate", "31.1%"},
      {&BuildState::artifact5mainstatcat, 7, 5, "Healing Bonus", "35.9%"},
      {&BuildState::artifact5mainstatcat, 8, 5, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so the code of an earlier case does not linger.
    BuildState state = s;
    state.*c.code = c.value;
    const std::vector<ArtifactLine> shown = artifactLines(state, tr, c.slot);
    if (!c.label) {
      EXPECT_TRUE(shown.empty()) << c.slot << " code " << c.value;
      continue;
    }
    ASSERT_EQ(shown.size(), 1u) << c.slot << " code " << c.value;
    EXPECT_EQ(shown[0].label, c.label);
    EXPECT_EQ(shown[0].value, c.shown);
  }
}

TEST_F(CardArtifacts, SubStatsSwitchedOnAreListedInTheCardsOrderWhateverTheirValue) {
  s.artifact3mainstatcat = 6;  // no header line
  s.stat3atkpercentOn = true;
  s.stat3atkpercent = 10;
  // On with a value of 0: the line must still appear, as "0.0%", because the switch decides and
  // not the value.
  s.stat3hppercentOn = true;
  s.stat3hppercent = 0;
  s.stat3defpercentOn = true;
  s.stat3defpercent = 5.8;
  s.stat3CRpercentOn = true;
  s.stat3CRpercent = 3.9;
  s.stat3CDpercentOn = true;
  s.stat3CDpercent = 7.8;
  s.stat3EMOn = true;
  s.stat3EM = 0;
  s.stat3ERpercentOn = true;
  s.stat3ERpercent = 6.5;
  s.stat3atkOn = true;
  s.stat3atk = 19;
  s.stat3hpOn = true;
  s.stat3hp = 299;
  s.stat3defOn = true;
  s.stat3def = 23;
  // Percentages carry one decimal and a sign, flat values neither. ATK, HP and DEF occur twice,
  // first as a percentage and later flat.
  const std::vector<ArtifactLine> expected{
      {"ATK", "10.0%"},
      {"HP", "0.0%"},
      {"DEF", "5.8%"},
      {"Critical Rate", "3.9%"},
      {"Critical Damage", "7.8%"},
      {"EM", "0"},
      {"Energy Recharge", "6.5%"},
      {"ATK", "19"},
      {"HP", "299"},
      {"DEF", "23"},
  };
  EXPECT_EQ(lines(3), expected);
  // One of the ten switches is turned off, which leaves nine lines.
  s.stat3hppercentOn = false;
  EXPECT_EQ(lines(3).size(), 9u);
}

TEST_F(CardArtifacts, OnlyTheFlowerWritesItsCritDamageLarger) {
  for (const int slot : {1, 2, 3, 4, 5}) {
    BuildState state;
    // Code 0 removes the headers of slots 3 to 5, leaving their sub-stat as the only line.
    state.artifact3mainstatcat = state.artifact4mainstatcat = state.artifact5mainstatcat = 0;
    state.stat1CDpercentOn = state.stat2CDpercentOn = state.stat3CDpercentOn = true;
    state.stat4CDpercentOn = state.stat5CDpercentOn = true;
    state.stat1CRpercentOn = true;
    const std::vector<ArtifactLine> shown = artifactLines(state, tr, slot);
    // Crit damage is listed after crit rate, so it is the last line even in slot 1, where both are
    // on.
    const ArtifactLine& critDamage = shown.back();
    ASSERT_EQ(critDamage.label, "Critical Damage");
    EXPECT_EQ(critDamage.valueSize, slot == 1 ? 16 : 15) << slot;
  }
  // The flower's crit rate keeps the usual size.
  s.stat1CRpercentOn = true;
  // Here s has only the crit rate on, so that is now the last line.
  EXPECT_EQ(lines(1).back().valueSize, 15);
}

TEST_F(CardArtifacts, BoxContentSeparatesTheHeaderFromTheLines) {
  // Code 8 gives slot 5 no header, so the header list must come out empty while the ATK line
  // remains.
  s.artifact5mainstatcat = 8;
  s.stat5atkOn = true;
  s.stat5atk = 33;
  const QVariantMap box = artifactBox({s, tr, {Qt::blue, Qt::darkBlue}, {}, {}}, 5);
  EXPECT_TRUE(box.value("header").toList().isEmpty());
  const QVariantList shown = box.value("lines").toList();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0].toMap().value("value").toMap().value("text").toString(), "33");
  EXPECT_EQ(shown[0].toMap().value("label").toMap().value("size").toDouble(), 16);
  EXPECT_TRUE(box.value("icon").toString().endsWith("slots/circlet.svg"));
  EXPECT_LT(box.value("iconOpacity").toDouble(), 0.5);  // a faint mark under the white labels
  EXPECT_EQ(box.value("labelWidth").toDouble(), 90);
  // A slot past the fifth gives an empty list.
  EXPECT_TRUE(artifactLines(s, tr, 6).empty());
}

}  // namespace
}  // namespace lumvarro::card
