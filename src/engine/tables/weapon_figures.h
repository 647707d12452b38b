#pragma once
// The figures of the weapons' passives, each stated here once: a x r + b of the weapon's
// refinement r, or that in tenths ((-5 r + 45) / 10 s) or hundredths. The stat computation adds
// them into its totals and the options column states them beside each passive. The figures a tile
// shows are named by the weapon's key and their order on its tile; the others by what they are.
// The rows are in this header so that the computation's reads fold into constants.

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/state/build_state.h"

namespace buildcalc {

enum class WeaponFigure {
  widsith1,
  widsith2,
  widsith3,
  amos1,
  amos2,
  skywardharp1,
  skywardharp2,
  skywardharp3,
  thunderingpulse1,
  hunter1,
  hunter2,
  prototypecrescent1,
  rust1,
  polarstar1,
  polarstar2,
  aqua1,
  aqua2,
  thestringless1,
  slingshot1,
  mistsplitterreforged1,
  jadecutter1,
  jadecutter2,
  haran1,
  skywardblade1,
  skywardblade2,
  khaj1,
  freedomsworn1,
  foliar1,
  foliar2,
  amenomakageuchi1,
  theblacksword1,
  lionroar1,
  harbinger1,
  brokenpines1,
  brokenpines2,
  brokenpines3,
  redhorn1,
  redhorn2,
  wolf1,
  wolf2,
  reedsea1,
  reedsea2,
  reedsea3,
  sealord1,
  serpent1,
  unforged1,
  skywardpride1,
  skywardpride2,
  engulfinglightning1,
  engulfinglightning2,
  skywardspine1,
  skywardspine2,
  catch1,
  catch2,
  homa1,
  homa2,
  homa3,
  primordialjadewingedspear1,
  primordialjadewingedspear2,
  deathmatch1,
  deathmatch2,
  dragonsbane1,
  vortex1,
  vortex2,
  whitetassel1,
  kagura1,
  skywardatlas1,
  moonglow1,
  moonglow2,
  magicguide1,
  // Polar Star's ATK per Ashen Nightstar stack below four
  polarstarPerStack,
  // the team's ATK from Elegy for the End's or Freedom-Sworn's Millennial Movement
  millennialAtk,
  // Staff of the Scarlet Sands: ATK per 100 Elemental Mastery
  scarletsandShare,
  // and per stack
  scarletsandShareStack,
  // Wandering Evenstar: ATK per 100 Elemental Mastery
  evenstarShare,
  // Whiteblind: ATK and DEF per stack
  whiteblindPerStack,
  // Blackcliff Longsword: ATK per stack
  blackcliffPerStack,
  // Engulfing Lightning: ATK per 100 Energy Recharge above 100
  engulfinglightningShare,
  // Key of Khaj-Nisut: EM per stack, per 100 max HP
  khajShareStack,
  // and the team's EM at three stacks
  khajShareTeam,
  // Elegy for the End: its wielder's EM
  elegyOwnEM,
  // and the team's
  elegyTeamEM,
  // A Thousand Floating Dreams: EM per other member of its element
  atfdEM,
  // and DMG per other member of another element
  atfdDMG,
  // Freedom-Sworn: the team's Normal, Charged and Plunging Attack DMG
  freedomswornTeamDMG,
  // Hamayumi: Normal Attack DMG, doubled at full Energy
  hamayumiNormal,
  hamayumiNormalFull,
  // Hamayumi: Charged Attack DMG, doubled at full Energy
  hamayumiCharged,
  hamayumiChargedFull,
  // Haran Geppaku Futsu: Normal Attack DMG per Wavespike stack
  haranPerStack,
  // Kagura's Verity: Elemental Skill DMG per stack
  kaguraPerStack,
  // Lost Prayer to the Sacred Winds: Elemental DMG per stack
  lostprayerPerStack,
  // Tulaytullah's Remembrance: Normal Attack DMG per stack
  tulaytullahPerStack,
  // Iron Sting: DMG per stack
  ironstingPerStack,
  // Thundering Pulse: Normal Attack DMG at one, two and three Thunder Emblem stacks
  thunderingpulseSeal1,
  thunderingpulseSeal2,
  thunderingpulseSeal3,
  // Mistsplitter Reforged: Elemental DMG at one, two and three Emblem stacks
  mistsplitterEmblem1,
  mistsplitterEmblem2,
  mistsplitterEmblem3,
  // The weapons' own physical hits, in percent of total ATK
  skywardharpHit,
  skywardatlasHit,
  sealordHit,
  theviridescenthuntHit,
  crescentpikeHit,
  dragonspineHit,
  dragonspineCryoHit,
  snowtombHit,
  snowtombCryoHit,
};

// The most stacks of the weapons' passives that a player counts. Polar Star's full figure and
// Kagura's Verity's DMG bonus come at the most stacks. Golden Majesty is the passive of The
// Unforged (and Memory of Dust) and of Vortex Vanquisher. A Thousand Floating Dreams counts the
// party's members of its wielder's element, the wielder among them.
inline constexpr int kThunderingPulseMostStacks = 3;
inline constexpr int kPolarStarMostStacks = 4;
inline constexpr int kMistsplitterMostStacks = 3;
inline constexpr int kHaranMostStacks = 2;
inline constexpr int kKhajMostStacks = 3;
inline constexpr int kBlackcliffMostStacks = 3;
inline constexpr int kIronStingMostStacks = 2;
inline constexpr int kSerpentMostStacks = 5;
inline constexpr int kGoldenMajestyMostStacks = 5;
inline constexpr int kWhiteblindMostStacks = 4;
inline constexpr int kPrimordialJadeSpearMostStacks = 7;
inline constexpr int kScarletSandMostStacks = 3;
inline constexpr int kKaguraMostStacks = 3;
inline constexpr int kLostPrayerMostStacks = 4;
inline constexpr int kAtfdMostSameElementMembers = 4;

struct WeaponFigureRow {
  WeaponFigure figure;
  int perRefinement;
  int offset;
  int divisor;  // 1, 10 (tenths) or 100 (hundredths)
};

namespace weapon_figure_rows {

using F = WeaponFigure;

inline constexpr WeaponFigureRow kRows[] = {
    {F::widsith1, 15, 45, 1},
    {F::widsith2, 12, 36, 1},
    {F::widsith3, 60, 180, 1},
    {F::amos1, 3, 9, 1},
    {F::amos2, 2, 6, 1},
    {F::skywardharp1, 5, 15, 1},
    {F::skywardharp2, 10, 50, 1},
    {F::skywardharp3, -5, 45, 10},
    {F::thunderingpulse1, 5, 15, 1},
    {F::hunter1, 3, 9, 1},
    {F::hunter2, 40, 120, 1},
    {F::prototypecrescent1, 9, 27, 1},
    {F::rust1, 10, 30, 1},
    {F::polarstar1, 12, 36, 1},
    {F::polarstar2, 3, 9, 1},
    {F::aqua1, 4, 12, 1},
    {F::aqua2, 5, 15, 1},
    {F::thestringless1, 6, 18, 1},
    {F::slingshot1, 6, 30, 1},
    {F::mistsplitterreforged1, 3, 9, 1},
    {F::jadecutter1, 5, 15, 1},
    {F::jadecutter2, 3, 9, 10},
    {F::haran1, 3, 9, 1},
    {F::skywardblade1, 1, 3, 1},
    {F::skywardblade2, 5, 15, 1},
    {F::khaj1, 5, 15, 1},
    {F::freedomsworn1, 25, 75, 10},
    {F::foliar1, 1, 3, 1},
    {F::foliar2, 30, 90, 1},
    {F::amenomakageuchi1, 15, 45, 10},
    {F::theblacksword1, 5, 15, 1},
    {F::lionroar1, 4, 16, 1},
    {F::harbinger1, 35, 105, 10},
    {F::brokenpines1, 4, 12, 1},
    {F::brokenpines2, 3, 9, 1},
    {F::brokenpines3, 5, 15, 1},
    {F::redhorn1, 7, 21, 1},
    {F::redhorn2, 10, 30, 1},
    {F::wolf1, 5, 15, 1},
    {F::wolf2, 10, 30, 1},
    {F::reedsea1, 5, 15, 1},
    {F::reedsea2, 5, 15, 1},
    {F::reedsea3, 8, 24, 1},
    {F::sealord1, 3, 9, 1},
    {F::serpent1, 1, 5, 1},
    {F::unforged1, 1, 3, 1},
    {F::skywardpride1, 2, 6, 1},
    {F::skywardpride2, 20, 60, 1},
    {F::engulfinglightning1, 10, 70, 1},
    {F::engulfinglightning2, 5, 25, 1},
    {F::skywardspine1, 2, 6, 1},
    {F::skywardspine2, 15, 25, 1},
    {F::catch1, 4, 12, 1},
    {F::catch2, 15, 45, 10},
    {F::homa1, 5, 15, 1},
    {F::homa2, 2, 6, 10},
    {F::homa3, 2, 8, 10},
    {F::primordialjadewingedspear1, 7, 25, 10},
    {F::primordialjadewingedspear2, 3, 9, 1},
    {F::deathmatch1, 4, 12, 1},
    {F::deathmatch2, 6, 18, 1},
    {F::dragonsbane1, 4, 16, 1},
    {F::vortex1, 1, 3, 1},
    {F::vortex2, 5, 15, 1},
    {F::whitetassel1, 6, 18, 1},
    {F::kagura1, 3, 9, 1},
    {F::skywardatlas1, 3, 9, 1},
    {F::moonglow1, 25, 75, 10},
    {F::moonglow2, 5, 5, 10},
    {F::magicguide1, 3, 9, 1},
    {F::polarstarPerStack, 25, 75, 10},
    {F::millennialAtk, 5, 15, 1},
    {F::scarletsandShare, 13, 39, 1},
    {F::scarletsandShareStack, 7, 21, 1},
    {F::evenstarShare, 6, 18, 1},
    {F::whiteblindPerStack, 15, 45, 10},
    {F::blackcliffPerStack, 3, 9, 1},
    {F::engulfinglightningShare, 7, 21, 1},
    {F::khajShareStack, 3, 9, 100},
    {F::khajShareTeam, 5, 15, 100},
    {F::elegyOwnEM, 15, 45, 1},
    {F::elegyTeamEM, 25, 75, 1},
    {F::atfdEM, 8, 24, 1},
    {F::atfdDMG, 4, 6, 1},
    {F::freedomswornTeamDMG, 4, 12, 1},
    {F::hamayumiNormal, 4, 12, 1},
    {F::hamayumiNormalFull, 8, 24, 1},
    {F::hamayumiCharged, 3, 9, 1},
    {F::hamayumiChargedFull, 6, 18, 1},
    {F::haranPerStack, 5, 15, 1},
    {F::kaguraPerStack, 3, 9, 1},
    {F::lostprayerPerStack, 2, 6, 1},
    {F::tulaytullahPerStack, 12, 36, 10},
    {F::ironstingPerStack, 15, 45, 10},
    {F::thunderingpulseSeal1, 3, 9, 1},
    {F::thunderingpulseSeal2, 6, 18, 1},
    {F::thunderingpulseSeal3, 10, 30, 1},
    {F::mistsplitterEmblem1, 2, 6, 1},
    {F::mistsplitterEmblem2, 4, 12, 1},
    {F::mistsplitterEmblem3, 7, 21, 1},
    {F::skywardharpHit, 0, 125, 1},
    {F::skywardatlasHit, 40, 120, 1},
    {F::sealordHit, 25, 75, 1},
    {F::theviridescenthuntHit, 10, 30, 1},
    {F::crescentpikeHit, 5, 15, 1},
    {F::dragonspineHit, 15, 65, 1},
    {F::dragonspineCryoHit, 40, 160, 1},
    {F::snowtombHit, 15, 65, 1},
    {F::snowtombCryoHit, 40, 160, 1},
};

constexpr bool inOrder() {
  for (std::size_t i = 0; i < std::size(kRows); ++i)
    if (static_cast<std::size_t>(kRows[i].figure) != i) return false;
  return true;
}
static_assert(inOrder(), "the rows follow the order of WeaponFigure");

}  // namespace weapon_figure_rows

constexpr const WeaponFigureRow& weaponFigureRow(WeaponFigure figure) {
  return weapon_figure_rows::kRows[static_cast<std::size_t>(figure)];
}

// A whole-number figure a x r + b at refinement r, in the integer arithmetic of the stat sums.
template <WeaponFigure Figure>
constexpr std::int64_t wholeFigure(std::int64_t refinement) {
  constexpr WeaponFigureRow row = weaponFigureRow(Figure);
  static_assert(row.divisor == 1, "a figure in tenths or hundredths is not whole");
  return row.perRefinement * refinement + row.offset;
}

// A figure in tenths or hundredths as the stat sums add it: b / d + r x (a / d), each part a
// real. That can differ from the exact figure in its last bit (0.9 + 3 x 0.3 is
// 1.7999999999999998); the sums keep this form so that no total moves.
template <WeaponFigure Figure>
constexpr double steppedFigure(std::int64_t refinement) {
  constexpr WeaponFigureRow row = weaponFigureRow(Figure);
  constexpr double offset = static_cast<double>(row.offset) / row.divisor;
  constexpr double step = static_cast<double>(row.perRefinement) / row.divisor;
  return offset + step * static_cast<double>(refinement);
}

// The figure at refinement r as the options column states it; a figure in tenths is exact in
// tenths (1.8, not 1.7999999999999998).
constexpr double weaponFigureAt(WeaponFigure figure, int refinement) {
  const WeaponFigureRow& row = weaponFigureRow(figure);
  const int value = row.perRefinement * refinement + row.offset;
  return row.divisor == 1 ? static_cast<double>(value) : value / static_cast<double>(row.divisor);
}

// The figure at the equipped weapon's refinement.
inline double weaponFigure(const BuildState& s, WeaponFigure figure) {
  return weaponFigureAt(figure, s.weaponref);
}

}  // namespace buildcalc
