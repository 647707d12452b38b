#include "ui/results/damage_row.h"

#include "app/i18n/translator.h"
#include "ui/results/element_colors.h"
#include "ui/results/number_text.h"

namespace lumvarro::results {
namespace {

DamageRow makeRow(const QString& title, const QColor& titleColor,
                  const std::array<QColor, 3>& colours, const DamageTriple& figures, int dmgScale) {
  DamageRow row{title, titleColor, figures, colours, {}, {}};
  const std::array<double, 3> values{figures.nonCrit, figures.expected, figures.crit};
  for (std::size_t i = 0; i < values.size(); ++i) {
    row.texts[i] = numbertext::oneDecimalText(values[i]);
    row.widths[i] = damageBarWidth(values[i], dmgScale);
  }
  return row;
}

}  // namespace

DamageRow builddamagebarwithcrit(const QString& title, const QColor& nonCritColour,
                                 const QColor& expectedColour, const QColor& critColour,
                                 const DamageTriple& figures, int dmgScale) {
  return makeRow(title, QColor(Qt::black), {nonCritColour, expectedColour, critColour}, figures,
                 dmgScale);
}

DamageCaptions damageCaptions(const Translator& tr) {
  const QString colon = QStringLiteral(":");
  return {tr.translateUtf8("Non-Crit") + colon, tr.translateUtf8("Expectation") + colon,
          tr.translateUtf8("Crit") + colon};
}

QList<QByteArray> damageRowRoles() {
  return {"title",         "titleColor",    "nonCritCaption",   "expectedCaption",
          "critCaption",   "nonCritText",   "expectedText",     "critText",
          "nonCritColor",  "expectedColor", "critColor",        "nonCritWidth",
          "expectedWidth", "critWidth",     "nonCritTextColor", "expectedTextColor",
          "critTextColor"};
}

// The figures are written in the bars' colours, darkened where needed so they stay readable;
// the bars keep their shades.
void appendRoles(RoleValues& roles, const DamageRow& row, const DamageCaptions& captions) {
  roles.emplaceBack(row.title);
  roles.emplaceBack(readableText(row.titleColor));
  for (const QString* caption : {&captions.nonCrit, &captions.expected, &captions.crit})
    roles.emplaceBack(*caption);
  for (const QString& text : row.texts) roles.emplaceBack(text);
  for (const QColor& colour : row.colours) roles.emplaceBack(colour);
  for (const double width : row.widths) roles.emplaceBack(drawnWidth(width));
  for (const QColor& colour : row.colours) roles.emplaceBack(readableText(colour));
}

RoleValues toRoles(const DamageRow& row, const DamageCaptions& captions) {
  static const qsizetype kRoleCount = damageRowRoles().size();
  RoleValues roles;
  roles.reserve(kRoleCount);
  appendRoles(roles, row, captions);
  return roles;
}

QList<QByteArray> statBarRowRoles() {
  return {"label", "barColor", "barWidth", "valueColor"};
}

// The value is written in the bar's colour, darkened where needed so it stays readable.
void appendRoles(RoleValues& roles, const StatBarRow& row) {
  roles.emplaceBack(row.label);
  roles.emplaceBack(row.colour);
  roles.emplaceBack(drawnWidth(row.width));
  roles.emplaceBack(readableText(row.colour));
}

RoleValues toRoles(const StatBarRow& row) {
  static const qsizetype kRoleCount = statBarRowRoles().size();
  RoleValues roles;
  roles.reserve(kRoleCount);
  appendRoles(roles, row);
  return roles;
}

}  // namespace lumvarro::results
