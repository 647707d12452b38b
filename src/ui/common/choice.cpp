/*
 * Finds a drop-down item's row by its value, reads an item's text by row, so that the search's -1
 * gives an empty text, and turns an item into list roles.
 */
#include "ui/common/choice.h"

#include <algorithm>

namespace lumvarro::layout {

int indexOfValue(const std::vector<Choice>& items, int value) {
  // With duplicate values the first item wins.
  const auto found = std::ranges::find(items, value, &Choice::value);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

QString textAt(const std::vector<Choice>& items, int index) {
  return index >= 0 && index < static_cast<int>(items.size())
             ? items[static_cast<std::size_t>(index)].text
             : QString();
}

results::RoleValues toRoles(const Choice& choice) {
  return kChoiceRoles.values(choice);
}

}  // namespace lumvarro::layout
