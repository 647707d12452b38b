/*
 * Registers the three column models with the home state for as long as this object lives, and
 * passes dialog requests on to its dialog routes.
 */
#include "screen/layout/input_cards.h"

#include <QDebug>

#include "app/logging.h"
#include "app/my_home_page_state.h"

namespace lumvarro {

InputCards::InputCards(MyHomePageState& home, QObject* parent) : QObject(parent), home_(home) {
  for (StateViewModel* model : models()) home_.addViewModel(model);
}

// This body runs before the members are destroyed, so the models are still whole while they are
// removed. The home state must outlive this object.
InputCards::~InputCards() {
  for (StateViewModel* model : models()) home_.removeViewModel(model);
}

std::array<StateViewModel*, 3> InputCards::models() {
  return {&character_, &gear_, &enemy_};
}

// An opening that fails leaves only a warning in the log; the caller is not told.
void InputCards::open(const char* dialog, int argument) {
  if (!home_.dialogs().open(dialog, argument))
    qCWarning(lcScreen).noquote() << "No dialog" << dialog;
}

void InputCards::slotIconTapped() {
  qCDebug(lcScreen) << "Card tapped.";
}

}  // namespace lumvarro
