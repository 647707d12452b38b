#include "ui/results/row_list_model.h"

#include <QColor>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QVarLengthArray>
#include <algorithm>
#include <utility>

namespace lumvarro::results {
namespace {

// The value of a cell past a row's end.
const QVariant kNoCell;

// Whether two cells of type T hold the same value.
template <class T>
bool sameValue(const QVariant& shown, const QVariant& fresh) {
  return *static_cast<const T*>(shown.constData()) == *static_cast<const T*>(fresh.constData());
}

// Whether two cells hold the same value. The types rows are made of are compared straight:
// QVariant's own comparison looks the type's comparison up through its meta type for each cell,
// and a changed row compares all of its cells. Cells of different types compare as QVariant does.
bool sameCell(const QVariant& shown, const QVariant& fresh) {
  const int type = shown.typeId();
  if (type != fresh.typeId()) return shown == fresh;
  switch (type) {
    case QMetaType::QString:
      return sameValue<QString>(shown, fresh);
    case QMetaType::Double:
      return sameValue<double>(shown, fresh);
    case QMetaType::Bool:
      return sameValue<bool>(shown, fresh);
    case QMetaType::Int:
      return sameValue<int>(shown, fresh);
    case QMetaType::QColor:
      return sameValue<QColor>(shown, fresh);
    default:
      return shown == fresh;
  }
}

}  // namespace

RowListModel::RowListModel(QList<QByteArray> roleNames, QObject* parent)
    : QAbstractListModel(parent), roleNames_(std::move(roleNames)) {}

QVariant RowListModel::value(int index, const QByteArray& role) const {
  const auto column = roleNames_.indexOf(role);
  if (index < 0 || index >= count() || column < 0) return {};
  return row(index).value(column);
}

QVariantMap RowListModel::values(int index) const {
  QVariantMap byName;
  if (index < 0 || index >= count()) return byName;
  for (int column = 0; column < roleNames_.size(); ++column)
    byName.insert(QString::fromLatin1(roleNames_.at(column)), row(index).value(column));
  return byName;
}

void RowListModel::keepSpareRows(std::function<bool(const RoleValues&)> keeps) {
  keepsSpares_ = true;
  keepsSpare_ = std::move(keeps);
}

void RowListModel::showThroughCells(std::function<RowCells*()> makeCells) {
  makeCells_ = std::move(makeCells);
}

RowCells* RowListModel::cells(int index) const {
  if (cells_.empty() || index < 0 || index >= rowCount()) return nullptr;
  return cells_[static_cast<std::size_t>(index)];
}

void RowListModel::insertRow(int at, RoleValues values) {
  const auto place = static_cast<std::size_t>(at);
  if (makeCells_) {
    RowCells* made = nullptr;
    if (freeCells_.empty()) {
      made = makeCells_();
      made->setParent(this);
    } else {
      made = freeCells_.back();
      freeCells_.pop_back();
    }
    if (notifies_.isEmpty()) {
      // The cells' own properties read the roles of their names.
      const QMetaObject* type = made->metaObject();
      notifies_.resize(roleNames_.size());
      for (int property = type->propertyOffset(); property < type->propertyCount(); ++property) {
        const QMetaProperty read = type->property(property);
        const auto column = static_cast<int>(roleNames_.indexOf(QByteArray(read.name())));
        cellColumns_.append(column);
        if (column >= 0 && read.hasNotifySignal()) {
          // moc numbers a class's signals first among its methods, as QMetaObject::activate
          // counts them.
          const QMetaMethod notify = read.notifySignal();
          notifies_[column] = {notify.enclosingMetaObject(), notify.relativeMethodIndex()};
        }
      }
    }
    made->readColumns(&cellColumns_);
    made->setValues(values);
    cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(place), made);
  }
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(place), std::move(values));
}

void RowListModel::eraseRows(int from, int n) {
  const auto first = static_cast<std::ptrdiff_t>(from);
  if (!cells_.empty()) {
    // A delegate that goes may still read its object until it is destroyed: the object stays.
    freeCells_.insert(freeCells_.end(), cells_.begin() + first, cells_.begin() + first + n);
    cells_.erase(cells_.begin() + first, cells_.begin() + first + n);
  }
  rows_.erase(rows_.begin() + first, rows_.begin() + first + n);
}

