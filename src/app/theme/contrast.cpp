#include "app/theme/contrast.h"

#include <algorithm>
#include <cmath>

namespace lumvarro {

namespace contrast {
namespace {

// An sRGB channel (0 to 1) as linear light.
double linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

struct Lab {
  double lightness;
  double a;
  double b;
};

// sRGB to CIE L*a*b* under the D65 white.
Lab labOf(const QColor& colour) {
  const double r = linear(colour.redF());
  const double g = linear(colour.greenF());
  const double b = linear(colour.blueF());
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  const auto f = [](double t) {
    constexpr double kEdge = 216.0 / 24389.0;
    return t > kEdge ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
  };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

}  // namespace
}  // namespace contrast

double relativeLuminance(const QColor& colour) {
  using contrast::linear;
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

double luminanceRatio(double first, double second) {
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

double contrastRatio(const QColor& first, const QColor& second) {
  return luminanceRatio(relativeLuminance(first), relativeLuminance(second));
}

double colourDifference(const QColor& first, const QColor& second) {
  const contrast::Lab one = contrast::labOf(first);
  const contrast::Lab two = contrast::labOf(second);
  return std::hypot(one.lightness - two.lightness, one.a - two.a, one.b - two.b);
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

namespace {

// The colour one step lighter in each channel: Qt's software renderer can draw a fill so (a fill of
// #767676 shows as #777777), which takes a fill that barely reads below the mark.
QColor aStepLighter(const QColor& colour) {
  return QColor(std::min(colour.red() + 1, 255), std::min(colour.green() + 1, 255),
                std::min(colour.blue() + 1, 255));
}

}  // namespace

QColor fillUnderWhiteText(const QColor& colour) {
  return nearestReadableShade(colour, Shading::darker, [](const QColor& fill) {
    return contrastRatio(aStepLighter(fill), Qt::white) >= kReadableContrast;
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
