// The ATK block, its figures read from the engine's ATK lines.

#include "screen/layout/basic_panel_rows.h"
#include "ui/common/stat_row_terms.h"

namespace lumvarro::layout::basicpanel {
namespace basic_panel_atk_rows {

using S = BuildState;
using material::Swatch;
using namespace terms;

namespace atk = buildcalc::contributions::atk;

// Golden Majesty of the Memory of Dust shows from its first stack, the Unforged's always.
bool goldenMajestyShown(const S& s) {
  // The contribution has to count in the first place; only then does the stack or the weapon
  // decide. With the Memory of Dust, a stack of 0 hides the row and a stack of 1 shows it, while
  // with the Unforged a stack of 0 still shows it. The weapon test is what makes the difference,
  // as both weapons share unforgedstack. The Vortex row below has the same title but simply asks
  // for a stack other than zero. The function is passed to shareRow as a template argument, so its
  // signature has to stay that of a condition on the state.
  return atk::unforged.counts(s) && (s.unforgedstack != 0 || s.weapon == "unforged");
}

// "<name>%(<rate>)" with the rate after a fixed text of the name ("Beacon of the Reed
// Sea1%(20.0)").
template <const auto& RealContribution>
std::vector<TitlePiece> numberedWithRate(const char* name, const char* suffix) {
  // The suffix must bring its own opening bracket, since only the closing one is added here: "1%("
  // with a rate of 20 ends as "1%(20.0)". Keeping the suffix apart from the name lets both Reed
  // Sea rows use the same label and differ only in the "1" or "2" after it. No state exists yet
  // when the title is put together, so the number piece is given the source of the rate and not a
  // finished figure.
  return {label(name), text(suffix), number(rate<RealContribution>, Form::oneDecimal), text(")")};
}

// A part's amount alone, with one decimal, while it counts.
template <const auto& RealContribution>
StatRowDef partRow(const char* name, Colour colour) {
  // The fields are filled by position: the condition, the title, the amount, its number form and
  // the colour. Condition and amount come from the same contribution, so a row made here cannot
  // show the figure of one part under the condition of another. The sixth field, which some rows
  // of the table set by hand, keeps its default. Use this helper when the title is the bare name;
  // a title with a rate or an extra condition needs shareRow or a row written out in full.
  return {counts<RealContribution>,
          {label(name)},
          contribution<RealContribution>,
          Form::oneDecimal,
          colour};
}

// Order matters: the numbered groups give the rows' places, so insert a row where it should appear
// and adjust the numbers. The 2 in the percentMainStatRow entries is the main stat code for ATK,
// the same for sands, goblet and circlet. The three conditions of the Elegy and Freedom-Sworn
// entries exclude one another, so at most one title shows; all three carry the same contribution,
// so only the first has a live sixth field and the other two say never, or the amount would appear
// more than once. The weapon percent row has always there, although its title hides at 0.
const std::vector<StatRowDef> kAtkRows{
    // 1 .. 5: character, weapon, ascension, manual base
    {always,
     {label("level")},
     [](const S& s) -> Amount { return s.charatkbase; },
     Form::plain,
     shade(Swatch::red)},
    {always,
     {label("weapon")},
     [](const S& s) -> Amount { return s.weaponatkbase; },
     Form::plain,
     shade(Swatch::blue)},
    {[](const S& s) { return s.clevelatkpercent != 0; },
     {label("level"), text("%("),
      number([](const S& s) -> Amount { return s.clevelatkpercent; }, Form::plain), text(")")},
     contribution<atk::ascension>,
     Form::oneDecimal,
     shade(Swatch::red)},
    {[](const S& s) { return s.manualbasicatkOn; },
     {label("Basic ATK")},
     [](const S& s) -> Amount { return s.manualbasicatk; },
     Form::plain,
     shade(Swatch::pink, 900)},
    {[](const S& s) { return s.weaponatkpercent != 0; },
     {label("weapon"), text("%("),
      number([](const S& s) -> Amount { return s.weaponatkpercent; }, Form::plain), text(")")},
     [](const S& s) -> Amount { return s.weaponATK; },
     Form::oneDecimal,
     shade(Swatch::green),
     always},
    // 6 .. 18: artifacts
    flatSubStatRow<&S::stat1atkOn, &S::stat1atk>("a1", shade(Swatch::yellow)),
    percentSubStatRow<&S::stat1atkpercentOn, &S::stat1atkpercent, &S::stat1atkpercentATK>(
        "a1", shade(Swatch::yellow, 700)),
    {always,
     {label("a2")},
     [](const S& s) -> Amount { return s.a2mainATK; },
     Form::plain,
     shade(Swatch::pink)},
    percentSubStatRow<&S::stat2atkpercentOn, &S::stat2atkpercent, &S::stat2atkpercentATK>(
        "a2", shade(Swatch::pink, 700)),
    percentMainStatRow<&S::artifact3mainstatcat, 2, &S::a3atkpercentmain, &S::a3mainATK>(
        "a3", shade(Swatch::blueGrey)),
    percentSubStatRow<&S::stat3atkpercentOn, &S::stat3atkpercent, &S::stat3atkpercentATK>(
        "a3", shade(Swatch::blueGrey)),
    flatSubStatRow<&S::stat3atkOn, &S::stat3atk>("a3", shade(Swatch::blueGrey, 700)),
    percentMainStatRow<&S::artifact4mainstatcat, 2, &S::a4atkpercentmain, &S::a4mainATK>(
        "a4", shade(Swatch::purple)),
    percentSubStatRow<&S::stat4atkpercentOn, &S::stat4atkpercent, &S::stat4atkpercentATK>(
        "a4", shade(Swatch::purple)),
    flatSubStatRow<&S::stat4atkOn, &S::stat4atk>("a4", shade(Swatch::purple, 700)),
    percentMainStatRow<&S::artifact5mainstatcat, 2, &S::a5atkpercentmain, &S::a5mainATK>(
        "a5", shade(Swatch::teal)),
    percentSubStatRow<&S::stat5atkpercentOn, &S::stat5atkpercent, &S::stat5atkpercentATK>(
        "a5", shade(Swatch::teal)),
    flatSubStatRow<&S::stat5atkOn, &S::stat5atk>("a5", shade(Swatch::teal, 700)),
    // 19 .. 27: sets
    shareRow<atk::pyroResonance>("2 Pyro", Form::plain, shade(Swatch::red)),
    shareRow<atk::tenacity4>("Tenacity4", Form::plain, shade(Swatch::yellow, 400)),
    shareRow<atk::noblesse4>("Noblesse4", Form::plain, shade(Swatch::blue, 400)),
    shareRow<atk::gladiator2>("Gladiator2", Form::plain, shade(Swatch::red)),
    shareRow<atk::echoes2>("Echoes2", Form::plain, shade(Swatch::lightGreen, 400)),
    shareRow<atk::vermillion2>("Vermillion2", Form::plain, shade(Swatch::purple, 400)),
    shareRow<atk::vermillion4>("Vermillion4", Form::plain, shade(Swatch::deepPurple, 400)),
    shareRow<atk::shime2>("Reminiscence2", Form::plain, shade(Swatch::red)),
    shareRow<atk::royal4>("Noblesse4", Form::plain, shade(Swatch::blue)),
    // 28 .. 32: weapon passives, dragon slayers
    shareRow<atk::crescent>("Unreturning", Form::oneDecimal, accentOf(Swatch::teal)),
    shareRow<atk::gladiator>("Gladiator", Form::oneDecimal, accentOf(Swatch::teal)),
    shareRow<atk::gladiatorAlone>("Gladiator", Form::oneDecimal, accentOf(Swatch::teal)),
    shareRow<atk::jadeSpear>("Eagle Spear of Justice", Form::oneDecimal, accentOf(Swatch::teal)),
    shareRow<atk::dragonSlayers>("Dragon Slayers", Form::plain, shade(Swatch::grey)),
    // 33 .. 36: team buffs, manual adjusts
    partRow<atk::bennettBurst>("Bennet(burst)", shade(Swatch::red)),
    partRow<atk::kujouSkill>("Kujo(skill)", shade(Swatch::purple)),
    {[](const S& s) { return s.manualatkOn; },
     {label("Manual"), text(":"), label("ATK")},
     [](const S& s) -> Amount { return s.manualatk; },
     Form::oneDecimal,
     shade(Swatch::red, 300)},
    {counts<atk::manualPercent>,
     {label("Manual"), text(":"), label("ATK"), text("%("),
      number(member<&S::manualatkpercent>, Form::plain), text(")")},
     contribution<atk::manualPercent>,
     Form::oneDecimal,
     shade(Swatch::red, 300)},
    // 37 .. 53: weapons and characters
    shareRow<atk::thunderingPulse>("Rule by Thunder1", Form::oneDecimal, shade(Swatch::purple)),
    shareRow<atk::blackcliff, countsAnd<atk::blackcliff, positive<&S::blackclifflongswordstack>>>(
        "Press the Advantage", Form::oneDecimal, kBlack),
    partRow<atk::jadeCutter>("Protector's Virtue", shade(Swatch::green)),
    {counts<atk::engulfingLightning>,
     {label("Timeless Dream%("), number(rate<atk::engulfingLightning>, Form::oneDecimal),
      text(")")},
     contribution<atk::engulfingLightning>,
     Form::oneDecimal,
     shade(Swatch::purple, 300)},
    partRow<atk::homa>("Reckless Cinnabar1", shade(Swatch::red)),
    partRow<atk::homaLowHP>("Reckless Cinnabar2", shade(Swatch::amber)),
    partRow<atk::hutaoParamita>("Paramita Papilio", shade(Swatch::red)),
    shareRow<atk::brokenPines>("Rebel's Banner-Hymn1", Form::oneDecimal,
                               accentOf(Swatch::lightBlue)),
    shareRow<atk::brokenPinesHymn>("Rebel's Banner-Hymn2", Form::oneDecimal,
                                   accentOf(Swatch::teal)),
    {countsAnd<atk::pale4, positive<&S::pale4pstack>>,
     {label("pale4")},
     contribution<atk::pale4>,
     Form::oneDecimal,
     shade(Swatch::blueGrey, 300)},
    shareRow<atk::wolf>("Wolfish Tracker1", Form::oneDecimal, shade(Swatch::red, 300)),
    shareRow<atk::wolfHunt>("Wolfish Tracker2", Form::oneDecimal, shade(Swatch::red, 400)),
    shareRow<atk::whiteblind>("Whiteblind", Form::oneDecimal, shade(Swatch::blue, 300)),
    shareRow<atk::unforged, goldenMajestyShown>("Golden Majesty", Form::oneDecimal,
                                                shade(Swatch::yellow)),
    shareRow<atk::vortex, countsAnd<atk::vortex, nonZero<&S::vortexstack>>>(
        "Golden Majesty", Form::oneDecimal, shade(Swatch::yellow)),
    shareRow<atk::polarStar, countsAnd<atk::polarStar, nonZero<&S::polarstarstack>>>(
        "Polar Star", Form::oneDecimal, shade(Swatch::blue, 300)),
    {counts<atk::ittoRoyalDescent>,
     {label("Royal Descent:Behold, Itto the Evil"), text("("),
      number(rate<atk::ittoRoyalDescent>, Form::oneDecimal), text(")")},
     contribution<atk::ittoRoyalDescent>,
     Form::oneDecimal,
     shade(Swatch::yellow)},
    // 54 .. 65
    partRow<atk::widsith>("The Widsith", shade(Swatch::grey)),
    shareRow<atk::xianglingChili>("Beware,It's Super Hot", Form::plain, shade(Swatch::red)),
    // Elegy and Freedom-Sworn: one segment for the three entries, at the larger refinement.
    {[](const S& s) { return s.elegyfortheendbuffOn && !s.freedomswornbuffOn; },
     nameWithRate<atk::millennialMovement>("Elegy for the End", Form::plain),
     contribution<atk::millennialMovement>, Form::oneDecimal, shade(Swatch::blue, 600),
     counts<atk::millennialMovement>},
    {[](const S& s) { return s.freedomswornbuffOn && !s.elegyfortheendbuffOn; },
     nameWithRate<atk::millennialMovement>("Freedom-Sworn", Form::plain),
     contribution<atk::millennialMovement>, Form::oneDecimal, shade(Swatch::blue, 600), never},
    {[](const S& s) { return s.elegyfortheendbuffOn && s.freedomswornbuffOn; },
     nameWithRate<atk::millennialMovement>("Millennial Movement", Form::plain),
     contribution<atk::millennialMovement>, Form::oneDecimal, shade(Swatch::blue, 600), never},
    shareRow<atk::gilded4>("glided4", Form::plain, shade(Swatch::blueGrey)),
    partRow<atk::scarletSand>("Staff of the Scarlet Sands", shade(Swatch::yellow, 400)),
    partRow<atk::evenstar>("Wandering Evenstar", shade(Swatch::teal)),
    shareRow<atk::keqingC4>("Keqing(Constellation4)", Form::plain, shade(Swatch::purple, 300)),
    shareRow<atk::wandererPyro>("Jade-Claimed Flower(Pyro)", Form::plain, shade(Swatch::red, 300)),
    {counts<atk::reedSea>, numberedWithRate<atk::reedSea>("Beacon of the Reed Sea", "1%("),
     contribution<atk::reedSea>, Form::oneDecimal, shade(Swatch::brown, 300)},
    {counts<atk::reedSeaTwo>, numberedWithRate<atk::reedSeaTwo>("Beacon of the Reed Sea", "2%("),
     contribution<atk::reedSeaTwo>, Form::oneDecimal, shade(Swatch::brown, 400)},
};

}  // namespace basic_panel_atk_rows

// Hands out the one table by reference, so callers share it and need not copy it; it lives until
// the program ends. The rows hold conditions and readers and no results, so the same table serves
// any BuildState, and nothing has to be rebuilt when the build changes. The vector is filled while
// the program starts up, so a static initialiser in another source file must not call this, as the
// table may still be empty then.
const std::vector<StatRowDef>& atkRows() {
  // The table needs its namespace in front because this function stands outside it. The inner
  // namespace keeps the short alias S, the names pulled in from terms and the helper functions out
  // of basicpanel, where they could clash with those of other blocks.
  return basic_panel_atk_rows::kAtkRows;
}

}  // namespace lumvarro::layout::basicpanel
