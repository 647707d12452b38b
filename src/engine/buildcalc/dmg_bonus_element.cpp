// DMG bonus by element: ascension, weapon and goblet parts, then the element's own lines.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "engine/buildcalc/contribution.h"
#include "engine/buildcalc/sections.h"
#include "engine/buildcalc/talent_extras.h"
#include "engine/tables/ascension.h"
#include "engine/tables/characters.h"
#include "engine/variables/artifact_main_stats.h"
#include "engine/variables/team_buffs.h"

namespace buildcalc {
namespace {

using Line = Contribution<double>;

// Lines shared by the seven elemental bonuses.
bool mistsplitterEdge1(const BuildState& s) {
  return s.mistsplitterreforgedpassive1On;
}
bool haran(const BuildState& s) {
  return isWeapon(s, "haran");
}
bool hunter(const BuildState& s) {
  return isWeapon(s, "hunter");
}
bool kazuha(const BuildState& s) {
  return s.kazuhatOn;
}
double kazuhaBonus(const BuildState& s) {
  return s.kazuhaem * 0.04;
}

// Mistsplitter's second edge raises only the bonus of the character's own element.
template <Key Element>
bool mistsplitterEdge2(const BuildState& s) {
  if (!s.mistsplitterreforgedpassive2On) return false;
  const CharacterRow* row = findCharacter(s.character);
  return row != nullptr && row->element == Element.view();
}

double mistsplitterEmblem(const BuildState& s) {
  const Whole r = s.weaponref;
  switch (s.mistsplitterreforgedstack) {
    case 1:
      return static_cast<double>(2 * r + 6);
    case 2:
      return static_cast<double>(4 * r + 12);
    default:
      return static_cast<double>(7 * r + 21);
  }
}

const std::array<Line, 4> kPhysicalLines{{
    {on<&BuildState::pale2pOn>, constant<25.0>},
    {[](const BuildState& s) { return s.pale4pOn && s.pale4pstack == 2; }, constant<25.0>},
    {[](const BuildState& s) { return isCharacter(s, "eula") && s.eulac1On; }, constant<30.0>},
    {on<&BuildState::blood2pOn>, constant<25.0>},
}};

const std::array<Line, 11> kPyroLines{{
    {[](const BuildState& s) { return isCharacter(s, "yoimiya"); },
     [](const BuildState& s) { return static_cast<double>(2 * Whole{s.yoimiyatricksstack}); }},
    {[](const BuildState& s) { return isCharacter(s, "yoimiya") && s.yoimiyabonfiresOn; },
     constant<25.0>},
    {mistsplitterEdge1, refined<3, 9>},
    {haran, refined<3, 9>},
    {mistsplitterEdge2<"pyro">, mistsplitterEmblem},
    {on<&BuildState::witch2pOn>, constant<15.0>},
    {on<&BuildState::witch4pOn>, [](const BuildState& s) { return 7.5 * s.witch4pstack; }},
    {[](const BuildState& s) { return isCharacter(s, "hutao") && s.lowHPOn; }, constant<33.0>},
    {kazuha, kazuhaBonus},
    {[](const BuildState& s) { return isCharacter(s, "xiangling") && s.xianglingc6On; },
     constant<15.0>},
    {hunter, refined<3, 9>},
}};

const std::array<Line, 8> kHydroLines{{
    {mistsplitterEdge1, refined<3, 9>},
    {haran, refined<3, 9>},
    {kazuha, kazuhaBonus},
    {on<&BuildState::heartofdepth2pOn>, constant<15.0>},
    {mistsplitterEdge2<"hydro">, mistsplitterEmblem},
    {[](const BuildState& s) { return isCharacter(s, "xingqiu") && s.xingqiubladesOn; },
     constant<20.0>},
    {[](const BuildState& s) { return isCharacter(s, "kokomi") && s.kokomic6On; }, constant<40.0>},
    {hunter, refined<3, 9>},
}};

const std::array<Line, 9> kCryoLines{{
    {on<&BuildState::blizzard2pOn>, constant<15.0>},
    {kazuha, kazuhaBonus},
    {[](const BuildState& s) { return isCharacter(s, "ganyu") && s.ganyuharmonyOn; },
     constant<20.0>},
    {[](const BuildState& s) { return isCharacter(s, "ayaka") && s.ayakakantenOn; },
     constant<18.0>},
    {on<&BuildState::shenheqOn>, constant<15.0>},
    {mistsplitterEdge1, refined<3, 9>},
    {haran, refined<3, 9>},
    {mistsplitterEdge2<"cryo">, mistsplitterEmblem},
    {hunter, refined<3, 9>},
}};

const std::array<Line, 10> kElectroLines{{
    {kazuha, kazuhaBonus},
    {on<&BuildState::thunderbird2pOn>, constant<15.0>},
    {mistsplitterEdge1, refined<3, 9>},
    {haran, refined<3, 9>},
    {mistsplitterEdge2<"electro">, mistsplitterEmblem},
    {[](const BuildState& s) { return isCharacter(s, "raiden"); },
     [](const BuildState& s) { return raidenElectroBonusAt(s.ERtotal); }},
    {[](const BuildState& s) { return s.yaec4On && isCharacter(s, "yae"); }, constant<20.0>},
    {hunter, refined<3, 9>},
    {[](const BuildState& s) { return isCharacter(s, "cyno") && s.cynoc2On; },
     [](const BuildState& s) { return static_cast<double>(10 * Whole{s.cynoc2stack}); }},
    {[](const BuildState& s) { return isCharacter(s, "keqing") && s.keqingc6On; },
     [](const BuildState& s) { return static_cast<double>(6 * Whole{s.keqingc6stack}); }},
}};

const std::array<Line, 7> kAnemoLines{{
    {on<&BuildState::viridescent2pOn>, constant<15.0>},
    {on<&BuildState::desert2pOn>, constant<15.0>},
    {mistsplitterEdge1, refined<3, 9>},
    {haran, refined<3, 9>},
    {mistsplitterEdge2<"anemo">, mistsplitterEmblem},
    {hunter, refined<3, 9>},
    {on<&BuildState::faruzanqOn>,
     [](const BuildState& s) { return variables::faruzanqlvtoratio(s.faruzanqlv).value_or(0.0); }},
}};

const std::array<Line, 7> kGeoLines{{
    {mistsplitterEdge1, refined<3, 9>},
    {haran, refined<3, 9>},
    {mistsplitterEdge2<"geo">, mistsplitterEmblem},
    {on<&BuildState::husk4pOn>,
     [](const BuildState& s) { return static_cast<double>(6 * Whole{s.husk4pstack}); }},
    {on<&BuildState::goroue3On>, constant<15.0>},
    {on<&BuildState::archaic2pOn>, constant<15.0>},
    {hunter, refined<3, 9>},
}};

const std::array<Line, 7> kDendroLines{{
    {mistsplitterEdge1, refined<3, 9>},
    {haran, refined<3, 9>},
    {mistsplitterEdge2<"dendro">, mistsplitterEmblem},
    {hunter, refined<3, 9>},
    {on<&BuildState::deepwood2pOn>, constant<15.0>},
    {ownOn<"tighnari", &BuildState::tighnaric2On>, constant<20.0>},
    {[](const BuildState& s) { return isCharacter(s, "alhaitham") && s.alhaithamc4On; },
     [](const BuildState& s) { return static_cast<double>(10 * Whole{s.alhaithamc4stack}); }},
}};

struct ElementBonus {
  int gobletCode;
  // The per-character ascension table (a missing row or level gives 0.0); without one the
  // ascension part stays as it was.
  const CharacterLevelTable<double>* ascension;
  RealCurve BuildState::*weaponCurve;
  std::optional<double> (*gobletMainStat)(int rarity, int level);
  double BuildState::*ascensionPart;
  double BuildState::*weaponPart;
  double BuildState::*gobletValue;
  double BuildState::*gobletContribution;
  double BuildState::*bonus;
  std::span<const Line> lines;
};

const std::array<ElementBonus, 8> kElements{{
    {5, nullptr, &BuildState::weapontoPhysicalDMGpercent, variables::a4PhysicalDMGpercentbyLVL,
     &BuildState::clevelPhysicalDMGpercent, &BuildState::weaponPhysicalDMGpercent,
     &BuildState::a4PhysicalDMGpercentmain, &BuildState::a4mainPhysicalDMG,
     &BuildState::physicalDMGbonus, kPhysicalLines},
    {6, nullptr, &BuildState::weapontoPyroDMGpercent, variables::a4ElementDMGpercentbyLVL,
     &BuildState::clevelPyroDMGpercent, &BuildState::weaponPyroDMGpercent,
     &BuildState::a4PyroDMGpercentmain, &BuildState::a4mainPyroDMG, &BuildState::pyroDMGbonus,
     kPyroLines},
    {7, &ascensionHydroTable, &BuildState::weapontoHydroDMGpercent,
     variables::a4ElementDMGpercentbyLVL, &BuildState::clevelHydroDMGpercent,
     &BuildState::weaponHydroDMGpercent, &BuildState::a4HydroDMGpercentmain,
     &BuildState::a4mainHydroDMG, &BuildState::hydroDMGbonus, kHydroLines},
    {8, nullptr, &BuildState::weapontoCryoDMGpercent, variables::a4ElementDMGpercentbyLVL,
     &BuildState::clevelCryoDMGpercent, &BuildState::weaponCryoDMGpercent,
     &BuildState::a4CryoDMGpercentmain, &BuildState::a4mainCryoDMG, &BuildState::cryoDMGbonus,
     kCryoLines},
    {9, nullptr, &BuildState::weapontoElectroDMGpercent, variables::a4ElementDMGpercentbyLVL,
     &BuildState::clevelElectroDMGpercent, &BuildState::weaponElectroDMGpercent,
     &BuildState::a4ElectroDMGpercentmain, &BuildState::a4mainElectroDMG,
     &BuildState::electroDMGbonus, kElectroLines},
    {10, nullptr, &BuildState::weapontoAnemoDMGpercent, variables::a4ElementDMGpercentbyLVL,
     &BuildState::clevelAnemoDMGpercent, &BuildState::weaponAnemoDMGpercent,
     &BuildState::a4AnemoDMGpercentmain, &BuildState::a4mainAnemoDMG, &BuildState::anemoDMGbonus,
     kAnemoLines},
    {11, &ascensionGeoTable, &BuildState::weapontoGeoDMGpercent,
     variables::a4ElementDMGpercentbyLVL, &BuildState::clevelGeoDMGpercent,
     &BuildState::weaponGeoDMGpercent, &BuildState::a4GeoDMGpercentmain, &BuildState::a4mainGeoDMG,
     &BuildState::geoDMGbonus, kGeoLines},
    {12, &ascensionDendroTable, &BuildState::weapontoDendroDMGpercent,
     variables::a4ElementDMGpercentbyLVL, &BuildState::clevelDendroDMGpercent,
     &BuildState::weaponDendroDMGpercent, &BuildState::a4DendroDMGpercentmain,
     &BuildState::a4mainDendroDMG, &BuildState::dendroDMGbonus, kDendroLines},
}};

void computeElement(BuildState& s, const ElementBonus& e) {
  if (e.ascension != nullptr)
    s.*e.ascensionPart = e.ascension->at(s.character, s.level).value_or(0.0);
  if (const auto part = curveAt(s.*e.weaponCurve, s.weaponlv)) s.*e.weaponPart = *part;
  s.*e.gobletValue = e.gobletMainStat(s.gstar, s.glv).value_or(0.0);
  s.*e.gobletContribution = s.artifact4mainstatcat == e.gobletCode ? s.*e.gobletValue : 0.0;

  double bonus = s.*e.ascensionPart + s.*e.weaponPart + s.*e.gobletContribution;
  for (const Line& line : e.lines)
    if (line.counts(s)) bonus += line.amount(s);
  s.*e.bonus = bonus;
}

}  // namespace

void dmgBonusByElement(BuildState& s) {
  for (const ElementBonus& element : kElements) computeElement(s, element);
}

}  // namespace buildcalc
