#include "ui/common/stat_block_model.h"

namespace lumvarro::layout {

StatBlockModel::StatBlockModel(QObject* parent)
    : QObject(parent),
      legend_(results::legendRowRoles(), this),
      bars_(results::statBarRoles(), this) {}

void StatBlockModel::update(const StatBlock& block) {
  if (shown_ != block.shown) {
    shown_ = block.shown;
    emit shownChanged();
  }
  if (summary_ != block.summary) {
    summary_ = block.summary;
    emit summaryChanged();
  }
  legend_.replaceRows(results::toRoleRows(block.rows.legend));
  bars_.replaceRows(results::toRoleRows(block.rows.bars));
}

}  // namespace lumvarro::layout
