#pragma once
// The three shades of each element: non-critical (500), expected (700) and critical (900), and
// the colours text takes in those shades so it stays readable on the app's light panels.

#include <QColor>
#include <span>

#include "app/theme/contrast.h"
#include "engine/damage/damage_types.h"

namespace lumvarro::results {

struct ElementShades {
  QColor nonCrit;   // shade 500
  QColor expected;  // shade 700
  QColor crit;      // shade 900
};

ElementShades elementColors(Element element);

using lumvarro::contrastRatio;
using lumvarro::kReadableContrast;

// The backgrounds text of ours is drawn on: a panel card (white at 80 %) over each column's tint,
// plain white, and the grey 50 of the panel analysis' cards.
std::span<const QColor> lightBackgrounds();

// Text in a colour: the colour itself where it reaches kReadableContrast against every light
// background, else the same hue and saturation darkened just enough that it does. Black stays
// black.
QColor readableText(const QColor& colour);

}  // namespace lumvarro::results
