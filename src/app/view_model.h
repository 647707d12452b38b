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

// Told when the view-model refresh of a redraw starts and when it ends; the redraw benchmark counts
// the instructions between the two.
class RefreshProbe {
 public:
  virtual ~RefreshProbe() = default;
  virtual void refreshStarted() = 0;
  virtual void refreshFinished() = 0;
};

}  // namespace lumvarro
