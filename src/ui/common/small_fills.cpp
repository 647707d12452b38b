/*
 * Caps a colour's alpha at 254 and leaves more transparent colours as they are.
 */
#include "ui/common/small_fills.h"

#include <algorithm>

namespace lumvarro {

QColor SmallFills::fill(const QColor& color) {
  QColor drawn = color;
  drawn.setAlpha(std::min(color.alpha(), 254));
  return drawn;
}

}  // namespace lumvarro
