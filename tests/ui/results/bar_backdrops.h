#pragma once
// The card colours bars are tested over, and the box of such a colour drawn beneath them.

#include <QString>
#include <array>

namespace lumvarro::testing {

// No backdrop (bars blending over the window), then card middles: white at 80 % over the app's
// tints, and a dark one.
inline constexpr std::array<const char*, 4> kBarBackdrops{nullptr, "#fffafafa", "#ffd3eafd",
                                                          "#ff2d2d30"};

// A box of `backdrop` under the bars, a little larger than they are tall; nothing without one.
inline QString underBars(const char* backdrop) {
  if (!backdrop) return {};
  return QStringLiteral("Rectangle { x: -3.5; y: -2.25; width: 1800; height: 25; color: \"%1\" }\n")
      .arg(QLatin1String(backdrop));
}

}  // namespace lumvarro::testing
