/*
 * Runs a card's builder and spreads the result over block models made once in the constructor.
 * Each refresh rebuilds the whole card, but only the title and blocks that changed signal QML.
 */
#include "ui/common/stat_card_model.h"

#include <algorithm>

#include "app/i18n/translator.h"

namespace lumvarro::layout {

StatCardModel::StatCardModel(Builder build, QObject* parent) : QObject(parent), build_(build) {
  // The blocks are made once, from the card's shape at its default state, and kept for good.
  const StatCard shape = build_(BuildState{}, Translator{}, statScale_);
  for (std::size_t i = 0; i < shape.blocks.size(); ++i)
    blockObjects_.append(new StatBlockModel(this));
}

// Null for an index outside the list.
StatBlockModel* StatCardModel::block(int index) const {
  return qobject_cast<StatBlockModel*>(blockObjects_.value(index));
}

void StatCardModel::refresh(const BuildState& state, const Translator& tr) {
  StatCard card = build_(state, tr, statScale_);
  if (title_ != card.title) {
    title_ = card.title;
    Q_EMIT titleChanged();
  }
  // The block list is constant for QML, so it never grows: with 3 models and 4 built blocks, the
  // fourth is dropped.
  const auto count = std::min(card.blocks.size(), static_cast<std::size_t>(blockObjects_.size()));
  for (std::size_t i = 0; i < count; ++i)
    block(static_cast<int>(i))->update(std::move(card.blocks[i]));
}

}  // namespace lumvarro::layout
