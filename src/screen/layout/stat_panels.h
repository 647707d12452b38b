#pragma once
// The stat panels of the panel column, refreshed on every redraw at the current stat-bar scale:
// the Basic Panel, then the Crit, Damageplus and Reaction panels under it.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <string_view>
#include <vector>

#include "screen/layout/basic_panel_model.h"
#include "ui/common/stat_card_model.h"

namespace lumvarro {

class MyHomePageState;

class StatPanels : public QObject, public StateViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
  Q_PROPERTY(lumvarro::layout::BasicPanelModel* basic READ basic CONSTANT)
  Q_PROPERTY(lumvarro::layout::StatCardModel* crit READ crit CONSTANT)
  Q_PROPERTY(lumvarro::layout::StatCardModel* damageplus READ damageplus CONSTANT)
  Q_PROPERTY(lumvarro::layout::StatCardModel* reaction READ reaction CONSTANT)
 public:
  explicit StatPanels(MyHomePageState& home, QObject* parent = nullptr);
  ~StatPanels() override;

  void refresh(const BuildState& state, const Translator& tr) override;
  ViewSources sources() const override { return kBuildBesideEnemyDefence; }
  layout::BasicPanelModel* basic() { return &basic_; }
  layout::StatCardModel* crit() { return &crit_; }
  layout::StatCardModel* damageplus() { return &damageplus_; }
  layout::StatCardModel* reaction() { return &reaction_; }

  // Every English text the stat panels look up.
  static std::vector<std::string_view> texts();

 private:
  MyHomePageState& home_;
  layout::BasicPanelModel basic_;
  layout::StatCardModel crit_;
  layout::StatCardModel damageplus_;
  layout::StatCardModel reaction_;
};

}  // namespace lumvarro