void RowListModel::rotateRows(int first, int middle, int last) {
  std::rotate(rows_.begin() + first, rows_.begin() + middle, rows_.begin() + last);
  if (!cells_.empty())
    std::rotate(cells_.begin() + first, cells_.begin() + middle, cells_.begin() + last);
}

QList<int> RowListModel::tellCells(int row, QList<int> changed) {
  RowCells* shown = cells_[static_cast<std::size_t>(row)];
  shown->setValues(rows_[static_cast<std::size_t>(row)]);
  QList<int> left;
  for (int role : changed) {
    const int column = role - Qt::UserRole;
    const CellSignal* notify = column < notifies_.size() ? &notifies_.at(column) : nullptr;
    if (notify && notify->type)
      QMetaObject::activate(shown, notify->type, notify->signal, nullptr);
    else
      left.append(role);
  }
  return left;
}

void RowListModel::replaceRows(std::vector<RoleValues> rows) {
  updateRows(
      static_cast<int>(rows.size()), [](int) { return false; },
      [&rows](int i) { return std::move(rows[static_cast<std::size_t>(i)]); });
}

void RowListModel::updateRows(int wanted, const std::function<bool(int)>& unchanged,
                              const std::function<RoleValues(int)>& roles) {
  updateRows(wanted, unchanged, roles, [](int) { return std::optional<CellChanges>(); });
}

void RowListModel::updateRows(int wanted, const std::function<bool(int)>& unchanged,
                              const std::function<RoleValues(int)>& roles,
                              const std::function<std::optional<CellChanges>(int)>& changes) {
  const int kept = std::min(count(), wanted);
  {
    const TellingInRuns runs(*this);
    for (int i = 0; i < kept; ++i) {
      if (unchanged(i)) continue;
      if (std::optional<CellChanges> cells = changes(i))
        changeCells(i, std::move(*cells));
      else
        setRow(i, roles(i));
    }
  }
  resizeRows(wanted, roles);
}

void RowListModel::resizeRows(int wanted, const std::function<RoleValues(int)>& roles) {
  const int had = count();
  if (wanted == had) return;
  if (wanted < had && keepsSpares_) {
    inUse_ = wanted;
    Q_EMIT dataChanged(index(wanted), index(had - 1), {spareRole()});
  } else if (wanted < had) {
    beginRemoveRows({}, wanted, rowCount() - 1);
    eraseRows(wanted, rowCount() - wanted);
    inUse_ = wanted;
    endRemoveRows();
  } else {
    // Spare rows first, each told the roles that differ from what it showed last and that it is
    // in use again; then new rows at the end.
    while (count() < wanted && count() < rowCount()) {
      const int at = inUse_++;
      setRow(at, roles(at), {spareRole()});
    }
    if (count() < wanted) {
      beginInsertRows({}, count(), wanted - 1);
      for (int i = count(); i < wanted; ++i) insertRow(i, roles(i));
      inUse_ = wanted;
      endInsertRows();
    }
  }
  Q_EMIT countChanged();
}

