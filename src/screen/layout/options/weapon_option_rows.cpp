#include "screen/layout/options/option_tables.h"

namespace lumvarro::options {

// The "Weapon" tile's rows; none yet.
std::span<const OptionRow> weaponOptionRows() {
  return {};
}

}  // namespace lumvarro::options
