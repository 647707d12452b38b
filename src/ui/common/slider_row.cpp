#include "ui/common/slider_row.h"

#include <algorithm>

#include "app/i18n/translated.h"

namespace lumvarro::layout {

SliderRow sliderRow(std::span<const handlers::HandlerSpec> table, std::string_view handler,
                    const QString& caption, int value) {
  SliderRow row{caption,
                QString::fromUtf8(handler.data(), static_cast<qsizetype>(handler.size())),
                static_cast<double>(value),
                0,
                0,
                0,
                QString::number(value)};
  const auto entry = std::ranges::find(table, handler, &handlers::HandlerSpec::name);
  if (entry == table.end() || entry->store.shape != handlers::Shape::slide) return row;
  const handlers::SliderSteps& steps = entry->store.slider;
  row.from = steps.min;
  row.to = steps.max;
  if (steps.divisions > 0)
    row.stepSize = static_cast<double>(steps.max - steps.min) / steps.divisions;
  return row;
}

QString caption(const Translator& tr, std::string_view label, std::string_view separator,
                const QString& value) {
  return translated(tr, label) +
         QString::fromUtf8(separator.data(), static_cast<qsizetype>(separator.size())) + value;
}

QVariantMap toVariant(const SliderRow& row) {
  return {{QStringLiteral("caption"), row.caption}, {QStringLiteral("handler"), row.handler},
          {QStringLiteral("value"), row.value},     {QStringLiteral("from"), row.from},
          {QStringLiteral("to"), row.to},           {QStringLiteral("stepSize"), row.stepSize},
          {QStringLiteral("label"), row.label}};
}

results::RoleValues toRoles(const SliderRow& row) {
  return {toVariant(row)};
}

}  // namespace lumvarro::layout
