// DMG bonus by attack kind: normal, charged, plunge, skill, burst, every hit, and the amos bloom.

#include <array>

#include "engine/buildcalc/contribution.h"
#include "engine/buildcalc/gear_conditions.h"
#include "engine/buildcalc/sections.h"
#include "engine/buildcalc/stat_conversions.h"
#include "engine/buildcalc/stat_parts.h"
#include "engine/buildcalc/talent_extras.h"
#include "engine/tables/characters.h"
#include "engine/variables/team_buffs.h"

namespace buildcalc {
namespace {

using Line = Contribution<double>;
using B = BuildState;

double amosPerFlightStep(const BuildState& s) {
  return static_cast<double>((2 * Whole{s.weaponref} + 6) * s.amosstack);
}
double freedomSwornTeam(const BuildState& s) {
  return static_cast<double>(4 * Whole{s.freedomswornref} + 12);
}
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
  const double bonus = s.EMtotal * 0.06;
  return bonus <= 60 ? bonus : 60.0;
}

bool gladiatorFinale(const BuildState& s) {
  return s.gladiator4pOn && parts::gladiatorFinaleHelps(s);
}

double thunderingPulseSeal(const BuildState& s) {
  const Whole r = s.weaponref;
  switch (s.thunderingpulsestack) {
    case 1:
      return static_cast<double>(3 * r + 9);
    case 2:
      return static_cast<double>(6 * r + 18);
    default:
      return static_cast<double>(10 * r + 30);
  }
}

// Raiden's skill on a team mate: burst energy cost x the ratio at her skill level.
double raidenTeamBurst(const BuildState& s) {
  const CharacterRow* row = findCharacter(s.character);
  const auto ratio = variables::raidenelvtoratio(s.raidenelv);
  if (row == nullptr || !ratio) return 0.0;
  return row->energy * *ratio;
}

}  // namespace

namespace parts::kind {
constexpr Part amos{on<&B::amospassive1On>, refined<3, 9>};
constexpr Part amosFlight{on<&B::amospassive2On>, amosPerFlightStep};
constexpr Part rust{on<&B::rustpassiveOn>, refined<10, 30>};
constexpr Part rustCharged{on<&B::rustpassiveOn>, constant<-10.0>};
constexpr Part shime4{on<&B::reminiscenceofshime4pOn>, constant<50.0>};
constexpr Part desert4{on<&B::desert4pOn>, constant<40.0>};
constexpr Part ayakaAmatsumi{buildcalc::ayakaAmatsumi, constant<30.0>};
constexpr Part ayakaC6{[](const B& s) { return isCharacter(s, "ayaka") && s.ayakac6On; },
                       constant<298.0>};
constexpr Part gladiatorFinale{buildcalc::gladiatorFinale, constant<35.0>};
constexpr Part thunderingPulse{on<&B::thunderingpulsepassive2On>, thunderingPulseSeal};
constexpr Part troupe4{troupeDawnlightCharged, constant<35.0>};
constexpr Part blackSword{on<&B::theblackswordpassiveOn>, refined<5, 15>};
constexpr Part shenheHold{on<&B::shenheeholdOn>, constant<15.0>};
constexpr Part yunjinC2{on<&B::yunjinc2On>, constant<15.0>};
constexpr Part bolide4{on<&B::bolide4pOn>, constant<40.0>};
constexpr Part xiaoBane{buildcalc::xiaoBane, xiaoBurst};
constexpr Part hamayumi{
    [](const B& s) { return isWeapon(s, "hamayumi"); },
    [](const B& s) { return s.hamayumienergyOn ? refined<8, 24>(s) : refined<4, 12>(s); }};
constexpr Part hamayumiCharged{
    [](const B& s) { return isWeapon(s, "hamayumi"); },
    [](const B& s) { return s.hamayumienergyOn ? refined<6, 18>(s) : refined<3, 9>(s); }};
constexpr Part whiteTassel{[](const B& s) { return isWeapon(s, "whitetassel"); }, refined<6, 18>};
constexpr Part haran{
    [](const B& s) { return isWeapon(s, "haran"); },
    [](const B& s) { return static_cast<double>((5 * Whole{s.weaponref} + 15) * s.haranstack); }};
constexpr Part ayatoSuiyuu{[](const B& s) { return isCharacter(s, "ayato") && s.ayatosuiyuuOn; },
                           [](const B& s) { return s.ayatoSuiyuuNormalATKDMGBonus; }};
constexpr Part heartOfDepth4{on<&B::heartofdepth4pOn>, constant<30.0>};
constexpr Part freedomSworn{on<&B::freedomswornbuffOn>, freedomSwornTeam};
constexpr Part slingshot{[](const B& s) { return isWeapon(s, "slingshot"); }, refined<6, 30>};
constexpr Part tulaytullah{
    [](const B& s) { return isWeapon(s, "tulaytullah"); },
    [](const B& s) { return (3.6 + 1.2 * s.weaponref) * s.tulaytullahstack; }};
constexpr Part tighnariScholarlyBlade{isTighnari, tighnariTalent};
constexpr Part shenhePress{on<&B::shenheepressOn>, constant<15.0>};
constexpr Part yaeEnlightenedBlessing{[](const B& s) { return isCharacter(s, "yae"); },
                                      [](const B& s) { return yaeSkillBonusAt(s.EMtotal); }};
constexpr Part polarStar{[](const B& s) { return isWeapon(s, "polarstar"); }, refined<3, 9>};
constexpr Part xiaoDissolution{[](const B& s) { return isCharacter(s, "xiao"); },
                               real<&B::xiaodissolutionbonus>};
constexpr Part kagura{
    [](const B& s) { return isWeapon(s, "kagura"); },
    [](const B& s) { return static_cast<double>((3 * Whole{s.weaponref} + 9) * s.kagurastack); }};
constexpr Part stringless{[](const B& s) { return isWeapon(s, "thestringless"); }, refined<6, 18>};
constexpr Part royal2{on<&B::royal2pOn>, constant<20.0>};
constexpr Part tsuba4{on<&B::tsuba4pOn>, [](const B& s) { return tsubaBurstBonus(s.ERtotal); }};
constexpr Part theCatch{[](const B& s) { return isWeapon(s, "catch"); }, refined<4, 12>};
constexpr Part raidenTranscendence{[](const B& s) { return isCharacter(s, "raiden"); },
                                   [](const B& s) { return s.raidentranscendencebuff * 90; }};
constexpr Part raidenTeamBurst{[](const B& s) { return !isCharacter(s, "raiden") && s.raideneOn; },
                               buildcalc::raidenTeamBurst};
constexpr Part seaLord{[](const B& s) { return isWeapon(s, "sealord"); }, refined<3, 9>};
constexpr Part monaBurst{
    on<&B::monaqOn>, [](const B& s) {
      return static_cast<double>(variables::monaqlvtoratio(s.monaqlv).value_or(0));
    }};
constexpr Part thundersoother4{on<&B::thundersoother4pOn>, constant<35.0>};
constexpr Part jadeSpear{on<&B::primordialjadewingedspearfullOn>, refined<3, 9>};
constexpr Part dragonsBane{on<&B::dragonsbanepassiveOn>, refined<4, 16>};
constexpr Part skywardPride{[](const B& s) { return isWeapon(s, "skywardpride"); }, refined<2, 6>};
constexpr Part lostPrayer{
    [](const B& s) { return isWeapon(s, "lostprayer"); },
    [](const B& s) {
      return static_cast<double>((2 * Whole{s.weaponref} + 6) * s.lostprayerstack);
    }};
constexpr Part skywardAtlas{[](const B& s) { return isWeapon(s, "skywardatlas"); }, refined<3, 9>};
constexpr Part serpent{
    [](const B& s) { return isWeapon(s, "serpent"); },
    [](const B& s) { return static_cast<double>((Whole{s.weaponref} + 5) * s.serpentstack); }};
constexpr Part geoResonance{on<&B::geo2On>, constant<15.0>};
constexpr Part xiaoConqueror{buildcalc::xiaoBane, real<&B::xiaoconquerorbonus>};
constexpr Part kaguraFull{[](const B& s) { return isWeapon(s, "kagura") && s.kagurastack == 3; },
                          refined<3, 9>};
constexpr Part widsith{[](const B& s) { return isWeapon(s, "widsith") && s.widsithchoice == 2; },
                       refined<12, 36>};
constexpr Part aqua{[](const B& s) { return isWeapon(s, "aqua"); }, refined<5, 15>};
constexpr Part yelanAdapt{[](const B& s) { return isCharacter(s, "yelan") && s.yelanadaptOn; },
                          real<&B::yelanadaptDMGbonus>};
constexpr Part freedomSwornOwn{[](const B& s) { return isWeapon(s, "freedomsworn"); },
                               [](const B& s) { return 7.5 + 2.5 * s.weaponref; }};
constexpr Part ironSting{[](const B& s) { return isWeapon(s, "ironsting"); },
                         [](const B& s) { return (4.5 + 1.5 * s.weaponref) * s.ironstingstack; }};
constexpr Part atfd{[](const B& s) { return isWeapon(s, "atfd"); },
                    [](const B& s) {
                      return static_cast<double>((4 * Whole{s.weaponref} + 6) * (4 - s.atfdstack));
                    }};
constexpr Part magicGuide{on<&B::magicguidepassiveOn>, refined<3, 9>};
constexpr Part lionsRoar{[](const B& s) { return isWeapon(s, "lionroar"); }, refined<4, 16>};
}  // namespace parts::kind

