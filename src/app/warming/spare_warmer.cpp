#include "app/warming/spare_warmer.h"

#include "app/my_home_page_state.h"
#include "app/warming/glyph_warming.h"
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

void SpareWarmer::languageChanged() {
  if (!glyphs_) return;
  glyphs_->forgetTexts();
  textsNoted_ = 0;
  finished_ = false;
  if (!held_) resume();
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
  // ends, then the rows of the next character; the glyphs once every character's rows are noted.
  for (StateViewModel* model : home_.viewModels())
    if (model->warmSpare()) return true;
  if (noted_ < characterTable.size()) {
    noteRows(noted_++);
    return true;
  }
  if (!glyphs_) return false;
  if (glyphs_->drawNext()) return true;
  if (textsNoted_ == characterTable.size()) return false;
  noteTexts(textsNoted_++);
  ++textSteps_;
  return true;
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

void SpareWarmer::noteTexts(std::size_t index) {
  // The first texts of a language find the fonts the window shows such texts in; a language whose
  // texts the app's own face draws whole has no glyph drawn ahead, only its labels measured.
  if (index == 0) drawsGlyphs_ = glyphs_->noteShownTexts(textsOf(home_.state()));
  // The character shown has its texts drawn and its labels measured.
  if (home_.state().character == characterTable[index].key) return;
  const BuildState build = buildFor(index);
  if (drawsGlyphs_) glyphs_->noteTexts(textsOf(build));
  glyphs_->noteLabels(labelsOf(build));
}

std::vector<StateViewModel*> SpareWarmer::shownModels() const {
  std::vector<StateViewModel*> shown;
  for (StateViewModel* model : home_.viewModels())
    if (!model->sources().testFlag(ViewSource::dialogOpen)) shown.push_back(model);
  return shown;
}

QStringList SpareWarmer::textsOf(const BuildState& build) const {
  QStringList texts;
  for (StateViewModel* model : shownModels()) model->noteTexts(build, home_.translator(), texts);
  return texts;
}

QStringList SpareWarmer::labelsOf(const BuildState& build) const {
  QStringList labels;
  for (StateViewModel* model : shownModels()) model->noteLabels(build, home_.translator(), labels);
  return labels;
}

}  // namespace lumvarro
