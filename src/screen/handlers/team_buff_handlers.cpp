#include "screen/handlers/option_handlers.h"

namespace lumvarro::handlers {

// The "Usual Buffs" tile's handlers; none yet.
std::span<const HandlerSpec> teamBuffHandlers() {
  return {};
}

}  // namespace lumvarro::handlers
