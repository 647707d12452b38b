/*
 * Works out the refinement-dependent numbers of weapon effects from one table of linear formulas.
 * The figure's enumerator value is used directly as the row index, and a compile-time check keeps
 * the rows in enumerator order. The weapon refinement comes from the build state on each call, so
 * no result is stored.
 */
#include "engine/tables/weapon_figures.h"

#include <cstddef>
#include <iterator>

namespace buildcalc {
namespace {

using F = WeaponFigure;

// One figure as perRefinement * refinement + offset. The offset is the value at refinement 0, not
// at refinement 1. With tenths set, both numbers are in tenths so that fractions can be kept as
// integers.
struct FigureRow {
  WeaponFigure figure;
  int perRefinement;
  int offset;
  bool tenths;
};

// For example, widsith1 gives 15 + 45 = 60 at refinement 1 and 75 + 45 = 120 at refinement 5. A
// negative step makes a figure fall: skywardharp3 goes from 4.0 to 2.0 over the same range.
constexpr FigureRow kFigures[] = {
    {F::widsith1, 15, 45, false},
    {F::widsith2, 12, 36, false},
    {F::widsith3, 60, 180, false},
    {F::amos1, 3, 9, false},
    {F::amos2, 2, 6, false},
    {F::skywardharp1, 5, 15, false},
    {F::skywardharp2, 10, 50, false},
    {F::skywardharp3, -5, 45, true},
    {F::thunderingpulse1, 5, 15, false},
    {F::hunter1, 3, 9, false},
    {F::hunter2, 40, 120, false},
    {F::prototypecrescent1, 9, 27, false},
    {F::rust1, 10, 30, false},
    {F::polarstar1, 12, 36, false},
    {F::polarstar2, 3, 9, false},
    {F::aqua1, 4, 12, false},
    {F::aqua2, 5, 15, false},
    {F::thestringless1, 6, 18, false},
    {F::slingshot1, 6, 30, false},
    {F::mistsplitterreforged1, 3, 9, false},
    {F::jadecutter1, 5, 15, false},
    {F::jadecutter2, 3, 9, true},
    {F::haran1, 3, 9, false},
    {F::skywardblade1, 1, 3, false},
    {F::skywardblade2, 5, 15, false},
    {F::khaj1, 5, 15, false},
    {F::freedomsworn1, 25, 75, true},
    {F::foliar1, 1, 3, false},
    {F::foliar2, 30, 90, false},
    {F::amenomakageuchi1, 15, 45, true},
    {F::theblacksword1, 5, 15, false},
    {F::lionroar1, 4, 16, false},
    {F::harbinger1, 35, 105, true},
    {F::brokenpines1, 4, 12, false},
    {F::brokenpines2, 3, 9, false},
    {F::brokenpines3, 5, 15, false},
    {F::redhorn1, 7, 21, false},
    {F::redhorn2, 10, 30, false},
    {F::wolf1, 5, 15, false},
    {F::wolf2, 10, 30, false},
    {F::reedsea1, 5, 15, false},
    {F::reedsea2, 5, 15, false},
    {F::reedsea3, 8, 24, false},
    {F::sealord1, 3, 9, false},
    {F::serpent1, 1, 5, false},
    {F::unforged1, 1, 3, false},
    {F::skywardpride1, 2, 6, false},
    {F::skywardpride2, 20, 60, false},
    {F::engulfinglightning1, 10, 70, false},
    {F::engulfinglightning2, 5, 25, false},
    {F::skywardspine1, 2, 6, false},
    {F::skywardspine2, 15, 25, false},
    {F::catch1, 4, 12, false},
    {F::catch2, 15, 45, true},
    {F::homa1, 5, 15, false},
    {F::homa2, 2, 6, true},
    {F::homa3, 2, 8, true},
    {F::primordialjadewingedspear1, 7, 25, true},
    {F::primordialjadewingedspear2, 3, 9, false},
    {F::deathmatch1, 4, 12, false},
    {F::deathmatch2, 6, 18, false},
    {F::dragonsbane1, 4, 16, false},
    {F::vortex1, 1, 3, false},
    {F::vortex2, 5, 15, false},
    {F::whitetassel1, 6, 18, false},
    {F::kagura1, 3, 9, false},
    {F::skywardatlas1, 3, 9, false},
    {F::moonglow1, 25, 75, true},
    {F::moonglow2, 5, 5, true},
    {F::magicguide1, 3, 9, false},
};

// Compares each row's enumerator value with its position. Swapped rows would otherwise compile and
// return another weapon's number.
constexpr bool inOrder() {
  for (std::size_t i = 0; i < std::size(kFigures); ++i)
    if (static_cast<std::size_t>(kFigures[i].figure) != i) return false;
  return true;
}
static_assert(inOrder(), "the rows follow the order of WeaponFigure");

}  // namespace

double weaponFigure(const BuildState& s, WeaponFigure figure) {
  const FigureRow& row = kFigures[static_cast<std::size_t>(figure)];
  // The sum stays in integers, so at most one rounding happens, in the division below. For
  // jadecutter2 at refinement 1 this is 3 + 9 = 12, returned as 1.2.
  const int value = row.perRefinement * s.weaponref + row.offset;
  // Dividing by 10.0 and not 10 keeps the fraction.
  return row.tenths ? value / 10.0 : static_cast<double>(value);
}

}  // namespace buildcalc
