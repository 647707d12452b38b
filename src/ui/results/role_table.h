#pragma once
// A row's roles, declared once: a table of roles, each its name beside how its value is read from
// a row struct (a member, an element of a member, or a small function). The table gives both the
// role names a RowListModel is made with and each row's values in their order, so a role cannot
// be named without a value or given a value without a name. A table can take in the roles of a
// part of its row (a damage entry holds a damage row and a bar row) from the part's own table.

#include <QByteArray>
#include <QList>
#include <QVariant>
#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

#include "ui/results/row_list_model.h"

namespace lumvarro::results {

// `value` as a cell of a row.
template <class Value>
QVariant asCell(Value&& value) {
  if constexpr (std::is_same_v<std::remove_cvref_t<Value>, QVariant>)
    return std::forward<Value>(value);
  else
    return QVariant::fromValue(std::forward<Value>(value));
}

// The value of member `of` of a row, whatever else the table hands its roles.
template <auto of>
struct MemberCell {
  template <class Row, class... Context>
  QVariant operator()(const Row& row, const Context&...) const {
    return asCell(row.*of);
  }
};
template <auto of>
inline constexpr MemberCell<of> member{};

// Element `at` of member `of` of a row (an array of three figures, colours, ...).
template <auto of, std::size_t at>
struct ElementCell {
  template <class Row, class... Context>
  QVariant operator()(const Row& row, const Context&...) const {
    return asCell((row.*of)[at]);
  }
};
template <auto of, std::size_t at>
inline constexpr ElementCell<of, at> elementAt{};

// The roles of rows of type Row; each value is read from the row and the `Context` every row of a
// list shares (the captions of a damage list, ...).
template <class Row, class... Context>
class RoleTable {
 public:
  using Value = std::function<QVariant(const Row&, const Context&...)>;

  struct Role {
    // A value read from the row alone, or from the row and the context.
    template <class Read>
    requires std::invocable<const Read&, const Row&> ||
        std::invocable<const Read&, const Row&, const Context&...>
        Role(QByteArray roleName, Read read)
        : name(std::move(roleName)), value(valueOf(std::move(read))) {}

    QByteArray name;
    Value value;

   private:
    template <class Read>
    static Value valueOf(Read read) {
      if constexpr (std::invocable<const Read&, const Row&, const Context&...>)
        return [read = std::move(read)](const Row& row, const Context&... context) {
          return asCell(read(row, context...));
        };
      else
        return [read = std::move(read)](const Row& row, const Context&...) {
          return asCell(read(row));
        };
    }
  };

  RoleTable(std::initializer_list<Role> roles) : roles_(roles) {}

  // This table's roles, then those of `table` read from the part of the row at `part`.
  template <class Part, class... PartContext>
  RoleTable with(const RoleTable<Part, PartContext...>& table, Part Row::*part) const {
    static_assert(sizeof...(PartContext) == 0 ||
                      std::is_same_v<RoleTable<Part, PartContext...>, RoleTable<Part, Context...>>,
                  "a part's roles read the row's context or none");
    RoleTable joined = *this;
    for (const auto& role : table.roles())
      joined.roles_.push_back(
          {role.name, [value = role.value, part](const Row& row, const Context&... context) {
             if constexpr (sizeof...(PartContext) == 0)
               return value(row.*part);
             else
               return value(row.*part, context...);
           }});
    return joined;
  }
  // This table's roles, then `more`.
  RoleTable with(std::initializer_list<Role> more) const {
    RoleTable joined = *this;
    joined.roles_.insert(joined.roles_.end(), more);
    return joined;
  }

  const std::vector<Role>& roles() const { return roles_; }
  // The role names, in the order of the values.
  QList<QByteArray> names() const {
    QList<QByteArray> list;
    list.reserve(static_cast<qsizetype>(roles_.size()));
    for (const Role& role : roles_) list.append(role.name);
    return list;
  }
  // The value of each role for `row`, in the order of the names.
  RoleValues values(const Row& row, const Context&... context) const {
    RoleValues list;
    list.reserve(static_cast<qsizetype>(roles_.size()));
    for (const Role& role : roles_) list.append(role.value(row, context...));
    return list;
  }

 private:
  std::vector<Role> roles_;
};

}  // namespace lumvarro::results
