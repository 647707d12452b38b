/*
 * Turns a handler's slider definition and a stored value into the row a card shows. The lookup
 * overload finds the steps in the handler table and passes them to the overload that works out the
 * stop size; the finished row then goes to QML as a map or as role values.
 */
#include "ui/common/slider_row.h"

#include <QStringBuilder>
#include <algorithm>

#include "app/i18n/translated.h"

namespace lumvarro::layout {

SliderRow sliderRow(const QString& handler, const handlers::SliderSteps& steps,
                    const QString& caption, double value, const QString& label) {
  // The cast comes before the division so that fractions survive: 0 to 5 in 10 divisions gives
  // stops of 0.5. No divisions gives 0 and avoids dividing by zero.
  const double stepSize =
      steps.divisions > 0 ? static_cast<double>(steps.max - steps.min) / steps.divisions : 0.0;
  return {caption,  handler, value, static_cast<double>(steps.min), static_cast<double>(steps.max),
          stepSize, label};
}

SliderRow sliderRow(std::span<const handlers::HandlerDef> table, std::string_view handler,
                    const QString& caption, int value) {
  const auto entry = std::ranges::find(table, handler, &handlers::HandlerDef::name);
  // The end check must come first, as entry is dereferenced after it. An unknown name or a handler
  // of another shape gets default steps.
  const bool slides = entry != table.end() && entry->store.shape == handlers::Shape::slide;
  // A string_view need not end in a null, so its size is passed along.
  return sliderRow(QString::fromUtf8(handler.data(), static_cast<qsizetype>(handler.size())),
                   slides ? entry->store.slider : handlers::SliderSteps{}, caption, value,
                   QString::number(value));
}

QString caption(const Translator& tr, std::string_view label, std::string_view separator,
                const QString& value) {
  return translated(tr, label) %
         QString::fromUtf8(separator.data(), static_cast<qsizetype>(separator.size())) % value;
}

QVariantMap toVariant(const SliderRow& row) {
  return {{QStringLiteral("caption"), row.caption}, {QStringLiteral("handler"), row.handler},
          {QStringLiteral("value"), row.value},     {QStringLiteral("from"), row.from},
          {QStringLiteral("to"), row.to},           {QStringLiteral("stepSize"), row.stepSize},
          {QStringLiteral("label"), row.label}};
}

results::RoleValues toRoles(const SliderRow& row) {
  return kSliderRoles.values(row);
}

}  // namespace lumvarro::layout
