#pragma once
// An item of a drop-down: the text it shows and the whole number it reports.

#include <QString>
#include <vector>

#include "ui/results/role_table.h"
#include "ui/results/row_list_model.h"

namespace lumvarro::layout {

struct Choice {
  QString text;
  int value = 0;

  bool operator==(const Choice&) const = default;
};

// The row of the item whose value is `value`, or -1 (no selection) when no item has it.
int indexOfValue(const std::vector<Choice>& items, int value);
// The text of the item at `index`, or "" for no selection.
QString textAt(const std::vector<Choice>& items, int index);

inline const results::RoleTable<Choice> kChoiceRoles{
    {"text", results::member<&Choice::text>},
    {"value", results::member<&Choice::value>},
};
results::RoleValues toRoles(const Choice& choice);

}  // namespace lumvarro::layout
