/*
 * Builds damage rows and names the values QML reads from them and from stat bar rows. makeRow()
 * derives texts and widths from the figures once, and the role tables read the finished row,
 * adjusting colours and widths for drawing only then. Captions are passed in beside the row, so
 * they are not stored in it.
 */
#include "ui/results/damage_row.h"

#include "app/i18n/translator.h"
#include "ui/results/element_colors.h"
#include "ui/results/number_text.h"

namespace lumvarro::results {
namespace {

// Colours, texts and widths all keep the order non-critical, expected, critical; the role table
// picks them by that index, so a change of order must be made in both places.
DamageRow makeRow(const QString& title, const QColor& titleColor,
                  const std::array<QColor, 3>& colours, const DamageTriple& figures, int dmgScale) {
  DamageRow row{title, titleColor, figures, colours, {}, {}};
  const std::array<double, 3> values{figures.nonCrit, figures.expected, figures.crit};
  for (std::size_t i = 0; i < values.size(); ++i) {
    row.texts[i] = numbertext::oneDecimalText(values[i]);
    // The width comes from the figure itself, not its rounded text: 10,000 at scale 5 gives 10,000
    // / 50 * 5 / 10 = 100.
    row.widths[i] = damageBarWidth(values[i], dmgScale);
  }
  return row;
}

}  // namespace

DamageRow builddamagebarwithcrit(const QString& title, const QColor& nonCritColour,
                                 const QColor& expectedColour, const QColor& critColour,
                                 const DamageTriple& figures, int dmgScale) {
  // The title is black whatever the shades; only the bars and their figures take the given
  // colours.
  return makeRow(title, QColor(Qt::black), {nonCritColour, expectedColour, critColour}, figures,
                 dmgScale);
}

DamageCaptions damageCaptions(const Translator& tr) {
  const QString colon = QStringLiteral(":");
  // The colon is added after translation, so the lookup keys are the bare words.
  return {tr.translateUtf8("Non-Crit") + colon, tr.translateUtf8("Expectation") + colon,
          tr.translateUtf8("Crit") + colon};
}

// The figures are written in the bars' colours, darkened where needed so they stay readable;
// the bars keep their shades.
const DamageRowRoles& damageRowRoles() {
  // Made on the first call and shared by all later ones. The row keeps its raw widths and
  // drawnWidth() limits them here: a figure of -50 at scale 10 is stored as width -10 and drawn as
  // 0.
  static const DamageRowRoles table{
      {"title", member<&DamageRow::title>},
      {"titleColor", [](const DamageRow& row) { return readableText(row.titleColor); }},
      {"nonCritCaption",
       [](const DamageRow&, const DamageCaptions& captions) { return captions.nonCrit; }},
      {"expectedCaption",
       [](const DamageRow&, const DamageCaptions& captions) { return captions.expected; }},
      {"critCaption",
       [](const DamageRow&, const DamageCaptions& captions) { return captions.crit; }},
      {"nonCritText", elementAt<&DamageRow::texts, 0>},
      {"expectedText", elementAt<&DamageRow::texts, 1>},
      {"critText", elementAt<&DamageRow::texts, 2>},
      {"nonCritColor", elementAt<&DamageRow::colours, 0>},
      {"expectedColor", elementAt<&DamageRow::colours, 1>},
      {"critColor", elementAt<&DamageRow::colours, 2>},
      {"nonCritWidth", [](const DamageRow& row) { return drawnWidth(row.widths[0]); }},
      {"expectedWidth", [](const DamageRow& row) { return drawnWidth(row.widths[1]); }},
      {"critWidth", [](const DamageRow& row) { return drawnWidth(row.widths[2]); }},
      {"nonCritTextColor", [](const DamageRow& row) { return readableText(row.colours[0]); }},
      {"expectedTextColor", [](const DamageRow& row) { return readableText(row.colours[1]); }},
      {"critTextColor", [](const DamageRow& row) { return readableText(row.colours[2]); }},
  };
  return table;
}

RoleValues toRoles(const DamageRow& row, const DamageCaptions& captions) {
  return damageRowRoles().values(row, captions);
}

// The value is written in the bar's colour, darkened where needed so it stays readable.
const StatBarRowRoles& statBarRowRoles() {
  // The bar takes the colour as given, while the text colour is derived from it on reading, so the
  // row stores just one.
  static const StatBarRowRoles table{
      {"label", member<&StatBarRow::label>},
      {"barColor", member<&StatBarRow::colour>},
      {"barWidth", [](const StatBarRow& row) { return drawnWidth(row.width); }},
      {"valueColor", [](const StatBarRow& row) { return readableText(row.colour); }},
  };
  return table;
}

RoleValues toRoles(const StatBarRow& row) {
  return statBarRowRoles().values(row);
}

}  // namespace lumvarro::results
