#pragma once
// The input cards of the main screen: the character column, the gear column and the enemy panels.
// Their view models are refreshed on every redraw; their controls call the handlers by name and
// open the weapon and set pickers and the sub-stat dialog through the dialog routes.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <array>

#include "app/dialog_routes.h"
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
 public:
  explicit InputCards(MyHomePageState& home, QObject* parent = nullptr);
  ~InputCards() override;

  // The dialog openers: weapon picker, set pickers A and B, sub-stat dialogs of slots 1 to 5.
  Q_INVOKABLE void showSimpleDialogw() { open(dialog_names::weaponPicker); }
  Q_INVOKABLE void showSimpleDialogasA() { open(dialog_names::setPickerA); }
  Q_INVOKABLE void showSimpleDialogasB() { open(dialog_names::setPickerB); }
  Q_INVOKABLE void showSimpleDialog() { showSubStats(1); }
  Q_INVOKABLE void showSimpleDialog2() { showSubStats(2); }
  Q_INVOKABLE void showSimpleDialog3() { showSubStats(3); }
  Q_INVOKABLE void showSimpleDialog4() { showSubStats(4); }
  Q_INVOKABLE void showSimpleDialog5() { showSubStats(5); }
  Q_INVOKABLE void showSubStats(int slot) { open(dialog_names::subStats, slot); }
  // The slot icon of an artifact card: a console line, nothing stored, no redraw.
  Q_INVOKABLE void slotIconTapped();

  layout::CharacterColumnModel* character() { return &character_; }
  layout::GearColumnModel* gear() { return &gear_; }
  layout::EnemyPanelsModel* enemy() { return &enemy_; }

 private:
  std::array<StateViewModel*, 3> models();
  void open(const char* dialog, int argument = 0);

  MyHomePageState& home_;
  layout::CharacterColumnModel character_;
  layout::GearColumnModel gear_;
  layout::EnemyPanelsModel enemy_;
};

}  // namespace lumvarro
