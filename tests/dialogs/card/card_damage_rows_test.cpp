// The damage card's row of an attack's figures, its bars, Nilou's drawn rows and the box's content
// as QML reads it.

#include "dialogs/card/card_damage_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/i18n/translator.h"
#include "card_damage_expect.h"
#include "engine/buildcalc/buildcalc.h"
#include "engine/buildcalc/reaction_multipliers.h"
#include "engine/buildcalc/talent_extras.h"
#include "engine/damage/attack_figures.h"

namespace lumvarro::card {
namespace {

using namespace formula;

// The definition is constexpr and stays unchanged: oneHit calls times() on it and uses the
// definition that call returns.
constexpr attacks::AttackDef kHit =
    attacks::attack("Hit", {attacks::atk(120)}, Element::pyro, AttackKind::normal);
// Two strikes, the second with its own bonus and multiplier and without the aggravate addition.
constexpr attacks::AttackDef kFirstStrike =
    attacks::attack("First", {attacks::atk(100)}, Element::electro, AttackKind::normal);
constexpr attacks::AttackDef kSecondStrike =
    attacks::attack("Second", {attacks::atk(300)}, Element::electro, AttackKind::normal)
        .withExtra({20})
        .times(2.0);
// The second entry is the counterpart of ignorereaction = true in the expected hits of the loop
// test, so the two lists have to be changed together.
constexpr attacks::LoopHit kStrikes[] = {attacks::strikeOf(kFirstStrike),
                                         attacks::strikeWithoutReaction(kSecondStrike)};
constexpr attacks::LoopDef kLoop{kStrikes};

// Gives the tests a computed hutao build with round critical stats. The critical stats are set
// after buildcalc so that they reach the formula as written, and a test that changes another stat
// does so after SetUp for the same reason.
class CardDamageRows : public ::testing::Test {
 protected:
  void SetUp() override {
    s.character = "hutao";
    buildcalc::buildcalc(s);
    // With a rate of 50 and a damage of 100, a critical hit is 1 + 1 = 2 times the plain one, and
    // the expectation is 1 + 0.5 * 1 = 1.5 times. The bar widths tested below follow from these
    // two ratios.
    s.CRtotal = 50;
    s.CDtotal = 100;  // a critical hit does twice the damage
  }
  CardDamageRow oneHit(double multiplier) {
    return attackFiguresRow(QStringLiteral("Hit"), attacks::hitFigures(s, kHit.times(multiplier)),
                            Element::pyro, captions);
  }

