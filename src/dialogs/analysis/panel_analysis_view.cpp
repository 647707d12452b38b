/*
 * Turns the analysis of a build into what the dialog draws. buildPanelAnalysis runs analyse and
 * makes one card view per result, with texts translated and colours already chosen. toVariant then
 * flattens those views into nested lists and maps that QML can read, so no translation or
 * calculation remains for that step.
 */
#include "dialogs/analysis/panel_analysis_view.h"

#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "dialogs/analysis/analysis_cards.h"
#include "dialogs/analysis/analysis_texts.h"
#include "engine/tables/characters.h"

namespace lumvarro::analysis {
namespace {

namespace t = analysis_texts;

layout::Picture characterIcon(const BuildState& s, const QColor& color) {
  const CharacterRow* row = findCharacter(s.character);
  // A character without a table row, or whose icon has no asset URL, gets a monogram in the given
  // colour instead.
  if (row && !layout::assetUrl(row->iconimage).isEmpty())
    return layout::assetPicture(row->iconimage);
  return layout::monogram(layout::characterMonogram(s.character), color);
}

QString targetLine(const CardDef& card, const Translator& tr) {
  QString line = translated(tr, t::analysisTarget) + translated(tr, card.target[0]);
  // The second part is optional; the joiner is inserted as it stands, without translation.
  if (!card.target[1].empty())
    line += QString::fromUtf8(card.joiner) + translated(tr, card.target[1]);
  return line;
}

std::vector<GainCell> rowCells(const RowGains& row, const Translator& tr,
                               const QColor& secondColor) {
  std::vector<GainCell> cells;
  const QString stat = translated(tr, row.def->stat);
  // The gains run parallel to the shown candidates, so row.gains needs an entry for every
  // candidate that shown() returns.
  std::size_t i = 0;
  for (const Candidate& candidate : row.def->shown()) {
    const std::optional<double> gain = row.gains[i];
    cells.push_back({stat + QString::fromStdString(std::string(candidate.amount)),
                     gainText(tr, gain), gain.has_value(),
                     i == 0 ? QColor(Qt::black) : secondColor});
    ++i;
  }
  return cells;
}

AnalysisCardView cardView(const CardGains& card, const BuildState& s, const Translator& tr,
                          const QColor& secondColor) {
  AnalysisCardView view;
  view.icon = characterIcon(s, secondColor);
  // Without a definition there is nothing to read sizes, target or rows from, so this must return
  // before the dereferences below.
  if (!card.def) {
    view.noAnalysis = true;
    view.width = view.height = 300;
    view.message = translated(tr, t::noAnalysis);
    return view;
  }
  view.width = card.def->width;
  view.height = card.def->height;
  view.iconBox = card.def->iconBox;
  view.targetLine = targetLine(*card.def, tr);
  view.subtitle = translated(tr, t::subtitle);
  for (const RowGains& row : card.rows) view.rows.push_back(rowCells(row, tr, secondColor));
  return view;
}

// The keys are plain strings that QML looks up at run time; the compiler will not notice a renamed
// one.
QVariantMap cellVariant(const GainCell& cell) {
  return {{QStringLiteral("label"), cell.label},
          {QStringLiteral("gain"), cell.gain},
          {QStringLiteral("hasGain"), cell.hasGain},
          {QStringLiteral("color"), cell.color}};
}

}  // namespace

// A missing gain becomes a dash. Otherwise one decimal is kept, so 4.87 reads DMG+4.9%, with a
// decimal point in any locale because QString::number ignores it.
QString gainText(const Translator& tr, std::optional<double> gain) {
  if (!gain) return QStringLiteral("—");
  return translated(tr, t::dmg) + QLatin1Char('+') + QString::number(*gain, 'f', 1) +
         QLatin1Char('%');
}

PanelAnalysisView buildPanelAnalysis(const BuildState& s, const Translator& tr,
                                     const QColor& secondColor) {
  PanelAnalysisView view{translated(tr, t::title), {}};
  // Cards keep the order in which analyse returns them.
  for (const CardGains& card : analyse(s)) view.cards.push_back(cardView(card, s, tr, secondColor));
  return view;
}

QVariantList toVariant(const std::vector<AnalysisCardView>& cards) {
  QVariantList list;
  for (const AnalysisCardView& card : cards) {
    QVariantList rows;
    for (const auto& row : card.rows) {
      QVariantList cells;
      for (const GainCell& cell : row) cells.push_back(cellVariant(cell));
      // push_back wraps the row's list in a single QVariant and so keeps the rows nested; append
      // would splice the cells into the outer list.
      rows.push_back(cells);
    }
    // A card without analysis carries the same keys, with its target line, subtitle and rows
    // empty, so the reader can test noAnalysis first.
    list.push_back(QVariantMap{{QStringLiteral("width"), card.width},
                               {QStringLiteral("height"), card.height},
                               {QStringLiteral("noAnalysis"), card.noAnalysis},
                               {QStringLiteral("iconBox"), card.iconBox},
                               {QStringLiteral("icon"), layout::toVariant(card.icon)},
                               {QStringLiteral("targetLine"), card.targetLine},
                               {QStringLiteral("subtitle"), card.subtitle},
                               {QStringLiteral("message"), card.message},
                               {QStringLiteral("rows"), rows}});
  }
  return list;
}

}  // namespace lumvarro::analysis
