/*
 * Declares the object through which QML reaches the four damage panels. The panels are members
 * whose addresses never change, so their properties are constant, and what changes on a refresh is
 * the content of the models.
 */
#pragma once
// The damage column's panels, refreshed on every redraw at the current damage-bar scale.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <string_view>
#include <vector>

#include "ui/damage/damage_panel_model.h"

namespace lumvarro {

class MyHomePageState;

// QML can name the type and read its properties but cannot create one, because the constructor
// needs the home state.
class DamagePanels : public QObject, public StateViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
  Q_PROPERTY(lumvarro::damage::DamagePanelModel* normalAtk READ normalAtk CONSTANT)
  Q_PROPERTY(lumvarro::damage::DamagePanelModel* skill READ skill CONSTANT)
  Q_PROPERTY(lumvarro::damage::DamagePanelModel* burst READ burst CONSTANT)
  Q_PROPERTY(lumvarro::damage::DamagePanelModel* reactions READ reactions CONSTANT)
 public:
  explicit DamagePanels(MyHomePageState& home, QObject* parent = nullptr);
  ~DamagePanels() override;

  void refresh(const BuildState& state, const Translator& tr) override;
  // The panel belongs to this object: the pointer is valid as long as the object lives, and
  // callers must not delete it.
  damage::DamagePanelModel* normalAtk() { return &normalAtk_; }
  damage::DamagePanelModel* skill() { return &skill_; }
  damage::DamagePanelModel* burst() { return &burst_; }
  damage::DamagePanelModel* reactions() { return &reactions_; }

  // Every text the damage column's panels translate.
  static std::vector<std::string_view> texts();

 private:
  // Not owned. It must outlive this object, whose destructor still calls it.
  MyHomePageState& home_;
  damage::DamagePanelModel normalAtk_;
  damage::DamagePanelModel skill_;
  damage::DamagePanelModel burst_;
  damage::DamagePanelModel reactions_;
};

}  // namespace lumvarro