  BuildState s;
  Translator tr;
  // Initialised from tr, so it must stay declared after it: members are initialised in the order
  // of their declaration.
  results::DamageCaptions captions = results::damageCaptions(tr);
};

std::vector<double> widths(const CardDamageRow& row) {
  std::vector<double> found;
  for (const CardBar& bar : row.bars) found.push_back(bar.width);
  return found;
}

TEST_F(CardDamageRows, ATwiceCriticalHitDrawsAn800BarUnderThe400One) {
  const CardDamageRow row = oneHit(1);
  // With a figure of 0 the two ratio checks below would hold trivially, as 0 equals 2 * 0.
  ASSERT_GT(row.figures.nonCrit, 0);
  EXPECT_DOUBLE_EQ(row.figures.crit, 2 * row.figures.nonCrit);
  EXPECT_DOUBLE_EQ(row.figures.expected, 1.5 * row.figures.nonCrit);
  // Painted critical first, non-critical last, in shades 900, 700 and 500 of pyro.
  ASSERT_EQ(row.bars.size(), 3u);
  // The non-critical bar is the fixed unit of 400 and the others are scaled from it: 2 * 400 = 800
  // and 1.5 * 400 = 600.
  EXPECT_DOUBLE_EQ(row.bars[0].width, 800);
  EXPECT_DOUBLE_EQ(row.bars[1].width, 600);
  EXPECT_EQ(row.bars[2].width, 400);
  EXPECT_EQ(row.bars[0].colour, QColor(0xFFB71C1C));
  EXPECT_EQ(row.bars[1].colour, QColor(0xFFD32F2F));
  EXPECT_EQ(row.bars[2].colour, QColor(0xFFF44336));
  EXPECT_TRUE(row.figured);
  EXPECT_FALSE(row.figuresAfterGap);
  EXPECT_EQ(row.captions[0], "Non-Crit:");
  EXPECT_EQ(row.captions[1], "Expectation:");
  EXPECT_EQ(row.captions[2], "Crit:");
  EXPECT_EQ(row.texts[0], tenths(row.figures.nonCrit));
}

// Bars are drawn from ratios to the non-critical figure, so a common factor cancels: 1.5 * crit /
// (1.5 * nonCrit) is the same ratio as before. The figures themselves do grow by the factor.
TEST_F(CardDamageRows, AMultiplierScalesTheFiguresAndNotTheBars) {
  const CardDamageRow plain = oneHit(1);
  const CardDamageRow scaled = oneHit(1.5);
  EXPECT_DOUBLE_EQ(scaled.figures.nonCrit, 1.5 * plain.figures.nonCrit);
  EXPECT_DOUBLE_EQ(scaled.figures.crit, 1.5 * plain.figures.crit);
  const std::vector<double> plainWidths = widths(plain);
  const std::vector<double> scaledWidths = widths(scaled);
  for (std::size_t i = 0; i < plainWidths.size(); ++i)
    EXPECT_DOUBLE_EQ(scaledWidths[i], plainWidths[i]);
}

// Two hits, the second with its own bonus and multiplier and without the aggravate addition: the
// figures are the sums and the bars follow them.
TEST_F(CardDamageRows, ALoopRowSumsItsHitsAndDrawsTheSums) {
  // A large addition makes it show in the sums whether the second strike takes part in the
  // reaction.
  s.aggravateadd = 800;
  const CardDamageRow row = attackFiguresRow(QStringLiteral("Loop"), attacks::loopFigures(s, kLoop),
                                             Element::electro, captions);
  // The same two strikes written out by hand: terms, extras, ignorereaction, multiplier. The
  // second counts twice through its 2.0.
  const results::DamageTriple expected =
      figuresOf(s, {{{atkTerm(100)}}, {{atkTerm(300)}, {20}, true, 2.0}}, Element::electro,
                AttackKind::normal);
  expectFigures(row.figures, expected, "loop");
  // The ratio is taken between the sums, not averaged over the strikes.
  EXPECT_DOUBLE_EQ(row.bars[0].width, expected.crit / expected.nonCrit * 400);
  EXPECT_DOUBLE_EQ(row.bars[1].width, expected.expected / expected.nonCrit * 400);
  const results::DamageTriple withAddition =
      figuresOf(s, {{{atkTerm(100)}}, {{atkTerm(300)}, {20}, false, 2.0}}, Element::electro,
                AttackKind::normal);
  // Proves that the flag has an effect here: letting the second strike take the addition gives a
  // larger sum, so the equality above could not hold with the flag ignored.
  EXPECT_LT(row.figures.nonCrit, withAddition.nonCrit);
}

// An immune enemy (or any figure that is not positive) leaves the ratio bars at 0 wide and the
// figures reading 0.0; the non-critical bar still stands.
TEST(CardDamageBars, ANonPositiveOrNonFiniteFigureDrawsNoRatioBars) {
  // The last triple is positive and finite, yet its ratios are not: 1 / 1e-320 and 1e300 / 1e-320
  // both exceed the largest double and become infinite. Checking the figures alone is therefore
  // not enough, the width has to be checked too.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const results::DamageTriple& figures :
       {results::DamageTriple{0, 0, 0}, results::DamageTriple{-50, -60, -100},
        results::DamageTriple{nan, nan, nan}, results::DamageTriple{inf, inf, inf},
        results::DamageTriple{1e-320, 1, 1e300}}) {
    const std::vector<CardBar> bars = ratioBars(figures, Element::geo);
    ASSERT_EQ(bars.size(), 3u);
    for (const CardBar& bar : bars) EXPECT_TRUE(std::isfinite(bar.width)) << figures.nonCrit;
    EXPECT_EQ(bars[2].width, 400);
  }
  // Plain division would give 0 / 0, which is not a number. The negative triple would even look
  // valid, as -60 / -50 * 400 is 480, so the sign of the figures has to decide and not the ratio.
  EXPECT_EQ(ratioBars({0, 0, 0}, Element::geo)[0].width, 0);
  EXPECT_EQ(ratioBars({-50, -60, -100}, Element::geo)[1].width, 0);
}

TEST_F(CardDamageRows, AnImmuneEnemyReadsZero) {
  // A resistance factor of 0 brings the pyro hit to zero damage in all three modes, which takes
  // the zero case through the whole row, texts included.
  s.pyroRESfactor = 0;
  const CardDamageRow row = oneHit(1);
  EXPECT_EQ(row.texts[0], "0.0");
  EXPECT_EQ(row.texts[2], "0.0");
  EXPECT_EQ(widths(row), (std::vector<double>{0, 0, 400}));
}

TEST(CardDamageFigureTexts, OneDecimalAlways) {
  EXPECT_EQ(tenths(800), "800.0");
  EXPECT_EQ(tenths(2.46), "2.5");
}

// Nilou's bloom: the multiplier in percent in the title, one green bar without a Nahida's second
// constellation; with it three fixed bars and the figures x 1, x 1.2 and x 2.
class NilouBloom : public ::testing::Test {
 protected:
  CardDamageRow bloom(bool nahidaC2) {
    s.nahidaconstellation2On2 = nahidaC2;
    const std::vector<CardDamageGroup> groups = cardDamageGroups(s, tr);
    // These are EXPECT checks because ASSERT cannot be used in a function that returns a value.
    // The at() calls then throw on an empty list instead of reading outside it.
    EXPECT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.at(0).rows.size(), 1u);
    return groups.at(0).rows.at(0);
  }
  void SetUp() override {
    s.character = "nilou";
    buildcalc::buildcalc(s);
    // Overwrites the computed damage after buildcalc, so the damage part of the title stays at
    // 12345.7 while the cases change the stats behind the percent.
    s.bountifulcoreDMG = 12345.67;
  }
  BuildState s;
  Translator tr;
};

