// Rows of the Crit Panel. r is the weapon's refinement.
#include "screen/layout/stat_panels/crit_panel.h"

#include <algorithm>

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

// Nilou's sixth constellation: a share of max HP, capped.
Amount nilouCritRate(const S& s) {
  return std::min(s.hptotal * 0.0006, 30.0);
}
Amount nilouCritDmg(const S& s) {
  return std::min(s.hptotal * 0.0012, 60.0);
}

Amount gorouC6(const S& s) {
  return (s.goroue1On ? 10 : 0) + (s.goroue3On ? 30 : 0);
}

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
    entry(characterWith<"ganyu", &S::ganyuundividedheartOn>, "Undevided Heart",
          shade(Swatch::amber), fixed<20>),
    entry(on<&S::skywardbladepassive1On>, "Sky-piercing Fang", shade(Swatch::amber), refined<1, 3>),
    entry(on<&S::skywardspinepassive1On>, "Black Wing", shade(Swatch::amber), refined<2, 6>),
    entry(on<&S::blizzard4pOn>, "Blizzard Strayer 4 set(cryo)", shade(Swatch::blue, 300),
          fixed<20>),
    entry(on<&S::blizzard4pfrozenOn>, "Blizzard Strayer 4 set(frozen)", shade(Swatch::blue, 400),
          fixed<20>),
    entry(on<&S::cryo2On>, "2 Cryo", shade(Swatch::blue, 200), fixed<15>),
    // Hu Tao's bar stands after Nilou's; Kokomi's entry has none.
    entryWithoutBar(characterWith<"hutao", &S::hutaoc6On>, "hutao C6", shade(Swatch::grey),
                    fixed<100>),
    entry(weaponIs<"harbinger">, "Harbinger of Dawn", shade(Swatch::grey, 300),
          [](const S& s) -> Amount { return 10.5 + 3.5 * s.weaponref; }),
    entryWithoutBar(characterIs<"kokomi">, "kokomi", shade(Swatch::blue, 300), fixed<-100>),
    entry(characterWith<"nilou", &S::nilouc6On>, "Nilou(Constellation6)", accentOf(Swatch::blue),
          nilouCritRate, Form::oneDecimal),
    barOnly(characterWith<"hutao", &S::hutaoc6On>, shade(Swatch::grey), fixed<100>),
    entry(characterWith<"keqing", &S::keqingaristocraticOn>, "Aristocratic Dignity",
          shade(Swatch::purple, 300), fixed<15>),
    entry(characterWith<"wanderer", &S::wanderercryoOn>, "Jade-Claimed Flower(Cryo)",
          shade(Swatch::blue, 300), fixed<20>),
    entry(weaponIs<"foliar">, "Light of Foliar Incision", shade(Swatch::green), refined<1, 3>),
    entry(characterWith<"alhaitham", &S::alhaithamc6On>, "Alhaitham(Constellation6)",
          shade(Swatch::green, 900), fixed<10>),
    entry(on<&S::manualCRpercentOn>, "Manual", shade(Swatch::red, 300), member<&S::manualCRpercent>,
          Form::oneDecimal),
};

