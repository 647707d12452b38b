/*
 * Checks the way from constexpr row tables to a finished damage panel: which rows show, how they
 * fall into sections, and what titles and figures they carry. The fixture holds a build state that
 * is read afresh for every panel, and expected figures come from calling calcDMG on hand-written
 * terms, so the tables are measured against the plain formula. Tests find sections by position, so
 * adding, removing or moving a row shifts the indices they use.
 */
#include "ui/damage/damage_rows.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/i18n/translator.h"
#include "app/theme/material_colors.h"
#include "engine/buildcalc/buildcalc.h"
#include "qstring_print.h"
#include "ui/damage/loop_hits.h"
#include "ui/results/element_colors.h"

namespace lumvarro::damage {
namespace damage_rows_test {

using enum Place;
using enum AttackKind;
using enum Element;
using S = BuildState;

// The strings the summed rows strike: declared hits, each with its own terms and bonuses.
constexpr AttackDef kFirstHit = attacks::attack("First", {atk(&S::hit1DMG)}, electro, normal);
constexpr AttackDef kSecondHit = attacks::attack("Second", {atk(&S::hit2DMG)}, electro, normal);
// The second attack strikes twice, first with its reaction off and then with it on, so the sum is
// right only if that switch belongs to the strike and not to the attack.
constexpr attacks::LoopHit kStringHits[] = {attacks::strikeOf(kFirstHit),
                                            attacks::strikeWithoutReaction(kSecondHit),
                                            attacks::strikeOf(kSecondHit)};
constexpr attacks::LoopDef kString{kStringHits};
// The second strike lands only while Paramita Papilio holds.
constexpr AttackDef kBonusHit =
    attacks::attack("With bonus", {atk(100)}, cryo, charged).withExtra({20});
constexpr attacks::LoopHit kBonusStringHits[] = {
    attacks::strikeOf(kBonusHit), attacks::strikeOf(kBonusHit).onlyIf(&S::hutaoparamitaOn)};
constexpr attacks::LoopDef kBonusString{kBonusStringHits};
constexpr AttackDef kBurst =
    attacks::attack("Burst", {atk(300)}, hydro, burst).withCritRate(5).withCritDamage(10);

// A block of every kind of row the builder knows.
constexpr DamageRowDef kRows[] = {
    damageRow(header, titled("First"), {atk(&S::hit1DMG)}, electro, charged),
    melt(2),
    damageRow(inGroup, titled("Second", {.ending = "% ×2)"}), {atk(&S::hit2DMG)}, electro, normal),
    damageRow(header, titled("Hidden"), {atk(10)}, electro, normal).shownWhen(&S::ayakainfusionOn),
    damageRow(inGroup, titled("Under the hidden header"), {atk(10)}, electro, normal),
    damageRow(header, titled("Two terms", {.format = NumberFormat::twoDecimalsPlain}),
              {atk(183.456), def(35).orZeroUnless(&S::ittobloodlineOn),
               em(150).onlyIf(&S::cynoauthorityOn)},
              electro, normal),
    damageRow(header, fixedTitle("Second header", ":(75%)"), {atk(75)}, pyro, other),
    summedLoop<kString>(row, perLoopTitle()),
    melt(1.5, row),
    attackRow(row, kBonusHit),
    summedLoop<kBonusString>(row, colonTitle("Bonus loop")),
    attackRow(row, kBurst),
    givenRow(valueTitled("Given", 40, {.format = NumberFormat::noDecimals}), {1, 2, 3}),
};

constexpr DamageBlock kBlocks[] = {{"raiden", kRows}};

class DamageRowsTest : public ::testing::Test {
 protected:
  // The order matters: aggravateadd is in place when buildcalc runs, while meltbonus is set
  // afterwards, so the rows read 120 whatever the computation stored. It counts as a percentage:
  // melt(2) shows 2 × 120 = 240%.
  DamageRowsTest() {
    s.character = "raiden";
    s.aggravateadd = 500;  // makes the reaction switch of a hit show
    buildcalc::buildcalc(s);
    s.meltbonus = 120;
  }

  // Works out an expected triple with one calcDMG call per crit mode, in the field order of
  // DamageTriple: non-crit, expected, crit. It reads s at the moment of the call, so a test that
  // changes a flag has to call it again.
  results::DamageTriple direct(std::vector<BaseSectionItem> terms, std::vector<double> extra,
                               Element element, AttackKind kind, const DmgOptions& options = {},
                               double multiplier = 1) const {
    return {calcDMG(s, terms, extra, element, kind, CritMode::nc, options) * multiplier,
            calcDMG(s, terms, extra, element, kind, CritMode::exp, options) * multiplier,
            calcDMG(s, terms, extra, element, kind, CritMode::c, options) * multiplier};
  }

