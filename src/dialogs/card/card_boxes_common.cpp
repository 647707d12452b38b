/*
 * Bundles a text with its style for the views. The shorter overload paints in white at the style's
 * alpha.
 */
#include "dialogs/card/card_boxes_common.h"

namespace lumvarro::card {

QColor white(int alpha) {
  return QColor(255, 255, 255, alpha);
}

QVariantMap styledText(const QString& text, const TextStyle& style) {
  return styledText(text, style, white(style.alpha));
}

// `style.alpha` is ignored here. Line height is a factor made absolute: 18 at 1.1 gives 19.8.
QVariantMap styledText(const QString& text, const TextStyle& style, const QColor& colour) {
  return {{QStringLiteral("text"), text},
          {QStringLiteral("size"), style.size},
          {QStringLiteral("bold"), style.bold},
          {QStringLiteral("color"), colour},
          {QStringLiteral("lineHeight"), style.size * style.lineHeight}};
}

}  // namespace lumvarro::card
