#pragma once

namespace lumvarro {

// The start-up jobs that the main screen's state starts without waiting: those of the device at
// once, in this order, and those that ask the network on the next turn of the event loop.
class StartupJobs {
 public:
  virtual ~StartupJobs() = default;
  virtual void fetchserverversion() = 0;
  virtual void initUniLinks() = 0;
  virtual void fetchsavedstate() = 0;
  virtual void counter() = 0;
  virtual void startAutoSave() = 0;
};

}  // namespace lumvarro
