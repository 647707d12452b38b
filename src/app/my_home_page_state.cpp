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
    : QObject(parent), theme_(theme), tr_(tr), messages_(tr, theme) {
  connect(&theme_, &ThemeController::themeChanged, this, [this] { change(); });
  connect(&tr_, &Translator::languageChanged, this, [this] { change(); });
}

void MyHomePageState::change(const std::function<void()>& stores) {
  if (stores) stores();
  if (redrawPending_) return;
  redrawPending_ = true;
  QTimer::singleShot(0, this, &MyHomePageState::redraw);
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
  fetchserverversion();
  initUniLinks();
  fetchsavedstate();
  counter();
  startAutoSave();
}

void MyHomePageState::changeStatScale(double reported) {
  change([&] { statScale_ = handlers::slideValue(handlers::kScaleSlider, reported); });
}

void MyHomePageState::changeDmgScale(double reported) {
  change([&] { dmgScale_ = handlers::slideValue(handlers::kScaleSlider, reported); });
}

void MyHomePageState::addViewModel(StateViewModel* viewModel) {
  viewModels_.push_back(viewModel);
}

void MyHomePageState::removeViewModel(StateViewModel* viewModel) {
  std::erase(viewModels_, viewModel);
}

void MyHomePageState::redraw() {
  redrawPending_ = false;
  if (const auto character = themeIdToCharacter(theme_.themeId()))
    state_.character = std::string(*character);
  buildcalc::buildcalc(state_);
  if (probe_) probe_->refreshStarted();
  for (StateViewModel* viewModel : viewModels_) viewModel->refresh(state_, tr_);
  if (probe_) probe_->refreshFinished();
  ++redrawCount_;
  emit redrawn();
}

}  // namespace lumvarro
