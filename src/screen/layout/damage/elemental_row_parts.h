#pragma once
// Pieces the skill, burst and reaction tables share.

#include <array>
#include <string_view>

#include "app/theme/material_colors.h"
#include "engine/damage/attacks/diy.h"
#include "ui/damage/damage_table.h"

namespace lumvarro::layout::elemental {

using namespace damage;

// A Material swatch at one shade for all three colours of a row.
constexpr Paint swatchPaint(material::Swatch swatch, int shade, bool accent = false) {
  return {.fromElement = false,
          .swatch = static_cast<int>(swatch),
          .shades = {shade, shade, shade},
          .accent = accent};
}

// A black text line over one bar: the HP lines (value / 500, whatever the damage-bar scale) and
// the healing lines (value / 50 at the damage-bar scale, green accent 400).
constexpr DamageRowDef hpLine(Title title, Number value) {
  DamageRowDef row = barRow(title, value, swatchPaint(material::Swatch::grey, 900));
  row.barDivisor = 500;
  row.unscaledBar = true;
  return row;
}
constexpr DamageRowDef healLine(Title title, Number value) {
  return barRow(title, value, swatchPaint(material::Swatch::green, 400, true));
}

// The "diy" block of a skill or burst multiplier: one group headed by the physical row with a
// row per element and the Melt and Vaporize rows, every title led by the element's name.
constexpr std::array<DamageRowDef, 12> diyRows(const attacks::CommonHit& multiplier) {
  using enum Place;
  using enum Element;
  const auto elementRow = [&multiplier](Place place, std::string_view elementKey, Element element) {
    return attackRow(place, titled(elementKey, multiplier.name),
                     attacks::diy::as(multiplier, element));
  };
  return {elementRow(header, "Physical", physical),
          elementRow(inGroup, "Cryo", cryo),
          melt(attacks::kCryoMelt, inGroup, {}, "Cryo"),
          elementRow(inGroup, "Pyro", pyro),
          vaporize(attacks::kPyroVaporize, inGroup, {}, "Pyro"),
          melt(attacks::kPyroMelt, inGroup, {}, "Pyro"),
          elementRow(inGroup, "Anemo", anemo),
          elementRow(inGroup, "Electro", electro),
          elementRow(inGroup, "Geo", geo),
          elementRow(inGroup, "Hydro", hydro),
          vaporize(attacks::kHydroVaporize, inGroup, {}, "Hydro"),
          elementRow(inGroup, "Dendro", dendro)};
}

}  // namespace lumvarro::layout::elemental
