#pragma once

#include <span>

#include "ui/handlers/handler_shapes.h"

namespace lumvarro::handlers {

// Handlers of the character column, the weapon card, the artifact cards and the enemy panels.
std::span<const HandlerSpec> inputCardHandlers();

}  // namespace lumvarro::handlers
