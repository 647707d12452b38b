#include "screen/layout/options/option_tables.h"

namespace lumvarro::options {

// The "Artifact" tile's rows; none yet.
std::span<const OptionRow> setOptionRows() {
  return {};
}

}  // namespace lumvarro::options
