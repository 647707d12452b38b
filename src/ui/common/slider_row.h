#pragma once
// A captioned slider of an input card: its caption, its handler's name, the stored value as its
// position, and the range and stop size of the handler's slider.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <span>
#include <string_view>

#include "ui/handlers/handler_shapes.h"
#include "ui/results/role_table.h"
#include "ui/results/row_list_model.h"

namespace lumvarro {
class Translator;
}

namespace lumvarro::layout {

struct SliderRow {
  QString caption;
  QString handler;
  double value = 0;
  double from = 0;
  double to = 0;
  double stepSize = 0;  // 0: no stops
  QString label;        // shown while dragging: the stored whole number

  bool operator==(const SliderRow&) const = default;
};

// The slider of `handler` (a slide handler of `table`) standing at `value`, under `caption`.
SliderRow sliderRow(std::span<const handlers::HandlerDef> table, std::string_view handler,
                    const QString& caption, int value);
// A slider of `handler` with the given steps, standing at `value`, its drag label `label`.
SliderRow sliderRow(const QString& handler, const handlers::SliderSteps& steps,
                    const QString& caption, double value, const QString& label);
// The usual caption: the translated label, the separator and the value ("Lv: 80").
QString caption(const Translator& tr, std::string_view label, std::string_view separator,
                const QString& value);

QVariantMap toVariant(const SliderRow& row);

// A list of slider rows for QML: one role per value, so that a row told a new value alone (a
// caption and a position) re-evaluates only the bindings that show it.
inline const results::RoleTable<SliderRow> kSliderRoles{
    {"caption", results::member<&SliderRow::caption>},
    {"handler", results::member<&SliderRow::handler>},
    {"value", results::member<&SliderRow::value>},
    {"from", results::member<&SliderRow::from>},
    {"to", results::member<&SliderRow::to>},
    {"stepSize", results::member<&SliderRow::stepSize>},
    {"label", results::member<&SliderRow::label>},
};
results::RoleValues toRoles(const SliderRow& row);

}  // namespace lumvarro::layout