void RowListModel::alignRows(int wanted, const std::function<bool(int, int)>& takes,
                             const std::function<bool(int, int)>& unchanged,
                             const std::function<RoleValues(int)>& roles,
                             const std::function<bool(const RoleValues&, int)>& spareTakes,
                             const std::function<std::optional<CellChanges>(int, int)>& changes) {
  // Shown row `was`, now at `at`, takes new row `now` in place.
  const auto showIn = [&](int at, int was, int now) {
    if (unchanged(was, now)) return;
    if (changes) {
      if (std::optional<CellChanges> cells = changes(was, now)) {
        changeCells(at, std::move(*cells));
        return;
      }
    }
    setRow(at, roles(now));
  };
  // The common case, the same kinds of row again: each row takes its new values in place.
  if (wanted == count()) {
    bool inOrder = true;
    for (int i = 0; i < wanted && inOrder; ++i) inOrder = takes(i, i);
    if (inOrder) {
      const TellingInRuns runs(*this);
      for (int i = 0; i < wanted; ++i) showIn(i, i, i);
      return;
    }
  }
  // The longest sequence of (shown row, new row) pairs in order whose delegate takes the new row:
  // longest[i][j] is its length over the shown rows from i and the new rows from j.
  const int shown = count();
  const auto cell = [wanted](int i, int j) {
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(wanted + 1) +
           static_cast<std::size_t>(j);
  };
  std::vector<int> longest(static_cast<std::size_t>(shown + 1) *
                           static_cast<std::size_t>(wanted + 1));
  for (int i = shown - 1; i >= 0; --i)
    for (int j = wanted - 1; j >= 0; --j)
      longest[cell(i, j)] = takes(i, j)
                                ? longest[cell(i + 1, j + 1)] + 1
                                : std::max(longest[cell(i + 1, j)], longest[cell(i, j + 1)]);

  // Walks both lists: a paired row changes in place, each run of shown rows between pairs goes
  // (to the spares where they are kept) and each run of new rows between pairs comes in, each in
  // a spare that can show it where there is one; `at` is where the walk stands in the list as it
  // is now. The rows in use stay the first ones.
  const auto pairs = [&](int was, int now) {
    return was < shown && now < wanted && takes(was, now) &&
           longest[cell(was, now)] == longest[cell(was + 1, now + 1)] + 1;
  };
  const auto goes = [&](int was, int now) {
    return was < shown && !pairs(was, now) &&
           (now >= wanted || longest[cell(was + 1, now)] >= longest[cell(was, now + 1)]);
  };
  int at = 0;
  int i = 0;
  int j = 0;
  while (i < shown || j < wanted) {
    if (pairs(i, j)) {
      showIn(at, i, j);
      ++i, ++j, ++at;
      continue;
    }
    int until = i;
    while (goes(until, j)) ++until;
    if (until > i) {
      retireRows(at, until - i);
      i = until;
      continue;
    }
    until = j;
    while (until < wanted && !pairs(i, until) && !goes(i, until)) ++until;
    while (j < until) {
      if (takeSpare(at, j, roles, spareTakes)) {
        ++j, ++at;
        continue;
      }
      int made = j + 1;
      while (made < until && findSpare(made, spareTakes) < 0) ++made;
      beginInsertRows({}, at, at + made - j - 1);
      for (; j < made; ++j, ++at, ++inUse_) insertRow(at, roles(j));
      endInsertRows();
    }
  }
  dropExtraSpares();
  if (count() != shown) Q_EMIT countChanged();
}

void RowListModel::dropExtraSpares() {
  // Spares nothing took back stay after the rows in use, the oldest first. Rows of many kinds
  // would pile up there over many characters: the oldest beyond kMostAlignedSpares go.
  const int extra = rowCount() - count() - kMostAlignedSpares;
  if (extra <= 0) return;
  beginRemoveRows({}, count(), count() + extra - 1);
  eraseRows(count(), extra);
  endRemoveRows();
}

void RowListModel::retireRows(int from, int n) {
  if (!keepsSpares_) {
    beginRemoveRows({}, from, from + n - 1);
    eraseRows(from, n);
    inUse_ -= n;
    endRemoveRows();
    return;
  }
  for (int k = 0; k < n; ++k) {
    if (!keepsSpare_ || keepsSpare_(rows_[static_cast<std::size_t>(from)])) {
      moveToSpares(from);
    } else {
      beginRemoveRows({}, from, from);
      eraseRows(from, 1);
      --inUse_;
      endRemoveRows();
    }
  }
}

int RowListModel::findSpare(int now,
                            const std::function<bool(const RoleValues&, int)>& spareTakes) const {
  if (!keepsSpares_ || !spareTakes) return -1;
  for (int spare = count(); spare < rowCount(); ++spare)
    if (spareTakes(rows_[static_cast<std::size_t>(spare)], now)) return spare;
  return -1;
}

