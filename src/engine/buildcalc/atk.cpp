// ATK: step 10 of the stat computation.

#include <algorithm>
#include <array>

#include "engine/buildcalc/artifact_slots.h"
#include "engine/buildcalc/contribution.h"
#include "engine/buildcalc/sections.h"
#include "engine/buildcalc/stat_contributions.h"
#include "engine/buildcalc/stat_conversions.h"
#include "engine/tables/ascension.h"
#include "engine/tables/base_stats.h"
#include "engine/variables/variables.h"

namespace buildcalc {
namespace {

using S = BuildState;

// Each row ties one piece's toggle and percent to the field for its ATK points. kATKBonus adds
// those fields without a condition, which works because applyPercentSubStats() stores 0.0 for a
// toggle that is off.
constexpr std::array<PercentSubStat, 5> kATKPercentSubStats{{
    {&S::stat1atkpercentOn, &S::stat1atkpercent, &S::stat1atkpercentATK},
    {&S::stat2atkpercentOn, &S::stat2atkpercent, &S::stat2atkpercentATK},
    {&S::stat3atkpercentOn, &S::stat3atkpercent, &S::stat3atkpercentATK},
    {&S::stat4atkpercentOn, &S::stat4atkpercent, &S::stat4atkpercentATK},
    {&S::stat5atkpercentOn, &S::stat5atkpercent, &S::stat5atkpercentATK},
}};

// Flower and plume have no row, as they hold no main-stat code. The percent field is filled from
// the table whatever the piece carries; only the points depend on the code.
constexpr std::array<PercentMainStat, 3> kATKPercentMainStats{{
    {kSands, variables::a3atkpercentbyLVL, &S::a3atkpercentmain, &S::a3mainATK},
    {kGoblet, variables::a4atkpercentbyLVL, &S::a4atkpercentmain, &S::a4mainATK},
    {kCirclet, variables::a5atkpercentbyLVL, &S::a5atkpercentmain, &S::a5mainATK},
}};

// A sands, goblet or circlet whose main-stat code equals this one adds its percent to ATK.
constexpr int kATKPercentCode = 2;

using F = WeaponFigure;

// An integer percentage of atkbase: the integer product, then / 100.
double ofAtkBase(const S& s, Whole percent) {
  // For 25 percent of an atkbase of 900 the product is 22500, which gives 225.
  return hundredths(percent * s.atkbase);
}

// The percent function is a template argument, so each use makes a plain function that a constexpr
// row can hold without captured data.
template <Whole (*Percent)(const S&)>
double atkShare(const S& s) {
  return ofAtkBase(s, Percent(s));
}

// The fixed-percent twin of atkShare, for bonuses that depend on neither refinement nor stacks.
template <int Percent>
double atkBasePercent(const S& s) {
  return ofAtkBase(s, Percent);
}

// The share is taken of bennetbasicatk, not of this character's atkbase. The 20 is added to the
// ratio before the product: with a basic ATK of 800, a ratio of 100 and bennetc1On, 800 x 120 /
// 100 gives 960. A level without a ratio gives 0.0.
double bennettBurst(const S& s) {
  const auto ratio = variables::bennetqlvtoratio(s.bennetqlv);
  if (!ratio) return 0.0;
  return s.bennetbasicatk * (*ratio + (s.bennetc1On ? 20 : 0)) / 100;
}

// As for Bennett, the base is the other character's own, kujobasicatk, and a level without a ratio
// gives 0.0. A base of 700 at a ratio of 50 gives 350.
double kujouSkill(const S& s) {
  const auto ratio = variables::kujoelvtoratio(s.kujoelv);
  if (!ratio) return 0.0;
  return s.kujobasicatk * *ratio / 100;
}

// Paramita Papilio: a share of HP, at most 4 x atkbase.
double hutaoParamita(const S& s) {
  // Uses hptotal as it stands in the state, so max HP has to be computed before atk() runs.
  return hutaoParamitaAtk(s, s.hptotal);
}

// Engulfing Lightning: ATK percent from Energy Recharge above 100, capped; no lower bound.
double engulfingLightning(const S& s) {
  return engulfingLightningAtk(s, s.ERtotal);
}
// The same bonus as a percent instead of ATK points, again from the ERtotal in the state.
double engulfingLightningRate(const S& s) {
  return engulfingLightningPercent(s, s.ERtotal);
}

// The full stack count has a figure of its own and is not the per-stack figure times the count.
// Below it the percent grows evenly with the stacks, and 0 stacks give 0.
double polarStarPercent(const S& s) {
  if (s.polarstarstack == kPolarStarMostStacks) return refined<F::polarstar1>(s);
  return refinedStep<F::polarstarPerStack>(s) * s.polarstarstack;
}

double polarStar(const S& s) {
  // The full count goes through the whole-number product of ofAtkBase(); fewer stacks are computed
  // in floating point. The test must match the one in polarStarPercent(), or points and percent
  // would part.
  if (s.polarstarstack == kPolarStarMostStacks) return ofAtkBase(s, refinedWhole<F::polarstar1>(s));
  return s.atkbase * polarStarPercent(s) / 100;
}

// The team's Elegy for the End or Freedom-Sworn: the refinement of the one that is on, the
// larger refinement when both are.
Whole millennialPercent(const S& s) {
  // With Elegy at refinement 3 and Freedom-Sworn at 5, Elegy alone gives 3 and both give 5. With
  // neither on this still picks freedomswornref, but the condition of millennialMovement rules
  // that case out.
  Whole refinement = s.elegyfortheendbuffOn ? s.elegyfortheendref : s.freedomswornref;
  if (s.elegyfortheendbuffOn && s.freedomswornbuffOn)
    refinement = std::max(s.elegyfortheendref, s.freedomswornref);
  return wholeFigure<F::millennialAtk>(refinement);
}

// Both parts are added as whole numbers and divided once. With figures of 50 and 30, a mastery of
// 200 and 2 stacks, 10000 + 12000 = 22000 gives 220 ATK.
double scarletSandAtk(const S& s, int mastery) {
  return hundredths(refinedWhole<F::scarletsandShare>(s) * mastery +
                    refinedWhole<F::scarletsandShareStack>(s) * mastery * s.scarletsandstack);
}

// The weapons' shares of max HP as ATK, 0 while they do not apply: Primordial Jade Cutter, Staff of
// Homa, and Homa's part below half HP.
double jadeCutterAtk(const S& s, double hpTotal) {
  // HP comes in as a parameter, so weaponHPAtk() can ask for the share at an HP total other than
  // the one in the state.
  return s.jadecutterpassiveOn ? hpTotal * refinedStep<F::jadecutter2>(s) / 100 : 0.0;
}

double homaAtk(const S& s, double hpTotal) {
  return s.weapon == "homa" ? hpTotal * refinedStep<F::homa2>(s) / 100 : 0.0;
}

// This part comes on top of homaAtk() and does not replace it: below half HP both count.
double homaLowHPAtk(const S& s, double hpTotal) {
  return s.weapon == "homa" && s.lowHPOn ? hpTotal * refinedStep<F::homa3>(s) / 100 : 0.0;
}

double evenstarAtk(const S& s, int mastery) {
  return hundredths(refinedWhole<F::evenstarShare>(s) * mastery);
}

// The 8 holds even without stacks: 0 stacks give 8 percent and 4 stacks give 48.
Whole vermillionPercent(const S& s) {
  return 10 * Whole{s.vermillion4pstack} + 8;
}
double whiteblindPercent(const S& s) {
  return refinedStep<F::whiteblindPerStack>(s) * s.whiteblindstack;
}
// This is the percent of all stacks together, while the blackcliff row works out its points from a
// single stack.
Whole blackcliffPercent(const S& s) {
  return refinedWhole<F::blackcliffPerStack>(s) * s.blackclifflongswordstack;
}
// Two stacks give 18 percent, none gives 0.
Whole palePercent(const S& s) {
  return 9 * Whole{s.pale4pstack};
}
// The stacks' percent is a whole number, so the shield's increase is whole hundreds of it.
static_assert(contributions::atk::kGoldenMajestyShieldIncrease % 100 == 0);
// Golden Majesty's ATK increase counts this many times over, with or without a shield.
Whole goldenMajestyTimes(bool shielded) {
  // An increase of 100 would make this 2 with a shield and 1 without. The division is exact thanks
  // to the assertion above; otherwise the remainder would be lost.
  return shielded ? 1 + contributions::atk::kGoldenMajestyShieldIncrease / 100 : 1;
}
// The shield multiplies the stacks' percent, so with 0 stacks it adds nothing.
Whole unforgedPercent(const S& s) {
  return refinedWhole<F::unforged1>(s) * s.unforgedstack * goldenMajestyTimes(s.unforgedshieldOn);
}
Whole vortexPercent(const S& s) {
  return refinedWhole<F::vortex1>(s) * s.vortexstack * goldenMajestyTimes(s.vortexshieldOn);
}
// Three stacks give 42 percent.
Whole gildedPercent(const S& s) {
  return 14 * Whole{s.glideddream4pstack};
}
// Needs deftotal in the state, so DEF has to be computed before ATK.
double ittoAtk(const S& s) {
  return ittoRoyalDescentAtk(s, s.deftotal);
}

}  // namespace

namespace contributions::atk {
// A row holds its condition, the function for its ATK points and, where it has one, the figure
// behind them, here the ascension percent. atk() must set clevelatkpercent before the sum reads
// it.
constexpr RealContribution ascension{
    always, [](const S& s) { return s.atkbase * s.clevelatkpercent / 100; },
    real<&S::clevelatkpercent>};
constexpr RealContribution crescent{on<&S::prototypecrescentpassiveOn>,
                                    atkShare<refinedWhole<F::prototypecrescent1>>,
                                    refined<F::prototypecrescent1>};
constexpr RealContribution gladiator{
    on<&S::deathmatchpassive1On>, atkShare<refinedWhole<F::deathmatch1>>, refined<F::deathmatch1>};
constexpr RealContribution gladiatorAlone{
    on<&S::deathmatchpassive2On>, atkShare<refinedWhole<F::deathmatch2>>, refined<F::deathmatch2>};
constexpr RealContribution pyroResonance{on<&S::pyro2On>, atkBasePercent<25>, constant<25.0>};
constexpr RealContribution tenacity4{on<&S::tena4pOn>, atkBasePercent<20>, constant<20.0>};
constexpr RealContribution noblesse4{on<&S::nob4pOn>, atkBasePercent<20>, constant<20.0>};
constexpr RealContribution gladiator2{on<&S::gladiator2pOn>, atkBasePercent<18>, constant<18.0>};
constexpr RealContribution shime2{on<&S::reminiscenceofshime2pOn>, atkBasePercent<18>,
                                  constant<18.0>};
constexpr RealContribution echoes2{on<&S::echo2pOn>, atkBasePercent<18>, constant<18.0>};
constexpr RealContribution vermillion2{on<&S::vermillion2pOn>, atkBasePercent<18>, constant<18.0>};
// Stands beside vermillion2 and does not replace it; with both toggles on, the 18 percent and the
// stacks' percent both count.
constexpr RealContribution vermillion4{on<&S::vermillion4pOn>, atkShare<vermillionPercent>,
                                       realOf<vermillionPercent>};
// No toggle is needed: the equipped weapon is the condition, and 0 stacks make the points 0.
constexpr RealContribution whiteblind{
    [](const S& s) { return s.weapon == "whiteblind"; },
    [](const S& s) { return whiteblindPercent(s) * s.atkbase / 100; }, whiteblindPercent};
constexpr RealContribution royal4{on<&S::royal4pOn>, atkBasePercent<20>, constant<20.0>};
constexpr RealContribution dragonSlayers{on<&S::dragonslayerOn>, atkBasePercent<48>,
                                         constant<48.0>};
// The qualified name is needed because the row has the same name as the function and would hide it
// inside this namespace. No percent is given, since the points are not a share of atkbase.
constexpr RealContribution bennettBurst{on<&S::bennetqOn>, buildcalc::bennettBurst};
constexpr RealContribution kujouSkill{on<&S::kujoeOn>, buildcalc::kujouSkill};
constexpr RealContribution manualPercent{
    on<&S::manualatkpercentOn>, [](const S& s) { return ofAtkBase(s, s.manualatkpercent); },
    real<&S::manualatkpercent>};
constexpr RealContribution blackcliff{
    on<&S::blackclifflongswordpassiveOn>,
    [](const S& s) {
      // One stack is divided by 100 first and then multiplied: 12 percent of 905 is 108.6, and 3
      // stacks give 325.8. Changing the order can change the last bits of the result.
      return ofAtkBase(s, refinedWhole<F::blackcliffPerStack>(s)) * s.blackclifflongswordstack;
    },
    realOf<blackcliffPercent>};
// The figure in the last place is for one stack, unlike blackcliff's, while the points do include
// the stack count.
constexpr RealContribution jadeSpear{on<&S::primordialjadewingedspearpassiveOn>,
                                     [](const S& s) {
                                       return s.atkbase *
                                              refinedStep<F::primordialjadewingedspear1>(s) / 100 *
                                              s.primordialjadewingedspearstack;
                                     },
                                     refinedStep<F::primordialjadewingedspear1>};
constexpr RealContribution thunderingPulse{on<&S::thunderingpulsepassive1On>,
                                           atkShare<refinedWhole<F::thunderingpulse1>>,
                                           refined<F::thunderingpulse1>};
// Has no percent of atkbase to give, as the points are a share of max HP; the homa rows are the
// same.
constexpr RealContribution jadeCutter{on<&S::jadecutterpassiveOn>,
                                      [](const S& s) { return jadeCutterAtk(s, s.hptotal); }};
constexpr RealContribution homa{[](const S& s) { return s.weapon == "homa"; },
                                [](const S& s) { return homaAtk(s, s.hptotal); }};
constexpr RealContribution homaLowHP{[](const S& s) { return s.weapon == "homa" && s.lowHPOn; },
                                     [](const S& s) { return homaLowHPAtk(s, s.hptotal); }};
// A widsithchoice other than 1 adds nothing to ATK here.
constexpr RealContribution widsith{
    [](const S& s) { return s.weapon == "widsith" && s.widsithchoice == 1; },
    atkShare<refinedWhole<F::widsith1>>, refined<F::widsith1>};
constexpr RealContribution hutaoParamita{ownOn<"hutao", &S::hutaoparamitaOn>,
                                         buildcalc::hutaoParamita};
constexpr RealContribution engulfingLightning{
    on<&S::engulfinglightningpassive1On>, buildcalc::engulfingLightning, engulfingLightningRate};
constexpr RealContribution brokenPines{[](const S& s) { return s.weapon == "brokenpines"; },
                                       atkShare<refinedWhole<F::brokenpines1>>,
                                       refined<F::brokenpines1>};
constexpr RealContribution brokenPinesHymn{on<&S::brokenpinespassiveOn>,
                                           atkShare<refinedWhole<F::brokenpines3>>,
                                           refined<F::brokenpines3>};
constexpr RealContribution pale4{on<&S::pale4pOn>, atkShare<palePercent>, realOf<palePercent>};
constexpr RealContribution wolf{[](const S& s) { return s.weapon == "wolf"; },
                                atkShare<refinedWhole<F::wolf1>>, refined<F::wolf1>};
// Adds to the wolf row above, which needs no toggle, so with the passive on both figures count.
constexpr RealContribution wolfHunt{
    [](const S& s) { return s.weapon == "wolf" && s.wolfpassiveOn; },
    atkShare<refinedWhole<F::wolf2>>, refined<F::wolf2>};
// Both weapons use the unforged figures, stack count and shield toggle, so a change to those
// members affects the two alike.
constexpr RealContribution unforged{
    [](const S& s) { return s.weapon == "unforged" || s.weapon == "memoryofdust"; },
    atkShare<unforgedPercent>, realOf<unforgedPercent>};
constexpr RealContribution vortex{[](const S& s) { return s.weapon == "vortex"; },
                                  atkShare<vortexPercent>, realOf<vortexPercent>};
constexpr RealContribution polarStar{[](const S& s) { return s.weapon == "polarstar"; },
                                     buildcalc::polarStar, polarStarPercent};
// ittoAtk stands in both places, so the figure given is the ATK points themselves and not a
// percent.
constexpr RealContribution ittoRoyalDescent{ownOn<"itto", &S::ittoroyaldescentOn>, ittoAtk,
                                            ittoAtk};
constexpr RealContribution xianglingChili{ownOn<"xiangling", &S::xianglingchiliOn>,
                                          atkBasePercent<10>, constant<10.0>};
// One row covers both buffs, so with the two on the bonus counts once, at the larger refinement.
constexpr RealContribution millennialMovement{
    [](const S& s) { return s.elegyfortheendbuffOn || s.freedomswornbuffOn; },
    atkShare<millennialPercent>, realOf<millennialPercent>};
constexpr RealContribution gilded4{on<&S::glideddream4pOn>, atkShare<gildedPercent>,
                                   realOf<gildedPercent>};
// Points come from EMtotal, so Elemental Mastery has to be in the state before the sum.
constexpr RealContribution scarletSand{[](const S& s) { return s.weapon == "scarletsand"; },
                                       [](const S& s) { return scarletSandAtk(s, s.EMtotal); }};
constexpr RealContribution evenstar{[](const S& s) { return s.weapon == "wanderingevenstar"; },
                                    [](const S& s) { return evenstarAtk(s, s.EMtotal); }};
constexpr RealContribution keqingC4{ownOn<"keqing", &S::keqingc4On>, atkBasePercent<25>,
                                    constant<25.0>};
constexpr RealContribution wandererPyro{ownOn<"wanderer", &S::wandererpyroOn>, atkBasePercent<30>,
                                        constant<30.0>};
// The two reedSea rows have toggles of their own and can count together.
constexpr RealContribution reedSea{
    [](const S& s) { return s.weapon == "reedsea" && s.reedseapassive1On; },
    atkShare<refinedWhole<F::reedsea1>>, refined<F::reedsea1>};
constexpr RealContribution reedSeaTwo{
    [](const S& s) { return s.weapon == "reedsea" && s.reedseapassive2On; },
    atkShare<refinedWhole<F::reedsea2>>, refined<F::reedsea2>};
}  // namespace contributions::atk

namespace {

namespace p = contributions::atk;

// The terms of atkbonus. The rows that read plain points depend on fields atk() fills just before
// the sum, while the p:: rows work theirs out from the state. The jade cutter and homa rows can
// use always because their helpers return 0.0 when they do not apply. The terms are doubles, so a
// new order of rows may change the last bits of the total.
constexpr Contribution<double> kATKBonus[] = {
    {always, real<&S::weaponATK>},
    {always, real<&S::stat1atkpercentATK>},
    {on<&S::stat1atkOn>, real<&S::stat1atk>},
    {always, real<&S::a2mainATK>},
    {always, real<&S::stat2atkpercentATK>},
    {on<&S::stat2atkOn>, real<&S::stat2atk>},
    {always, real<&S::a3mainATK>},
    {always, real<&S::stat3atkpercentATK>},
    {on<&S::stat3atkOn>, real<&S::stat3atk>},
    {always, real<&S::a4mainATK>},
    {always, real<&S::stat4atkpercentATK>},
    {on<&S::stat4atkOn>, real<&S::stat4atk>},
    {always, real<&S::a5mainATK>},
    {always, real<&S::stat5atkpercentATK>},
    {on<&S::stat5atkOn>, real<&S::stat5atk>},
    p::ascension,
    p::crescent,
    p::gladiator,
    p::gladiatorAlone,
    p::pyroResonance,
    p::tenacity4,
    p::noblesse4,
    p::gladiator2,
    p::shime2,
    p::echoes2,
    p::vermillion2,
    p::vermillion4,
    p::whiteblind,
    p::royal4,
    p::dragonSlayers,
    p::bennettBurst,
    p::kujouSkill,
    {on<&S::manualatkOn>, real<&S::manualatk>},
    p::manualPercent,
    p::blackcliff,
    p::jadeSpear,
    p::thunderingPulse,
    {always, [](const S& s) { return jadeCutterAtk(s, s.hptotal); }},
    {always, [](const S& s) { return homaAtk(s, s.hptotal); }},
    {always, [](const S& s) { return homaLowHPAtk(s, s.hptotal); }},
    p::widsith,
    p::hutaoParamita,
    p::engulfingLightning,
    p::brokenPines,
    p::brokenPinesHymn,
    p::pale4,
    p::wolf,
    p::wolfHunt,
    p::unforged,
    p::vortex,
    p::polarStar,
    p::ittoRoyalDescent,
    p::xianglingChili,
    p::millennialMovement,
    p::gilded4,
    p::scarletSand,
    p::evenstar,
    p::keqingC4,
    p::wandererPyro,
    p::reedSea,
    p::reedSeaTwo,
};

}  // namespace

// Works in one direction: base ATK, then the fields that hold shares of it, then their sum, then
// the total. Conversions read hptotal, deftotal, EMtotal and ERtotal as they stand, so those steps
// must come first.
void atk(BuildState& s) {
  // A character or level without a table entry counts as 0 instead of failing, as does a weapon
  // without a curve value on the next line.
  s.charatkbase = baseATKTable.at(s.character, s.level).value_or(0);
  s.weaponatkbase = curveAt(s.weapontoatk, s.weaponlv).value_or(0);
  const Whole manualBase = s.manualbasicatkOn ? s.manualbasicatk : 0;
  // The manual base is part of atkbase, so it raises the percent bonuses too: 300 + 500 + 100
  // gives 900, and 20 percent of that is 180, not 160.
  s.atkbase = static_cast<int>(Whole{s.charatkbase} + s.weaponatkbase + manualBase);
  // Needs the new atkbase; run earlier, it would take shares of the previous one.
  applyPercentSubStats(s, s.atkbase, kATKPercentSubStats);
  if (const auto percent = curveAt(s.weapontoatkpercent, s.weaponlv)) {
    s.weaponatkpercent = *percent;
    // An atkbase of 900 at 40 percent gives 360 points, which kATKBonus adds without a further
    // condition.
    s.weaponATK = s.atkbase * s.weaponatkpercent / 100;
  } else {
    s.weaponatkpercent = 0.0;
  }
  s.clevelatkpercent = ascensionATKTable.at(s.character, s.level).value_or(0.0);
  // The plume's value is flat ATK, so it is stored as points with no product; a missing table
  // entry gives 0.
  s.a2mainATK = mainStatValue(s, kPlume, variables::a2atkbyLVL);
  applyPercentMainStats(s, s.atkbase, kATKPercentCode, kATKPercentMainStats);
  // Has to come after the steps above, since the table reads the fields they fill.
  s.atkbonus = sumOf<double>(s, kATKBonus);
  s.atktotal = s.atkbase + s.atkbonus;
}

// Answers for any HP total the caller passes and leaves the state unchanged. Toggle and weapon
// tests are in the three helpers, so a build without these weapons' effects gets 0.
double weaponHPAtk(const BuildState& s, double hpTotal) {
  return jadeCutterAtk(s, hpTotal) + homaAtk(s, hpTotal) + homaLowHPAtk(s, hpTotal);
}

// The part of scarletSandAtk() that needs no stacks. The weapon is not tested here, so the caller
// has to know that it is the one equipped.
double scarletSandBaseAtk(const BuildState& s, int mastery) {
  return hundredths(refinedWhole<F::scarletsandShare>(s) * mastery);
}

// The stacks' part alone, with 0 stacks giving 0. In the example at scarletSandAtk() the base part
// is 100 and this one 120. It does not test the weapon either.
double scarletSandStackAtk(const BuildState& s, int mastery) {
  return hundredths(refinedWhole<F::scarletsandShareStack>(s) * mastery * s.scarletsandstack);
}

// Tests the weapon itself, unlike the two functions above, and gives 0.0 for one without a share
// of mastery. The mastery is the caller's and need not equal EMtotal.
double masteryAtk(const BuildState& s, int mastery) {
  if (s.weapon == "scarletsand") return scarletSandAtk(s, mastery);
  if (s.weapon == "wanderingevenstar") return evenstarAtk(s, mastery);
  return 0.0;
}

}  // namespace buildcalc
