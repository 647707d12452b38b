// The start-up jobs: the device's run at once, in order; those that ask the network wait for the
// next turn of the event loop, so that the window's start-up does not wait for the TLS library.

#include "app/startup_jobs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "home_fixture.h"

namespace lumvarro {
namespace {

class RecordedJobs : public StartupJobs {
 public:
  void fetchserverversion() override { started.push_back("fetchserverversion"); }
  void initUniLinks() override { started.push_back("initUniLinks"); }
  void fetchsavedstate() override { started.push_back("fetchsavedstate"); }
  void counter() override { started.push_back("counter"); }
  void startAutoSave() override { started.push_back("startAutoSave"); }

  std::vector<std::string> started;
};

TEST(StartupJobs, TheNetworkJobsStartOnTheNextTurnOfTheEventLoop) {
  testing::HomeFixture fixture;
  RecordedJobs jobs;
  fixture.home.setStartupJobs(&jobs);

  fixture.home.initState();
  EXPECT_EQ(jobs.started,
            (std::vector<std::string>{"initUniLinks", "fetchsavedstate", "startAutoSave"}));

  testing::HomeFixture::nextFrame();
  EXPECT_EQ(jobs.started,
            (std::vector<std::string>{"initUniLinks", "fetchsavedstate", "startAutoSave",
                                      "fetchserverversion", "counter"}));
}

}  // namespace
}  // namespace lumvarro
