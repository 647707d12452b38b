#include "screen/layout/options/option_tables.h"

namespace lumvarro::options {

// The "Usual Buffs" tile's rows; none yet.
std::span<const OptionRow> teamBuffRows() {
  return {};
}

}  // namespace lumvarro::options
