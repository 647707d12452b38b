#pragma once
// The readings of the engine's figures that the option rows' number pieces use
// (ui/common/line_readings.h).

#include "ui/common/line_readings.h"

namespace lumvarro::options {

using readings::amountOf;
using readings::constantOf;
using readings::rateOf;

}  // namespace lumvarro::options
