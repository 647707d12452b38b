#pragma once
// The roles an options row gives its QML delegate: one per value a control shows, so that a
// change tells the delegate only the values that moved and re-evaluates only the bindings that
// read them. Every row fills every role; a control's own roles carry its values, the others keep
// their defaults and never change.

#include <QByteArray>
#include <QList>
#include <QVariantMap>
#include <span>

#include "screen/layout/options/option_face.h"
#include "ui/results/row_list_model.h"

namespace lumvarro::options {

// In the order of kOptionRoles.
enum class OptionRole {
  control,        // "chip", "infoChip", "choices", "slider", ... (controlName)
  text,           // the label of a chip, check box, drop-down, field or heading
  tooltip,        // a chip's
  selected,       // a chip selected, a box checked, a field's chip selected
  tapValue,       // what tapping the chip (or a field's chip) stores
  handler,        // a chip's, check box's, drop-down's or slider's; a field's chip's
  choices,        // a choice row's chips: text, tooltip, selected, handler
  items,          // a drop-down's: text, value
  selectedIndex,  // a drop-down's item shown, or -1
  selectedText,   // a drop-down's value as its text
  fieldText,
  maxLength,   // a field's; 0: no limit
  inputHints,  // a field's input method hints: a number with a point, or digits only
  validator,   // a field's whole pattern
  hasChip,     // a field has a chip
  chipText,    // a field's chip's label
  caption,     // a slider's
  label,       // a slider's drag label
  from,
  to,
  stepSize,
  value,  // a slider's position
};

inline const QList<QByteArray> kOptionRoles{
    "control",    "text",      "tooltip",       "selected",     "tapValue",  "handler",
    "choices",    "items",     "selectedIndex", "selectedText", "fieldText", "maxLength",
    "inputHints", "validator", "hasChip",       "chipText",     "caption",   "label",
    "from",       "to",        "stepSize",      "value"};

// The role values of the row showing `face`.
results::RoleValues toRoles(const OptionFace& face);
// The roles `control` fills.
std::span<const OptionRole> rolesOf(Control control);
// The name of `role`, as QML reads it.
const QByteArray& roleName(OptionRole role);
// The values of the roles the face's control fills, by role name, as its delegate reads them.
QVariantMap faceMap(const OptionFace& face);

}  // namespace lumvarro::options