TEST_F(NilouBloom, TheTitleCarriesTheBloomPercentAndTheDamage) {
  struct Case {
    int em;
    double hp;
    bool dance;
    bool flower;
    const char* percent;
  };
  // Divided by 400, the percents are multipliers of 1, 1, 1.6, 5, 5.7 and 4.8. The dance adds
  // nothing at 30000 HP, while at 40000 HP it makes the difference between 1920.0 and 2280.0,
  // which is 0.9 * 400.
  const std::vector<Case> cases{
      {0, 20000, false, false, "400.0"},  {0, 30000, true, false, "400.0"},
      {0, 30000, true, true, "640.0"},    {0, 80000, true, false, "2000.0"},
      {500, 40000, true, true, "2280.0"}, {500, 40000, false, true, "1920.0"},
  };
  for (const Case& c : cases) {
    // Each case sets the four varying inputs again, so nothing is left over from the case before,
    // although the build is shared.
    s.EMtotal = c.em;
    s.hptotal = c.hp;
    s.niloudreamydanceOn = c.dance;
    s.flower4pOn = c.flower;
    s.flower4pstack = 2;
    const CardDamageRow row = bloom(false);
    EXPECT_EQ(row.title, QStringLiteral("Bountiful Core Bloom:(%1%) DMG:12345.7").arg(c.percent))
        << c.em << " " << c.hp;
    // The main screen's bloom multiplier agrees.
    EXPECT_EQ(tenths(buildcalc::bountifulCoreMultiplier(s) * 400), c.percent);
  }
}

TEST_F(NilouBloom, WithoutCriticalBloomsOneGreenBarAndNoFigures) {
  const CardDamageRow row = bloom(false);
  EXPECT_TRUE(row.centred);
  EXPECT_FALSE(row.figured);
  ASSERT_EQ(row.bars.size(), 1u);
  EXPECT_EQ(row.bars[0].width, 800);
  EXPECT_EQ(row.bars[0].colour, QColor(0xFF4CAF50));
}

