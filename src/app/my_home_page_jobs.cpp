// The start-up jobs of the main screen, started by initState without waiting.
#include "app/my_home_page_state.h"
#include "app/startup_jobs.h"

namespace lumvarro {

void MyHomePageState::fetchserverversion() {
  if (jobs_) jobs_->fetchserverversion();
}

void MyHomePageState::initUniLinks() {
  if (jobs_) jobs_->initUniLinks();
}

void MyHomePageState::fetchsavedstate() {
  if (jobs_) jobs_->fetchsavedstate();
}

void MyHomePageState::counter() {
  if (jobs_) jobs_->counter();
}

void MyHomePageState::startAutoSave() {
  if (jobs_) jobs_->startAutoSave();
}

}  // namespace lumvarro
