#pragma once

#include <span>

#include "ui/handlers/handler_shapes.h"

namespace lumvarro::handlers {

// Handlers of the character column, the weapon card, the artifact cards and the enemy panels.
std::span<const HandlerDef> inputCardHandlers();

}  // namespace lumvarro::handlers
