#include "ui/common/stat_block_model.h"

namespace lumvarro::layout {

StatBlockModel::StatBlockModel(QObject* parent)
    : QObject(parent),
      legend_(results::legendRowRoles(), this),
      bars_(results::statBarRoles(), this) {
  // Entries come and go with the character: their delegates are kept for the next.
  legend_.keepSpareRows();
  bars_.keepSpareRows();
}

void StatBlockModel::update(const StatBlock& block) {
  results::showRows(legend_, block_.rows.legend, block.rows.legend);
  results::showRows(bars_, block_.rows.bars, block.rows.bars);
  const bool same = block_.shown == block.shown && block_.summary == block.summary &&
                    block_.summaryShown == block.summaryShown &&
                    block_.rowsShown == block.rowsShown && block_.gapAfter == block.gapAfter;
  block_ = block;
  if (!same) emit changed();
}

}  // namespace lumvarro::layout
