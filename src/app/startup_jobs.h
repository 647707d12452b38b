#pragma once

namespace lumvarro {

// The start-up jobs that the main screen's state starts, in this order, without waiting.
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
