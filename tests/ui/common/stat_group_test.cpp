// The generic pieces the stat cards are read by: number forms, bar rules, bonus groups and the
// card model that updates its blocks in place.
#include "ui/common/stat_group.h"

#include <gtest/gtest.h>

#include "app/i18n/translator.h"
#include "qstring_print.h"
#include "rows_told.h"
#include "ui/common/stat_card_model.h"
#include "ui/common/stat_row_terms.h"

namespace lumvarro::layout {
namespace {

using namespace terms;
using S = BuildState;
using material::Swatch;

// Amount keeps whether it was given as a whole number or a fraction, so under Form::plain 20 reads
// "20" while 15.0 reads "15.0". Under Form::noDecimals a half goes away from zero, 50.5 to "51"
// where rounding to even would give "50", and -0.4 loses its sign instead of reading "-0".
TEST(StatTable, NumberForms) {
  struct Case {
    Amount amount;
    Form form;
    const char* text;
  };
  const Case cases[] = {
      {20, Form::plain, "20"},          {46.6, Form::plain, "46.6"},
      {15.0, Form::plain, "15.0"},      {12, Form::oneDecimal, "12.0"},
      {50.5, Form::noDecimals, "51"},   {54.25, Form::noDecimals, "54"},
      {-0.4, Form::noDecimals, "0"},    {-10, Form::plain, "-10"},
      {-50, Form::oneDecimal, "-50.0"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatAmount(c.amount, c.form), c.text) << c.text;
}

// QColor's equality compares alpha as well, so matching the three-argument QColor also proves an
// alpha of 255.
TEST(StatTable, AnOpaqueRgbColour) {
  EXPECT_EQ(opaqueRgb(100, 128, 255).toQColor(), QColor(100, 128, 255));
  EXPECT_EQ(opaqueRgb(255, 255, 255).toQColor(), QColor(Qt::white));
}

// Sources of a made-up group: a toggle worth 20, a manual amount that may be negative, a bar-only
// segment and an entry without a bar.
const std::vector<StatRowDef> kRows{
    entry(on<&S::cryo2On>, "2 Cryo", shade(Swatch::blue, 200), fixed<20>),
    entry(on<&S::manualDMGpercentOn>, "Manual", shade(Swatch::red, 300),
          member<&S::manualDMGpercent>, Form::oneDecimal),
    entryWithoutBar(on<&S::geo2On>, "2 Geo", shade(Swatch::yellow, 300), fixed<15>),
    barOnly(on<&S::geo2On>, shade(Swatch::yellow, 300), fixed<15>),
};

// One field, allDMGbonus, drives the whole group: it is the total, its being non-zero shows the
// total line and the rows, and its being below zero brings the gap after the block. The group
// holds a pointer to kRows, so the rows must live as long as the group does.
const StatGroupDef kGroup{"Damage Bonus",
                          [](const S& s) { return s.allDMGbonus; },
                          nonZero<&S::allDMGbonus>,
                          nonZero<&S::allDMGbonus>,
                          &kRows,
                          [](const S& s) { return s.allDMGbonus < 0; }};

TEST(StatGroup, TheTotalLineAndTheRowsFollowTheGroupsRules) {
  Translator tr;
  BuildState s;
  StatBlock block = buildStatGroup(kGroup, results::StatBarKind::percent, s, tr, 10);
  EXPECT_FALSE(block.summaryShown);
  EXPECT_TRUE(block.summary.isEmpty());  // a hidden line is not written
  EXPECT_FALSE(block.rowsShown);
  EXPECT_TRUE(block.rows.legend.empty());

  // The total is read from this field and is not summed from the rows: the sources switched on
  // below come to 20 + 12 + 15 = 47, yet the line reads 32.5%.
  s.allDMGbonus = 32.5;
  s.cryo2On = s.manualDMGpercentOn = s.geo2On = true;
  s.manualDMGpercent = 12;
  block = buildStatGroup(kGroup, BarRule(results::StatBarKind::percent, 0.2, true), s, tr, 10);
  EXPECT_TRUE(block.summaryShown);
  EXPECT_EQ(block.summary, "Damage Bonus:32.5%");
  EXPECT_TRUE(block.rowsShown);
  EXPECT_EQ(block.gapAfter, 0);
  // geo2On switches on two definitions, the entry without a bar and the bar-only segment. The
  // first adds to the legend alone and the second to the bars alone, so both lists have three
  // items that do not pair up by index.
  ASSERT_EQ(block.rows.legend.size(), 3u);
  EXPECT_EQ(block.rows.legend[1].second, "12.0");
  EXPECT_EQ(block.rows.legend[1].value, 12.0);
  ASSERT_EQ(block.rows.bars.size(), 3u);            // 2 Cryo, Manual, then the bar-only segment
  EXPECT_DOUBLE_EQ(block.rows.bars[0].width, 8.0);  // a fifth of 20, twice as wide
  // The factor scales the value as well as the width: 15 * 0.2 = 3.
  EXPECT_DOUBLE_EQ(block.rows.bars[2].value, 3.0);

  // A negative source keeps its entry; the group draws no bar for it and a gap follows.
  s.allDMGbonus = -10;
  // The manual source stays on from the step above, which makes it the one row left.
  s.cryo2On = s.geo2On = false;
  s.manualDMGpercent = -10;
  // The rule's last argument, true here, is what leaves out the bar of a negative amount; the
  // plain kind further down keeps it.
  block = buildStatGroup(kGroup, BarRule(results::StatBarKind::percent, 1, true), s, tr, 10);
  EXPECT_EQ(block.summary, "Damage Bonus:-10.0%");
  EXPECT_EQ(block.rows.legend.size(), 1u);
  EXPECT_TRUE(block.rows.bars.empty());
  EXPECT_TRUE(block.rowsShown);
  EXPECT_EQ(block.gapAfter, kGroupGap);
  // Where negative values keep a segment, it is drawn 0 wide.
  block = buildStatGroup(kGroup, results::StatBarKind::percent, s, tr, 10);
  ASSERT_EQ(block.rows.bars.size(), 1u);
  EXPECT_EQ(results::toRoles(block.rows.bars[0]).at(1).toDouble(), 0.0);
}

// The bar-only segment has no words, so "2 Geo" is listed once although two rows depend on geo2On.
TEST(StatGroup, ItsTextsAreTheLabelAndTheWordsOfItsRows) {
  const std::vector<std::string_view> words = groupWords({kGroup});
  EXPECT_EQ(words, (std::vector<std::string_view>{"Damage Bonus", "2 Cryo", "Manual", "2 Geo"}));
}

// Builds both blocks from the same group, so they differ in bar kind alone. The title passed to
// the translator is a key, and its English text differs from it: "Damage Bonus Panel".
StatCard twoGroups(const BuildState& s, const Translator& tr, int statScale) {
  return {tr.translate("Damageplus Panel"),
          {buildStatGroup(kGroup, results::StatBarKind::percent, s, tr, statScale),
           buildStatGroup(kGroup, results::StatBarKind::flat, s, tr, statScale)}};
}

TEST(StatCardModel, RefreshUpdatesTheSameBlocksInPlace) {
  Translator tr;
  StatCardModel model(twoGroups);
  // The blocks exist before the first refresh, so their pointers can be taken early and must stay
  // valid afterwards.
  ASSERT_EQ(model.blockCount(), 2);
  BuildState s;
  s.allDMGbonus = 35;
  s.cryo2On = s.manualDMGpercentOn = true;
  s.manualDMGpercent = 15;
  model.refresh(s, tr);
  EXPECT_EQ(model.title(), "Damage Bonus Panel");
  StatBlockModel* first = model.block(0);
  EXPECT_EQ(first->summary(), "Damage Bonus:35.0%");
  EXPECT_EQ(first->bars()->count(), 2);

  int resets = 0;
  QObject::connect(first->bars(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
  // The total rises with the manual amount, but the 2 Cryo segment stays at 20, so its row must
  // not be told as changed.
  const std::set<int> changed = testing::rowsTold(*first->bars(), [&] {
    s.manualDMGpercent = 25;
    s.allDMGbonus = 45;
    model.refresh(s, tr);
  });
  EXPECT_EQ(model.block(0), first);
  EXPECT_EQ(resets, 0);
  EXPECT_EQ(changed.size(), 1u);  // only the manual segment
  EXPECT_EQ(first->summary(), "Damage Bonus:45.0%");
  EXPECT_EQ(first->legend()->value(1, "secondText").toString(), "25.0");
  // The second block uses the flat kind, which at the model's own scale draws an amount a seventh
  // as wide: 25 / 7 is about 3.57.
  EXPECT_EQ(model.block(1)->bars()->value(1, "barWidth").toDouble(), 25.0 / 7);
}

TEST(StatBlockModel, AHiddenSummaryIsEmptyAndChangesNothingUntilShown) {
  StatBlockModel model;
  int summaries = 0;
  int flags = 0;
  QObject::connect(&model, &StatBlockModel::summaryChanged, [&summaries] { ++summaries; });
  QObject::connect(&model, &StatBlockModel::changed, [&flags] { ++flags; });
  StatBlock block;
  block.summary = "Damage Bonus:35.0%";
  model.update(block);
  EXPECT_EQ(model.summary(), "Damage Bonus:35.0%");
  block.summaryShown = false;
  model.update(block);
  EXPECT_EQ(model.summary(), "");
  // The text appearing and then being emptied makes two summary changes, while hiding the line
  // makes the single flag change.
  EXPECT_EQ(summaries, 2);
  EXPECT_EQ(flags, 1);
  block.summary = "伤害加成:35.0%";  // another language while hidden
  model.update(block);
  EXPECT_EQ(summaries, 2);
  EXPECT_EQ(flags, 1);
  block.summaryShown = true;
  model.update(block);
  EXPECT_EQ(model.summary(), "伤害加成:35.0%");
  block.summary = "伤害加成:45.0%";  // a new figure changes the text alone
  model.update(block);
  // Showing the line again changed both the text and the flag, for 3 and 2; the new figure adds
  // one more text change and leaves the flag count alone.
  EXPECT_EQ(summaries, 4);
  EXPECT_EQ(flags, 2);
}

}  // namespace
}  // namespace lumvarro::layout
