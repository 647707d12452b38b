#pragma once
// A card of the stat column made of stat blocks and bonus groups: a title and a fixed list of
// blocks. A pure builder makes the card's contents; the model hands them to QML, each block
// updating its delegates in place.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <vector>

#include "app/view_model.h"
#include "ui/common/stat_block_model.h"
#include "ui/results/bar_width.h"

namespace lumvarro::layout {

struct StatCard {
  QString title;
  std::vector<StatBlock> blocks;  // always the same number for one card
};

class StatCardModel : public QObject, public StateViewModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Stat cards are made by the panel owner.")
  Q_PROPERTY(QString title READ title NOTIFY titleChanged)
  Q_PROPERTY(QList<QObject*> blocks READ blockObjects CONSTANT)
 public:
  using Builder = StatCard (*)(const BuildState& s, const Translator& tr, int statScale);

  StatCardModel(Builder build, QObject* parent = nullptr);

  // The stat-bar scale (1 to 10) the next refresh draws with.
  void setStatScale(int statScale) { statScale_ = statScale; }
  void refresh(const BuildState& state, const Translator& tr) override;

  QString title() const { return title_; }
  QList<QObject*> blockObjects() const { return blockObjects_; }
  int blockCount() const { return static_cast<int>(blockObjects_.size()); }
  StatBlockModel* block(int index) const;

 Q_SIGNALS:
  void titleChanged();

 private:
  Builder build_;
  int statScale_ = results::kDefaultStatScale;
  QString title_;
  QList<QObject*> blockObjects_;
};

}  // namespace lumvarro::layout
