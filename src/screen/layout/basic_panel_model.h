#pragma once
// The Basic Panel: ATK, HP, DEF and energy recharge always, shield strength and healing when not
// zero, each a summary over a legend and a stacked bar.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <array>
#include <string_view>
#include <vector>

#include "app/view_model.h"
#include "ui/common/stat_block_model.h"
#include "ui/results/bar_width.h"

namespace lumvarro::layout {

struct BasicPanel {
  QString title;
  StatBlock atk;
  StatBlock hp;
  StatBlock def;
  StatBlock energyRecharge;
  StatBlock shield;
  StatBlock healing;
};

BasicPanel buildBasicPanel(const BuildState& s, const Translator& tr,
                           int statScale = results::kDefaultStatScale);

// Every English text the Basic Panel looks up.
std::vector<std::string_view> basicPanelTexts();

class BasicPanelModel : public QObject, public StateViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The Basic Panel's model is made by the main screen.")
  Q_PROPERTY(QString title READ title NOTIFY titleChanged)
  Q_PROPERTY(lumvarro::layout::StatBlockModel* atk READ atk CONSTANT)
  Q_PROPERTY(lumvarro::layout::StatBlockModel* hp READ hp CONSTANT)
  Q_PROPERTY(lumvarro::layout::StatBlockModel* def READ def CONSTANT)
  Q_PROPERTY(lumvarro::layout::StatBlockModel* energyRecharge READ energyRecharge CONSTANT)
  Q_PROPERTY(lumvarro::layout::StatBlockModel* shield READ shield CONSTANT)
  Q_PROPERTY(lumvarro::layout::StatBlockModel* healing READ healing CONSTANT)
 public:
  explicit BasicPanelModel(QObject* parent = nullptr);

  // The stat-bar scale (1 to 10) the next refresh draws with.
  int statScale() const { return statScale_; }
  void setStatScale(int statScale) { statScale_ = statScale; }

  void refresh(const BuildState& state, const Translator& tr) override;

  QString title() const { return title_; }
  StatBlockModel* atk() { return &atk_; }
  StatBlockModel* hp() { return &hp_; }
  StatBlockModel* def() { return &def_; }
  StatBlockModel* energyRecharge() { return &energyRecharge_; }
  StatBlockModel* shield() { return &shield_; }
  StatBlockModel* healing() { return &healing_; }

 Q_SIGNALS:
  void titleChanged();

 private:
  // The blocks in the order they show.
  std::array<StatBlockModel*, 6> blocks();
  static std::array<StatBlock*, 6> panelBlocks(BasicPanel& panel);

  int statScale_ = results::kDefaultStatScale;
  QString title_;
  StatBlockModel atk_;
  StatBlockModel hp_;
  StatBlockModel def_;
  StatBlockModel energyRecharge_;
  StatBlockModel shield_;
  StatBlockModel healing_;
};

}  // namespace lumvarro::layout
