/*
 * Turns the stored server text into an index that can be used on gameServers without a further
 * check.
 */
#include "pages/device/game_servers.h"

namespace lumvarro {

int serverIndexFromStored(const std::optional<QString>& stored) {
  if (!stored) return 0;
  bool ok = false;
  const int index = stored->toInt(&ok);
  return ok && index >= 0 && index < static_cast<int>(gameServers.size()) ? index : 0;
}

}  // namespace lumvarro