const std::vector<StatRowDef> kCritDmgRows{
    entry(always, "character", shade(Swatch::red), member<&S::CDbase>),
    entry(nonZero<&S::weaponCDpercent>, "weapon", shade(Swatch::blue), member<&S::weaponCDpercent>),
    entry(on<&S::stat1CDpercentOn>, "a1", shade(Swatch::yellow, 700), member<&S::stat1CDpercent>),
    entry(on<&S::stat2CDpercentOn>, "a2", shade(Swatch::pink, 700), member<&S::stat2CDpercent>),
    entry(on<&S::stat3CDpercentOn>, "a3", shade(Swatch::blueGrey), member<&S::stat3CDpercent>),
    entry(on<&S::stat4CDpercentOn>, "a4", shade(Swatch::purple), member<&S::stat4CDpercent>),
    entry(equals<&S::artifact5mainstatcat, 6>, "a5", shade(Swatch::teal), member<&S::a5mainCD>),
    entry(on<&S::stat5CDpercentOn>, "a5", shade(Swatch::teal), member<&S::stat5CDpercent>),
    entry(on<&S::skywardharppassiveOn>, "Echoing Ballad1", accentOf(Swatch::teal), refined<5, 15>),
    entry(on<&S::kujouc6On>, "Kujo(C6)", shade(Swatch::purple), fixed<60>),
    entry(on<&S::gorouc6On>, "Gorou(C6)", shade(Swatch::yellow), gorouC6),
    entry(on<&S::faruzanc6On>, "Faruzan(C6)", shade(Swatch::teal), fixed<40>),
    entry(characterWith<"nilou", &S::nilouc6On>, "Nilou(Constellation6)", accentOf(Swatch::blue),
          nilouCritDmg, Form::oneDecimal),
    entry(characterWith<"alhaitham", &S::alhaithamc6On>, "Alhaitham(Constellation6)",
          shade(Swatch::green, 900), fixed<70>),
    entry(on<&S::manualCDpercentOn>, "Manual", shade(Swatch::red, 300), member<&S::manualCDpercent>,
          Form::oneDecimal),
};

const std::vector<StatRowDef> kBurstRows{
    entry(weaponIs<"catch">, "The Catch", shade(Swatch::lightBlue),
          [](const S& s) -> Amount { return 4.5 + 1.5 * s.weaponref; }),
};

// Kokomi's marker: one bar 200 wide, white up to its middle and blue from there.
const std::vector<StatRowDef> kKokomiMarker{
    barOnly(characterIs<"kokomi">, opaqueRgb(255, 255, 255), fixed<50>),
    barOnly(characterIs<"kokomi">, shade(Swatch::blue, 300), fixed<50>),
};

QString oneDecimal(double value) {
  return QString::fromStdString(numbertext::oneDecimal(value));
}

// "Critical Rate:5.0% + 27.0% = 32.0%"
QString baseBonusTotal(const Translator& tr, const char* name, double base, double bonus,
                       double total) {
  return tr.translate(QString::fromUtf8(name)) + ":" + oneDecimal(base) + "% + " +
         oneDecimal(bonus) + "% = " + oneDecimal(total) + "%";
}

StatBlock block(QString summary, const std::vector<StatRowDef>& rows, const BuildState& s,
                const Translator& tr) {
  StatBlock result{true, std::move(summary), buildStatRows(rows, StatBarKind::percent, s, tr, 0)};
  result.rowsShown = !result.rows.legend.empty() || !result.rows.bars.empty();
  return result;
}

}  // namespace

StatCard build(const BuildState& s, const Translator& tr, int) {
  StatCard card{tr.translate(QString::fromUtf8(kTitle)), std::vector<StatBlock>(blockCount)};
  card.blocks[critRate] =
      block(baseBonusTotal(tr, kCritRate, s.CRbase, s.CRbonus, s.CRtotal), kCritRateRows, s, tr);
  card.blocks[kokomiMarker] = block({}, kKokomiMarker, s, tr);
  card.blocks[kokomiMarker].summaryShown = false;
  card.blocks[critDmg] =
      block(baseBonusTotal(tr, kCritDmg, s.CDbase, s.CDbonus, s.CDtotal), kCritDmgRows, s, tr);
  card.blocks[burst] =
      block(tr.translate(QString::fromUtf8(kBurstCritRate)) + ":" +
                QString::fromStdString(numbertext::plain(s.catchburstCRpercent)) + "%",
            kBurstRows, s, tr);
  card.blocks[burst].summaryShown = s.catchburstCRpercent > 0;
  return card;
}

std::vector<std::string_view> texts() {
  std::vector<std::string_view> words{kTitle, kCritRate, kCritDmg, kBurstCritRate};
  for (const auto* rows : {&kCritRateRows, &kCritDmgRows, &kBurstRows}) {
    const std::vector<std::string_view> labels = labelWords(*rows);
    words.insert(words.end(), labels.begin(), labels.end());
  }
  return words;
}

}  // namespace lumvarro::layout::critpanel
