#include "screen/layout/input_cards.h"

#include <QDebug>

#include "app/my_home_page_state.h"
#include "engine/buildcalc/weapon_selection.h"
#include "engine/sets/artifact_sets.h"

namespace lumvarro {
namespace {

stats::PickerModel::Build setPicker(std::string_view side) {
  return
      [side](const BuildState&, const Translator& tr) { return stats::buildSetPicker(tr, side); };
}

stats::PickerModel::Apply chooseSet(std::string_view side) {
  return [side](BuildState& s, std::string_view key) { artifactstatcontrol(s, side, key); };
}

}  // namespace

InputCards::InputCards(MyHomePageState& home, QObject* parent)
    : QObject(parent),
      home_(home),
      weaponPicker_(home, &stats::buildWeaponPicker, &buildcalc::weaponstatcontrol),
      setPickerA_(home, setPicker("A"), chooseSet("A")),
      setPickerB_(home, setPicker("B"), chooseSet("B")),
      subStats_(home) {
  for (StateViewModel* model : models()) home_.addViewModel(model);
}

InputCards::~InputCards() {
  for (StateViewModel* model : models()) home_.removeViewModel(model);
}

std::array<StateViewModel*, 7> InputCards::models() {
  return {&character_, &gear_, &enemy_, &weaponPicker_, &setPickerA_, &setPickerB_, &subStats_};
}

void InputCards::slotIconTapped() {
  qDebug().noquote() << "Card tapped.";
}

}  // namespace lumvarro
