/*
 * Stores a changed value list, shows it as rows, then signals it.
 */
#include "ui/results/entry_rows.h"

namespace lumvarro::results {

void EntryRows::setValues(const QVariantList& values) {
  if (values == values_) return;
  values_ = values;
  showEntries(*this, values_);
  Q_EMIT valuesChanged();
}

}  // namespace lumvarro::results
