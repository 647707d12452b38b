#include "app/theme/contrast.h"

#include <algorithm>
#include <cmath>

namespace lumvarro {

double relativeLuminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

double luminanceRatio(double first, double second) {
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

double contrastRatio(const QColor& first, const QColor& second) {
  return luminanceRatio(relativeLuminance(first), relativeLuminance(second));
}

QColor nearestReadableShade(const QColor& colour, Shading shading,
                            const std::function<bool(const QColor&)>& reads) {
  const QColor opaque(colour.rgb());
  if (reads(opaque)) return opaque;
  float hue = 0;
  float saturation = 0;
  float lightness = 0;
  opaque.getHslF(&hue, &saturation, &lightness);
  const float step = shading == Shading::darker ? -1.0f / 255 : 1.0f / 255;
  for (float l = lightness; l > 0 && l < 1; l += step) {
    const QColor shade(QColor::fromHslF(hue, saturation, l).rgb());
    if (reads(shade)) return shade;
  }
  return QColor(shading == Shading::darker ? Qt::black : Qt::white);
}

QColor fillUnderWhiteText(const QColor& colour) {
  return nearestReadableShade(colour, Shading::darker, [](const QColor& fill) {
    return contrastRatio(fill, Qt::white) >= kReadableContrast;
  });
}

QColor fillUnderBlackText(const QColor& colour) {
  return nearestReadableShade(colour, Shading::lighter, [](const QColor& fill) {
    return contrastRatio(fill, Qt::black) >= kReadableContrast;
  });
}

QColor textOnLight(const QColor& colour, const QColor& darkest) {
  // White is the lightest background: text that reads on it and on the darkest reads on all
  // between.
  return nearestReadableShade(colour, Shading::darker, [&darkest](const QColor& text) {
    return contrastRatio(text, Qt::white) >= kReadableContrast &&
           contrastRatio(text, darkest) >= kReadableContrast;
  });
}

}  // namespace lumvarro
