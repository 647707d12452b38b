#include "ui/results/element_colors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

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

namespace {

// A card's white (white at 80 %) over the opaque colour `beneath`.
QColor whiteCardOver(const QColor& beneath) {
  constexpr double kAlpha = 0.8;
  const auto mix = [](int channel) {
    return static_cast<int>(std::lround(kAlpha * 255 + (1 - kAlpha) * channel));
  };
  return QColor(mix(beneath.red()), mix(beneath.green()), mix(beneath.blue()));
}

// The column tints: light green 50, yellow 50, red 50, grey 50 (Material); the character column's
// tint follows the theme, whose light shades are no darker than these. Grey 50 itself is the
// panel analysis' cards.
constexpr std::size_t kLightBackgroundCount = 6;
const std::array<QColor, kLightBackgroundCount> kLightBackgrounds{QColor(Qt::white),
                                                                  whiteCardOver(QColor(0xFFF1F8E9)),
                                                                  whiteCardOver(QColor(0xFFFFFDE7)),
                                                                  whiteCardOver(QColor(0xFFFFEBEE)),
                                                                  whiteCardOver(QColor(0xFFFAFAFA)),
                                                                  QColor(0xFFFAFAFA)};

// The luminances of the light backgrounds, worked out once.
const std::array<double, kLightBackgroundCount>& lightLuminances() {
  static const auto luminances = [] {
    std::array<double, kLightBackgroundCount> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
      values[i] = relativeLuminance(kLightBackgrounds[i]);
    return values;
  }();
  return luminances;
}

// The colour's contrast against the light background it reads worst on. The search for a
// readable shade asks this of up to 255 shades: each shade's luminance is worked out once.
double leastContrast(const QColor& colour) {
  const double own = relativeLuminance(colour);
  double least = 21;
  for (const double background : lightLuminances())
    least = std::min(least, luminanceRatio(own, background));
  return least;
}

}  // namespace

std::span<const QColor> lightBackgrounds() {
  return kLightBackgrounds;
}

QColor readableText(const QColor& colour) {
  // The app draws text in a few dozen colours: each is worked out once.
  static std::unordered_map<QRgb, QRgb> known;
  const QRgb opaque = colour.rgb();
  auto found = known.find(opaque);
  if (found == known.end()) {
    const auto readsOnEveryLight = [](const QColor& shade) {
      return leastContrast(shade) >= kReadableContrast;
    };
    found =
        known
            .emplace(opaque,
                     nearestReadableShade(QColor(opaque), Shading::darker, readsOnEveryLight).rgb())
            .first;
  }
  return QColor(found->second);
}

}  // namespace lumvarro::results
