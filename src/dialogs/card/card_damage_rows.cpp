/*
 * Works out the damage rows of the current character and turns them into the nested lists and maps
 * the card draws. cardDamageGroups picks the matching blocks from the two tables, and rowOf makes
 * each row either from computed attack figures, with bars in proportion to them, or from bars of
 * fixed width. cardDamageContent then converts groups, rows and bars with the toVariant overloads.
 * cardDamageTexts walks the same tables without a build to gather the texts that need translating.
 */
#include "dialogs/card/card_damage_rows.h"

#include <algorithm>
#include <cmath>

#include "app/i18n/translator.h"
#include "dialogs/card/card_damage_table.h"
#include "engine/damage/attack_figures.h"
#include "ui/damage/damage_rows.h"
#include "ui/results/element_colors.h"
#include "ui/results/number_text.h"

namespace lumvarro::card {
namespace {

// Used only for the list of cardDamageTexts. The captions drawn on the card come from
// results::damageCaptions, so a changed caption has to be changed here too.
constexpr std::array<std::string_view, 3> kCaptionKeys{"Non-Crit", "Expectation", "Crit"};

QString figureText(double figure) {
  return numbertext::oneDecimalText(figure);
}

// A row of figures with its ratio bars and its figures line.
CardDamageRow figuredRow(const QString& title, const results::DamageTriple& figures,
                         std::vector<CardBar> bars, const results::DamageCaptions& captions) {
  CardDamageRow row;
  row.title = title;
  row.bars = std::move(bars);
  row.figured = true;
  row.figures = figures;
  // Texts, figures and captions share one order: non-critical, expected, critical. toVariant pairs
  // texts with captions by index, so the order must change in all of them together.
  row.texts = {figureText(figures.nonCrit), figureText(figures.expected), figureText(figures.crit)};
  row.captions = {captions.nonCrit, captions.expected, captions.crit};
  return row;
}

QColor shadeOf(const results::ElementShades& shades, const DrawnBarDef& bar) {
  switch (bar.shade) {
    case BarShade::nonCrit:
      return shades.nonCrit;
    case BarShade::expected:
      return shades.expected;
    case BarShade::crit:
      return shades.crit;
    case BarShade::fixed:
      break;
  }
  // Reached by fixed bars only. fromRgba keeps the alpha byte, so the table's colours must carry
  // it: 0xFF4CAF50 is opaque, and with 00 in front the bar would be invisible.
  return QColor::fromRgba(bar.argb);
}

// A row drawn from fixed bars under its title, its lines centred on each other.
CardDamageRow fixedBarsRow(const BuildState& s, const QString& title, const CardRowDef& def,
                           const results::DamageCaptions& captions) {
  const results::ElementShades shades = results::elementColors(def.element(s));
  std::vector<CardBar> bars;
  for (const DrawnBarDef& bar : def.bars) bars.push_back({bar.width, shadeOf(shades, bar)});
  CardDamageRow row;
  if (def.figured) {
    row = figuredRow(title, {def.figures[0](s), def.figures[1](s), def.figures[2](s)},
                     std::move(bars), captions);
    // Moves the figures line from above the bars to below them; see figuresAbove and figuresBelow
    // in toVariant.
    row.figuresAfterGap = true;
  } else {
    row.title = title;
    row.bars = std::move(bars);
  }
  row.centred = true;
  return row;
}

CardDamageRow rowOf(const BuildState& s, const Translator& tr,
                    const results::DamageCaptions& captions, const CardRowDef& def) {
  const QString title = damage::composedTitle(s, tr, def.title);
  switch (def.kind) {
    case CardRowKind::hit:
      return attackFiguresRow(title, attacks::hitFigures(s, def.hit), def.element(s), captions);
    case CardRowKind::loop:
      // The loop pointer is followed for loop rows only; the other kinds need not set it.
      return attackFiguresRow(title, attacks::loopFigures(s, *def.loop, def.reacting),
                              def.element(s), captions);
    case CardRowKind::drawn:
      break;
  }
  return fixedBarsRow(s, title, def, captions);
}

QVariantMap toVariant(const CardDamageRow& row) {
  QVariantList bars;
  for (const CardBar& bar : row.bars)
    bars.append(
        QVariantMap{{QStringLiteral("width"), bar.width}, {QStringLiteral("colour"), bar.colour}});
  QVariantList figures;
  if (row.figured) {
    for (std::size_t i = 0; i < row.texts.size(); ++i)
      figures.append(QVariantMap{{QStringLiteral("caption"), row.captions[i]},
                                 {QStringLiteral("text"), row.texts[i]}});
  }
  return {{QStringLiteral("title"), row.title},
          {QStringLiteral("bars"), bars},
          {QStringLiteral("figuresAbove"), row.figured && !row.figuresAfterGap},
          {QStringLiteral("figuresBelow"), row.figured && row.figuresAfterGap},
          {QStringLiteral("centred"), row.centred},
          {QStringLiteral("figures"), figures}};
}

QVariantMap toVariant(const CardDamageGroup& group) {
  QVariantList rows;
  for (const CardDamageRow& row : group.rows) rows.append(toVariant(row));
  return {{QStringLiteral("centred"), group.centred},
          {QStringLiteral("spacing"), group.spacing},
          {QStringLiteral("rows"), rows}};
}

}  // namespace

// The non-critical bar is the unit and the others are multiples of it: figures of 1000, 1500 and
// 2000 give bars of 1, 1.5 and 2 times kCardBarUnit.
std::vector<CardBar> ratioBars(const results::DamageTriple& figures, Element element) {
  const results::ElementShades shades = results::elementColors(element);
  const double nonCrit = figures.nonCrit;
  const auto ratioWidth = [nonCrit](double figure) {
    // Without a positive, finite base there is no ratio, so the critical and expected bars shrink
    // to nothing while the non-critical one keeps its full unit.
    if (!std::isfinite(nonCrit) || nonCrit <= 0) return 0.0;
    const double width = figure / nonCrit * kCardBarUnit;
    // A quotient that overflows or is not a number becomes 0, as does a negative one, so no such
    // width reaches the drawing.
    return std::isfinite(width) ? std::max(width, 0.0) : 0.0;
  };
  // Bars run from critical down to non-critical, the reverse of the figures' order.
  return {{ratioWidth(figures.crit), shades.crit},
          {ratioWidth(figures.expected), shades.expected},
          {kCardBarUnit, shades.nonCrit}};
}

CardDamageRow attackFiguresRow(const QString& title, const results::DamageTriple& figures,
                               Element element, const results::DamageCaptions& captions) {
  return figuredRow(title, figures, ratioBars(figures, element), captions);
}

std::vector<CardDamageGroup> cardDamageGroups(const BuildState& s, const Translator& tr) {
  const results::DamageCaptions captions = results::damageCaptions(tr);
  std::vector<CardDamageGroup> groups;
  for (const auto table : {cardBlocksGanyuToKokomi(), cardBlocksTighnariToDehya()}) {
    for (const CardBlockDef& block : table) {
      // The search goes on after a match, because a character may have several blocks: "wanderer"
      // gets two groups, while "hutao" gets one of two by the state of a switch. A character
      // without a block gets no group.
      if (block.character != s.character || !block.when(s)) continue;
      CardDamageGroup group{block.layout.centred, block.layout.spacing, {}};
      for (const CardRowDef& def : block.rows) group.rows.push_back(rowOf(s, tr, captions, def));
      groups.push_back(std::move(group));
    }
  }
  return groups;
}

QVariantMap cardDamageContent(const BuildState& s, const Translator& tr) {
  QVariantList groups;
  for (const CardDamageGroup& group : cardDamageGroups(s, tr)) groups.append(toVariant(group));
  return {{QStringLiteral("groups"), groups}};
}

std::vector<std::string_view> cardDamageTexts() {
  std::vector<std::string_view> texts(kCaptionKeys.begin(), kCaptionKeys.end());
  for (const auto table : {cardBlocksGanyuToKokomi(), cardBlocksTighnariToDehya()}) {
    for (const CardBlockDef& block : table)
      for (const CardRowDef& row : block.rows)
        for (const damage::TitlePiece& piece : row.title)
          if (piece.kind == damage::TitlePiece::Kind::label) texts.push_back(piece.text);
  }
  // Sorting has to come first, since std::unique removes only neighbouring duplicates; "Vaporize",
  // a label in several blocks, is then listed once.
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  return texts;
}

}  // namespace lumvarro::card
