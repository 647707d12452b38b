#pragma once
// Contrast of colours as WCAG 2 defines it, and the readable shades of a colour that text is
// drawn in or on.

#include <QColor>
#include <functional>

namespace lumvarro {

// The least contrast body text needs (WCAG 2, level AA).
inline constexpr double kReadableContrast = 4.5;

// The relative luminance of an opaque sRGB colour, from 0 (black) to 1 (white).
double relativeLuminance(const QColor& colour);
// The contrast of two relative luminances, from 1 to 21.
double luminanceRatio(double first, double second);
// The contrast ratio of two opaque colours, from 1 to 21.
double contrastRatio(const QColor& first, const QColor& second);

// How far apart two opaque colours look: their distance in CIE L*a*b* (CIE 1976 delta E, D65
// white). About 2 is the least a person notices side by side; kDistinctColours and more tell two
// colours apart at a glance.
double colourDifference(const QColor& first, const QColor& second);
inline constexpr double kDistinctColours = 20;

enum class Shading { darker, lighter };

// The shade of the colour's hue and saturation nearest to it that `reads` accepts: the colour
// itself when it does, else its lightness lowered (or raised) in steps of 1 of 255, each shade
// judged as it is drawn (in whole 8-bit channels). Black (white) when no shade does.
QColor nearestReadableShade(const QColor& colour, Shading shading,
                            const std::function<bool(const QColor&)>& reads);

// The colour as a fill that white text reads on (kReadableContrast), even drawn a step lighter in
// each channel as Qt's software renderer may draw it: the colour itself, or its lightest shade
// that reaches it.
QColor fillUnderWhiteText(const QColor& colour);

// The colour as a fill that black text reads on (kReadableContrast): the colour itself, or its
// darkest lighter shade that reaches it.
QColor fillUnderBlackText(const QColor& colour);

// The colour as text on white and on the app's light backgrounds no darker than `darkest`
// (kReadableContrast against both): the colour itself, or its lightest shade that reaches it.
QColor textOnLight(const QColor& colour, const QColor& darkest);

}  // namespace lumvarro
