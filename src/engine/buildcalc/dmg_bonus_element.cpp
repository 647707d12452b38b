// DMG bonus by element: ascension, weapon and goblet parts, then the element's own lines.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "engine/buildcalc/contribution.h"
#include "engine/buildcalc/sections.h"
#include "engine/buildcalc/stat_contributions.h"
#include "engine/buildcalc/talent_extras.h"
#include "engine/sets/artifact_sets.h"
#include "engine/tables/ascension.h"
#include "engine/tables/characters.h"
#include "engine/variables/artifact_main_stats.h"
#include "engine/variables/team_buffs.h"

namespace buildcalc {
namespace {

using Line = Contribution<double>;

// Lines shared by the seven elemental bonuses.
bool mistsplitterEdge1(const BuildState& s) {
  // Only the flag is tested here, with no look at the weapon, unlike haran and hunter below, so
  // whoever sets the flag decides whether the line counts.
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
  // Each point of kazuhaem is worth 0.04, so 1000 gives 40.0. The figure comes from that separate
  // field and not from the build's own mastery total.
  return s.kazuhaem * 0.04;
}

// Mistsplitter's second edge raises only the bonus of the character's own element.
template <Key Element>
bool mistsplitterEdge2(const BuildState& s) {
  // With the flag off, the function returns before the character lookup.
  if (!s.mistsplitterreforgedpassive2On) return false;
  // The lookup gives null for a character without a row. The test below then answers false, so an
  // unknown character gets no own-element bonus.
  const CharacterRow* row = findCharacter(s.character);
  return row != nullptr && row->element == Element.view();
}

double mistsplitterEmblem(const BuildState& s) {
  // Every stack value other than 1 and 2, zero included, yields the third figure. The function
  // therefore can't express "no bonus"; that is left to mistsplitterEdge2, which has to be tested
  // first.
  switch (s.mistsplitterreforgedstack) {
    case 1:
      return refined<WeaponFigure::mistsplitterEmblem1>(s);
    case 2:
      return refined<WeaponFigure::mistsplitterEmblem2>(s);
    default:
      return refined<WeaponFigure::mistsplitterEmblem3>(s);
  }
}

}  // namespace

namespace contributions::element {
using B = BuildState;
constexpr RealContribution mistsplitterEdge{buildcalc::mistsplitterEdge1,
                                            refined<WeaponFigure::mistsplitterreforged1>};
// The buildcalc:: prefix is needed: inside its own initializer the name haran already means this
// constant, which hides the function of the same name. The same goes for hunter and kazuha.
constexpr RealContribution haran{buildcalc::haran, refined<WeaponFigure::haran1>};
constexpr RealContribution hunter{buildcalc::hunter, refined<WeaponFigure::hunter1>};
// This line stands in the Pyro, Hydro, Cryo and Electro tables only; Anemo, Geo and Dendro leave
// it out.
constexpr RealContribution kazuha{buildcalc::kazuha, kazuhaBonus};
// The seven emblem lines share one amount and differ only in the element they test. A character
// row has a single element, so at most one of them counts for a build.
constexpr RealContribution emblemPyro{mistsplitterEdge2<"pyro">, mistsplitterEmblem};
constexpr RealContribution emblemHydro{mistsplitterEdge2<"hydro">, mistsplitterEmblem};
constexpr RealContribution emblemCryo{mistsplitterEdge2<"cryo">, mistsplitterEmblem};
constexpr RealContribution emblemElectro{mistsplitterEdge2<"electro">, mistsplitterEmblem};
constexpr RealContribution emblemAnemo{mistsplitterEdge2<"anemo">, mistsplitterEmblem};
constexpr RealContribution emblemGeo{mistsplitterEdge2<"geo">, mistsplitterEmblem};
constexpr RealContribution emblemDendro{mistsplitterEdge2<"dendro">, mistsplitterEmblem};
constexpr RealContribution pale2{on<&B::pale2pOn>, constant<25.0>};
// The second 25.0 needs exactly kPaleFlameMostStacks; any other count adds nothing, not a partial
// amount. Together with pale2 it makes 50.0.
constexpr RealContribution pale4{
    [](const B& s) { return s.pale4pOn && s.pale4pstack == kPaleFlameMostStacks; }, constant<25.0>};
constexpr RealContribution eulaC1{ownOn<"eula", &B::eulac1On>, constant<30.0>};
constexpr RealContribution blood2{on<&B::blood2pOn>, constant<25.0>};
// The condition tests only the character. No flag is needed because a stack count of zero already
// makes the amount 0.0.
constexpr RealContribution yoimiyaTricks{
    [](const B& s) { return isCharacter(s, "yoimiya"); },
    [](const B& s) {
      return static_cast<double>(kYoimiyaTricksPerStack * Whole{s.yoimiyatricksstack});
    }};
constexpr RealContribution yoimiyaBonfires{ownOn<"yoimiya", &B::yoimiyabonfiresOn>, constant<25.0>};
// witch2 and witch4 both build on this figure, so a change here moves the two-piece bonus and the
// worth of each four-piece stack together.
constexpr double kWitchTwoPiecePyro = 15.0;
constexpr RealContribution witch2{on<&B::witch2pOn>, constant<kWitchTwoPiecePyro>};
// Each stack adds kWitchStackShare percent of the two-piece figure, on top of witch2, which has
// its own flag. The product starts with a double, so the division by 100 drops no fraction.
constexpr RealContribution witch4{
    on<&B::witch4pOn>,
    [](const B& s) { return kWitchTwoPiecePyro * kWitchStackShare / 100 * s.witch4pstack; }};
constexpr RealContribution hutaoSanguineRouge{ownOn<"hutao", &B::lowHPOn>, constant<33.0>};
constexpr RealContribution xianglingC6{ownOn<"xiangling", &B::xianglingc6On>, constant<15.0>};
constexpr RealContribution heartOfDepth2{on<&B::heartofdepth2pOn>, constant<15.0>};
constexpr RealContribution xingqiuBlades{ownOn<"xingqiu", &B::xingqiubladesOn>, constant<20.0>};
constexpr RealContribution kokomiC6{ownOn<"kokomi", &B::kokomic6On>, constant<40.0>};
constexpr RealContribution blizzard2{on<&B::blizzard2pOn>, constant<15.0>};
constexpr RealContribution ganyuHarmony{ownOn<"ganyu", &B::ganyuharmonyOn>, constant<20.0>};
constexpr RealContribution ayakaKanten{ownOn<"ayaka", &B::ayakakantenOn>, constant<18.0>};
// No character is tested, so the line can count for any build with the flag set. The same flag
// also lowers the enemy's Physical and Cryo RES in enemy.cpp.
constexpr RealContribution shenheBurst{on<&B::shenheqOn>, constant<15.0>};
constexpr RealContribution thunderbird2{on<&B::thunderbird2pOn>, constant<15.0>};
// The amount is worked out from ERtotal, so that total must be up to date before this section
// runs; a stale value would go straight into the Electro bonus.
constexpr RealContribution raidenEnlightened{
    [](const B& s) { return isCharacter(s, "raiden"); },
    [](const B& s) { return raidenElectroBonusAt(s.ERtotal); }};
constexpr RealContribution yaeC4{[](const B& s) { return s.yaec4On && isCharacter(s, "yae"); },
                                 constant<20.0>};
// The bonus grows by 10 for each stack: 3 stacks give 30.0, and zero stacks give nothing even with
// the flag on.
constexpr RealContribution cynoC2{ownOn<"cyno", &B::cynoc2On>, [](const B& s) {
                                    return static_cast<double>(10 * Whole{s.cynoc2stack});
                                  }};
constexpr RealContribution keqingC6{ownOn<"keqing", &B::keqingc6On>, [](const B& s) {
                                      return static_cast<double>(6 * Whole{s.keqingc6stack});
                                    }};
constexpr RealContribution viridescent2{on<&B::viridescent2pOn>, constant<15.0>};
constexpr RealContribution desert2{on<&B::desert2pOn>, constant<15.0>};
// A level for which faruzanqlvtoratio has no value adds 0.0 instead of failing. The same flag
// takes 30 off the enemy's Anemo RES in enemy.cpp.
constexpr RealContribution faruzanBurst{
    on<&B::faruzanqOn>,
    [](const B& s) { return variables::faruzanqlvtoratio(s.faruzanqlv).value_or(0.0); }};
// Each stack is worth 6, so 4 stacks add 24.0. No upper limit is applied here; the stack count is
// used as it is stored.
constexpr RealContribution husk4{
    on<&B::husk4pOn>, [](const B& s) { return static_cast<double>(6 * Whole{s.husk4pstack}); }};
constexpr RealContribution gorouGeo3{on<&B::goroue3On>, constant<15.0>};
constexpr RealContribution archaic2{on<&B::archaic2pOn>, constant<15.0>};
constexpr RealContribution deepwood2{on<&B::deepwood2pOn>, constant<15.0>};
constexpr RealContribution tighnariC2{ownOn<"tighnari", &B::tighnaric2On>, constant<20.0>};
constexpr RealContribution alhaithamC4{ownOn<"alhaitham", &B::alhaithamc4On>, [](const B& s) {
                                         return static_cast<double>(10 * Whole{s.alhaithamc4stack});
                                       }};
}  // namespace contributions::element

namespace {

namespace el = contributions::element;

// The Physical table takes none of the weapon lines that the seven elements share. As in the
// tables below, the array size is written by hand and has to be changed along with the entries.
const std::array<Line, 4> kPhysicalLines{{el::pale2, el::pale4, el::eulaC1, el::blood2}};

// computeElement adds the entries from top to bottom as doubles, so a new order can change the
// last bits of a sum but not which lines count.
const std::array<Line, 11> kPyroLines{{
    el::yoimiyaTricks,
    el::yoimiyaBonfires,
    el::mistsplitterEdge,
    el::haran,
    el::emblemPyro,
    el::witch2,
    el::witch4,
    el::hutaoSanguineRouge,
    el::kazuha,
    el::xianglingC6,
    el::hunter,
}};

const std::array<Line, 8> kHydroLines{{
    el::mistsplitterEdge,
    el::haran,
    el::kazuha,
    el::heartOfDepth2,
    el::emblemHydro,
    el::xingqiuBlades,
    el::kokomiC6,
    el::hunter,
}};

const std::array<Line, 9> kCryoLines{{
    el::blizzard2,
    el::kazuha,
    el::ganyuHarmony,
    el::ayakaKanten,
    el::shenheBurst,
    el::mistsplitterEdge,
    el::haran,
    el::emblemCryo,
    el::hunter,
}};

const std::array<Line, 10> kElectroLines{{
    el::kazuha,
    el::thunderbird2,
    el::mistsplitterEdge,
    el::haran,
    el::emblemElectro,
    el::raidenEnlightened,
    el::yaeC4,
    el::hunter,
    el::cynoC2,
    el::keqingC6,
}};

// The Faruzan line is listed in this table alone, so her flag raises no other element's bonus.
const std::array<Line, 7> kAnemoLines{{
    el::viridescent2,
    el::desert2,
    el::mistsplitterEdge,
    el::haran,
    el::emblemAnemo,
    el::hunter,
    el::faruzanBurst,
}};

const std::array<Line, 7> kGeoLines{{
    el::mistsplitterEdge,
    el::haran,
    el::emblemGeo,
    el::husk4,
    el::gorouGeo3,
    el::archaic2,
    el::hunter,
}};

const std::array<Line, 7> kDendroLines{{
    el::mistsplitterEdge,
    el::haran,
    el::emblemDendro,
    el::hunter,
    el::deepwood2,
    el::tighnariC2,
    el::alhaithamC4,
}};

// One row of this table holds all that differs between two damage types: where to read, where to
// write and which lines to add. The member pointers let computeElement serve all eight without a
// branch per element.
struct ElementBonus {
  // The value of artifact4mainstatcat that stands for this bonus. The rows use 5 to 12, each once,
  // so one goblet can feed at most one of them.
  int gobletCode;
  // The per-character ascension table (a missing row or level gives 0.0); without one the
  // ascension part stays as it was.
  const CharacterLevelTable<double>* ascension;
  // The weapon's curve for this bonus, read at the weapon's level.
  RealCurve BuildState::*weaponCurve;
  // Gives the goblet's value for its rarity and level, or nothing where there is none. Physical
  // has a function of its own, while the seven elements share another.
  std::optional<double> (*gobletMainStat)(int rarity, int level);
  double BuildState::*ascensionContribution;
  double BuildState::*weaponContribution;
  // The goblet value is what such a goblet would give at the present rarity and level; the
  // contribution after it is what the build really gets, zero when the goblet has another main
  // stat.
  double BuildState::*gobletValue;
  double BuildState::*gobletContribution;
  double BuildState::*bonus;
  // The span only points at one of the line arrays above and owns nothing, so those arrays must
  // live as long as the table. Being at namespace scope, they do.
  std::span<const Line> lines;
};

// Only Hydro, Geo and Dendro have an ascension table here. For the other five the pointer is null,
// and the ascension part must already hold its value when computeElement runs. The fields in a row
// are matched by position, and several neighbours have the same type, so swapping two of them
// would still compile.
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

// Works out the ascension, weapon and goblet parts, stores each in the state, then adds the lines
// that count and stores the sum.
void computeElement(BuildState& s, const ElementBonus& e) {
  // A null table leaves the stored ascension part untouched, and the sum below still reads it.
  if (e.ascension != nullptr)
    s.*e.ascensionContribution = e.ascension->at(s.character, s.level).value_or(0.0);
  // When the curve has no value at this level, the weapon part keeps what it held before and still
  // enters the sum. This differs from the goblet value, which falls back to 0.0.
  if (const auto curve = curveAt(s.*e.weaponCurve, s.weaponlv)) s.*e.weaponContribution = *curve;
  s.*e.gobletValue = e.gobletMainStat(s.gstar, s.glv).value_or(0.0);
  // With code 6, for example, a4mainPyroDMG takes the goblet value and the other seven
  // contributions are set to 0.0, which also clears what an earlier goblet left there.
  s.*e.gobletContribution = s.artifact4mainstatcat == e.gobletCode ? s.*e.gobletValue : 0.0;

  double bonus = s.*e.ascensionContribution + s.*e.weaponContribution + s.*e.gobletContribution;
  // The condition must be asked before the amount, since some amounts are not zero when their line
  // doesn't apply: mistsplitterEmblem returns a figure for any stack value.
  for (const Line& line : e.lines)
    if (line.counts(s)) bonus += line.amount(s);
  // The sum is built in a local and then replaces the old bonus, so repeated runs don't pile up.
  s.*e.bonus = bonus;
}

}  // namespace

// The eight rows don't depend on each other, so their order is free. What the lines read must be
// ready beforehand, ERtotal above all.
void dmgBonusByElement(BuildState& s) {
  for (const ElementBonus& element : kElements) computeElement(s, element);
}

}  // namespace buildcalc
