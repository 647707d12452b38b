#pragma once
// The handlers of the options column, one table per tile section. Each table is a const array of
// handler rows (handler_rows.h) in its own file; optionHandlerTables() lists them all, so a new
// table is registered by adding it there.

#include <span>
#include <string_view>
#include <vector>

#include "ui/handlers/handler_shapes.h"

namespace lumvarro::handlers {

// "Character" tile: the reaction switches and the talent options.
std::span<const HandlerDef> talentOptionHandlers();
// "Character" tile: the constellation options.
std::span<const HandlerDef> constellationOptionHandlers();
// "Weapon" tile.
std::span<const HandlerDef> weaponOptionHandlers();
// "Artifact" tile.
std::span<const HandlerDef> setOptionHandlers();
// "Usual Buffs" tile.
std::span<const HandlerDef> teamBuffHandlers();
// "Manual Adjusts" and "diy" tiles.
std::span<const HandlerDef> manualAdjustHandlers();

// Every table above, in tile order.
std::vector<std::span<const HandlerDef>> optionHandlerTables();
// The options column's handler of that name, or nullptr.
const HandlerDef* findOptionHandler(std::string_view name);

}  // namespace lumvarro::handlers
