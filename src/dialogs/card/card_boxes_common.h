#pragma once
// What every builder of the card's boxes shares: the inputs of one card, the text styles and the
// form in which a text box receives its text.

#include <QColor>
#include <QString>
#include <QVariantMap>

#include "dialogs/card/card_box.h"
#include "engine/state/build_state.h"

namespace lumvarro {
class Translator;
}

namespace lumvarro::card {

// Everything one card is drawn from.
struct CardInputs {
  const BuildState& s;
  const Translator& tr;
  CardColours colours;
  QString note;     // the card's note as typed
  QString website;  // the maker's website address, before translation
};

// How a text of the card looks. Texts are white at `alpha` unless a box paints them otherwise;
// the line height is a factor of the size.
struct TextStyle {
  double size = 12;
  bool bold = false;
  int alpha = 255;
  double lineHeight = 1.2;
};

// Opacities of the card as alpha values: 255 x opacity, halves up.
inline constexpr int kAlpha80 = 204;
inline constexpr int kAlpha50 = 128;
inline constexpr int kAlpha40 = 102;

QColor white(int alpha);

// A text as the QML text piece takes it: {text, size, bold, color, lineHeight (pixels)}.
QVariantMap styledText(const QString& text, const TextStyle& style);
QVariantMap styledText(const QString& text, const TextStyle& style, const QColor& colour);

}  // namespace lumvarro::card
