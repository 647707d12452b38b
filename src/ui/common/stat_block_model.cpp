#include "ui/common/stat_block_model.h"

namespace lumvarro::layout {

StatBlockModel::StatBlockModel(QObject* parent)
    : QObject(parent),
      legend_(results::legendRowRoles(), this),
      bars_(results::statBarRoles(), this) {}

void StatBlockModel::update(const StatBlock& block) {
  const bool same = block_.shown == block.shown && block_.summary == block.summary &&
                    block_.summaryShown == block.summaryShown &&
                    block_.rowsShown == block.rowsShown && block_.gapAfter == block.gapAfter;
  legend_.replaceRows(results::toRoleRows(block.rows.legend));
  bars_.replaceRows(results::toRoleRows(block.rows.bars));
  if (same) return;
  block_ = {block.shown, block.summary, {}, block.summaryShown, block.rowsShown, block.gapAfter};
  emit changed();
}

}  // namespace lumvarro::layout
