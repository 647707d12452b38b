// DMG bonus by attack kind: normal, charged, plunge, skill, burst, every hit, and the amos bloom.

#include <array>

#include "engine/buildcalc/contribution.h"
#include "engine/buildcalc/gear_conditions.h"
#include "engine/buildcalc/sections.h"
#include "engine/buildcalc/stat_contributions.h"
#include "engine/buildcalc/stat_conversions.h"
#include "engine/buildcalc/talent_extras.h"
#include "engine/tables/characters.h"
#include "engine/variables/team_buffs.h"

namespace buildcalc {
namespace {

using Line = Contribution<double>;
using B = BuildState;
using F = WeaponFigure;

// The figure is multiplied by the flight steps in integers and converted afterwards; zero steps
// add nothing even with the passive on.
double amosPerFlightStep(const BuildState& s) {
  return static_cast<double>(refinedWhole<F::amos2>(s) * s.amosstack);
}
// Reads freedomswornref, not weaponref: the team buff has its own refinement, independent of the
// weapon this character has equipped.
double freedomSwornTeam(const BuildState& s) {
  return static_cast<double>(wholeFigure<F::freedomswornTeamDMG>(s.freedomswornref));
}
// Gates the normal, charged and plunge lines as well as xiaoConqueror in the list for every hit,
// so one toggle switches them all.
bool xiaoBane(const BuildState& s) {
  return isCharacter(s, "xiao") && s.xiaobaneOn;
}
double xiaoBurst(const BuildState& s) {
  return s.xiaoBurstDMGBonus;
}
bool ayakaAmatsumi(const BuildState& s) {
  return isCharacter(s, "ayaka") && s.ayakaamatsumiOn;
}
bool isTighnari(const BuildState& s) {
  return isCharacter(s, "tighnari");
}

// Tighnari's talent: 0.06 per point of Elemental Mastery, at most 60.
double tighnariTalent(const BuildState& s) {
  // 400 Elemental Mastery gives 24; from 1000 upwards the result stays at 60.
  const double bonus = s.EMtotal * kTighnariScholarlyBladePerEm;
  return bonus <= 60 ? bonus : 60.0;
}

// The toggle alone is not enough: the character's weapon type must also be one the set helps.
bool gladiatorFinale(const BuildState& s) {
  return s.gladiator4pOn && contributions::gladiatorFinaleHelps(s);
}

double thunderingPulseSeal(const BuildState& s) {
  // Each stack count has its own figure, not a multiple of the first. Any count other than 1 or 2,
  // zero included, takes the third, so the line's toggle is what turns the bonus off.
  switch (s.thunderingpulsestack) {
    case 1:
      return refined<F::thunderingpulseSeal1>(s);
    case 2:
      return refined<F::thunderingpulseSeal2>(s);
    default:
      return refined<F::thunderingpulseSeal3>(s);
  }
}

// Raiden's skill on a team mate: burst energy cost x the ratio at her skill level.
double raidenTeamBurst(const BuildState& s) {
  // The energy cost is that of the character being computed, not Raiden's. For example, a cost of
  // 80 with a ratio of 0.25 gives 20.
  const CharacterRow* row = findCharacter(s.character);
  const auto ratio = variables::raidenelvtoratio(s.raidenelv);
  // A character without a row or a skill level without a ratio gives no bonus, which also guards
  // the two dereferences below.
  if (row == nullptr || !ratio) return 0.0;
  return row->energy * *ratio;
}

}  // namespace

namespace contributions::kind {
// The lines from here on are named once and placed in the lists further down. Several appear in
// more than one list, so changing one changes each attack kind that uses it.
constexpr RealContribution amos{on<&B::amospassive1On>, refined<F::amos1>};
constexpr RealContribution amosFlight{on<&B::amospassive2On>, amosPerFlightStep};
constexpr RealContribution rust{on<&B::rustpassiveOn>, refined<F::rust1>};
// The same toggle that raises normal attacks lowers charged ones; the penalty is fixed at 10 and
// does not depend on refinement.
constexpr RealContribution rustCharged{on<&B::rustpassiveOn>, constant<-10.0>};
constexpr RealContribution shime4{on<&B::reminiscenceofshime4pOn>, constant<50.0>};
constexpr RealContribution desert4{on<&B::desert4pOn>, constant<40.0>};
// The condition is qualified with buildcalc:: because the constant has the same name, and an
// unqualified name in its own initializer would refer to the constant.
constexpr RealContribution ayakaAmatsumi{buildcalc::ayakaAmatsumi, constant<30.0>};
constexpr RealContribution ayakaC6{
    [](const B& s) { return isCharacter(s, "ayaka") && s.ayakac6On; }, constant<298.0>};
constexpr RealContribution gladiatorFinale{buildcalc::gladiatorFinale, constant<35.0>};
constexpr RealContribution thunderingPulse{on<&B::thunderingpulsepassive2On>, thunderingPulseSeal};
// Charged attacks only; the condition requires a bow or catalyst user as well as the toggle.
constexpr RealContribution troupe4{troupeDawnlightCharged, constant<35.0>};
constexpr RealContribution blackSword{on<&B::theblackswordpassiveOn>, refined<F::theblacksword1>};
constexpr RealContribution shenheHold{on<&B::shenheeholdOn>, constant<15.0>};
constexpr RealContribution yunjinC2{on<&B::yunjinc2On>, constant<15.0>};
constexpr RealContribution bolide4{on<&B::bolide4pOn>, constant<40.0>};
constexpr RealContribution xiaoBane{buildcalc::xiaoBane, xiaoBurst};
// The energy toggle swaps one figure for another and does not add a second bonus, so exactly one
// of the two is used while the weapon is equipped.
constexpr RealContribution hamayumi{[](const B& s) { return isWeapon(s, "hamayumi"); },
                                    [](const B& s) {
                                      return s.hamayumienergyOn ? refined<F::hamayumiNormalFull>(s)
                                                                : refined<F::hamayumiNormal>(s);
                                    }};
constexpr RealContribution hamayumiCharged{[](const B& s) { return isWeapon(s, "hamayumi"); },
                                           [](const B& s) {
                                             return s.hamayumienergyOn
                                                        ? refined<F::hamayumiChargedFull>(s)
                                                        : refined<F::hamayumiCharged>(s);
                                           }};
constexpr RealContribution whiteTassel{[](const B& s) { return isWeapon(s, "whitetassel"); },
                                       refined<F::whitetassel1>};
constexpr RealContribution haran{
    [](const B& s) { return isWeapon(s, "haran"); },
    [](const B& s) {
      return static_cast<double>(refinedWhole<F::haranPerStack>(s) * s.haranstack);
    }};
// Takes a bonus already stored in the state, so that value has to be up to date before
// dmgBonusByKind runs.
constexpr RealContribution ayatoSuiyuu{
    [](const B& s) { return isCharacter(s, "ayato") && s.ayatosuiyuuOn; },
    [](const B& s) { return s.ayatoSuiyuuNormalATKDMGBonus; }};
constexpr RealContribution heartOfDepth4{on<&B::heartofdepth4pOn>, constant<30.0>};
constexpr RealContribution freedomSworn{on<&B::freedomswornbuffOn>, freedomSwornTeam};
constexpr RealContribution slingshot{[](const B& s) { return isWeapon(s, "slingshot"); },
                                     refined<F::slingshot1>};
// The per-stack figure is stepped in tenths or hundredths, so this product is made in reals,
// unlike the whole-number stack lines such as haran.
constexpr RealContribution tulaytullah{
    [](const B& s) { return isWeapon(s, "tulaytullah"); },
    [](const B& s) { return refinedStep<F::tulaytullahPerStack>(s) * s.tulaytullahstack; }};
constexpr RealContribution tighnariScholarlyBlade{isTighnari, tighnariTalent};
constexpr RealContribution shenhePress{on<&B::shenheepressOn>, constant<15.0>};
// Has no toggle and follows EMtotal, so elementalMastery must have run before this sum.
constexpr RealContribution yaeEnlightenedBlessing{
    [](const B& s) { return isCharacter(s, "yae"); },
    [](const B& s) { return yaeSkillBonusAt(s.EMtotal); }};
constexpr RealContribution polarStar{[](const B& s) { return isWeapon(s, "polarstar"); },
                                     refined<F::polarstar2>};
constexpr RealContribution xiaoDissolution{[](const B& s) { return isCharacter(s, "xiao"); },
                                           real<&B::xiaodissolutionbonus>};
constexpr RealContribution kagura{
    [](const B& s) { return isWeapon(s, "kagura"); },
    [](const B& s) {
      return static_cast<double>(refinedWhole<F::kaguraPerStack>(s) * s.kagurastack);
    }};
constexpr RealContribution stringless{[](const B& s) { return isWeapon(s, "thestringless"); },
                                      refined<F::thestringless1>};
constexpr RealContribution royal2{on<&B::royal2pOn>, constant<20.0>};
// The bonus is derived from total Energy Recharge, not from the bonus part alone, so
// energyRecharge has to come first.
constexpr RealContribution tsuba4{on<&B::tsuba4pOn>,
                                  [](const B& s) { return tsubaBurstBonus(s.ERtotal); }};
constexpr RealContribution theCatch{[](const B& s) { return isWeapon(s, "catch"); },
                                    refined<F::catch1>};
// For Raiden herself the bonus comes from raidentranscendencebuff, and raideneOn plays no part.
constexpr RealContribution raidenTranscendence{
    [](const B& s) { return isCharacter(s, "raiden"); },
    [](const B& s) { return s.raidentranscendencebuff * 90; }};
// Excludes Raiden, so this line and raidenTranscendence can never both count.
constexpr RealContribution raidenTeamBurst{
    [](const B& s) { return !isCharacter(s, "raiden") && s.raideneOn; },
    buildcalc::raidenTeamBurst};
constexpr RealContribution seaLord{[](const B& s) { return isWeapon(s, "sealord"); },
                                   refined<F::sealord1>};
// A burst level without a ratio falls back to zero, leaving the toggle on without effect.
constexpr RealContribution monaBurst{
    on<&B::monaqOn>, [](const B& s) {
      return static_cast<double>(variables::monaqlvtoratio(s.monaqlv).value_or(0));
    }};
constexpr RealContribution thundersoother4{on<&B::thundersoother4pOn>, constant<35.0>};
constexpr RealContribution jadeSpear{on<&B::primordialjadewingedspearfullOn>,
                                     refined<F::primordialjadewingedspear2>};
constexpr RealContribution dragonsBane{on<&B::dragonsbanepassiveOn>, refined<F::dragonsbane1>};
constexpr RealContribution skywardPride{[](const B& s) { return isWeapon(s, "skywardpride"); },
                                        refined<F::skywardpride1>};
constexpr RealContribution lostPrayer{
    [](const B& s) { return isWeapon(s, "lostprayer"); },
    [](const B& s) {
      return static_cast<double>(refinedWhole<F::lostprayerPerStack>(s) * s.lostprayerstack);
    }};
constexpr RealContribution skywardAtlas{[](const B& s) { return isWeapon(s, "skywardatlas"); },
                                        refined<F::skywardatlas1>};
constexpr RealContribution serpent{
    [](const B& s) { return isWeapon(s, "serpent"); },
    [](const B& s) { return static_cast<double>(refinedWhole<F::serpent1>(s) * s.serpentstack); }};
constexpr RealContribution geoResonance{on<&B::geo2On>, constant<15.0>};
constexpr RealContribution xiaoConqueror{buildcalc::xiaoBane, real<&B::xiaoconquerorbonus>};
// Needs exactly three stacks and goes to allDMGbonus, on top of the per-stack kagura line that
// feeds skillDMGbonus.
constexpr RealContribution kaguraFull{
    [](const B& s) { return isWeapon(s, "kagura") && s.kagurastack == 3; }, refined<F::kagura1>};
// Only choice 2 of the passive is a damage bonus in this list; with another choice the line is
// skipped even though the weapon is equipped.
constexpr RealContribution widsith{
    [](const B& s) { return isWeapon(s, "widsith") && s.widsithchoice == 2; },
    refined<F::widsith2>};
constexpr RealContribution aqua{[](const B& s) { return isWeapon(s, "aqua"); }, refined<F::aqua2>};
constexpr RealContribution yelanAdapt{
    [](const B& s) { return isCharacter(s, "yelan") && s.yelanadaptOn; },
    real<&B::yelanadaptDMGbonus>};
// The wielder's own bonus, read at weaponref. It is independent of the freedomSworn team line, and
// both count when the weapon is equipped and the team toggle is on.
constexpr RealContribution freedomSwornOwn{[](const B& s) { return isWeapon(s, "freedomsworn"); },
                                           refinedStep<F::freedomsworn1>};
constexpr RealContribution ironSting{
    [](const B& s) { return isWeapon(s, "ironsting"); },
    [](const B& s) { return refinedStep<F::ironstingPerStack>(s) * s.ironstingstack; }};
// Works in reverse: each further atfdstack lowers the bonus by one figure, and it reaches zero
// when the stack equals kAtfdMostSameElementMembers.
constexpr RealContribution atfd{
    [](const B& s) { return isWeapon(s, "atfd"); },
    [](const B& s) {
      return static_cast<double>(refinedWhole<F::atfdDMG>(s) *
                                 (kAtfdMostSameElementMembers - s.atfdstack));
    }};
constexpr RealContribution magicGuide{on<&B::magicguidepassiveOn>, refined<F::magicguide1>};
constexpr RealContribution lionsRoar{[](const B& s) { return isWeapon(s, "lionroar"); },
                                     refined<F::lionroar1>};
}  // namespace contributions::kind

// Bow and catalyst users are excluded, and a character without a row gets false, so the set line
// stays out of the sum for both.
bool contributions::gladiatorFinaleHelps(const BuildState& s) {
  const CharacterRow* row = findCharacter(s.character);
  return row != nullptr && row->wtype != "bow" && row->wtype != "catalyst";
}

namespace {

namespace k = contributions::kind;

// The gladiator line is found only here; the charged list has the troupe line in its place.
const std::array<Line, 21> kNormalLines{{
    k::amos,
    k::amosFlight,
    k::rust,
    k::shime4,
    k::desert4,
    k::ayakaAmatsumi,
    k::gladiatorFinale,
    k::thunderingPulse,
    k::blackSword,
    k::shenheHold,
    k::yunjinC2,
    k::bolide4,
    k::xiaoBane,
    k::hamayumi,
    k::whiteTassel,
    k::haran,
    k::ayatoSuiyuu,
    k::heartOfDepth4,
    k::freedomSworn,
    k::slingshot,
    k::tulaytullah,
}};

// rustCharged stands here where the normal list has rust, so one passive acts with opposite signs
// on the two kinds.
const std::array<Line, 17> kChargedLines{{
    k::shime4,
    k::desert4,
    k::amos,
    k::amosFlight,
    k::rustCharged,
    k::ayakaAmatsumi,
    k::ayakaC6,
    k::troupe4,
    k::blackSword,
    k::shenheHold,
    k::bolide4,
    k::heartOfDepth4,
    k::xiaoBane,
    k::hamayumiCharged,
    k::freedomSworn,
    k::tighnariScholarlyBlade,
    k::slingshot,
}};

// Of the weapon and set lines, plunging attacks share just these with normal and charged ones; the
// amos, bolide and blackSword lines are left out.
const std::array<Line, 5> kPlungeLines{{
    k::shime4,
    k::desert4,
    k::shenheHold,
    k::xiaoBane,
    k::freedomSworn,
}};

// kagura here is the per-stack part; its full-stack bonus is in kAllLines.
const std::array<Line, 6> kSkillLines{{
    k::shenhePress,
    k::yaeEnlightenedBlessing,
    k::polarStar,
    k::xiaoDissolution,
    k::kagura,
    k::stringless,
}};

// polarStar, shenhePress and stringless also stand in the skill list, so those three raise skill
// and burst by the same amount.
const std::array<Line, 10> kBurstLines{{
    k::royal2,
    k::tsuba4,
    k::theCatch,
    k::polarStar,
    k::raidenTranscendence,
    k::raidenTeamBurst,
    k::seaLord,
    k::shenhePress,
    k::stringless,
    k::tighnariScholarlyBlade,
}};

// These lines are summed into allDMGbonus alone and are not repeated in the lists by kind. Listing
// one of them in both places would record the same bonus twice.
const std::array<Line, 20> kAllLines{{
    k::monaBurst,
    k::thundersoother4,
    k::jadeSpear,
    k::dragonsBane,
    {on<&B::manualDMGpercentOn>, real<&B::manualDMGpercent>},
    k::skywardPride,
    k::lostPrayer,
    k::skywardAtlas,
    k::serpent,
    k::geoResonance,
    k::xiaoConqueror,
    k::kaguraFull,
    k::widsith,
    k::aqua,
    k::yelanAdapt,
    k::freedomSwornOwn,
    k::ironSting,
    k::atfd,
    k::magicGuide,
    k::lionsRoar,
}};

// The amos bloom hit: three flight steps' worth up to two steps, then one step less per step.
double amosBloomBonus(const BuildState& s) {
  if (!s.amospassive2On) return 0.0;
  const Whole perStep = refinedWhole<F::amos2>(s);
  // With a figure of 8 per step, one or two steps both give 24. From three steps the factor is the
  // distance to kAmosMostFlightSteps, so it is zero at that maximum.
  if (s.amosstack == 1 || s.amosstack == 2) return static_cast<double>(3 * perStep);
  if (s.amosstack >= 3 && s.amosstack <= k::kAmosMostFlightSteps)
    return static_cast<double>((k::kAmosMostFlightSteps - s.amosstack) * perStep);
  // Zero steps, or a count beyond the maximum, give no bloom bonus, which also keeps the factor
  // above from going negative.
  return 0.0;
}

}  // namespace

// Complements gladiatorFinaleHelps: a known character satisfies one weapon type test or the other,
// never both, so with both set toggles on only one of the two lines counts.
bool troupeDawnlightCharged(const BuildState& s) {
  if (!s.troupe4pOn) return false;
  const CharacterRow* row = findCharacter(s.character);
  return row != nullptr && (row->wtype == "bow" || row->wtype == "catalyst");
}

// Reads EMtotal and ERtotal, so it must follow the steps that compute them. The seven results do
// not depend on each other, and each is assigned from a new sum, not added to its old value.
void dmgBonusByKind(BuildState& s) {
  // The template argument is spelled out because the element type cannot be deduced through the
  // conversion from std::array to std::span.
  s.normalDMGbonus = sumOf<double>(s, kNormalLines);
  s.chargedDMGbonus = sumOf<double>(s, kChargedLines);
  s.plungeDMGbonus = sumOf<double>(s, kPlungeLines);
  s.skillDMGbonus = sumOf<double>(s, kSkillLines);
  s.burstDMGbonus = sumOf<double>(s, kBurstLines);
  s.allDMGbonus = sumOf<double>(s, kAllLines);
  s.amosDMGbonus = amosBloomBonus(s);
}

}  // namespace buildcalc
