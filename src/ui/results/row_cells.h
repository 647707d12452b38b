#pragma once
// The values of one row of a row list as an object of their own, for a delegate that reads them
// typed: a subclass gives each value a property named after its role, with a notify signal of its
// own. A row list that shows its rows through such objects (RowListModel::showThroughCells) tells
// a changed value through that value's signal alone, instead of dataChanged, which the delegate
// model hands on through its own object for every delegate's roles, and whose properties the
// bindings look up as untyped values.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QVariant>

namespace lumvarro::results {

using RoleValues = QVariantList;  // one value per role, in the order of the role names

class RowCells : public QObject {
  Q_OBJECT
  // Known to QML as the base of the typed cells, so that their rows' bindings compile to C++.
  QML_ANONYMOUS
 public:
  using QObject::QObject;

  // The column of its list's rows each property of the subclass reads, in the order of the
  // properties (-1 where the list has no role of its name); held by the list.
  void readColumns(const QList<int>* columns) { columns_ = columns; }
  // The row shown from now on; the list then emits the notify signals of the values that changed.
  void setValues(const RoleValues& values) { values_ = values; }

 protected:
  // The value of the subclass's property `property` (0 its first) as a T: a default T where the
  // row has no such value.
  template <class T>
  T cell(int property) const {
    const int column = columns_ && property < columns_->size() ? columns_->at(property) : -1;
    if (column < 0 || column >= values_.size()) return T{};
    const QVariant& value = values_.at(column);
    if (value.metaType() == QMetaType::fromType<T>())
      return *static_cast<const T*>(value.constData());
    return value.value<T>();
  }

 private:
  const QList<int>* columns_ = nullptr;
  RoleValues values_;
};

}  // namespace lumvarro::results