bool RowListModel::takeSpare(int at, int now, const std::function<RoleValues(int)>& roles,
                             const std::function<bool(const RoleValues&, int)>& spareTakes) {
  const int spare = findSpare(now, spareTakes);
  if (spare < 0) return false;
  if (spare != at) {
    beginMoveRows({}, spare, spare, {}, at);
    rotateRows(at, spare, spare + 1);
    endMoveRows();
  }
  ++inUse_;
  setRow(at, roles(now), {spareRole()});
  return true;
}

void RowListModel::moveToSpares(int from) {
  const int end = rowCount();
  if (from + 1 < end) {
    beginMoveRows({}, from, from, {}, end);
    rotateRows(from, from + 1, end);
    --inUse_;
    endMoveRows();
  } else {
    --inUse_;
  }
  Q_EMIT dataChanged(index(end - 1), index(end - 1), {spareRole()});
}

void RowListModel::tellRow(int row, QList<int> roles) {
  if (roles.isEmpty()) return;
  if (!inRuns_) {
    Q_EMIT dataChanged(index(row), index(row), roles);
    return;
  }
  if (run_.last >= 0 && row == run_.last + 1 && roles == run_.roles) {
    run_.last = row;
    return;
  }
  tellRun();
  run_ = {row, row, std::move(roles)};
}

void RowListModel::tellRun() {
  if (run_.last < 0) return;
  const TellRun run = std::exchange(run_, {});
  Q_EMIT dataChanged(index(run.first), index(run.last), run.roles);
}

RowListModel::TellingInRuns::TellingInRuns(RowListModel& list) : list_(list) {
  list_.inRuns_ = true;
}

RowListModel::TellingInRuns::~TellingInRuns() {
  list_.tellRun();
  list_.inRuns_ = false;
}

const QVariant& RowListModel::cell(const RoleValues& row, int column) {
  return column < row.size() ? row.at(column) : kNoCell;
}

void RowListModel::setRow(int row, RoleValues fresh, QList<int> alsoChanged) {
  QList<int> changedRoles = std::move(alsoChanged);
  RoleValues& old = rows_[static_cast<std::size_t>(row)];
  HeldRow* held = heldAt(row);
  QVarLengthArray<int, 8> waiting;
  // The cells are compared where they stand: a copy of each would cost more than the comparison.
  for (int column = 0; column < roleNames_.size(); ++column) {
    if (sameCell(cell(old, column), cell(fresh, column))) continue;
    if (held && mayWait_(column, cell(old, column), cell(fresh, column))) {
      waiting.append(column);
      continue;
    }
    if (changedRoles.capacity() == 0) changedRoles.reserve(roleNames_.size() + 1);
    changedRoles.append(Qt::UserRole + column);
  }
  if (held) {
    held->waiting = 0;
    for (int column : waiting) held->waiting |= column < 64 ? quint64{1} << column : ~quint64{0};
    held->fresh = held->waiting ? fresh : RoleValues{};
    // The delegate goes on showing the values that wait.
    for (int column : waiting)
      if (column < fresh.size()) fresh[column] = old.at(column);
  }
  old = std::move(fresh);
  if (!cells_.empty()) changedRoles = tellCells(row, std::move(changedRoles));
  tellRow(row, std::move(changedRoles));
}

void RowListModel::changeCells(int row, CellChanges changes) {
  RoleValues& shown = rows_[static_cast<std::size_t>(row)];
  if (HeldRow* held = heldAt(row)) {
    if (waitingFits()) return changeHeldCells(row, *held, std::move(changes));
    // The row it is to show in the end: setRow then keeps back what may wait.
    RoleValues fresh = held->waiting ? held->fresh : shown;
    for (auto& [column, value] : changes) {
      if (column >= fresh.size()) fresh.resize(column + 1);
      fresh[column] = std::move(value);
    }
    setRow(row, std::move(fresh));
    return;
  }
  // The row's object lets its copy of the row go, so that the row changes where it stands
  // instead of being copied whole first; tellCells gives it the row again.
  if (!cells_.empty()) cells_[static_cast<std::size_t>(row)]->setValues({});
  QList<int> changedRoles;
  for (auto& [column, value] : changes) {
    if (sameCell(cell(shown, column), value)) continue;
    if (column >= shown.size()) shown.resize(column + 1);
    shown[column] = std::move(value);
    if (changedRoles.capacity() == 0) changedRoles.reserve(changes.size());
    changedRoles.append(Qt::UserRole + column);
  }
  if (!cells_.empty()) changedRoles = tellCells(row, std::move(changedRoles));
  tellRow(row, std::move(changedRoles));
}