bool parts::gladiatorFinaleHelps(const BuildState& s) {
  const CharacterRow* row = findCharacter(s.character);
  return row != nullptr && row->wtype != "bow" && row->wtype != "catalyst";
}

namespace {

namespace k = parts::kind;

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

const std::array<Line, 5> kPlungeLines{{
    k::shime4,
    k::desert4,
    k::shenheHold,
    k::xiaoBane,
    k::freedomSworn,
}};

const std::array<Line, 6> kSkillLines{{
    k::shenhePress,
    k::yaeEnlightenedBlessing,
    k::polarStar,
    k::xiaoDissolution,
    k::kagura,
    k::stringless,
}};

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
  const Whole perStep = 2 * Whole{s.weaponref} + 6;
  if (s.amosstack == 1 || s.amosstack == 2) return static_cast<double>(3 * perStep);
  if (s.amosstack >= 3 && s.amosstack <= 5) return static_cast<double>((5 - s.amosstack) * perStep);
  return 0.0;
}

}  // namespace

bool troupeDawnlightCharged(const BuildState& s) {
  if (!s.troupe4pOn) return false;
  const CharacterRow* row = findCharacter(s.character);
  return row != nullptr && (row->wtype == "bow" || row->wtype == "catalyst");
}

void dmgBonusByKind(BuildState& s) {
  s.normalDMGbonus = sumOf<double>(s, kNormalLines);
  s.chargedDMGbonus = sumOf<double>(s, kChargedLines);
  s.plungeDMGbonus = sumOf<double>(s, kPlungeLines);
  s.skillDMGbonus = sumOf<double>(s, kSkillLines);
  s.burstDMGbonus = sumOf<double>(s, kBurstLines);
  s.allDMGbonus = sumOf<double>(s, kAllLines);
  s.amosDMGbonus = amosBloomBonus(s);
}

}  // namespace buildcalc
