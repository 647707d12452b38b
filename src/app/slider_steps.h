#pragma once
// The stops of a slider and the whole number it stores for a reported real.

namespace lumvarro::handlers {

// A slider from min to max; with divisions it stops at min + k * (max - min) / divisions.
struct SliderSteps {
  int min = 0;
  int max = 0;
  int divisions = 0;  // 0: any real between the ends
};

inline constexpr SliderSteps kScaleSlider{1, 10, 9};

// The whole number a slider stores for a reported real. With divisions, the real is first
// snapped to its division k and the value computed exactly as min + k * (max - min) / divisions,
// truncated; without, the real itself, kept between the ends, is truncated toward zero. A slider
// with no range (min == max) stores the reported real truncated.
int slideValue(const SliderSteps& slider, double reported);

}  // namespace lumvarro::handlers
