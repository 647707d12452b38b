// DMG bonus by attack kind: normal, charged, plunge, skill, burst, every hit, and the amos bloom.

#include <array>

#include "engine/buildcalc/contribution.h"
#include "engine/buildcalc/gear_conditions.h"
#include "engine/buildcalc/sections.h"
#include "engine/buildcalc/stat_conversions.h"
#include "engine/buildcalc/talent_extras.h"
#include "engine/tables/characters.h"
#include "engine/variables/team_buffs.h"

namespace buildcalc {
namespace {

using Line = Contribution<double>;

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

// The "gladiator" 4-piece helps every weapon type but bows and catalysts.
bool gladiatorFinale(const BuildState& s) {
  if (!s.gladiator4pOn) return false;
  const CharacterRow* row = findCharacter(s.character);
  return row != nullptr && row->wtype != "bow" && row->wtype != "catalyst";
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

const std::array<Line, 21> kNormalLines{{
    {on<&BuildState::amospassive1On>, refined<3, 9>},
    {on<&BuildState::amospassive2On>, amosPerFlightStep},
    {on<&BuildState::rustpassiveOn>, refined<10, 30>},
    {on<&BuildState::reminiscenceofshime4pOn>, constant<50.0>},
    {on<&BuildState::desert4pOn>, constant<40.0>},
    {ayakaAmatsumi, constant<30.0>},
    {gladiatorFinale, constant<35.0>},
    {on<&BuildState::thunderingpulsepassive2On>, thunderingPulseSeal},
    {on<&BuildState::theblackswordpassiveOn>, refined<5, 15>},
    {on<&BuildState::shenheeholdOn>, constant<15.0>},
    {on<&BuildState::yunjinc2On>, constant<15.0>},
    {on<&BuildState::bolide4pOn>, constant<40.0>},
    {xiaoBane, xiaoBurst},
    {[](const BuildState& s) { return isWeapon(s, "hamayumi"); },
     [](const BuildState& s) {
       return s.hamayumienergyOn ? refined<8, 24>(s) : refined<4, 12>(s);
     }},
    {[](const BuildState& s) { return isWeapon(s, "whitetassel"); }, refined<6, 18>},
    {[](const BuildState& s) { return isWeapon(s, "haran"); },
     [](const BuildState& s) {
       return static_cast<double>((5 * Whole{s.weaponref} + 15) * s.haranstack);
     }},
    {[](const BuildState& s) { return isCharacter(s, "ayato") && s.ayatosuiyuuOn; },
     [](const BuildState& s) { return s.ayatoSuiyuuNormalATKDMGBonus; }},
    {on<&BuildState::heartofdepth4pOn>, constant<30.0>},
    {on<&BuildState::freedomswornbuffOn>, freedomSwornTeam},
    {[](const BuildState& s) { return isWeapon(s, "slingshot"); }, refined<6, 30>},
    {[](const BuildState& s) { return isWeapon(s, "tulaytullah"); },
     [](const BuildState& s) { return (3.6 + 1.2 * s.weaponref) * s.tulaytullahstack; }},
}};

const std::array<Line, 17> kChargedLines{{
    {on<&BuildState::reminiscenceofshime4pOn>, constant<50.0>},
    {on<&BuildState::desert4pOn>, constant<40.0>},
    {on<&BuildState::amospassive1On>, refined<3, 9>},
    {on<&BuildState::amospassive2On>, amosPerFlightStep},
    {on<&BuildState::rustpassiveOn>, constant<-10.0>},
    {ayakaAmatsumi, constant<30.0>},
    {[](const BuildState& s) { return isCharacter(s, "ayaka") && s.ayakac6On; }, constant<298.0>},
    {troupeDawnlightCharged, constant<35.0>},
    {on<&BuildState::theblackswordpassiveOn>, refined<5, 15>},
    {on<&BuildState::shenheeholdOn>, constant<15.0>},
    {on<&BuildState::bolide4pOn>, constant<40.0>},
    {on<&BuildState::heartofdepth4pOn>, constant<30.0>},
    {xiaoBane, xiaoBurst},
    {[](const BuildState& s) { return isWeapon(s, "hamayumi"); },
     [](const BuildState& s) { return s.hamayumienergyOn ? refined<6, 18>(s) : refined<3, 9>(s); }},
    {on<&BuildState::freedomswornbuffOn>, freedomSwornTeam},
    {isTighnari, tighnariTalent},
    {[](const BuildState& s) { return isWeapon(s, "slingshot"); }, refined<6, 30>},
}};

const std::array<Line, 5> kPlungeLines{{
    {on<&BuildState::reminiscenceofshime4pOn>, constant<50.0>},
    {on<&BuildState::desert4pOn>, constant<40.0>},
    {on<&BuildState::shenheeholdOn>, constant<15.0>},
    {xiaoBane, xiaoBurst},
    {on<&BuildState::freedomswornbuffOn>, freedomSwornTeam},
}};

const std::array<Line, 6> kSkillLines{{
    {on<&BuildState::shenheepressOn>, constant<15.0>},
    {[](const BuildState& s) { return isCharacter(s, "yae"); },
     [](const BuildState& s) { return yaeSkillBonusAt(s.EMtotal); }},
    {[](const BuildState& s) { return isWeapon(s, "polarstar"); }, refined<3, 9>},
    {[](const BuildState& s) { return isCharacter(s, "xiao"); },
     real<&BuildState::xiaodissolutionbonus>},
    {[](const BuildState& s) { return isWeapon(s, "kagura"); },
     [](const BuildState& s) {
       return static_cast<double>((3 * Whole{s.weaponref} + 9) * s.kagurastack);
     }},
    {[](const BuildState& s) { return isWeapon(s, "thestringless"); }, refined<6, 18>},
}};

// Raiden's skill on a team mate: burst energy cost x the ratio at her skill level.
double raidenTeamBurst(const BuildState& s) {
  const CharacterRow* row = findCharacter(s.character);
  const auto ratio = variables::raidenelvtoratio(s.raidenelv);
  if (row == nullptr || !ratio) return 0.0;
  return row->energy * *ratio;
}

const std::array<Line, 10> kBurstLines{{
    {on<&BuildState::royal2pOn>, constant<20.0>},
    {on<&BuildState::tsuba4pOn>, [](const BuildState& s) { return tsubaBurstBonus(s.ERtotal); }},
    {[](const BuildState& s) { return isWeapon(s, "catch"); }, refined<4, 12>},
    {[](const BuildState& s) { return isWeapon(s, "polarstar"); }, refined<3, 9>},
    {[](const BuildState& s) { return isCharacter(s, "raiden"); },
     [](const BuildState& s) { return s.raidentranscendencebuff * 90; }},
    {[](const BuildState& s) { return !isCharacter(s, "raiden") && s.raideneOn; }, raidenTeamBurst},
    {[](const BuildState& s) { return isWeapon(s, "sealord"); }, refined<3, 9>},
    {on<&BuildState::shenheepressOn>, constant<15.0>},
    {[](const BuildState& s) { return isWeapon(s, "thestringless"); }, refined<6, 18>},
    {isTighnari, tighnariTalent},
}};

const std::array<Line, 20> kAllLines{{
    {on<&BuildState::monaqOn>,
     [](const BuildState& s) {
       return static_cast<double>(variables::monaqlvtoratio(s.monaqlv).value_or(0));
     }},
    {on<&BuildState::thundersoother4pOn>, constant<35.0>},
    {on<&BuildState::primordialjadewingedspearfullOn>, refined<3, 9>},
    {on<&BuildState::dragonsbanepassiveOn>, refined<4, 16>},
    {on<&BuildState::manualDMGpercentOn>, real<&BuildState::manualDMGpercent>},
    {[](const BuildState& s) { return isWeapon(s, "skywardpride"); }, refined<2, 6>},
    {[](const BuildState& s) { return isWeapon(s, "lostprayer"); },
     [](const BuildState& s) {
       return static_cast<double>((2 * Whole{s.weaponref} + 6) * s.lostprayerstack);
     }},
    {[](const BuildState& s) { return isWeapon(s, "skywardatlas"); }, refined<3, 9>},
    {[](const BuildState& s) { return isWeapon(s, "serpent"); },
     [](const BuildState& s) {
       return static_cast<double>((Whole{s.weaponref} + 5) * s.serpentstack);
     }},
    {on<&BuildState::geo2On>, constant<15.0>},
    {xiaoBane, real<&BuildState::xiaoconquerorbonus>},
    {[](const BuildState& s) { return isWeapon(s, "kagura") && s.kagurastack == 3; },
     refined<3, 9>},
    {[](const BuildState& s) { return isWeapon(s, "widsith") && s.widsithchoice == 2; },
     refined<12, 36>},
    {[](const BuildState& s) { return isWeapon(s, "aqua"); }, refined<5, 15>},
    {[](const BuildState& s) { return isCharacter(s, "yelan") && s.yelanadaptOn; },
     real<&BuildState::yelanadaptDMGbonus>},
    {[](const BuildState& s) { return isWeapon(s, "freedomsworn"); },
     [](const BuildState& s) { return 7.5 + 2.5 * s.weaponref; }},
    {[](const BuildState& s) { return isWeapon(s, "ironsting"); },
     [](const BuildState& s) { return (4.5 + 1.5 * s.weaponref) * s.ironstingstack; }},
    {[](const BuildState& s) { return isWeapon(s, "atfd"); },
     [](const BuildState& s) {
       return static_cast<double>((4 * Whole{s.weaponref} + 6) * (4 - s.atfdstack));
     }},
    {on<&BuildState::magicguidepassiveOn>, refined<3, 9>},
    {[](const BuildState& s) { return isWeapon(s, "lionroar"); }, refined<4, 16>},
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
