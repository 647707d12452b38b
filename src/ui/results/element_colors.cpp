#include "ui/results/element_colors.h"

#include <array>

namespace lumvarro::results {
namespace {

struct ElementRow {
  Element element;
  QRgb nonCrit;
  QRgb expected;
  QRgb crit;
};

// light blue, red, purple, yellow, green, blue, light green, grey
constexpr std::array<ElementRow, 8> kElementColors{{
    {Element::cryo, 0xFF03A9F4, 0xFF0288D1, 0xFF01579B},
    {Element::pyro, 0xFFF44336, 0xFFD32F2F, 0xFFB71C1C},
    {Element::electro, 0xFF9C27B0, 0xFF7B1FA2, 0xFF4A148C},
    {Element::geo, 0xFFFFEB3B, 0xFFFBC02D, 0xFFF57F17},
    {Element::anemo, 0xFF4CAF50, 0xFF388E3C, 0xFF1B5E20},
    {Element::hydro, 0xFF2196F3, 0xFF1976D2, 0xFF0D47A1},
    {Element::dendro, 0xFF8BC34A, 0xFF689F38, 0xFF33691E},
    {Element::physical, 0xFF9E9E9E, 0xFF616161, 0xFF212121},
}};

}  // namespace

ElementShades elementColors(Element element) {
  for (const ElementRow& row : kElementColors) {
    if (row.element == element)
      return {QColor(row.nonCrit), QColor(row.expected), QColor(row.crit)};
  }
  const ElementRow& physical = kElementColors.back();
  return {QColor(physical.nonCrit), QColor(physical.expected), QColor(physical.crit)};
}

}  // namespace lumvarro::results
