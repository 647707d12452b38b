/*
 * Gathers changes to the build, the theme and the language into redraws that refresh the affected
 * view models. Stores run at once, while their sources collect in one pending mask until a zero
 * timer or finishPendingRedraw() runs redraw(). That step recomputes the build before the models
 * read it, then emits redrawn(). A new window width takes a shorter path: it refreshes the models
 * that depend on it directly, without recomputing the build.
 */
#include "app/my_home_page_state.h"

#include <QTimer>
#include <algorithm>

#include "app/i18n/translator.h"
#include "app/slider_steps.h"
#include "app/theme/character_themes.h"
#include "app/view_model.h"
#include "engine/buildcalc/buildcalc.h"
#include "engine/tables/characters.h"

namespace lumvarro {

MyHomePageState::MyHomePageState(ThemeController& theme, Translator& tr, QObject* parent)
    : QObject(parent), theme_(theme), tr_(tr), messages_(tr) {
  connect(&theme_, &ThemeController::themeChanged, this, [this] { schedule(ViewSource::theme); });
  connect(&tr_, &Translator::languageChanged, this, [this] { schedule(ViewSource::language); });
}

void MyHomePageState::change(const std::function<void()>& stores, ViewSources stored) {
  if (stores) stores();
  schedule(stored);
}

void MyHomePageState::schedule(ViewSources changed) {
  // Merged before the early return, so a second change in the same turn still adds its sources to
  // the redraw already scheduled.
  pendingSources_ |= changed;
  if (redrawPending_) return;
  redrawPending_ = true;
  QTimer::singleShot(0, this, [this] {
    if (redrawPending_) redraw();  // not when it ran early
  });
}

void MyHomePageState::finishPendingRedraw() {
  if (redrawPending_) redraw();
}

void MyHomePageState::setLabel(const std::optional<QString>& text) {
  if (!text) return;
  change([&] { labelText_ = *text; });
}

void MyHomePageState::setLabel(const QVariant& text) {
  if (text.isNull() || !text.isValid()) return;
  setLabel(std::optional<QString>(text.toString()));
}

void MyHomePageState::initState() {
  initUniLinks();
  fetchsavedstate();
  startAutoSave();
  // The jobs that ask the network wait for the next turn of the event loop: the first request
  // sets up the TLS library, which the window's start-up should not wait for.
  QTimer::singleShot(0, this, [this] {
    fetchserverversion();
    counter();
  });
}

void MyHomePageState::changeStatScale(double reported) {
  change([&] { statScale_ = handlers::slideValue(handlers::kScaleSlider, reported); });
}

void MyHomePageState::changeDmgScale(double reported) {
  change([&] { dmgScale_ = handlers::slideValue(handlers::kScaleSlider, reported); });
}

void MyHomePageState::addViewModel(StateViewModel* viewModel) {
  viewModels_.push_back({viewModel});
}

void MyHomePageState::removeViewModel(StateViewModel* viewModel) {
  std::erase_if(viewModels_,
                [viewModel](const Registered& entry) { return entry.model == viewModel; });
}

std::vector<StateViewModel*> MyHomePageState::viewModels() const {
  std::vector<StateViewModel*> models;
  models.reserve(viewModels_.size());
  for (const Registered& entry : viewModels_) models.push_back(entry.model);
  return models;
}

void MyHomePageState::setWindowWidth(qreal width) {
  if (width == windowWidth_) return;
  windowWidth_ = width;
  Q_EMIT windowWidthChanged();
  // A model that has had no refresh yet is left to the next redraw, which refreshes it whatever
  // changed.
  for (const Registered& entry : viewModels_)
    if (entry.refreshed && entry.model->sources().testFlag(ViewSource::windowWidth))
      entry.model->refresh(state_, tr_);
}

void MyHomePageState::redraw() {
  // The flag and the mask are cleared before the work starts, so a change made during a refresh or
  // by a redrawn() listener schedules a new redraw instead of being lost.
  redrawPending_ = false;
  ViewSources changed = std::exchange(pendingSources_, {});
  // A theme that belongs to a character decides the build's character. This must come before
  // buildcalc, so that the figures are those of the new character, and it adds the build source
  // even when only the theme was reported.
  if (const auto character = themeIdToCharacter(theme_.themeId());
      character && state_.character != *character) {
    state_.character = std::string(*character);
    changed |= ViewSource::build;
  }
  buildcalc::buildcalc(state_);
  if (changed & kWholeBuild) ++buildGeneration_;
  if (probe_) probe_->refreshStarted();
  refreshViewModels(changed);
  if (probe_) probe_->refreshFinished();
  ++redrawCount_;
  Q_EMIT redrawn();
}

void MyHomePageState::refreshViewModels(ViewSources changed) {
  // By index: a refresh may add a model (refreshed on this pass too) or remove one.
  for (std::size_t i = 0; i < viewModels_.size(); ++i) {
    Registered& entry = viewModels_[i];
    const ViewSources sources = entry.model->sources();
    if (sources.testFlag(ViewSource::dialogOpen) && !entry.model->dialogOpen()) continue;
    if (entry.refreshed && !(sources & changed)) continue;
    // Set before the call: a refresh that adds a model can make the vector reallocate, after which
    // `entry` would no longer be valid.
    entry.refreshed = true;
    entry.model->refresh(state_, tr_);
  }
}

}  // namespace lumvarro