TEST_F(NilouBloom, CriticalBloomsDrawFixedBarsAndTheFiguresBelowTheGap) {
  const CardDamageRow row = bloom(true);
  EXPECT_TRUE(row.centred);
  EXPECT_TRUE(row.figured);
  EXPECT_TRUE(row.figuresAfterGap);
  // The widths stand in the same 2 : 1.2 : 1 proportion as the figures but are constants,
  // independent of the build's critical stats.
  EXPECT_EQ(widths(row), (std::vector<double>{800, 480, 400}));
  EXPECT_EQ(row.bars[0].colour, QColor(0xFF33691E));
  EXPECT_EQ(row.bars[1].colour, QColor(0xFF689F38));
  EXPECT_EQ(row.bars[2].colour, QColor(0xFF8BC34A));
  // 12345.67 * 1.2 = 14814.804 and 12345.67 * 2 = 24691.34, each then shown with one decimal. The
  // factors apply to the full value and not to the rounded 12345.7.
  EXPECT_EQ(row.texts, (std::array<QString, 3>{"12345.7", "14814.8", "24691.3"}));
}

// Reads the nested maps and lists by key, as the QML side does, and compares them with the typed
// row from cardDamageGroups. Renaming a key breaks the drawing without a compile error, which is
// what these string lookups catch.
TEST(CardDamageContent, TheBoxContentAsQmlReadsIt) {
  BuildState s;
  s.character = "keqing";
  buildcalc::buildcalc(s);
  Translator tr;
  // A language other than English lets the caption checks below tell a translated caption from its
  // key.
  ASSERT_TRUE(tr.setLanguage(QStringLiteral("ja")));
  const QVariantList groups = cardDamageContent(s, tr).value(QStringLiteral("groups")).toList();
  ASSERT_EQ(groups.size(), 1);
  const QVariantMap group = groups[0].toMap();
  EXPECT_TRUE(group.value(QStringLiteral("centred")).toBool());
  EXPECT_EQ(group.value(QStringLiteral("spacing")).toDouble(), 0);
  const QVariantList rows = group.value(QStringLiteral("rows")).toList();
  ASSERT_EQ(rows.size(), 2);
  const QVariantMap sword = rows[1].toMap();
  // Copied by value, because the vector returned by cardDamageGroups is gone at the end of this
  // statement.
  const CardDamageRow shown = cardDamageGroups(s, tr)[0].rows[1];
  EXPECT_EQ(sword.value(QStringLiteral("title")).toString(), shown.title);
  EXPECT_TRUE(sword.value(QStringLiteral("figuresAbove")).toBool());
  EXPECT_FALSE(sword.value(QStringLiteral("figuresBelow")).toBool());
  const QVariantList bars = sword.value(QStringLiteral("bars")).toList();
  ASSERT_EQ(bars.size(), 3);
  EXPECT_EQ(bars[0].toMap().value(QStringLiteral("colour")).value<QColor>(), QColor(0xFF4A148C));
  EXPECT_EQ(bars[2].toMap().value(QStringLiteral("width")).toDouble(), 400);
  const QVariantList figures = sword.value(QStringLiteral("figures")).toList();
  ASSERT_EQ(figures.size(), 3);
  EXPECT_EQ(figures[0].toMap().value(QStringLiteral("caption")).toString(),
            tr.translate(QStringLiteral("Non-Crit")) + ":");
  // If the translation came back as the English key, the check above would agree on both sides.
  // This one rules that out.
  EXPECT_NE(figures[0].toMap().value(QStringLiteral("caption")).toString(), "Non-Crit:");
  EXPECT_EQ(figures[2].toMap().value(QStringLiteral("text")).toString(), shown.texts[2]);
}

