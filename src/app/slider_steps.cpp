#include "app/slider_steps.h"

#include <algorithm>
#include <cmath>

namespace lumvarro::handlers {

int slideValue(const SliderSteps& slider, double reported) {
  if (slider.divisions <= 0 || slider.max == slider.min)
    return static_cast<int>(std::trunc(reported));
  const int span = slider.max - slider.min;
  const auto division = static_cast<int>(
      std::lround((reported - slider.min) / static_cast<double>(span) * slider.divisions));
  const int k = std::clamp(division, 0, slider.divisions);
  return slider.min + k * span / slider.divisions;
}

}  // namespace lumvarro::handlers
