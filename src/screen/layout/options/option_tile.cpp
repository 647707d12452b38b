#include "screen/layout/options/option_tile.h"

#include <QRegularExpression>
#include <QVariantList>
#include <algorithm>

#include "app/i18n/translated.h"
#include "screen/handlers/option_handlers.h"
#include "ui/common/slider_row.h"
#include "ui/results/number_text.h"

namespace lumvarro::options {
namespace {

QString fromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The number a member holds, as a real.
double memberValue(const handlers::Target& member, const BuildState& s) {
  if (const auto* v = std::get_if<handlers::BoolVar>(&member); v && *v) return s.**v ? 1 : 0;
  if (const auto* v = std::get_if<handlers::IntVar>(&member); v && *v) return s.**v;
  if (const auto* v = std::get_if<handlers::RealVar>(&member); v && *v) return s.**v;
  return 0;
}

bool memberOn(const handlers::Target& member, const BuildState& s) {
  const auto* v = std::get_if<handlers::BoolVar>(&member);
  return v && *v && s.**v;
}

QString numberText(double value, Format format) {
  switch (format) {
    case Format::whole:
      return QString::fromStdString(numbertext::plain(static_cast<long long>(value)));
    case Format::oneDecimal:
      return QString::fromStdString(numbertext::oneDecimal(value));
    case Format::noDecimals:
      return QString::fromStdString(numbertext::noDecimals(value));
    case Format::plain:
      return QString::fromStdString(numbertext::plain(value));
  }
  return {};
}

QString pieceText(const Piece& piece, const BuildState& s, const Translator& tr,
                  const handlers::Target& own) {
  if (piece.ownValue) return numberText(memberValue(own, s), Format::whole);
  if (piece.reading) return numberText(piece.reading(s), piece.format);
  return translatable(piece.text) ? translated(tr, piece.text) : fromView(piece.text);
}

QVariantMap chipMap(const QString& text, const QString& tooltip, bool selected,
                    std::string_view handler) {
  return {{QStringLiteral("text"), text},
          {QStringLiteral("tooltip"), tooltip},
          {QStringLiteral("selected"), selected},
          {QStringLiteral("tapValue"), !selected},
          {QStringLiteral("handler"), fromView(handler)}};
}

QVariantMap chipRow(const OptionRow& row, const BuildState& s, const Translator& tr) {
  const QString text = labelText(row.label, s, tr, row.member);
  const QString tooltip = row.tooltip.empty() ? text : translated(tr, row.tooltip);
  const bool selected =
      row.selectedWhen ? row.selectedWhen(s)
      : row.control == Control::chip || std::holds_alternative<handlers::BoolVar>(row.member)
          ? memberOn(row.member, s)
          : true;
  return chipMap(text, tooltip, selected, row.handler);
}

std::vector<int> numbersOf(const Numbers& numbers) {
  std::vector<int> values;
  for (int k = numbers.first; numbers.step > 0 && k <= numbers.last; k += numbers.step)
    values.push_back(k);
  return values;
}

QVariantMap choiceMap(const QString& text, bool tooltip, bool selected, const QString& handler) {
  return {{QStringLiteral("text"), text},
          {QStringLiteral("tooltip"), tooltip ? text : QString()},
          {QStringLiteral("selected"), selected},
          {QStringLiteral("handler"), handler}};
}

QVariantMap choicesRow(const OptionRow& row, const BuildState& s, const Translator& tr) {
  const double current = memberValue(row.member, s);
  QVariantList chips;
  for (const ChoiceChip& chip : row.chips)
    chips.append(choiceMap(labelText(chip.label, s, tr), chip.tooltip, current == chip.value,
                           fromView(chip.handler)));
  if (row.chips.empty())
    for (const int k : numbersOf(row.numbers))
      chips.append(choiceMap(QString::number(k), false, current == k,
                             fromView(row.handler) + QString::number(k)));
  return {{QStringLiteral("choices"), chips}};
}

QVariantMap sliderMap(const OptionRow& row, const BuildState& s, const Translator& tr) {
  const handlers::HandlerDef* def = handlers::findOptionHandler(row.handler);
  const handlers::Store* store = def ? handlers::slideStore(*def) : nullptr;
  const handlers::SliderSteps steps =
      store ? handlers::sliderSteps(*store, s) : handlers::SliderSteps{};
  const double position = memberValue(row.member, s);
  const QString label = row.indicator.reading || !row.indicator.text.empty()
                            ? pieceText(row.indicator, s, tr, row.member)
                            : numberText(position, Format::whole);
  return layout::toVariant(layout::sliderRow(
      fromView(row.handler), steps, labelText(row.label, s, tr, row.member), position, label));
}

QVariantMap dropDownRow(const OptionRow& row, const BuildState& s, const Translator& tr) {
  const int current = static_cast<int>(memberValue(row.member, s));
  QVariantList items;
  int selectedIndex = -1;
  for (const int k : numbersOf(row.numbers)) {
    if (k == current) selectedIndex = static_cast<int>(items.size());
    items.append(
        QVariantMap{{QStringLiteral("text"), QString::number(k)}, {QStringLiteral("value"), k}});
  }
  // A value outside the items shows as its number, with no item selected.
  return {{QStringLiteral("text"), labelText(row.label, s, tr)},
          {QStringLiteral("handler"), fromView(row.handler)},
          {QStringLiteral("items"), items},
          {QStringLiteral("selectedIndex"), selectedIndex},
          {QStringLiteral("selectedText"), QString::number(current)}};
}

QVariantMap fieldRow(const OptionRow& row, const BuildState& s, const Translator& tr,
                     const TextControllers& texts) {
  QVariantMap map{{QStringLiteral("text"), labelText(row.label, s, tr)},
                  {QStringLiteral("fieldText"), row.controller ? texts.*row.controller : QString()},
                  {QStringLiteral("maxLength"), row.maxLength},
                  {QStringLiteral("decimal"), row.fieldKind == FieldKind::decimal},
                  {QStringLiteral("hasChip"), !row.chipLabel.empty()}};
  if (!row.chipLabel.empty()) {
    const QString chipText = labelText(row.chipLabel, s, tr);
    const bool selected = row.chipMember ? s.*row.chipMember : true;
    map.insert(QStringLiteral("chip"), chipMap(chipText, chipText, selected, row.chipHandler));
  }
  return map;
}

QVariantMap checkBoxRow(const OptionRow& row, const BuildState& s, const Translator& tr) {
  const bool checked = memberOn(row.member, s);
  return {{QStringLiteral("text"), labelText(row.label, s, tr)},
          {QStringLiteral("checked"), checked},
          {QStringLiteral("handler"), fromView(row.handler)}};
}

QString controlName(Control control) {
  switch (control) {
    case Control::chip:
      return QStringLiteral("chip");
    case Control::infoChip:
      return QStringLiteral("infoChip");
    case Control::choices:
      return QStringLiteral("choices");
    case Control::slider:
      return QStringLiteral("slider");
    case Control::dropDown:
      return QStringLiteral("dropDown");
    case Control::field:
      return QStringLiteral("field");
    case Control::checkBox:
      return QStringLiteral("checkBox");
    case Control::heading:
      return QStringLiteral("heading");
    case Control::gap:
      return QStringLiteral("gap");
  }
  return {};
}

}  // namespace

QString labelText(const Label& label, const BuildState& s, const Translator& tr,
                  const handlers::Target& own) {
  QString text;
  for (int i = 0; i < label.count; ++i)
    text += pieceText(label.pieces[static_cast<std::size_t>(i)], s, tr, own);
  return text;
}

bool rowShown(const OptionRow& row, const BuildState& s) {
  return (row.character.empty() || row.character == s.character) && (!row.shown || row.shown(s));
}

OptionView optionView(const OptionRow& row, const BuildState& s, const Translator& tr,
                      const TextControllers& texts) {
  OptionView view{controlName(row.control), {}};
  switch (row.control) {
    case Control::chip:
    case Control::infoChip:
      view.row = chipRow(row, s, tr);
      break;
    case Control::choices:
      view.row = choicesRow(row, s, tr);
      break;
    case Control::slider:
      view.row = sliderMap(row, s, tr);
      break;
    case Control::dropDown:
      view.row = dropDownRow(row, s, tr);
      break;
    case Control::field:
      view.row = fieldRow(row, s, tr, texts);
      break;
    case Control::checkBox:
      view.row = checkBoxRow(row, s, tr);
      break;
    case Control::heading:
      view.row = {{QStringLiteral("text"), labelText(row.label, s, tr)}};
      break;
    case Control::gap:
      break;
  }
  return view;
}

OptionTile buildOptionTile(const OptionTileDef& def, const BuildState& s, const Translator& tr,
                           const TextControllers& texts) {
  OptionTile tile{
      translated(tr, def.title), !def.shown || def.shown(s), def.startsExpanded, {}, {}};
  if (!tile.shown) return tile;
  for (const std::span<const OptionRow> table : def.tables) {
    for (const OptionRow& row : table) {
      if (!rowShown(row, s)) continue;
      tile.rows.push_back(optionView(row, s, tr, texts));
      tile.sources.push_back(&row);
    }
  }
  return tile;
}

QString fieldText(const OptionRow& row, const QString& typed) {
  static const QRegularExpression digits(QStringLiteral("\\D"));
  static const QRegularExpression decimal(QStringLiteral("^\\d+\\.?\\d{0,2}"));
  QString kept;
  if (row.fieldKind == FieldKind::digits) {
    kept = typed;
    kept.remove(digits);
  } else {
    kept = decimal.match(typed).captured(0);
  }
  return row.maxLength > 0 ? kept.left(row.maxLength) : kept;
}

results::RoleValues toRoles(const OptionView& view) {
  return {view.control, view.row};
}

}  // namespace lumvarro::options
