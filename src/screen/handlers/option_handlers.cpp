#include "screen/handlers/option_handlers.h"

#include <algorithm>

namespace lumvarro::handlers {

std::vector<std::span<const HandlerSpec>> optionHandlerTables() {
  return {talentOptionHandlers(), constellationOptionHandlers(),
          weaponOptionHandlers(), setOptionHandlers(),
          teamBuffHandlers(),     manualAdjustHandlers()};
}

const HandlerSpec* findOptionHandler(std::string_view name) {
  for (const std::span<const HandlerSpec> table : optionHandlerTables()) {
    const auto found = std::ranges::find(table, name, &HandlerSpec::name);
    if (found != table.end()) return &*found;
  }
  return nullptr;
}

}  // namespace lumvarro::handlers