void RowListModel::changeHeldCells(int row, HeldRow& held, CellChanges changes) {
  RoleValues& shown = rows_[static_cast<std::size_t>(row)];
  if (!cells_.empty()) cells_[static_cast<std::size_t>(row)]->setValues({});
  // Each change is told, waits or, back at the value shown, waits no more; a column not among
  // the changes keeps its value and whether it waits, as setRow would find.
  QVarLengthArray<qsizetype, 8> told;  // of the changes
  for (qsizetype i = 0; i < changes.size(); ++i) {
    const auto& [column, value] = changes[i];
    const QVariant& showing = cell(std::as_const(shown), column);
    const quint64 bit = quint64{1} << column;
    if (sameCell(showing, value)) {
      held.waiting &= ~bit;
    } else if (mayWait_(column, showing, value)) {
      held.waiting |= bit;
    } else {
      held.waiting &= ~bit;
      told.append(i);
    }
  }
  if (held.waiting) {
    // The values the row is to show, those that wait among them.
    if (held.fresh.isEmpty()) held.fresh = shown;
    for (const auto& [column, value] : changes) {
      if (column >= held.fresh.size()) held.fresh.resize(column + 1);
      held.fresh[column] = value;
    }
  } else {
    held.fresh = {};
  }
  QList<int> changedRoles;
  for (const qsizetype i : told) {
    auto& [column, value] = changes[i];
    if (column >= shown.size()) shown.resize(column + 1);
    shown[column] = std::move(value);
    changedRoles.append(Qt::UserRole + column);
  }
  if (!cells_.empty()) changedRoles = tellCells(row, std::move(changedRoles));
  tellRow(row, std::move(changedRoles));
}

RowListModel::HeldRow* RowListModel::heldAt(int row) {
  if (held_.empty()) return nullptr;
  std::erase_if(held_, [](const HeldRow& held) { return !held.at.isValid(); });
  for (HeldRow& held : held_)
    if (held.at.row() == row) return &held;
  return nullptr;
}

bool RowListModel::isHeld(int row) const {
  return std::any_of(held_.begin(), held_.end(), [row](const HeldRow& held) {
    return held.at.isValid() && held.at.row() == row;
  });
}

void RowListModel::holdRow(int row, bool held) {
  if (!mayWait_ || row < 0 || row >= rowCount()) return;
  HeldRow* found = heldAt(row);
  if (held) {
    if (!found) held_.push_back(HeldRow{QPersistentModelIndex(index(row)), {}, false});
    return;
  }
  if (!found) return;
  HeldRow released = std::move(*found);
  held_.erase(held_.begin() + (found - held_.data()));
  if (released.waiting) setRow(row, std::move(released.fresh));
}

void showEntries(RowListModel& list, const QVariantList& values) {
  list.updateRows(
      static_cast<int>(values.size()),
      [&](int i) { return i < list.count() && list.row(i).value(0) == values.at(i); },
      [&](int i) { return RoleValues{values.at(i)}; });
}

int RowListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant RowListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (keepsSpares_ && role == spareRole()) return index.row() >= count();
  if (makeCells_ && role == cellsRole())
    return QVariant::fromValue<QObject*>(cells_[static_cast<std::size_t>(index.row())]);
  return rows_[static_cast<std::size_t>(index.row())].value(role - Qt::UserRole);
}

QHash<int, QByteArray> RowListModel::roleNames() const {
  QHash<int, QByteArray> names;
  for (int column = 0; column < roleNames_.size(); ++column) {
    names.insert(Qt::UserRole + column, roleNames_.at(column));
  }
  if (keepsSpares_) names.insert(spareRole(), "spare");
  if (makeCells_) names.insert(cellsRole(), "cells");
  return names;
}

}  // namespace lumvarro::results
