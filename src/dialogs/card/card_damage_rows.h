#pragma once
// The damage-rows box of the damage card: the current character's key attacks, each a title, three
// overlaid bars drawn relative to the non-critical figure and the three figures.

#include <QColor>
#include <QString>
#include <QVariantMap>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "ui/results/damage_row.h"

namespace lumvarro {
class Translator;
}

namespace lumvarro::card {

// Bars are drawn this wide for a figure equal to the non-critical one.
inline constexpr double kCardBarUnit = 400;

struct CardBar {
  double width = 0;
  QColor colour;

  bool operator==(const CardBar&) const = default;
};

struct CardDamageRow {
  QString title;
  std::vector<CardBar> bars;     // in paint order, later ones over earlier ones
  bool figured = false;          // a figures line is shown
  bool figuresAfterGap = false;  // the figures line stands below the gap under the bars
  bool centred = false;          // the lines are centred on each other, not left-aligned
  results::DamageTriple figures;
  std::array<QString, 3> texts;     // the figures with one decimal
  std::array<QString, 3> captions;  // "Non-Crit:", "Expectation:", "Crit:", translated

  bool operator==(const CardDamageRow&) const = default;
};

// The rows one character adds to the box, standing on each other as the block says.
struct CardDamageGroup {
  bool centred = true;
  double spacing = 0;
  std::vector<CardDamageRow> rows;

  bool operator==(const CardDamageGroup&) const = default;
};

// The row of an attack's or a string's figures as the engine gives them, every bonus of the build
// inside: its ratio bars in the shades of `element` and its figures line.
CardDamageRow attackFiguresRow(const QString& title, const results::DamageTriple& figures,
                               Element element, const results::DamageCaptions& captions);

// The three bars of figures: critical (shade 900), expected (700), non-critical (500) at
// kCardBarUnit, the first two in proportion to the non-critical figure; both at 0 wide when that
// figure is not a positive number.
std::vector<CardBar> ratioBars(const results::DamageTriple& figures, Element element);

// The groups of the current character, top to bottom; none for a character without a block.
std::vector<CardDamageGroup> cardDamageGroups(const BuildState& s, const Translator& tr);

// The content of the damage-rows box: {"groups": [{"centred", "spacing", "rows": [{"title",
// "bars": [{"width", "colour"}], "figuresAbove" (the figures line right under the bars),
// "figuresBelow" (under the gap below them), "centred", "figures": [{"caption", "text"}]}]}]}.
QVariantMap cardDamageContent(const BuildState& s, const Translator& tr);

// Every text the box translates.
std::vector<std::string_view> cardDamageTexts();

}  // namespace lumvarro::card
