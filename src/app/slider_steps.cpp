/*
 * Turns the real number a slider reports into the whole number to store, by way of the nearest
 * stop if there are stops.
 */
#include "app/slider_steps.h"

#include <algorithm>
#include <cmath>

namespace lumvarro::handlers {

int slideValue(const SliderSteps& slider, double reported) {
  if (slider.max == slider.min) return static_cast<int>(std::trunc(reported));
  // Without stops: any real between the ends, truncated.
  if (slider.divisions <= 0)
    return static_cast<int>(
        std::trunc(std::clamp(reported, double(slider.min), double(slider.max))));
  const int span = slider.max - slider.min;
  const auto division = static_cast<int>(
      std::lround((reported - slider.min) / static_cast<double>(span) * slider.divisions));
  const int k = std::clamp(division, 0, slider.divisions);
  // Multiplying before dividing loses only the final fraction: from 0 to 10 in 4 divisions, k = 1
  // gives 10 / 4 = 2.
  return slider.min + k * span / slider.divisions;
}

}  // namespace lumvarro::handlers
