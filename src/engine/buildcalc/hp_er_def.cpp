// Energy Recharge, HP and DEF: steps 6, 7 and 8 of the stat computation.

#include <array>

#include "engine/buildcalc/artifact_slots.h"
#include "engine/buildcalc/contribution.h"
#include "engine/buildcalc/sections.h"
#include "engine/buildcalc/stat_contributions.h"
#include "engine/buildcalc/talent_extras.h"
#include "engine/tables/ascension.h"
#include "engine/tables/base_stats.h"
#include "engine/variables/variables.h"

namespace buildcalc {

namespace contributions {
namespace {

using S = BuildState;
using F = WeaponFigure;

// A whole-number figure of the weapon's passive as a share of a base: the integer product, then
// / 100.
template <WeaponFigure Figure>
double shareOf(const S& s, int base) {
  // Multiplying before dividing keeps the product exact: base 1000 and figure 16 give 16000, then
  // 160. Dividing first can change the last bits of the result.
  return hundredths(Whole{base} * refinedWhole<Figure>(s));
}

// Used below four party types only; the full party has its own constant in yelanTurnControlFull.
Whole yelanPartyPercent(const S& s) {
  return yelanTurnControlPercentAt(s.yelanpartytypes);
}
Whole yelanC4Percent(const S& s) {
  return Whole{s.yelanc4stack} * kYelanC4HpPerMark;
}
// Stays a real number, unlike the whole-number helpers around it, because the step per stack is
// read as a real.
double whiteblindPercent(const S& s) {
  return refinedStep<F::whiteblindPerStack>(s) * s.whiteblindstack;
}
// Four stacks give 24 percent. The stack count is taken as it stands, with no cap here.
Whole husk4Percent(const S& s) {
  return 6 * Whole{s.husk4pstack};
}
Whole grimheartPercent(const S& s) {
  return 30 * Whole{s.eulagrimheartstack};
}

}  // namespace

namespace er {
// Energy Recharge entries are percentage points that go straight into the total. They have no base
// to scale, so unlike the HP and DEF entries they need no separate percent beside the amount.
constexpr RealContribution tsuba2{on<&S::tsuba2pOn>, constant<20.0>};
constexpr RealContribution engulfingLightning{on<&S::engulfinglightningpassive2On>,
                                              refined<F::engulfinglightning2>};
constexpr RealContribution keqingAristocratic{ownOn<"keqing", &S::keqingaristocraticOn>,
                                              constant<15.0>};
}  // namespace er

namespace hp {
// Reads clevelHPpercent and hpbase from the state, so hp() must store both before it sums the
// bonuses.
constexpr RealContribution ascension{always,
                                     [](const S& s) { return s.clevelHPpercent * s.hpbase / 100; },
                                     real<&S::clevelHPpercent>};
// The first function gives the condition, the second the amount in HP, the third the same effect
// in percent. Amount and percent read the same figure, and a change to one must be made in the
// other.
constexpr RealContribution jadeCutter{
    on<&S::jadecutterpassiveOn>,
    [](const S& s) { return hundredths(refinedWhole<F::jadecutter1>(s)) * s.hpbase; },
    refined<F::jadecutter1>};
constexpr RealContribution tenacity2{on<&S::tenacity2pOn>,
                                     [](const S& s) { return 0.2 * s.hpbase; }, constant<20.0>};
constexpr RealContribution homa{
    [](const S& s) { return s.weapon == "homa"; },
    [](const S& s) { return hundredths(refinedWhole<F::homa1>(s)) * s.hpbase; }, refined<F::homa1>};
// The stacks are a threshold, not a multiplier: two add nothing, and three or more add a flat half
// of base HP, such as 5000 at a base of 10000.
constexpr RealContribution ayatoC2{
    [](const S& s) { return s.character == "ayato" && s.ayatoc2On && s.ayatonamisenstack >= 3; },
    [](const S& s) { return 0.5 * s.hpbase; }, constant<50.0>};
constexpr RealContribution aqua{[](const S& s) { return s.weapon == "aqua"; },
                                [](const S& s) { return shareOf<F::aqua1>(s, s.hpbase); },
                                refined<F::aqua1>};
// Shares its effect with yelanTurnControlFull. The conditions exclude each other, so both can
// stand in the same sum without counting twice.
constexpr RealContribution yelanTurnControl{
    [](const S& s) { return s.character == "yelan" && s.yelanpartytypes < 4; },
    [](const S& s) { return hundredths(yelanPartyPercent(s)) * s.hpbase; },
    realOf<yelanPartyPercent>};
// Tests for exactly 4, so a count above 4 would match neither of the two entries.
constexpr RealContribution yelanTurnControlFull{
    [](const S& s) { return s.character == "yelan" && s.yelanpartytypes == 4; },
    [](const S& s) { return hundredths(kYelanTurnControlAllTypes) * s.hpbase; },
    constant<double{kYelanTurnControlAllTypes}>};
constexpr RealContribution yelanC4{
    ownOn<"yelan", &S::yelanc4On>,
    [](const S& s) { return hundredths(yelanC4Percent(s)) * s.hpbase; }, realOf<yelanC4Percent>};
constexpr RealContribution hydroResonance{
    on<&S::hydro2On>, [](const S& s) { return 0.25 * s.hpbase; }, constant<25.0>};
constexpr RealContribution khaj{
    [](const S& s) { return s.weapon == "khaj"; },
    [](const S& s) { return hundredths(refinedWhole<F::khaj1>(s)) * s.hpbase; }, refined<F::khaj1>};
// Needs both the worn weapon and the switch, so a switch left on after a weapon change adds
// nothing.
constexpr RealContribution reedSea{
    [](const S& s) { return s.weapon == "reedsea" && s.reedseapassive3On; },
    [](const S& s) { return hundredths(refinedWhole<F::reedsea3>(s)) * s.hpbase; },
    refined<F::reedsea3>};
constexpr RealContribution dehyaC1{ownOn<"dehya", &S::dehyac1On>,
                                   [](const S& s) { return 0.2 * s.hpbase; }, constant<20.0>};
// Whole product first, then the division: a base of 12000 with 15 percent gives 180000, then 1800.
constexpr RealContribution manualPercent{
    on<&S::manualhppercentOn>,
    [](const S& s) { return hundredths(Whole{s.hpbase} * s.manualhppercent); },
    real<&S::manualhppercent>};
}  // namespace hp

namespace def {
// Despite the name, this entry follows the deathmatchpassive1On switch and the deathmatch1 figure.
constexpr RealContribution gladiator{
    on<&S::deathmatchpassive1On>, [](const S& s) { return shareOf<F::deathmatch1>(s, s.defbase); },
    refined<F::deathmatch1>};
constexpr RealContribution redhorn{[](const S& s) { return s.weapon == "redhorn"; },
                                   [](const S& s) { return shareOf<F::redhorn1>(s, s.defbase); },
                                   refined<F::redhorn1>};
// The percentage is a real here, so this entry multiplies and divides directly instead of going
// through the whole-number product.
constexpr RealContribution whiteblind{
    [](const S& s) { return s.weapon == "whiteblind"; },
    [](const S& s) { return s.defbase * whiteblindPercent(s) / 100; }, whiteblindPercent};
constexpr RealContribution husk2{
    on<&S::husk2pOn>, [](const S& s) { return hundredths(Whole{s.defbase} * 30); }, constant<30.0>};
// The factors are written out rather than taken from husk4Percent, but both must agree: a base of
// 800 with 4 stacks gives 800 * 6 * 4 = 19200, then 192, which is 24 percent of 800.
constexpr RealContribution husk4{
    on<&S::husk4pOn>, [](const S& s) { return hundredths(Whole{s.defbase} * 6 * s.husk4pstack); },
    realOf<husk4Percent>};
// The 30 per stack is repeated in grimheartPercent, so the two change together. Two stacks give 60
// percent of base DEF.
constexpr RealContribution eulaGrimheart{
    ownOn<"eula", &S::eulagrimheart2On>,
    [](const S& s) { return hundredths(Whole{s.defbase} * 30 * s.eulagrimheartstack); },
    realOf<grimheartPercent>};
// A flat DEF amount looked up by skill level, independent of the wearer's base DEF, which is why
// no percent follows it. A level without an entry adds 0.
constexpr RealContribution gorouSkill{
    on<&S::goroue1On>, [](const S& s) {
      return static_cast<double>(variables::gorouelvtodef(s.gorouelv).value_or(0));
    }};
constexpr RealContribution gorouTalent{on<&S::goroutalentOn>,
                                       [](const S& s) { return hundredths(Whole{s.defbase} * 25); },
                                       constant<25.0>};
constexpr RealContribution manualPercent{
    on<&S::manualdefpercentOn>,
    [](const S& s) { return hundredths(Whole{s.defbase} * s.manualdefpercent); },
    real<&S::manualdefpercent>};
}  // namespace def

}  // namespace contributions

namespace {

using S = BuildState;

// --- Energy Recharge -----------------------------------------------------------------------

constexpr Contribution<double> kERBonus[] = {
    {always, real<&S::weaponERpercent>},
    {[](const S& s) { return carries(s, kSands, 5); }, real<&S::a3ERpercentmain>},
    {on<&S::stat1ERpercentOn>, real<&S::stat1ERpercent>},
    {on<&S::stat2ERpercentOn>, real<&S::stat2ERpercent>},
    {on<&S::stat3ERpercentOn>, real<&S::stat3ERpercent>},
    {on<&S::stat4ERpercentOn>, real<&S::stat4ERpercent>},
    {on<&S::stat5ERpercentOn>, real<&S::stat5ERpercent>},
    contributions::er::tsuba2,
    {on<&S::manualERpercentOn>, real<&S::manualERpercent>},
    contributions::er::engulfingLightning,
    contributions::er::keqingAristocratic,
};

// --- HP ------------------------------------------------------------------------------------

constexpr std::array<PercentSubStat, 5> kHPPercentSubStats{{
    {&S::stat1hppercentOn, &S::stat1hppercent, &S::stat1hppercentHP},
    {&S::stat2hppercentOn, &S::stat2hppercent, &S::stat2hppercentHP},
    {&S::stat3hppercentOn, &S::stat3hppercent, &S::stat3hppercentHP},
    {&S::stat4hppercentOn, &S::stat4hppercent, &S::stat4hppercentHP},
    {&S::stat5hppercentOn, &S::stat5hppercent, &S::stat5hppercentHP},
}};

// Each row ties a slot to its level curve, the field for the percentage and the field for the
// resulting HP. The HP fields are the ones kHPBonus adds up.
constexpr std::array<PercentMainStat, 3> kHPPercentMainStats{{
    {kSands, variables::a3HPpercentbyLVL, &S::a3HPpercentmain, &S::a3mainHP},
    {kGoblet, variables::a4HPpercentbyLVL, &S::a4HPpercentmain, &S::a4mainHP},
    {kCirclet, variables::a5HPpercentbyLVL, &S::a5HPpercentmain, &S::a5mainHP},
}};

// Goes with the HP rows in applyPercentMainStats, as kDEFPercentCode goes with the DEF rows;
// swapping the two would match the wrong main stats.
constexpr int kHPPercentCode = 1;

// Percent stats appear here as HP amounts already worked out, so hp() must fill those fields
// first; flat sub-stats are read directly behind their switches. The rows are real numbers, so
// reordering them can change the last bits of the total.
constexpr Contribution<double> kHPBonus[] = {
    {always, real<&S::weaponHP>},
    contributions::hp::ascension,
    {always, real<&S::stat1hppercentHP>},
    {on<&S::stat1hpOn>, real<&S::stat1hp>},
    {always, real<&S::a1mainHP>},
    {always, real<&S::stat2hppercentHP>},
    {on<&S::stat2hpOn>, real<&S::stat2hp>},
    {always, real<&S::a3mainHP>},
    {always, real<&S::stat3hppercentHP>},
    {on<&S::stat3hpOn>, real<&S::stat3hp>},
    {always, real<&S::a4mainHP>},
    {always, real<&S::stat4hppercentHP>},
    {on<&S::stat4hpOn>, real<&S::stat4hp>},
    {always, real<&S::a5mainHP>},
    {always, real<&S::stat5hppercentHP>},
    {on<&S::stat5hpOn>, real<&S::stat5hp>},
    contributions::hp::jadeCutter,
    contributions::hp::tenacity2,
    contributions::hp::homa,
    contributions::hp::ayatoC2,
    contributions::hp::aqua,
    contributions::hp::yelanTurnControl,
    contributions::hp::yelanTurnControlFull,
    contributions::hp::yelanC4,
    contributions::hp::hydroResonance,
    contributions::hp::khaj,
    contributions::hp::reedSea,
    contributions::hp::dehyaC1,
    contributions::hp::manualPercent,
};

// --- DEF -----------------------------------------------------------------------------------

constexpr std::array<PercentSubStat, 5> kDEFPercentSubStats{{
    {&S::stat1defpercentOn, &S::stat1defpercent, &S::stat1defpercentDEF},
    {&S::stat2defpercentOn, &S::stat2defpercent, &S::stat2defpercentDEF},
    {&S::stat3defpercentOn, &S::stat3defpercent, &S::stat3defpercentDEF},
    {&S::stat4defpercentOn, &S::stat4defpercent, &S::stat4defpercentDEF},
    {&S::stat5defpercentOn, &S::stat5defpercent, &S::stat5defpercentDEF},
}};

// Built like the HP rows, with base DEF as the base; a3mainDEF, a4mainDEF and a5mainDEF are then
// summed by kDEFBonus.
constexpr std::array<PercentMainStat, 3> kDEFPercentMainStats{{
    {kSands, variables::a3defpercentbyLVL, &S::a3defpercentmain, &S::a3mainDEF},
    {kGoblet, variables::a4defpercentbyLVL, &S::a4defpercentmain, &S::a4mainDEF},
    {kCirclet, variables::a5defpercentbyLVL, &S::a5defpercentmain, &S::a5mainDEF},
}};

constexpr int kDEFPercentCode = 3;

// The weapon, percent sub-stat and main-stat rows count without a switch because they read amounts
// that def() prepares beforehand. A new percent source needs its amount in DEF here, not its
// percentage.
constexpr Contribution<double> kDEFBonus[] = {
    {always, real<&S::weaponDEF>},
    {always, real<&S::stat1defpercentDEF>},
    {on<&S::stat1defOn>, real<&S::stat1def>},
    {always, real<&S::stat2defpercentDEF>},
    {on<&S::stat2defOn>, real<&S::stat2def>},
    {always, real<&S::a3mainDEF>},
    {always, real<&S::stat3defpercentDEF>},
    {on<&S::stat3defOn>, real<&S::stat3def>},
    {always, real<&S::a4mainDEF>},
    {always, real<&S::stat4defpercentDEF>},
    {on<&S::stat4defOn>, real<&S::stat4def>},
    {always, real<&S::a5mainDEF>},
    {always, real<&S::stat5defpercentDEF>},
    {on<&S::stat5defOn>, real<&S::stat5def>},
    contributions::def::gladiator,
    contributions::def::redhorn,
    contributions::def::whiteblind,
    contributions::def::husk2,
    contributions::def::husk4,
    contributions::def::eulaGrimheart,
    contributions::def::gorouSkill,
    contributions::def::gorouTalent,
    contributions::def::manualPercent,
};

}  // namespace

// Works in percentage points throughout: base and bonuses are simply added, with no multiplication
// by the base as in hp() and def(). A character or level without a table entry starts from
// defaultERbase.
void energyRecharge(BuildState& s) {
  s.ERbase = baseERTable.at(s.character, s.level).value_or(defaultERbase);
  if (const auto percent = curveAt(s.weapontoERpercent, s.weaponlv)) s.weaponERpercent = *percent;
  // Stored before the sum because kERBonus reads the field, and counts it only when the sands
  // carry main stat code 5.
  s.a3ERpercentmain = mainStatValue(s, kSands, variables::a3ERpercentbyLVL);
  s.ERbonus = sumOf<double>(s, kERBonus);
  s.ERtotal = s.ERbase + s.ERbonus;
}

// Order matters: the base comes first, then the fields derived from it, then the sum that reads
// them. Running the sum earlier would mix in amounts from the previous run.
void hp(BuildState& s) {
  // Without a table entry the base is 0, so percentage effects add nothing while flat HP still
  // counts.
  s.hpbase = baseHPTable.at(s.character, s.level).value_or(0);
  if (const auto percent = curveAt(s.weapontoHPpercent, s.weaponlv)) {
    s.weaponHPpercent = *percent;
    s.weaponHP = s.hpbase * s.weaponHPpercent / 100;
  } else {
    // kHPBonus adds weaponHP unconditionally, so it has to be cleared when the weapon has no HP
    // curve. weaponHPpercent is left alone, and the sum does not read it.
    s.weaponHP = 0.0;
  }
  // Only the percentage is stored here; contributions::hp::ascension turns it into HP during the
  // sum.
  s.clevelHPpercent = ascensionHPTable.at(s.character, s.level).value_or(0.0);
  // Turns the percent sub-stats into HP on the base just stored, for the statNhppercentHP rows of
  // the sum.
  applyPercentSubStats(s, s.hpbase, kHPPercentSubStats);
  s.a1mainHP = mainStatValue(s, kFlower, variables::a1hpbyLVL);
  applyPercentMainStats(s, s.hpbase, kHPPercentCode, kHPPercentMainStats);
  s.hpbonus = sumOf<double>(s, kHPBonus);
  s.hptotal = s.hpbase + s.hpbonus;
}

// Follows the same order as hp(): base, weapon, sub-stats, main stats, sum. There is no flower
// step, since flat DEF comes from the sub-stats.
void def(BuildState& s) {
  s.defbase = baseDEFTable.at(s.character, s.level).value_or(0);
  // Keeps the lookup result as an optional, so a weapon without a DEF curve stays distinct from
  // one that gives 0 percent.
  s.weapondefpercent = curveAt(s.weapontodefpercent, s.weaponlv);
  // An empty percentage gives 0, which clears the amount left by an earlier weapon.
  s.weaponDEF = s.weapondefpercent ? s.defbase * *s.weapondefpercent / 100 : 0.0;
  applyPercentSubStats(s, s.defbase, kDEFPercentSubStats);
  applyPercentMainStats(s, s.defbase, kDEFPercentCode, kDEFPercentMainStats);
  s.defbonus = sumOf<double>(s, kDEFBonus);
  s.deftotal = s.defbase + s.defbonus;
}

}  // namespace buildcalc
