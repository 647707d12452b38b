#include "screen/handlers/option_handlers.h"

namespace lumvarro::handlers {

// The "Artifact" tile's handlers; none yet.
std::span<const HandlerSpec> setOptionHandlers() {
  return {};
}

}  // namespace lumvarro::handlers
