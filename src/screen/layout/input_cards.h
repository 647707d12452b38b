#pragma once
// The input cards of the main screen and the dialogs they open: the character column, the gear
// column, the enemy panels, the weapon and set pickers and the sub-stat dialog. Their view models
// are refreshed on every redraw; their controls call the handlers by name.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <array>

#include "dialogs/stats/picker_model.h"
#include "dialogs/stats/sub_stat_dialog_model.h"
#include "screen/layout/character_column_model.h"
#include "screen/layout/enemy_panels_model.h"
#include "screen/layout/gear_column_model.h"

namespace lumvarro {

class MyHomePageState;

class InputCards : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
  Q_PROPERTY(lumvarro::layout::CharacterColumnModel* character READ character CONSTANT)
  Q_PROPERTY(lumvarro::layout::GearColumnModel* gear READ gear CONSTANT)
  Q_PROPERTY(lumvarro::layout::EnemyPanelsModel* enemy READ enemy CONSTANT)
  Q_PROPERTY(lumvarro::stats::PickerModel* weaponPicker READ weaponPicker CONSTANT)
  Q_PROPERTY(lumvarro::stats::PickerModel* setPickerA READ setPickerA CONSTANT)
  Q_PROPERTY(lumvarro::stats::PickerModel* setPickerB READ setPickerB CONSTANT)
  Q_PROPERTY(lumvarro::stats::SubStatDialogModel* subStats READ subStats CONSTANT)
 public:
  explicit InputCards(MyHomePageState& home, QObject* parent = nullptr);
  ~InputCards() override;

  // The dialog openers: weapon picker, set pickers A and B, sub-stat dialogs of slots 1 to 5.
  Q_INVOKABLE void showSimpleDialogw() { weaponPicker_.open(); }
  Q_INVOKABLE void showSimpleDialogasA() { setPickerA_.open(); }
  Q_INVOKABLE void showSimpleDialogasB() { setPickerB_.open(); }
  Q_INVOKABLE void showSimpleDialog() { subStats_.open(1); }
  Q_INVOKABLE void showSimpleDialog2() { subStats_.open(2); }
  Q_INVOKABLE void showSimpleDialog3() { subStats_.open(3); }
  Q_INVOKABLE void showSimpleDialog4() { subStats_.open(4); }
  Q_INVOKABLE void showSimpleDialog5() { subStats_.open(5); }
  // The slot icon of an artifact card: a console line, nothing stored, no redraw.
  Q_INVOKABLE void slotIconTapped();

  layout::CharacterColumnModel* character() { return &character_; }
  layout::GearColumnModel* gear() { return &gear_; }
  layout::EnemyPanelsModel* enemy() { return &enemy_; }
  stats::PickerModel* weaponPicker() { return &weaponPicker_; }
  stats::PickerModel* setPickerA() { return &setPickerA_; }
  stats::PickerModel* setPickerB() { return &setPickerB_; }
  stats::SubStatDialogModel* subStats() { return &subStats_; }

 private:
  std::array<StateViewModel*, 7> models();

  MyHomePageState& home_;
  layout::CharacterColumnModel character_;
  layout::GearColumnModel gear_;
  layout::EnemyPanelsModel enemy_;
  stats::PickerModel weaponPicker_;
  stats::PickerModel setPickerA_;
  stats::PickerModel setPickerB_;
  stats::SubStatDialogModel subStats_;
};

}  // namespace lumvarro
