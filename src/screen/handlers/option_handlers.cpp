/*
 * Gathers the option tables and searches them by name, in tile order, so the first match wins.
 */
#include "screen/handlers/option_handlers.h"

#include <algorithm>

namespace lumvarro::handlers {

std::vector<std::span<const HandlerDef>> optionHandlerTables() {
  return {talentOptionHandlers(), constellationOptionHandlers(),
          weaponOptionHandlers(), setOptionHandlers(),
          teamBuffHandlers(),     manualAdjustHandlers()};
}

const HandlerDef* findOptionHandler(std::string_view name) {
  for (const std::span<const HandlerDef> table : optionHandlerTables()) {
    const auto found = std::ranges::find(table, name, &HandlerDef::name);
    // The pointer outlives the temporary vector because it points into a static table.
    if (found != table.end()) return &*found;
  }
  return nullptr;
}

}  // namespace lumvarro::handlers