// A title composed of two labels, or of a label after a closing bracket, spaces its words where the
// language does and runs them together where it does not.
double sootherRatio(const BuildState& s) {
  // This and the next four functions read their numbers from the computed build, so the expected
  // titles follow the build's stats. They are plain functions because the case table holds
  // function pointers.
  return buildcalc::hutaoSpiritSootherRatio(s);
}
double lifelineRatio(const BuildState& s) {
  return s.yelanLingeringLifelineDMG;
}
double vaporize15(const BuildState& s) {
  return 1.5 * s.vaporizebonus;
}
double vaporize2(const BuildState& s) {
  return 2 * s.vaporizebonus;
}
double melt15(const BuildState& s) {
  return 1.5 * s.meltbonus;
}

// Puts each title together as lead, ratio, reaction name, reaction figure and "%)", then compares
// the whole string, so a space too many or too few fails. In English the hutao title has ")
// Vaporize", in Chinese ")蒸发" with no space.
TEST(CardDamageTitles, ComposedTitlesSpaceTheirWordsAsTheLanguageDoes) {
  struct Case {
    const char* language;
    const char* character;
    std::size_t row;
    const char* lead;                    // up to the hit's ratio, if it shows one
    double (*ratio)(const BuildState&);  // nullptr: none
    const char* reactionName;            // after the ratio, up to the reaction's figure
    double (*reaction)(const BuildState&);
  };
  const Case cases[] = {
      {"en", "hutao", 1, "Spirit Soother DMG:(", &sootherRatio, "%) Vaporize:(", &vaporize15},
      {"zh", "hutao", 1, "安神秘法伤害:(", &sootherRatio, "%)蒸发:(", &vaporize15},
      {"en", "yelan", 0, "Lingering Lifeline Damage:(", &lifelineRatio, "%) Vaporize:(",
       &vaporize2},
      {"en", "ganyu", 1, "Frostflake Arrow All Melt:(", nullptr, "", &melt15},
      {"zh", "ganyu", 1, "霜华矢总伤害融化:(", nullptr, "", &melt15},
  };
  for (const Case& c : cases) {
    Translator tr;
    ASSERT_TRUE(tr.setLanguage(QString::fromUtf8(c.language)));
    BuildState s;
    s.character = c.character;
    buildcalc::buildcalc(s);
    const std::vector<CardDamageGroup> groups = cardDamageGroups(s, tr);
    ASSERT_EQ(groups.size(), 1U) << c.character;
    ASSERT_GT(groups[0].rows.size(), c.row) << c.character;
    QString expected = QString::fromUtf8(c.lead);
    // The pointer is checked before the call, as it may be null. The ratio is printed as held,
    // while the reaction figure on the next line is rounded to one decimal.
    if (c.ratio) expected += held(c.ratio(s));
    expected += QString::fromUtf8(c.reactionName) + tenths(c.reaction(s)) + "%)";
    EXPECT_EQ(groups[0].rows[c.row].title, expected) << c.language << " " << c.character;
  }
}

TEST(CardDamageContent, DiyHasAnEmptyBox) {
  BuildState s;
  s.character = "diy";
  buildcalc::buildcalc(s);
  EXPECT_TRUE(
      cardDamageContent(s, Translator()).value(QStringLiteral("groups")).toList().isEmpty());
}

TEST(CardDamageTexts, EveryTitleKeyAndTheCaptionsInEveryLanguage) {
  // The list of source texts the card needs translated. The keys checked first include plain
  // titles, parts of composed titles and two kinds of apostrophe, which must match the table's
  // keys character for character.
  const std::vector<std::string_view> texts = cardDamageTexts();
  for (const char* key : {"Non-Crit", "Expectation", "Crit", "Frostflake Arrow All", "Melt",
                          "Bake Kurage Regeneration", "Bountiful Cores Bloom", "DMG",
                          "The Lioness' Bite: Flame-Mane's Fist DMG", "Oz’s ATK DMG"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), key), texts.end()) << key;
  for (const QString& language : Translator::supportedLanguages()) {
    // Looks in the loaded table for the key itself and not at the translated text, so a
    // translation identical to its key still passes.
    const QHash<QString, QString> table = Translator::loadTable(language);
    for (std::string_view text : texts)
      EXPECT_TRUE(table.contains(QString::fromUtf8(text.data(), qsizetype(text.size()))))
          << language.toStdString() << ": " << text;
  }
}

}  // namespace
}  // namespace lumvarro::card
