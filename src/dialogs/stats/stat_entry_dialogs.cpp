/*
 * Joins four stat dialogs to the main screen's state. A picker is given one function that builds
 * its list and one that applies the chosen key, so a single model class serves weapons and both
 * sets. The constructor registers the models and then the routes that open them; a route's int is
 * used by the sub-stat dialog alone, as its slot.
 */
#include "dialogs/stats/stat_entry_dialogs.h"

#include "app/my_home_page_state.h"
#include "engine/buildcalc/weapon_selection.h"
#include "engine/sets/artifact_sets.h"

namespace lumvarro {
namespace {

stats::PickerModel::Build setPicker(std::string_view side) {
  // The view is captured by value and stays valid because the constructor passes string literals,
  // which outlive the stored function.
  return
      [side](const BuildState&, const Translator& tr) { return stats::buildSetPicker(tr, side); };
}

stats::PickerModel::Apply chooseSet(std::string_view side) {
  return [side](BuildState& s, std::string_view key) { artifactstatcontrol(s, side, key); };
}

}  // namespace

StatEntryDialogs::StatEntryDialogs(MyHomePageState& home, QObject* parent)
    : QObject(parent),
      home_(home),
      weaponPicker_(home, &stats::buildWeaponPicker, &buildcalc::weaponstatcontrol),
      setPickerA_(home, setPicker("A"), chooseSet("A")),
      setPickerB_(home, setPicker("B"), chooseSet("B")),
      subStats_(home) {
  for (StateViewModel* model : models()) home_.addViewModel(model);
  DialogRoutes& routes = home_.dialogs();
  routes.add(dialog_names::weaponPicker, [this](int) { weaponPicker_.open(); });
  routes.add(dialog_names::setPickerA, [this](int) { setPickerA_.open(); });
  routes.add(dialog_names::setPickerB, [this](int) { setPickerB_.open(); });
  routes.add(dialog_names::subStats, [this](int slot) { subStats_.open(slot); });
}

StatEntryDialogs::~StatEntryDialogs() {
  // The routes reach the member models through this, so both registrations are undone here, before
  // the members are destroyed.
  for (const char* name : {dialog_names::weaponPicker, dialog_names::setPickerA,
                           dialog_names::setPickerB, dialog_names::subStats})
    home_.dialogs().remove(name);
  for (StateViewModel* model : models()) home_.removeViewModel(model);
}

std::array<StateViewModel*, 4> StatEntryDialogs::models() {
  return {&weaponPicker_, &setPickerA_, &setPickerB_, &subStats_};
}

}  // namespace lumvarro
