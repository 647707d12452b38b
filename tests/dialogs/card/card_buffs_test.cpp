// The card's buff chips (one per active buff, in the table's order), its enemy chips, the note
// line, the notice and the rank box.

#include "dialogs/card/card_buffs.h"

#include <gtest/gtest.h>

#include "app/i18n/translator.h"
#include "qstring_print.h"

namespace lumvarro::card {
namespace {

using B = BuildState;

// Every buff toggle with the chip it shows in English, for the values set by `withValues`.
struct ExpectedChip {
  // A pointer to the flag's member, so that the loops can switch one buff by table row, as in
  // `one.*chip.on = true`, without naming the field.
  bool B::*on;
  // UTF-8 text of the whole chip, including the numbers that `withValues` puts into the build.
  const char* text;
};
// clang-format off
const std::vector<ExpectedChip> kChips{
    {&B::pyro2On, "2 Pyro: ATK + 25%"},
    {&B::hydro2On, "2 Hydro: HP + 25%"},
    {&B::cryo2On, "2 Cryo: Crit Rate +15%"},
    {&B::geo2On, "2 Geo: DMG +15% Enemy GEO res -20%"},
    {&B::dendro2On, "2 Dendro: EM + 50"},
    {&B::dendro2p1On, "2 Dendro: EM + 20"},
    {&B::dendro2p2On, "2 Dendro: EM + 30"},
    {&B::zhonglieOn, "Zhongli(skill):Enemy All res - 20%"},
    {&B::vsetOn, "Viridescent Venerer:Enemy Pyro/Electro/Hydro/Cryo res - 40%"},
    {&B::deepwood4On, "Deepwood Memories:Enemy Dendro res - 30%"},
    {&B::superconductOn, "Superconduct:Enemy Physical res - 40%"},
    {&B::tena4pOn, "Tenacity4: ATK +20%"},
    {&B::nob4pOn, "Noblesse Oblige 4: ATK +20%"},
    {&B::nahidaconstellation2On2, "Nahida C2(Bloom)"},
    {&B::nahidaconstellation2On1, "Nahida C2(Quicken)"},
    {&B::bennetqOn, "Bennet(burst)Bennet Basic atk:701Bennet Burst lv:12"},
    {&B::bennetc1On, "Bennet(C1)"},
    {&B::kujoeOn, "Kujo(skill)Kujo Basic atk:702Kujo Skill lv:11"},
    {&B::kujouc6On, "Kujou Sara(C6)"},
    {&B::kazuhatOn, "Kazuha(talent)Kazuha EM:960"},
    {&B::monaqOn, "Mona(burst)Mona Burst lv:13"},
    {&B::raideneOn, "Raiden(skill)Raiden skill lv:10"},
    {&B::goroue1On, "Gorou(skill:1 geo)Gorou skill lv:9"},
    {&B::goroue3On, "Gorou(skill:3 geo)"},
    {&B::goroutalentOn, "Gorou(talent)"},
    {&B::gorouc6On, "Gorou(C6)"},
    {&B::yunjinqOn, "Yun Jin(burst)Yun Jin def:2400Yun Jin Burst lv:7Party Elemental Types:4"},
    {&B::yunjinc2On, "Yun Jin(Constellation2)"},
    {&B::shenheepressOn, "Shenhe(skill:press)Shenhe atk:3500Shenhe Skill lv:6"},
    {&B::shenheeholdOn, "Shenhe(skill:hold)Shenhe atk:3500Shenhe Skill lv:6"},
    {&B::shenheqOn, "Shenhe(burst)Shenhe Burst lv:5"},
    {&B::faruzanqOn, "Faruzan(burst)Faruzan Burst lv:14"},
    {&B::faruzantalentOn, "Faruzan(Talent)Faruzan basic atk:703"},
    {&B::faruzanc6On, "Faruzan(C6)"},
    {&B::dragonslayerOn, "Thrilling Tales of Dragon Slayers(R5): ATK +48%"},
    {&B::elegyfortheendbuffOn, "Elegy for the EndRefinement:2"},
    {&B::freedomswornbuffOn, "Freedom-SwornRefinement:3"},
    {&B::manualatkOn, "Bonus atk:111"},
    {&B::manualCRpercentOn, "Bonus Crit Rate:12%"},
    {&B::manualatkpercentOn, "Bonus atk:13%"},
    {&B::manualCDpercentOn, "Crit Damage:14%"},
    {&B::manualEMOn, "Bonus EM:15"},
    {&B::manualDMGpercentOn, "Damage Bonus:16%"},
    {&B::manualresdebuffOn, "Enemy Res Decrease:17"},
    {&B::manualbasicatkOn, "Bonus basic atk:18"},
    {&B::manualhppercentOn, "Bonus hp:19%"},
    {&B::manualdefpercentOn, "Bonus def:20%"},
    {&B::manualERpercentOn, "Bonus ER:21%"},
};
// clang-format on

BuildState withValues() {
  // Leaves the toggles alone and fills in just the numbers the chips print. The talent levels
  // differ from one another, as do the three basic attacks (701 to 703) and the manual bonuses, so
  // a chip that reads its neighbour's field shows a wrong number and fails.
  BuildState s;
  // Someone other than Raiden, because her skill chip is hidden while she is the character shown.
  s.character = "ganyu";
  s.bennetbasicatk = 701;
  s.bennetqlv = 12;
  s.kujobasicatk = 702;
  s.kujoelv = 11;
  s.kazuhaem = 960;
  s.monaqlv = 13;
  s.raidenelv = 10;
  s.gorouelv = 9;
  s.yunjindef = 2400;
  s.yunjinqlv = 7;
  s.yunjinpartynum = 4;
  // Attack and skill level are shared by the press chip and the hold chip, which both print 3500
  // and 6.
  s.shenheatk = 3500;
  s.shenheelv = 6;
  s.shenheqlv = 5;
  s.faruzanqlv = 14;
  s.faruzanbasicatk = 703;
  s.elegyfortheendref = 2;
  s.freedomswornref = 3;
  s.manualatk = 111;
  s.manualCRpercent = 12;
  s.manualatkpercent = 13;
  s.manualCDpercent = 14;
  s.manualEM = 15;
  s.manualDMGpercent = 16;
  s.manualresdebuff = 17;
  s.manualbasicatk = 18;
  s.manualhppercent = 19;
  s.manualdefpercent = 20;
  s.manualERpercent = 21;
  return s;
}

class CardBuffs : public ::testing::Test {
 protected:
  // Bundles the present state of the build with the theme colours and the note, so toggles have to
  // be set before the call.
  CardInputs inputs(const QString& note = {}) const {
    return {s, tr, {QColor(0x03a9f4), QColor(0x0277bd)}, note, {}};
  }
  // googletest creates a new fixture for each test, so toggles switched on in one test do not
  // reach the next.
  BuildState s = withValues();
  Translator tr;
};

TEST_F(CardBuffs, EachToggleAloneShowsItsOwnChip) {
  // Pins the table's length: adding or removing a chip row means changing this number too.
  ASSERT_EQ(kChips.size(), 48u);
  EXPECT_TRUE(buffChipTexts(s, tr).isEmpty());
  for (const ExpectedChip& chip : kChips) {
    // A fresh copy per row keeps the earlier toggles off. Comparing with a one-element list then
    // checks the text and also that no second chip appears.
    BuildState one = s;
    one.*chip.on = true;
    EXPECT_EQ(buffChipTexts(one, tr), QStringList{QString::fromUtf8(chip.text)});
  }
}

TEST_F(CardBuffs, AllTogglesOnShowEveryChipInTableOrder) {
  QStringList expected;
  for (const ExpectedChip& chip : kChips) {
    // Here the toggles pile up in the fixture's own build, in contrast to the test above, so the
    // expected list grows in table order.
    s.*chip.on = true;
    expected.append(QString::fromUtf8(chip.text));
  }
  EXPECT_EQ(buffChipTexts(s, tr), expected);
  // Raiden's own skill is no team buff.
  s.character = "raiden";
  // removeOne drops the single matching entry and leaves the order of the rest, so the second
  // comparison also shows that hiding this chip moves no other.
  expected.removeOne(QStringLiteral("Raiden(skill)Raiden skill lv:10"));
  EXPECT_EQ(buffChipTexts(s, tr), expected);
}

TEST_F(CardBuffs, RaidensChipIsHiddenWhileTheCharacterIsRaiden) {
  s.raideneOn = true;
  s.character = "raiden";
  EXPECT_TRUE(buffChipTexts(s, tr).isEmpty());
  // Another electro character is enough to bring the chip back, as the test is on the character
  // and not on the element.
  s.character = "yae";
  EXPECT_EQ(buffChipTexts(s, tr).size(), 1);
}

TEST_F(CardBuffs, ChipsAreTranslatedPieceByPiece) {
  ASSERT_TRUE(tr.setLanguage(QStringLiteral("zh")));
  // Switched on before the pyro toggle on purpose of order: the pyro chip still comes first,
  // because the table decides and not the sequence of assignments.
  s.manualCRpercentOn = true;
  s.pyro2On = true;
  const QStringList chips = buffChipTexts(s, tr);
  ASSERT_EQ(chips.size(), 2);
  EXPECT_EQ(chips[0], tr.translate("2 Pyro") + ": " + tr.translate("ATK") + " + 25%");
  EXPECT_EQ(chips[1], tr.translate("Bonus Crit Rate") + ":12%");
  // If the entry were missing and translate gave back its key, the line above would hold without
  // any translation; this one would then fail.
  EXPECT_NE(chips[1], "Bonus Crit Rate:12%");
}

TEST_F(CardBuffs, EnemyChipsNameTheTypeOrItsNumberAndTheLevel) {
  s.enemylv = 90;
  // Type 1 has a name. The other three, 151, 0 and -3, have none and are printed as plain numbers,
  // so zero and negative types still give a chip.
  const std::vector<std::pair<int, const char*>> cases{{1, "Enemytype: Hilichurl"},
                                                       {151, "Enemytype: 151"},
                                                       {0, "Enemytype: 0"},
                                                       {-3, "Enemytype: -3"}};
  for (const auto& [type, expected] : cases) {
    s.enemytype = type;
    EXPECT_EQ(enemyChipTexts(s, tr), (QStringList{expected, "Enemy Lv: 90"}));
  }
  ASSERT_TRUE(tr.setLanguage(QStringLiteral("ja")));
  s.enemytype = 1;
  EXPECT_EQ(enemyChipTexts(s, tr).first(),
            tr.translate("Enemytype") + ": " + tr.translate("Hilichurl"));
  // Makes sure that the name really differs in Japanese, so the comparison above cannot be met by
  // untranslated text.
  EXPECT_NE(tr.translate("Hilichurl"), "Hilichurl");
}

TEST_F(CardBuffs, TheNoteLineIsThereForAnyNoteEvenBlanks) {
  const std::vector<std::pair<QString, QString>> cases{
      {"", ""}, {"  ", "Note:  "}, {"<b>C6</b> only", "Note:<b>C6</b> only"}};
  for (const auto& [note, line] : cases) {
    // Blanks are not trimmed: two spaces give "Note:" followed by two spaces, while the empty note
    // gives an empty line with no prefix. Markup passes through as typed.
    EXPECT_EQ(noteLine(tr, note), line);
    const QVariantMap panel = buffsPanel(inputs(note));
    EXPECT_EQ(panel.value("hasNote").toBool(), !note.isEmpty());
    EXPECT_EQ(panel.value("note").toMap().value("text").toString(), line);
  }
}

TEST_F(CardBuffs, ChipsArePaintedInTheThemesPrimaryColour) {
  s.cryo2On = true;
  const QVariantMap panel = buffsPanel(inputs());
  const QVariantMap chip = panel.value("chips").toList().value(0).toMap();
  EXPECT_EQ(chip.value("text").toString(), "2 Cryo: Crit Rate +15%");
  EXPECT_EQ(chip.value("color").value<QColor>(), QColor(0x03a9f4));
  EXPECT_EQ(chip.value("size").toDouble(), 12);
  // 13.2 is 1.1 times the size of 12. The comparison tolerates rounding, since such a product need
  // not hit the decimal literal exactly.
  EXPECT_DOUBLE_EQ(chip.value("lineHeight").toDouble(), 13.2);
  // Alpha 204 of 255 is 80 % opaque white.
  EXPECT_EQ(panel.value("chipFill").value<QColor>(), QColor(255, 255, 255, 204));
  EXPECT_EQ(panel.value("enemyChips").toList().size(), 2);
}

TEST_F(CardBuffs, TheRankBoxAndTheNoticeAreFixedTexts) {
  // The build has not been through buildcalc, yet grade and score are there: they do not depend on
  // computed damage.
  const QVariantMap rank = rankBox(inputs());
  EXPECT_EQ(rank.value("title").toMap().value("text").toString(), "Rank");
  EXPECT_EQ(rank.value("grade").toMap().value("text").toString(), "SSS");
  EXPECT_EQ(rank.value("score").toMap().value("text").toString(), "999");
  EXPECT_EQ(rank.value("footnote").toMap().value("size").toDouble(), 8);
  const QVariantMap notice = noticeText(inputs());
  EXPECT_EQ(notice.value("text").toString(), "No buffs have been selected");
  // Alpha 102 of 255 is 40 %, so the notice is drawn faintly.
  EXPECT_EQ(notice.value("color").value<QColor>().alpha(), 102);
  EXPECT_TRUE(notice.value("centred").toBool());
}

}  // namespace
}  // namespace lumvarro::card
