#pragma once
// The three shades of each element: non-critical (500), expected (700) and critical (900).

#include <QColor>

#include "engine/damage/damage_types.h"

namespace lumvarro::results {

struct ElementShades {
  QColor nonCrit;   // shade 500
  QColor expected;  // shade 700
  QColor crit;      // shade 900
};

ElementShades elementColors(Element element);

}  // namespace lumvarro::results
