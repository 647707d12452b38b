#pragma once
// The stat-entry dialogs: the weapon picker, the two set pickers and the sub-stat dialog. Their
// models are refreshed with the main screen and opened by name through the dialog routes.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <array>

#include "dialogs/stats/picker_model.h"
#include "dialogs/stats/sub_stat_dialog_model.h"

namespace lumvarro {

class MyHomePageState;

class StatEntryDialogs : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
  Q_PROPERTY(lumvarro::stats::PickerModel* weaponPicker READ weaponPicker CONSTANT)
  Q_PROPERTY(lumvarro::stats::PickerModel* setPickerA READ setPickerA CONSTANT)
  Q_PROPERTY(lumvarro::stats::PickerModel* setPickerB READ setPickerB CONSTANT)
  Q_PROPERTY(lumvarro::stats::SubStatDialogModel* subStats READ subStats CONSTANT)
 public:
  explicit StatEntryDialogs(MyHomePageState& home, QObject* parent = nullptr);
  ~StatEntryDialogs() override;

  stats::PickerModel* weaponPicker() { return &weaponPicker_; }
  stats::PickerModel* setPickerA() { return &setPickerA_; }
  stats::PickerModel* setPickerB() { return &setPickerB_; }
  stats::SubStatDialogModel* subStats() { return &subStats_; }

 private:
  std::array<StateViewModel*, 4> models();

  MyHomePageState& home_;
  stats::PickerModel weaponPicker_;
  stats::PickerModel setPickerA_;
  stats::PickerModel setPickerB_;
  stats::SubStatDialogModel subStats_;
};

}  // namespace lumvarro
