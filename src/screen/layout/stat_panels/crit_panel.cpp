// Rows of the Crit Panel. r is the weapon's refinement.
#include "screen/layout/stat_panels/crit_panel.h"

#include <QStringBuilder>

#include "app/i18n/translator.h"
#include "ui/common/stat_row_terms.h"
#include "ui/results/number_text.h"

namespace lumvarro::layout::critpanel {
namespace {

using namespace terms;
using S = BuildState;
using material::Swatch;
using results::StatBarKind;

constexpr char kTitle[] = "Crit Panel";
constexpr char kCritRate[] = "Critical Rate";
constexpr char kCritDmg[] = "Critical Damage";
constexpr char kBurstCritRate[] = "Elemental Burst Critical Rate";

namespace cr = buildcalc::contributions::critrate;
namespace cd = buildcalc::contributions::critdmg;

// The conditions are tested row by row, so one stat can appear twice: the two "a5" entries share
// label and colour, but the first needs main-stat code 5 and the second its own switch, and both
// can hold at once. Hu Tao's source is split into a legend entry and a later bar with the same
// condition, colour and amount; change the two together, or the bar no longer matches its legend.
const std::vector<StatRowDef> kCritRateRows{
    entry(always, "character", shade(Swatch::red), member<&S::CRbase>),
    entry(nonZero<&S::weaponCRpercent>, "weapon", shade(Swatch::blue, 700),
          member<&S::weaponCRpercent>),
    entry(on<&S::stat1CRpercentOn>, "a1", shade(Swatch::yellow, 700), member<&S::stat1CRpercent>),
    entry(on<&S::stat2CRpercentOn>, "a2", shade(Swatch::pink, 700), member<&S::stat2CRpercent>),
    entry(on<&S::stat3CRpercentOn>, "a3", shade(Swatch::blueGrey), member<&S::stat3CRpercent>),
    entry(on<&S::stat4CRpercentOn>, "a4", shade(Swatch::purple), member<&S::stat4CRpercent>),
    entry(equals<&S::artifact5mainstatcat, 5>, "a5", shade(Swatch::teal), member<&S::a5mainCR>),
    entry(on<&S::stat5CRpercentOn>, "a5", shade(Swatch::teal), member<&S::stat5CRpercent>),
    entry(counts<cr::ganyuUndividedHeart>, "Undevided Heart", shade(Swatch::amber),
          wholeContribution<cr::ganyuUndividedHeart>),
    entry(counts<cr::skywardBlade>, "Sky-piercing Fang", shade(Swatch::amber),
          wholeContribution<cr::skywardBlade>),
    entry(counts<cr::skywardSpine>, "Black Wing", shade(Swatch::amber),
          wholeContribution<cr::skywardSpine>),
    entry(counts<cr::blizzardCryo>, "Blizzard Strayer 4 set(cryo)", shade(Swatch::blue, 300),
          wholeContribution<cr::blizzardCryo>),
    entry(counts<cr::blizzardFrozen>, "Blizzard Strayer 4 set(frozen)", shade(Swatch::blue, 400),
          wholeContribution<cr::blizzardFrozen>),
    entry(counts<cr::cryoResonance>, "2 Cryo", shade(Swatch::blue, 200),
          wholeContribution<cr::cryoResonance>),
    // Hu Tao's bar stands after Nilou's; Kokomi's entry has none.
    entryWithoutBar(counts<cr::hutaoC6>, "hutao C6", shade(Swatch::grey),
                    wholeContribution<cr::hutaoC6>),
    entry(counts<cr::harbinger>, "Harbinger of Dawn", shade(Swatch::grey, 300),
          contribution<cr::harbinger>),
    entryWithoutBar(counts<cr::kokomi>, "kokomi", shade(Swatch::blue, 300),
                    wholeContribution<cr::kokomi>),
    entry(counts<cr::nilouC6>, "Nilou(Constellation6)", accentOf(Swatch::blue),
          contribution<cr::nilouC6>, Form::oneDecimal),
    barOnly(counts<cr::hutaoC6>, shade(Swatch::grey), wholeContribution<cr::hutaoC6>),
    entry(counts<cr::keqingAristocratic>, "Aristocratic Dignity", shade(Swatch::purple, 300),
          wholeContribution<cr::keqingAristocratic>),
    entry(counts<cr::wandererCryo>, "Jade-Claimed Flower(Cryo)", shade(Swatch::blue, 300),
          wholeContribution<cr::wandererCryo>),
    entry(counts<cr::foliar>, "Light of Foliar Incision", shade(Swatch::green),
          wholeContribution<cr::foliar>),
    entry(counts<cr::alhaithamC6>, "Alhaitham(Constellation6)", shade(Swatch::green, 900),
          wholeContribution<cr::alhaithamC6>),
    entry(on<&S::manualCRpercentOn>, "Manual", shade(Swatch::red, 300), member<&S::manualCRpercent>,
          Form::oneDecimal),
};

// Built like the rate table, but the "a5" main stat needs code 6 here against 5 there. As one
// field holds the code, the main stat is itemised in at most one of the two tables: 5 puts it
// under rate, 6 under damage, and another value under neither. Gorou's row tests the switch itself
// while his two engine lines only supply the sum, so replacing the test with one line's condition
// would drop the row when only the other line counts.
const std::vector<StatRowDef> kCritDmgRows{
    entry(always, "character", shade(Swatch::red), member<&S::CDbase>),
    entry(nonZero<&S::weaponCDpercent>, "weapon", shade(Swatch::blue), member<&S::weaponCDpercent>),
    entry(on<&S::stat1CDpercentOn>, "a1", shade(Swatch::yellow, 700), member<&S::stat1CDpercent>),
    entry(on<&S::stat2CDpercentOn>, "a2", shade(Swatch::pink, 700), member<&S::stat2CDpercent>),
    entry(on<&S::stat3CDpercentOn>, "a3", shade(Swatch::blueGrey), member<&S::stat3CDpercent>),
    entry(on<&S::stat4CDpercentOn>, "a4", shade(Swatch::purple), member<&S::stat4CDpercent>),
    entry(equals<&S::artifact5mainstatcat, 6>, "a5", shade(Swatch::teal), member<&S::a5mainCD>),
    entry(on<&S::stat5CDpercentOn>, "a5", shade(Swatch::teal), member<&S::stat5CDpercent>),
    entry(counts<cd::skywardHarp>, "Echoing Ballad1", accentOf(Swatch::teal),
          wholeContribution<cd::skywardHarp>),
    entry(counts<cd::kujouC6>, "Kujo(C6)", shade(Swatch::purple), wholeContribution<cd::kujouC6>),
    // One entry for both of Gorou's sixth-constellation lines, shown while its chip is on.
    entry(on<&S::gorouc6On>, "Gorou(C6)", shade(Swatch::yellow),
          wholeSumOfContributions<cd::gorouC6Geo1, cd::gorouC6Geo3>),
    entry(counts<cd::faruzanC6>, "Faruzan(C6)", shade(Swatch::teal),
          wholeContribution<cd::faruzanC6>),
    entry(counts<cd::nilouC6>, "Nilou(Constellation6)", accentOf(Swatch::blue),
          contribution<cd::nilouC6>, Form::oneDecimal),
    entry(counts<cd::alhaithamC6>, "Alhaitham(Constellation6)", shade(Swatch::green, 900),
          wholeContribution<cd::alhaithamC6>),
    entry(on<&S::manualCDpercentOn>, "Manual", shade(Swatch::red, 300), member<&S::manualCDpercent>,
          Form::oneDecimal),
};

const std::vector<StatRowDef> kBurstRows{
    entry(counts<buildcalc::contributions::catchBurstCritRate>, "The Catch",
          shade(Swatch::lightBlue), contribution<buildcalc::contributions::catchBurstCritRate>),
};

// Kokomi's marker: one bar 200 wide, white up to its middle and blue from there.
const std::vector<StatRowDef> kKokomiMarker{
    barOnly(characterIs<"kokomi">, opaqueRgb(255, 255, 255), fixed<50>),
    barOnly(characterIs<"kokomi">, shade(Swatch::blue, 300), fixed<50>),
};

QString oneDecimal(double value) {
  return numbertext::oneDecimalText(value);
}

// "Critical Rate:5.0% + 27.0% = 32.0%"
QString baseBonusTotal(const Translator& tr, const char* name, double base, double bonus,
                       double total) {
  // The name is the English text, used as the key for the translation. The total is the state's
  // own figure and is not added up here; since each of the three numbers is formatted separately,
  // the printed parts need not sum exactly to the printed total. With QStringBuilder the % chain
  // is joined in one go when it converts to the returned QString.
  return tr.translate(QString::fromUtf8(name)) % u':' % oneDecimal(base) % u"% + " %
         oneDecimal(bonus) % u"% = " % oneDecimal(total) % u'%';
}

// Shared by the four blocks of the card. It starts with the summary on and derives rowsShown from
// the rows; a caller that wants the summary hidden must switch it off afterwards.
StatBlock block(QString summary, const std::vector<StatRowDef>& rows, const BuildState& s,
                const Translator& tr) {
  StatBlock result{true, std::move(summary), buildStatRows(rows, StatBarKind::percent, s, tr, 0)};
  // Both lists are tested because a row may fill only one of them: barOnly rows give bars without
  // a legend, as in Kokomi's marker, and entryWithoutBar rows give a legend without bars.
  result.rowsShown = !result.rows.legend.empty() || !result.rows.bars.empty();
  return result;
}

}  // namespace

// The unnamed third argument is the stat scale, which this card does not use. It stays in the
// signature so that the function can be handed to a StatCardModel in the same way as the
// Damageplus Panel's build.
StatCard build(const BuildState& s, const Translator& tr, int) {
  // The vector gets its full size first, because the blocks are then assigned by their enum index.
  // A new block needs its enum value before blockCount; otherwise the index would fall outside the
  // vector.
  StatCard card{tr.translate(QString::fromUtf8(kTitle)), std::vector<StatBlock>(blockCount)};
  card.blocks[critRate] =
      block(baseBonusTotal(tr, kCritRate, s.CRbase, s.CRbonus, s.CRtotal), kCritRateRows, s, tr);
  card.blocks[kokomiMarker] = block({}, kKokomiMarker, s, tr);
  // The marker has no heading, so its empty summary is switched off. For a character other than
  // "kokomi" neither bar's condition holds, so the rows are left out as well.
  card.blocks[kokomiMarker].summaryShown = false;
  card.blocks[critDmg] =
      block(baseBonusTotal(tr, kCritDmg, s.CDbase, s.CDbonus, s.CDtotal), kCritDmgRows, s, tr);
  // This figure is a single amount, not base plus bonus, so the line is only name, colon and
  // value, for example "Elemental Burst Critical Rate:16%" in English.
  card.blocks[burst] =
      block(tr.translate(QString::fromUtf8(kBurstCritRate)) + ":" +
                QString::fromStdString(numbertext::plain(s.catchburstCRpercent)) + "%",
            kBurstRows, s, tr);
  // At 0 or below the heading is hidden. The row under it follows its own condition, the engine's
  // count for "The Catch", so the two are decided separately.
  card.blocks[burst].summaryShown = s.catchburstCRpercent > 0;
  return card;
}

// Collects the headings and the row labels. Kokomi's table is left out because its barOnly rows
// carry no label, and a new table with labels has to be added to the loop by hand. Labels found in
// more than one table, such as "Manual", are not merged here. The views of the headings point into
// constant arrays, so they stay valid after the return.
std::vector<std::string_view> texts() {
  std::vector<std::string_view> words{kTitle, kCritRate, kCritDmg, kBurstCritRate};
  for (const auto* rows : {&kCritRateRows, &kCritDmgRows, &kBurstRows}) {
    const std::vector<std::string_view> labels = labelWords(*rows);
    words.insert(words.end(), labels.begin(), labels.end());
  }
  return words;
}

}  // namespace lumvarro::layout::critpanel
