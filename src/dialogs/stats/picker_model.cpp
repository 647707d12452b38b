/*
 * Builds the option lists for weapons and sets and runs the dialog that shows one of them. The
 * model knows neither kind: build_ makes the list from the build and apply_ stores the chosen key.
 * open() refreshes before it asks the QML to show the dialog; choose() applies, closes and then
 * hands a label to the main screen.
 */
#include "dialogs/stats/picker_model.h"

#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "app/my_home_page_state.h"
#include "dialogs/stats/stat_dialog_texts.h"
#include "engine/tables/characters.h"
#include "ui/gear/set_options.h"
#include "ui/gear/weapon_options.h"

namespace lumvarro::stats {

Picker buildWeaponPicker(const BuildState& s, const Translator& tr) {
  const CharacterRow* character = findCharacter(s.character);
  Picker picker{translated(tr, stat_dialog_texts::selectWeapon), {}};
  // An unknown character gives an empty weapon type, so no null row is read.
  for (const WeaponOption& option : weaponPickerOptions(character ? character->wtype : "")) {
    picker.options.push_back({QString::fromUtf8(option.key), translated(tr, option.name),
                              layout::assetPicture(weaponImage(option.key))});
  }
  return picker;
}

Picker buildSetPicker(const Translator& tr, std::string_view side) {
  Picker picker{
      translated(tr, side == "A" ? stat_dialog_texts::selectSetA : stat_dialog_texts::selectSetB),
      {}};
  for (const SetOption& option : setOptions()) {
    picker.options.push_back({QString::fromUtf8(option.key), translated(tr, option.name),
                              layout::assetPicture(option.image)});
  }
  return picker;
}

results::RoleValues toRoles(const PickerOption& option) {
  return kPickerOptionRoles.values(option);
}

PickerModel::PickerModel(MyHomePageState& home, Build build, Apply apply, QObject* parent)
    : QObject(parent), home_(home), build_(std::move(build)), apply_(std::move(apply)) {}

void PickerModel::refresh(const BuildState& state, const Translator& tr) {
  Picker fresh = build_(state, tr);
  // An equal list ends here, so an unchanged redraw neither touches the rows nor signals.
  if (fresh == picker_) return;
  // showRows takes the old options beside the new ones, so picker_ may be replaced only
  // afterwards.
  results::showRows(options_, picker_.options, fresh.options);
  picker_ = std::move(fresh);
  Q_EMIT changed();
}

void PickerModel::open() {
  opened();
  refresh(home_.state(), home_.translator());
  Q_EMIT openRequested();
}

void PickerModel::choose(int index) {
  if (index < 0 || index >= static_cast<int>(picker_.options.size())) return;
  // This string owns the bytes that apply_ sees as a view.
  const std::string key = picker_.options[static_cast<std::size_t>(index)].key.toStdString();
  apply_(home_.state(), key);
  closed();
  Q_EMIT closeRequested();
  home_.setLabel(QStringLiteral("user1"));
}

}  // namespace lumvarro::stats
