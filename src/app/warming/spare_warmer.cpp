#include "app/warming/spare_warmer.h"

#include "app/my_home_page_state.h"
#include "engine/buildcalc/buildcalc.h"
#include "engine/tables/characters.h"

namespace lumvarro {

SpareWarmer::SpareWarmer(MyHomePageState& home, QObject* parent) : QObject(parent), home_(home) {
  next_.setSingleShot(true);
  next_.setInterval(0);
  connect(&next_, &QTimer::timeout, this, &SpareWarmer::slice);
  resume_.setSingleShot(true);
  resume_.setInterval(kMostHeldMs);
  connect(&resume_, &QTimer::timeout, this, &SpareWarmer::frameShown);
}

void SpareWarmer::start() {
  if (started_) return;
  started_ = true;
  next_.start();
}

void SpareWarmer::holdUntilFrame() {
  held_ = true;
  next_.stop();
  resume_.start();
}

void SpareWarmer::frameShown() {
  if (!held_) return;
  held_ = false;
  resume_.stop();
  resume();
}

void SpareWarmer::resume() {
  if (started_ && !finished_) next_.start();
}

void SpareWarmer::slice() {
  // A change waiting for its redraw goes first; the redraw's frame resumes the warming.
  if (held_ || finished_) return;
  if (home_.redrawPending()) {
    holdUntilFrame();
    return;
  }
  Q_EMIT sliceStarted();
  int steps = 0;
  while (steps < kStepsPerSlice) {
    if (!step()) {
      finished_ = true;
      Q_EMIT sliceEnded(steps);
      Q_EMIT warmed();
      return;
    }
    ++steps;
  }
  Q_EMIT sliceEnded(steps);
  next_.start();
}

bool SpareWarmer::step() {
  // The delegates of the characters noted so far first, so that the warming is of use before it
  // ends, then the rows of the next character.
  for (StateViewModel* model : home_.viewModels())
    if (model->warmSpare()) return true;
  if (noted_ < characterTable.size()) {
    noteRows(noted_++);
    return true;
  }
  return false;
}

BuildState SpareWarmer::buildFor(std::size_t index) const {
  // The build a switch to the character would show: only the character differs.
  BuildState build = home_.state();
  build.character = std::string(characterTable[index].key);
  buildcalc::buildcalc(build);
  return build;
}

void SpareWarmer::noteRows(std::size_t index) {
  const BuildState build = buildFor(index);
  for (StateViewModel* model : shownModels()) model->reserveFor(build, home_.translator());
}

std::vector<StateViewModel*> SpareWarmer::shownModels() const {
  std::vector<StateViewModel*> shown;
  for (StateViewModel* model : home_.viewModels())
    if (!model->sources().testFlag(ViewSource::dialogOpen)) shown.push_back(model);
  return shown;
}

}  // namespace lumvarro
