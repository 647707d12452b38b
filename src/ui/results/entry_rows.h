#pragma once
// A list for a Repeater over a list of values made in QML: each delegate reads its entry as
// `modelData`. A Repeater over the plain list makes every delegate again whenever the list
// changes; over this one a delegate takes its new value in place, and entries past the end are
// kept as spares (`spare`, and the delegate hides), so a list that grows again makes nothing.

#include <QtQml/qqmlregistration.h>

#include "ui/results/row_list_model.h"

namespace lumvarro::results {

class EntryRows : public RowListModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY valuesChanged)
 public:
  explicit EntryRows(QObject* parent = nullptr) : RowListModel(kEntryRoles, parent) {
    keepSpareRows();
  }

  QVariantList values() const { return values_; }
  void setValues(const QVariantList& values);

 Q_SIGNALS:
  void valuesChanged();

 private:
  QVariantList values_;
};

}  // namespace lumvarro::results
