/*
 * Holds the block on display and, on each update, passes row changes to the two lists and signals
 * only the texts and flags that differ.
 */
#include "ui/common/stat_block_model.h"

namespace lumvarro::layout {

StatBlockModel::StatBlockModel(QObject* parent)
    : QObject(parent),
      legend_(results::kLegendRowRoles, this),
      bars_(results::kStatBarRoles, this) {
  // Entries come and go with the character: their delegates are kept for the next.
  legend_.keepSpareRows();
  bars_.keepSpareRows();
}

void StatBlockModel::update(StatBlock shown) {
  // The lists get the old rows beside the new, so this must precede the overwriting of block_.
  results::showRows(legend_, block_.rows.legend, shown.rows.legend);
  results::showRows(bars_, block_.rows.bars, shown.rows.bars);
  // Cleared before the comparison, so a hidden summary whose text changes signals nothing.
  if (!shown.summaryShown) shown.summary.clear();
  const bool summarySame = block_.summary == shown.summary;
  const bool same = block_.shown == shown.shown && block_.summaryShown == shown.summaryShown &&
                    block_.rowsShown == shown.rowsShown && block_.gapAfter == shown.gapAfter;
  block_ = std::move(shown);
  // Signals follow the move, so bindings read the new values.
  if (!summarySame) Q_EMIT summaryChanged();
  if (!same) Q_EMIT changed();
}

}  // namespace lumvarro::layout
