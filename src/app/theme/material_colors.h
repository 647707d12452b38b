#pragma once

#include <QColor>
#include <optional>
#include <string_view>

namespace lumvarro::material {

// The Material Design palette: each swatch has the primary shades 50, 100, 200, ..., 900 and,
// except brown, grey and blue grey, the accent shades 100, 200, 400 and 700.
enum class Swatch {
  red,
  pink,
  purple,
  deepPurple,
  indigo,
  blue,
  lightBlue,
  cyan,
  teal,
  green,
  lightGreen,
  lime,
  yellow,
  amber,
  orange,
  deepOrange,
  brown,
  grey,
  blueGrey,
};

// Primary shade (50, 100, ..., 900); the 500 shade for an unknown shade number.
QColor color(Swatch swatch, int shade = 500);
// Accent shade (100, 200, 400, 700); the primary 500 for a swatch without accents.
QColor accent(Swatch swatch, int shade = 200);
// The theme's light and dark primary colours of a swatch: shades 100 and 700.
QColor lightPrimary(Swatch swatch);
QColor darkPrimary(Swatch swatch);
// A swatch by its lower-case name with spaces ("light green", "blue grey"); nullopt otherwise.
std::optional<Swatch> swatchByName(std::string_view name);

}  // namespace lumvarro::material
