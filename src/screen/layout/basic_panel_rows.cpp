// The HP, DEF, energy-recharge, shield and healing blocks: H is hpbase, D defbase, R the
// refinement, S the stack count named in the row.
#include "screen/layout/basic_panel_rows.h"

#include "ui/common/stat_row_terms.h"

namespace lumvarro::layout::basicpanel {
namespace basic_panel_rows {

using S = BuildState;
using material::Swatch;
using namespace terms;
using namespace buildcalc::contributions;

// Each entry joins a condition on the state, label pieces, the HP amount, a number form and a
// colour. Entries stand in display order, so moving one moves it on screen. Percent entries use
// two fields, the percent for the label and the HP it yields for the amount, as with
// weaponHPpercent and weaponHP; swapped, the bar would draw a percent as if it were HP. The a3, a4
// and a5 main-stat entries are tied to category 1. Each of those fields holds a single number, so
// artifact3mainstatcat at 3 selects the a3 main entry of kDefRows and not the one here.
const std::vector<StatRowDef> kHpRows{
    {always,
     {label("level")},
     [](const S& s) -> Amount { return s.hpbase; },
     Form::plain,
     shade(Swatch::red)},
    {[](const S& s) { return s.weaponHP > 0; },
     {label("weapon"), text("%("),
      number([](const S& s) -> Amount { return s.weaponHPpercent; }, Form::plain), text(")")},
     [](const S& s) -> Amount { return s.weaponHP; },
     Form::oneDecimal,
     shade(Swatch::blue),
     [](const S& s) { return s.weaponHPpercent != 0; }},
    {[](const S& s) { return s.clevelHPpercent != 0; },
     {label("level"), text("%("),
      number([](const S& s) -> Amount { return s.clevelHPpercent; }, Form::plain), text(")")},
     contribution<hp::ascension>,
     Form::oneDecimal,
     shade(Swatch::red)},
    flatSubStatRow<&S::stat1hpOn, &S::stat1hp>("a1", shade(Swatch::yellow)),
    percentSubStatRow<&S::stat1hppercentOn, &S::stat1hppercent, &S::stat1hppercentHP>(
        "a1", shade(Swatch::yellow, 700)),
    {always,
     {label("a1")},
     [](const S& s) -> Amount { return s.a1mainHP; },
     Form::plain,
     shade(Swatch::yellow)},
    flatSubStatRow<&S::stat2hpOn, &S::stat2hp>("a2", shade(Swatch::pink)),
    percentSubStatRow<&S::stat2hppercentOn, &S::stat2hppercent, &S::stat2hppercentHP>(
        "a2", shade(Swatch::pink, 700)),
    percentMainStatRow<&S::artifact3mainstatcat, 1, &S::a3HPpercentmain, &S::a3mainHP>(
        "a3", shade(Swatch::blueGrey)),
    percentSubStatRow<&S::stat3hppercentOn, &S::stat3hppercent, &S::stat3hppercentHP>(
        "a3", shade(Swatch::blueGrey)),
    flatSubStatRow<&S::stat3hpOn, &S::stat3hp>("a3", shade(Swatch::blueGrey, 700)),
    percentMainStatRow<&S::artifact4mainstatcat, 1, &S::a4HPpercentmain, &S::a4mainHP>(
        "a4", shade(Swatch::purple)),
    percentSubStatRow<&S::stat4hppercentOn, &S::stat4hppercent, &S::stat4hppercentHP>(
        "a4", shade(Swatch::purple)),
    flatSubStatRow<&S::stat4hpOn, &S::stat4hp>("a4", shade(Swatch::purple, 700)),
    percentMainStatRow<&S::artifact5mainstatcat, 1, &S::a5HPpercentmain, &S::a5mainHP>(
        "a5", shade(Swatch::teal)),
    percentSubStatRow<&S::stat5hppercentOn, &S::stat5hppercent, &S::stat5hppercentHP>(
        "a5", shade(Swatch::teal)),
    flatSubStatRow<&S::stat5hpOn, &S::stat5hp>("a5", shade(Swatch::teal, 700)),
    shareRow<hp::jadeCutter>("Protector's Virtue", Form::oneDecimal, shade(Swatch::green)),
    shareRow<hp::homa>("Reckless Cinnabar1", Form::oneDecimal, shade(Swatch::red)),
    shareRow<hp::tenacity2>("Tenacity2", Form::plain, shade(Swatch::yellow, 300)),
    shareRow<hp::ayatoC2>("Ayato Constellation2", Form::plain, shade(Swatch::blue, 300)),
    shareRow<hp::aqua>("Aqua Simulacra", Form::oneDecimal, shade(Swatch::indigo, 200)),
    shareRow<hp::yelanTurnControl>("Turn Control", Form::oneDecimal, shade(Swatch::blue, 300)),
    shareRow<hp::yelanTurnControlFull>("Turn Control", Form::plain, shade(Swatch::blue, 300)),
    shareRow<hp::yelanC4>("Yelan Constellation4", Form::oneDecimal, shade(Swatch::blue, 600)),
    shareRow<hp::hydroResonance>("2 Hydro", Form::plain, shade(Swatch::blue)),
    shareRow<hp::khaj>("Key of Khaj-Nisut", Form::oneDecimal, shade(Swatch::yellow, 400)),
    shareRow<hp::reedSea>("Beacon of the Reed Sea", Form::oneDecimal, shade(Swatch::yellow, 400)),
    shareRow<hp::dehyaC1>("Constellation1", Form::plain, shade(Swatch::red, 300)),
    {counts<hp::manualPercent>,
     {label("Manual"), text(":"), label("HP"), text("%("),
      number(member<&S::manualhppercent>, Form::plain), text(")")},
     contribution<hp::manualPercent>,
     Form::oneDecimal,
     shade(Swatch::red, 300)},
};

// Laid out like kHpRows, with category 3 for the a3, a4 and a5 main stats and no main-stat entry
// for a1 or a2. weapondefpercent is an optional: the weapon entry is gated by weaponDEF, not by
// the optional, so value_or(0.0) is what gives the label a number, 0, when the percent is empty.
// husk4 and eulaGrimheart pass shareRow a condition of their own, which asks for a positive stack
// count besides the contribution counting: at husk4pstack 0 the row stays out, at 1 the
// contribution alone decides.
const std::vector<StatRowDef> kDefRows{
    {always,
     {label("level")},
     [](const S& s) -> Amount { return s.defbase; },
     Form::plain,
     shade(Swatch::red)},
    {[](const S& s) { return s.weaponDEF != 0; },
     {label("weapon"), text("%("),
      number([](const S& s) -> Amount { return s.weapondefpercent.value_or(0.0); }, Form::plain),
      text(")")},
     [](const S& s) -> Amount { return s.weaponDEF; },
     Form::oneDecimal,
     shade(Swatch::blue)},
    flatSubStatRow<&S::stat1defOn, &S::stat1def>("a1", shade(Swatch::yellow)),
    percentSubStatRow<&S::stat1defpercentOn, &S::stat1defpercent, &S::stat1defpercentDEF>(
        "a1", shade(Swatch::yellow, 700)),
    flatSubStatRow<&S::stat2defOn, &S::stat2def>("a2", shade(Swatch::pink)),
    percentSubStatRow<&S::stat2defpercentOn, &S::stat2defpercent, &S::stat2defpercentDEF>(
        "a2", shade(Swatch::pink, 700)),
    percentMainStatRow<&S::artifact3mainstatcat, 3, &S::a3defpercentmain, &S::a3mainDEF>(
        "a3", shade(Swatch::blueGrey)),
    percentSubStatRow<&S::stat3defpercentOn, &S::stat3defpercent, &S::stat3defpercentDEF>(
        "a3", shade(Swatch::blueGrey)),
    flatSubStatRow<&S::stat3defOn, &S::stat3def>("a3", shade(Swatch::blueGrey, 700)),
    percentMainStatRow<&S::artifact4mainstatcat, 3, &S::a4defpercentmain, &S::a4mainDEF>(
        "a4", shade(Swatch::purple)),
    percentSubStatRow<&S::stat4defpercentOn, &S::stat4defpercent, &S::stat4defpercentDEF>(
        "a4", shade(Swatch::purple)),
    flatSubStatRow<&S::stat4defOn, &S::stat4def>("a4", shade(Swatch::purple, 700)),
    percentMainStatRow<&S::artifact5mainstatcat, 3, &S::a5defpercentmain, &S::a5mainDEF>(
        "a5", shade(Swatch::teal)),
    percentSubStatRow<&S::stat5defpercentOn, &S::stat5defpercent, &S::stat5defpercentDEF>(
        "a5", shade(Swatch::teal)),
    flatSubStatRow<&S::stat5defOn, &S::stat5def>("a5", shade(Swatch::teal, 700)),
    shareRow<def::gladiator>("Gladiator", Form::oneDecimal, accentOf(Swatch::teal)),
    shareRow<def::redhorn>("Gokadaiou Otogibanashi", Form::oneDecimal, shade(Swatch::brown, 200)),
    shareRow<def::whiteblind>("Whiteblind", Form::oneDecimal, shade(Swatch::blue, 300)),
    shareRow<def::husk2>("husk2", Form::plain, shade(Swatch::yellow, 800)),
    shareRow<def::husk4, countsAnd<def::husk4, positive<&S::husk4pstack>>>(
        "husk4", Form::oneDecimal, shade(Swatch::yellow, 900)),
    shareRow<def::eulaGrimheart, countsAnd<def::eulaGrimheart, positive<&S::eulagrimheartstack>>>(
        "Grimheart", Form::oneDecimal, shade(Swatch::yellow, 900)),
    {counts<def::gorouSkill>,
     {label("Gorou(skill:1 geo)")},
     contribution<def::gorouSkill>,
     Form::oneDecimal,
     shade(Swatch::yellow, 800)},
    shareRow<def::gorouTalent>("Gorou(talent)", Form::plain, shade(Swatch::yellow, 700)),
    {counts<def::manualPercent>,
     {label("Manual"), text(":"), label("DEF"), text("%("),
      number(member<&S::manualdefpercent>, Form::plain), text(")")},
     contribution<def::manualPercent>,
     Form::oneDecimal,
     shade(Swatch::red, 300)},
};

// The amounts are percentages already, so the label needs no bracketed percent and no second,
// converted field as in the HP and DEF tables. Sub-stat and manual entries are gated by their On
// flags, not by the value: with stat1ERpercentOn set, a value of 0 still passes. The weapon entry
// tests the value itself and drops out at 0. Artifact 3 can give two entries with the same label
// and colour, its main stat when the category is 5 and its sub-stat when stat3ERpercentOn is set.
// Category 5 also rules out the a3 main-stat entries of HP and DEF, which want 1 and 3.
const std::vector<StatRowDef> kEnergyRechargeRows{
    {always,
     {label("baseER"), text("%")},
     [](const S& s) -> Amount { return s.ERbase; },
     Form::plain,
     shade(Swatch::red)},
    {[](const S& s) { return s.weaponERpercent != 0; },
     {label("weapon"), text("%")},
     [](const S& s) -> Amount { return s.weaponERpercent; },
     Form::plain,
     shade(Swatch::blue)},
    {[](const S& s) { return s.stat1ERpercentOn; },
     {label("a1"), text("%")},
     [](const S& s) -> Amount { return s.stat1ERpercent; },
     Form::plain,
     shade(Swatch::yellow, 700)},
    {[](const S& s) { return s.stat2ERpercentOn; },
     {label("a2"), text("%")},
     [](const S& s) -> Amount { return s.stat2ERpercent; },
     Form::plain,
     shade(Swatch::pink, 700)},
    {[](const S& s) { return s.artifact3mainstatcat == 5; },
     {label("a3"), text("%")},
     [](const S& s) -> Amount { return s.a3ERpercentmain; },
     Form::plain,
     shade(Swatch::blueGrey)},
    {[](const S& s) { return s.stat3ERpercentOn; },
     {label("a3"), text("%")},
     [](const S& s) -> Amount { return s.stat3ERpercent; },
     Form::plain,
     shade(Swatch::blueGrey)},
    {[](const S& s) { return s.stat4ERpercentOn; },
     {label("a4"), text("%")},
     [](const S& s) -> Amount { return s.stat4ERpercent; },
     Form::plain,
     shade(Swatch::purple)},
    {[](const S& s) { return s.stat5ERpercentOn; },
     {label("a5"), text("%")},
     [](const S& s) -> Amount { return s.stat5ERpercent; },
     Form::plain,
     shade(Swatch::teal)},
    {counts<er::tsuba2>,
     {label("Emblem of Severed Fate"), text("%")},
     wholeContribution<er::tsuba2>,
     Form::plain,
     shade(Swatch::deepPurple)},
    {counts<er::engulfingLightning>,
     {label("Timeless Dream")},
     wholeContribution<er::engulfingLightning>,
     Form::plain,
     shade(Swatch::amber)},
    {counts<er::keqingAristocratic>,
     {label("Aristocratic Dignity")},
     wholeContribution<er::keqingAristocratic>,
     Form::plain,
     shade(Swatch::purple, 300)},
    {[](const S& s) { return s.manualERpercentOn; },
     {label("Manual")},
     [](const S& s) -> Amount { return s.manualERpercent; },
     Form::oneDecimal,
     shade(Swatch::red, 300)},
};

// No entry is unconditional, so a state without any of these sources gives no rows. Each entry
// names its contribution twice, in counts and in contribution, and the two must agree, or the row
// would appear for one source and show the amount of another. The summary above the bar prints
// shieldbonus from the state and isn't summed from these rows: a source that raises shieldbonus
// but has no entry here would be in the summary and missing from the legend.
const std::vector<StatRowDef> kShieldRows{
    {counts<shield::tenacity4>,
     {label("Tenacity4")},
     contribution<shield::tenacity4>,
     Form::plain,
     shade(Swatch::yellow, 300)},
    {counts<shield::bolide2>,
     {label("Bolide2")},
     contribution<shield::bolide2>,
     Form::plain,
     shade(Swatch::orange, 300)},
    {counts<shield::goldenMajesty>,
     {label("Golden Majesty")},
     contribution<shield::goldenMajesty>,
     Form::plain,
     shade(Swatch::yellow)},
    {counts<shield::geoResonance>,
     {label("2 Geo")},
     contribution<shield::geoResonance>,
     Form::plain,
     shade(Swatch::yellow, 300)},
    {counts<shield::zhongliResonantWaves>,
     {label("Resonant Waves")},
     contribution<shield::zhongliResonantWaves>,
     Form::plain,
     shade(Swatch::amber)},
};

// Every entry is a share of the healing bonus but the last, a share of the incoming healing bonus.
const std::vector<StatRowDef> kHealingRows{
    {counts<healing::kokomi>,
     {label("kokomi")},
     wholeContribution<healing::kokomi>,
     Form::plain,
     shade(Swatch::blue, 300)},
    {counts<healing::maiden2>,
     {label("Maiden2")},
     wholeContribution<healing::maiden2>,
     Form::plain,
     shade(Swatch::pink, 300)},
    {counts<healing::oceanHued2>,
     {label("Ocean2")},
     wholeContribution<healing::oceanHued2>,
     Form::plain,
     shade(Swatch::blue, 700)},
    {counts<healing::moonglow>,
     {label("moonglow")},
     contribution<healing::moonglow>,
     Form::plain,
     shade(Swatch::purple, 300)},
    {[](const S& s) { return s.artifact5mainstatcat == 7; },
     {label("a5"), text("%")},
     [](const S& s) -> Amount { return s.a5HBmain; },
     Form::plain,
     shade(Swatch::teal)},
    {counts<maiden4>,
     {label("Maiden4")},
     wholeContribution<maiden4>,
     Form::plain,
     shade(Swatch::pink, 400)},
};

}  // namespace basic_panel_rows

// Returns a reference to a table with static storage, so the address basicPanelTexts() takes stays
// valid for the rest of the run. The vector is const: which rows show is settled by their
// conditions against each state, not by editing the table.
const std::vector<StatRowDef>& hpRows() {
  return basic_panel_rows::kHpRows;
}
// Serves both the DEF block in buildBasicPanel() and the word list in basicPanelTexts(), so an
// entry added to kDefRows reaches the two through this one call.
const std::vector<StatRowDef>& defRows() {
  return basic_panel_rows::kDefRows;
}
// Percent signs for this block come from two places: buildBasicPanel() writes those in the
// summary, the text pieces of the table those in the row labels. Changing one side leaves the
// other as it was.
const std::vector<StatRowDef>& energyRechargeRows() {
  return basic_panel_rows::kEnergyRechargeRows;
}
// Also read when shieldbonus is 0: buildBasicPanel() still builds the rows and merely marks the
// block as not shown, so the conditions must cope with a state that has no shield source.
const std::vector<StatRowDef>& shieldRows() {
  return basic_panel_rows::kShieldRows;
}
// The a5 entry of this table wants artifact5mainstatcat at 7; at 1 or 3 the same field selects the
// a5 main-stat entry of HP or DEF instead, so one artifact never fills two of these blocks with
// its main stat.
const std::vector<StatRowDef>& healingRows() {
  return basic_panel_rows::kHealingRows;
}

}  // namespace lumvarro::layout::basicpanel
