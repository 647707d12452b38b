#pragma once

#include "engine/state/build_state.h"

namespace lumvarro {

class Translator;

// A panel's view model: rebuilt from the build state on every redraw.
class StateViewModel {
 public:
  virtual ~StateViewModel() = default;
  virtual void refresh(const BuildState& state, const Translator& tr) = 0;
};

}  // namespace lumvarro
