#include "screen/layout/options/option_roles.h"

#include <QRegularExpression>
#include <QVariantList>
#include <array>

#include "screen/layout/options/option_tile.h"

namespace lumvarro::options {
namespace option_roles {

using enum OptionRole;

constexpr auto kRoleCount = static_cast<std::size_t>(value) + 1;

// Each role's value where the row's control does not fill it.
const results::RoleValues& defaults() {
  static const results::RoleValues values = [] {
    results::RoleValues roles(static_cast<qsizetype>(kRoleCount));
    for (const OptionRole role :
         {control, text, tooltip, handler, selectedText, fieldText, chipText, caption, label})
      roles[static_cast<qsizetype>(role)] = QString();
    for (const OptionRole role : {selected, tapValue, hasChip})
      roles[static_cast<qsizetype>(role)] = false;
    roles[static_cast<qsizetype>(inputHints)] = static_cast<int>(Qt::ImhNone);
    for (const OptionRole role : {choices, items})
      roles[static_cast<qsizetype>(role)] = QVariantList();
    roles[static_cast<qsizetype>(selectedIndex)] = -1;
    roles[static_cast<qsizetype>(maxLength)] = 0;
    roles[static_cast<qsizetype>(validator)] = QRegularExpression();
    for (const OptionRole role : {from, to, stepSize, OptionRole::value})
      roles[static_cast<qsizetype>(role)] = 0.0;
    return roles;
  }();
  return values;
}

constexpr OptionRole kChipRoles[]{text, tooltip, selected, tapValue, handler};
constexpr OptionRole kChoicesRoles[]{choices};
constexpr OptionRole kSliderRoles[]{caption, handler, OptionRole::value, from, to, stepSize, label};
constexpr OptionRole kDropDownRoles[]{text, handler, items, selectedIndex, selectedText};
constexpr OptionRole kFieldRoles[]{text,    fieldText, maxLength, inputHints, validator,
                                   hasChip, chipText,  selected,  tapValue,   handler};
constexpr OptionRole kCheckBoxRoles[]{text, selected, handler};
constexpr OptionRole kHeadingRoles[]{text};

QVariantList choiceList(const OptionFace& face) {
  const OptionRow& row = *face.source;
  QVariantList chips;
  const bool numbered = row.chips.empty();
  for (std::size_t i = 0; i < face.choices.size(); ++i) {
    const ChoiceFace& choice = face.choices[i];
    const QString chipText = choiceLabel(row, choice);
    const QString chipHandler =
        numbered ? QString::fromUtf8(row.handler) + QString::number(choice.number)
                 : QString::fromUtf8(row.chips[i].handler);
    chips.append(QVariantMap{{QStringLiteral("text"), chipText},
                             {QStringLiteral("tooltip"), choice.tooltip ? chipText : QString()},
                             {QStringLiteral("selected"), choice.selected},
                             {QStringLiteral("handler"), chipHandler}});
  }
  return chips;
}

QVariantList dropDownItems(const OptionFace& face, int& selectedAt) {
  const OptionRow& row = *face.source;
  QVariantList list;
  selectedAt = -1;
  for (const int k : numbersOf(row.numbers)) {
    if (k == face.current) selectedAt = static_cast<int>(list.size());
    list.append(
        QVariantMap{{QStringLiteral("text"), QString::number(k)}, {QStringLiteral("value"), k}});
  }
  return list;
}

// Writes the roles of `face`'s control into `roles`.
void fill(results::RoleValues& roles, const OptionFace& face) {
  const auto set = [&roles](OptionRole role, QVariant v) {
    roles[static_cast<qsizetype>(role)] = std::move(v);
  };
  const OptionRow& row = *face.source;
  const QString ownHandler = QString::fromUtf8(row.handler);
  switch (row.control) {
    case Control::chip:
    case Control::infoChip:
      set(text, face.text);
      set(tooltip, face.tooltip);
      set(selected, face.on);
      set(tapValue, !face.on);
      set(handler, ownHandler);
      break;
    case Control::choices:
      set(choices, choiceList(face));
      break;
    case Control::slider:
      set(caption, face.slider.caption);
      set(handler, face.slider.handler);
      set(OptionRole::value, face.slider.value);
      set(from, face.slider.from);
      set(to, face.slider.to);
      set(stepSize, face.slider.stepSize);
      set(label, face.slider.label);
      break;
    case Control::dropDown: {
      // A value outside the items shows as its number, with no item selected.
      int selectedAt = -1;
      set(items, dropDownItems(face, selectedAt));
      set(text, face.text);
      set(handler, ownHandler);
      set(selectedIndex, selectedAt);
      set(selectedText, QString::number(face.current));
      break;
    }
    case Control::field: {
      const FieldShape shape = fieldShape(row);
      set(text, face.text);
      set(fieldText, face.fieldText);
      set(maxLength, fieldLength(shape));
      // Handed over as the field's value: the QML engine looks a flag of Qt's up by its name
      // once per run, the first time a binding reads one, over all of Qt's names.
      set(inputHints,
          static_cast<int>(shape.decimal ? Qt::ImhFormattedNumbersOnly : Qt::ImhDigitsOnly));
      set(validator, fieldPattern(shape));
      set(hasChip, !row.chipLabel.empty());
      if (!row.chipLabel.empty()) {
        set(chipText, face.chipText);
        set(selected, face.on);
        set(tapValue, !face.on);
        set(handler, QString::fromUtf8(row.chipHandler));
      }
      break;
    }
    case Control::checkBox:
      set(text, face.text);
      set(selected, face.on);
      set(handler, ownHandler);
      break;
    case Control::heading:
      set(text, face.text);
      break;
    case Control::gap:
      break;
  }
}

}  // namespace option_roles

results::RoleValues toRoles(const OptionFace& face) {
  results::RoleValues roles = option_roles::defaults();
  roles[static_cast<qsizetype>(OptionRole::control)] = controlName(face.source->control);
  option_roles::fill(roles, face);
  return roles;
}

std::span<const OptionRole> rolesOf(Control control) {
  switch (control) {
    case Control::chip:
    case Control::infoChip:
      return option_roles::kChipRoles;
    case Control::choices:
      return option_roles::kChoicesRoles;
    case Control::slider:
      return option_roles::kSliderRoles;
    case Control::dropDown:
      return option_roles::kDropDownRoles;
    case Control::field:
      return option_roles::kFieldRoles;
    case Control::checkBox:
      return option_roles::kCheckBoxRoles;
    case Control::heading:
      return option_roles::kHeadingRoles;
    case Control::gap:
      break;
  }
  return {};
}

const QByteArray& roleName(OptionRole role) {
  return kOptionRoles.at(static_cast<qsizetype>(role));
}

QVariantMap faceMap(const OptionFace& face) {
  const results::RoleValues roles = toRoles(face);
  QVariantMap map;
  for (const OptionRole role : rolesOf(face.source->control))
    map.insert(QString::fromLatin1(roleName(role)), roles.at(static_cast<qsizetype>(role)));
  return map;
}

}  // namespace lumvarro::options
