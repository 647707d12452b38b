#pragma once
// The roles an options row gives its QML delegate: one per value a control shows, so that a
// change tells the delegate only the values that moved and re-evaluates only the bindings that
// read them. Every row fills every role; a control's own roles carry its values, the others keep
// their defaults and never change.

#include <QByteArray>
#include <QList>
#include <QVariantMap>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "screen/layout/options/option_face.h"
#include "ui/results/row_list_model.h"

namespace lumvarro::options {

// In the order of kOptionRoleNames.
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

// What a role holds where a row's control does not fill it.
enum class Blank { text, no, noHints, list, noItem, noLimit, anything, zero };

// Each role's name, as QML reads it, and what it holds unfilled: one entry per role, in the order
// of OptionRole (checked below, so a role cannot be added without its name).
struct OptionRoleName {
  OptionRole role;
  std::string_view name;
  Blank blank;
};
inline constexpr std::array kOptionRoleNames{
    OptionRoleName{OptionRole::control, "control", Blank::text},
    OptionRoleName{OptionRole::text, "text", Blank::text},
    OptionRoleName{OptionRole::tooltip, "tooltip", Blank::text},
    OptionRoleName{OptionRole::selected, "selected", Blank::no},
    OptionRoleName{OptionRole::tapValue, "tapValue", Blank::no},
    OptionRoleName{OptionRole::handler, "handler", Blank::text},
    OptionRoleName{OptionRole::choices, "choices", Blank::list},
    OptionRoleName{OptionRole::items, "items", Blank::list},
    OptionRoleName{OptionRole::selectedIndex, "selectedIndex", Blank::noItem},
    OptionRoleName{OptionRole::selectedText, "selectedText", Blank::text},
    OptionRoleName{OptionRole::fieldText, "fieldText", Blank::text},
    OptionRoleName{OptionRole::maxLength, "maxLength", Blank::noLimit},
    OptionRoleName{OptionRole::inputHints, "inputHints", Blank::noHints},
    OptionRoleName{OptionRole::validator, "validator", Blank::anything},
    OptionRoleName{OptionRole::hasChip, "hasChip", Blank::no},
    OptionRoleName{OptionRole::chipText, "chipText", Blank::text},
    OptionRoleName{OptionRole::caption, "caption", Blank::text},
    OptionRoleName{OptionRole::label, "label", Blank::text},
    OptionRoleName{OptionRole::from, "from", Blank::zero},
    OptionRoleName{OptionRole::to, "to", Blank::zero},
    OptionRoleName{OptionRole::stepSize, "stepSize", Blank::zero},
    OptionRoleName{OptionRole::value, "value", Blank::zero},
};
static_assert(
    [] {
      for (std::size_t at = 0; at < kOptionRoleNames.size(); ++at)
        if (kOptionRoleNames[at].role != static_cast<OptionRole>(at)) return false;
      return kOptionRoleNames.back().role == OptionRole::value;
    }(),
    "every option role is named once, in the order of OptionRole, the last being value");

// The role names of an options list, as its RowListModel is made with.
QList<QByteArray> optionRoleNames();

// The role values of the row showing `face`.
results::RoleValues toRoles(const OptionFace& face);
// The roles `control` fills.
std::span<const OptionRole> rolesOf(Control control);
// The name of `role`, as QML reads it.
const QByteArray& roleName(OptionRole role);
// The values of the roles the face's control fills, by role name, as its delegate reads them.
QVariantMap faceMap(const OptionFace& face);

}  // namespace lumvarro::options