  DamagePanel panel() const { return buildDamagePanel(s, tr, "Panel", kBlocks); }

  BuildState s;
  Translator tr;
};

// EXPECT_DOUBLE_EQ allows four units in the last place, which forgives rounding only. A failed
// check does not end the test, so one run reports all three figures.
void expectFigures(const results::DamageTriple& shown, const results::DamageTriple& expected) {
  EXPECT_DOUBLE_EQ(shown.nonCrit, expected.nonCrit);
  EXPECT_DOUBLE_EQ(shown.expected, expected.expected);
  EXPECT_DOUBLE_EQ(shown.crit, expected.crit);
}

TEST_F(DamageRowsTest, GroupsHeadersWithTheirBodiesAndHidesTheBodyOfAHiddenHeader) {
  const DamagePanel p = panel();
  EXPECT_EQ(p.title, "Panel");
  EXPECT_EQ(p.character, "raiden");
  // Eight sections: the group under "First", the group with two headers, and one for each of the
  // six plain rows. It is an ASSERT because the lines below index into the list.
  ASSERT_EQ(p.sections.size(), 8u);
  EXPECT_TRUE(p.sections[0].group);
  ASSERT_EQ(p.sections[0].header.size(), 1u);
  EXPECT_EQ(p.sections[0].header[0].row.title, "First:(" + QString::number(s.hit1DMG) + "%)");
  ASSERT_EQ(p.sections[0].body.size(), 2u);
  EXPECT_EQ(p.sections[0].body[0].row.title, "Melt:(240.0%)");
  EXPECT_EQ(p.sections[0].body[0].row.titleColor, material::color(material::Swatch::red));
  EXPECT_EQ(p.sections[0].body[1].row.title.endsWith("% ×2)"), true);
  // "Hidden" is off: neither it nor its body shows; two consecutive headers share one group.
  EXPECT_TRUE(p.sections[1].group);
  ASSERT_EQ(p.sections[1].header.size(), 2u);
  // Two decimals turn 183.456 into 183.46. The 75% of the next title is fixed text, not derived
  // from the row's terms.
  EXPECT_EQ(p.sections[1].header[0].row.title, "Two terms:(183.46%)");
  EXPECT_EQ(p.sections[1].header[1].row.title, "Second header:(75%)");
  EXPECT_EQ(p.sections[2].header[0].row.title, "Normal Attack Damage/per loop:");
  EXPECT_FALSE(p.sections[2].group);
  EXPECT_EQ(p.sections[2].gapAfter, 10);
  EXPECT_EQ(p.sections[7].header[0].row.title, "Given:(40%)");
  EXPECT_EQ(p.sections[7].gapAfter, 0);

  // With its flag on, the header comes back at index 1 with its one body row and moves the later
  // sections up by one.
  s.ayakainfusionOn = true;
  const DamagePanel shown = panel();
  ASSERT_EQ(shown.sections.size(), 9u);
  EXPECT_EQ(shown.sections[1].header[0].row.title, "Hidden:(10%)");
  EXPECT_EQ(shown.sections[1].body.size(), 1u);
}

TEST_F(DamageRowsTest, RowFiguresAreTheFormulaOfTheTableTerms) {
  const DamagePanel p = panel();
  expectFigures(p.sections[0].header[0].row.figures,
                direct({BaseSectionItem(s.hit1DMG, TermType::allatk)}, {}, electro, charged));
  // Absent terms are left out, "else 0" terms are passed with ratio 0: both add nothing.
  expectFigures(p.sections[1].header[0].row.figures,
                direct({BaseSectionItem(183.456, TermType::allatk)}, {}, electro, normal));
  // Both conditions now hold, so the defence and EM terms join the attack term with their full
  // ratios, 35 and 150.
  s.ittobloodlineOn = true;
  s.cynoauthorityOn = true;
  expectFigures(
      panel().sections[1].header[0].row.figures,
      direct({BaseSectionItem(183.456, TermType::allatk), BaseSectionItem(35, TermType::alldef),
              BaseSectionItem(150, TermType::allEM)},
             {}, electro, normal));
  const results::DamageRow& burstRow = p.sections[6].header[0].row;
  expectFigures(burstRow.figures, direct({BaseSectionItem(300, TermType::allatk)}, {}, hydro, burst,
                                         {.alonebonusCD = 10, .alonebonusCR = 5}));
  EXPECT_EQ(burstRow.colours[0], results::elementColors(hydro).nonCrit);
  expectFigures(p.sections[7].header[0].row.figures, {1, 2, 3});
  EXPECT_EQ(p.sections[7].header[0].row.colours[2], material::color(material::Swatch::grey, 900));
}

TEST_F(DamageRowsTest, ReactionRowsScaleTheRowTheyVaryByFTimesTheBonus) {
  const DamagePanel p = panel();
  const results::DamageTriple base = p.sections[0].header[0].row.figures;
  const results::DamageTriple melted = p.sections[0].body[0].row.figures;
  // melt(2) comes right after the "First" header, so it repeats that row's terms and kind, times 2
  // × 120 / 100 = 2.4. Writing 120.0 keeps the division real; in whole numbers 240 / 100 would
  // give 2.
  EXPECT_DOUBLE_EQ(melted.nonCrit,
                   calcDMG(s, std::vector{BaseSectionItem(s.hit1DMG, TermType::allatk)}, {},
                           electro, charged, CritMode::nc) *
                       (2 * 120.0 / 100));
  // The literal 2.4 may differ in its last bits from the computed factor, so this check allows one
  // part in a billion.
  EXPECT_NEAR(melted.crit, base.crit * 2.4, 1e-9 * base.crit);
}

TEST_F(DamageRowsTest, SummedRowsAddTheirHitsWithEachHitsOwnSwitches) {
  const DamagePanel p = panel();
  const auto first = direct({BaseSectionItem(s.hit1DMG, TermType::allatk)}, {}, electro, normal);
  const auto second = direct({BaseSectionItem(s.hit2DMG, TermType::allatk)}, {}, electro, normal);
  const auto secondPlain = direct({BaseSectionItem(s.hit2DMG, TermType::allatk)}, {}, electro,
                                  normal, {.ignorereaction = true});
  expectFigures(p.sections[2].header[0].row.figures,
                {first.nonCrit + secondPlain.nonCrit + second.nonCrit,
                 first.expected + secondPlain.expected + second.expected,
                 first.crit + secondPlain.crit + second.crit});
  // The summed Melt row gives every hit the reaction's multiplier.
  const double f = 1.5 * 120 / 100;
  // This Melt row varies the summed row just before it, not "First"; its factor is 1.5 × 120 / 100
  // = 1.8.
  EXPECT_NEAR(p.sections[3].header[0].row.figures.crit,
              (first.crit + secondPlain.crit + second.crit) * f, 1e-9 * first.crit);
  EXPECT_EQ(p.sections[3].header[0].row.title, "Melt:(180.0%)");
  // Every strike takes its attack's own bonus; a strike with a condition counts while it holds.
  const auto withBonus = direct({BaseSectionItem(100, TermType::allatk)}, {20}, cryo, charged);
  EXPECT_EQ(p.sections[5].header[0].row.title, "Bonus loop:");
  EXPECT_DOUBLE_EQ(p.sections[5].header[0].row.figures.crit, withBonus.crit);
  s.hutaoparamitaOn = true;
  // Worked out again because calcDMG reads the same state, and the flag just set may change the
  // figure of a single strike too.
  const auto withBonusNow = direct({BaseSectionItem(100, TermType::allatk)}, {20}, cryo, charged);
  EXPECT_DOUBLE_EQ(panel().sections[5].header[0].row.figures.crit, 2 * withBonusNow.crit);
}

TEST_F(DamageRowsTest, EveryBurstRowCountsTheCatchsBurstCritRate) {
  // The attack's own 5 and this 12 add up to the 17 expected below, while the crit damage bonus
  // stays at 10.
  s.catchburstCRpercent = 12;
  const DamagePanel p = panel();
  expectFigures(p.sections[6].header[0].row.figures,
                direct({BaseSectionItem(300, TermType::allatk)}, {}, hydro, burst,
                       {.alonebonusCD = 10, .alonebonusCR = 17}));
  // Not on other kinds.
  expectFigures(p.sections[0].header[0].row.figures,
                direct({BaseSectionItem(s.hit1DMG, TermType::allatk)}, {}, electro, charged));
}

TEST_F(DamageRowsTest, AnotherCharacterShowsOnlyTheCommonRows) {
  // No block is keyed "ganyu", so only the common rows passed as the last argument remain and the
  // panel names no character. Those rows are kRows again, hence eight sections as before.
  s.character = "ganyu";
  const DamagePanel p = buildDamagePanel(s, tr, "Panel", kBlocks, kRows);
  EXPECT_EQ(p.character, "");
  EXPECT_EQ(p.sections.size(), 8u);
}

TEST(DamageTableTexts, ListsEveryLabelOnceWithTheReactionNames) {
  const std::vector<std::string_view> texts = tableTexts(kBlocks);
  // "Melt" serves two rows and "Second" both a title and an attack, yet each is listed once.
  // "Vaporize" is expected although no row here uses it: the reaction names come along regardless.
  for (std::string_view key : {"First", "Second", "Normal Attack Damage", "per loop", "Melt",
                               "Vaporize", "Given", "Bonus loop"})
    EXPECT_EQ(std::count(texts.begin(), texts.end(), key), 1) << key;
}

}  // namespace damage_rows_test
}  // namespace lumvarro::damage
