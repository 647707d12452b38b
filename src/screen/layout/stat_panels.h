#pragma once
// The stat panels of the panel column, refreshed on every redraw at the current stat-bar scale.

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "screen/layout/basic_panel_model.h"

namespace lumvarro {

class MyHomePageState;

class StatPanels : public QObject, public StateViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
  Q_PROPERTY(lumvarro::layout::BasicPanelModel* basic READ basic CONSTANT)
 public:
  explicit StatPanels(MyHomePageState& home, QObject* parent = nullptr);
  ~StatPanels() override;

  void refresh(const BuildState& state, const Translator& tr) override;
  layout::BasicPanelModel* basic() { return &basic_; }

 private:
  MyHomePageState& home_;
  layout::BasicPanelModel basic_;
};

}  // namespace lumvarro
