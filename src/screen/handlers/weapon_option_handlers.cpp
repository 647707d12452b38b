#include "screen/handlers/option_handlers.h"

namespace lumvarro::handlers {

// The "Weapon" tile's handlers; none yet.
std::span<const HandlerSpec> weaponOptionHandlers() {
  return {};
}

}  // namespace lumvarro::handlers
