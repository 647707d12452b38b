/*
 * Converts an OptionFace into the list of role values that its QML delegate reads. Each control
 * has a table of FilledRole entries, pairing a role with a function that takes its value from the
 * face; toRoles copies the shared defaults and overwrites the roles in that table. Role values,
 * names and defaults are all indexed by the number of the OptionRole, so they depend on
 * kOptionRoleNames following the enum's order. rolesOf and faceMap are derived from the same
 * tables, so a new entry reaches them too.
 */
#include "screen/layout/options/option_roles.h"

#include <QRegularExpression>
#include <QVariantList>
#include <algorithm>
#include <array>
#include <vector>

#include "screen/layout/options/option_tile.h"

namespace lumvarro::options {
namespace option_roles {

using enum OptionRole;

// The type counts as well as the value: noLimit is an int 0 while zero is a double 0.0, and
// noHints is cast to int just as a filled inputHints is. The -1 for noItem equals what
// selectedItem returns when nothing matches.
QVariant blankValue(Blank blank) {
  switch (blank) {
    case Blank::text:
      return QString();
    case Blank::no:
      return false;
    case Blank::noHints:
      return static_cast<int>(Qt::ImhNone);
    case Blank::list:
      return QVariantList();
    case Blank::noItem:
      return -1;
    case Blank::noLimit:
      return 0;
    case Blank::anything:
      return QRegularExpression();
    case Blank::zero:
      break;
  }
  return 0.0;
}

// Each role's value where the row's control does not fill it.
const results::RoleValues& defaults() {
  // Built once on first use. Appending in the order of kOptionRoleNames puts each default at its
  // role's own index.
  static const results::RoleValues values = [] {
    results::RoleValues roles;
    for (const OptionRoleName& role : kOptionRoleNames) roles.append(blankValue(role.blank));
    return roles;
  }();
  return values;
}

// Relies on readChoices having added one choice per chip in table order, since row.chips[i] must
// belong to face.choices[i].
QVariantList choiceList(const OptionFace& face) {
  const OptionRow& row = *face.source;
  QVariantList chips;
  const bool numbered = row.chips.empty();
  for (std::size_t i = 0; i < face.choices.size(); ++i) {
    const ChoiceFace& choice = face.choices[i];
    const QString chipText = choiceLabel(row, choice);
    // A numbered chip's handler is the row's prefix plus its number, so "chooseXiaoconquerorbonus"
    // and 5 give "chooseXiaoconquerorbonus5". A labelled chip names its handler in full.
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

QVariantList dropDownItems(const OptionFace& face) {
  QVariantList list;
  for (const int k : numbersOf(face.source->numbers))
    list.append(
        QVariantMap{{QStringLiteral("text"), QString::number(k)}, {QStringLiteral("value"), k}});
  return list;
}

// The drop-down's item showing its value; a value outside the items shows as its number, with no
// item selected.
int selectedItem(const OptionFace& face) {
  // This gives a position, not a value: with the items 0, 2, 4 a current value of 4 gives index 2.
  // A value of 3 gives -1, while the selectedText role still shows "3".
  const std::vector<int> numbers = numbersOf(face.source->numbers);
  const auto found = std::find(numbers.begin(), numbers.end(), face.current);
  return found == numbers.end() ? -1 : static_cast<int>(found - numbers.begin());
}

// Whether a field's chip shows: its roles keep their defaults without one.
bool hasFieldChip(const OptionFace& face) {
  return !face.source->chipLabel.empty();
}

// One role a control fills, with its value for a face.
struct FilledRole {
  OptionRole role;
  // A plain function pointer, so the lambdas in the tables below cannot capture anything and must
  // take all they need from the face.
  QVariant (*value)(const OptionFace& face);
};

// Member `of` of a face, or of its slider.
template <auto of>
QVariant member(const OptionFace& face) {
  // The member pointer is a template argument, so each instance is an ordinary function that fits
  // FilledRole::value.
  return QVariant(face.*of);
}
template <auto of>
QVariant onSlider(const OptionFace& face) {
  return QVariant(face.slider.*of);
}
QVariant ownHandler(const OptionFace& face) {
  return QString::fromUtf8(face.source->handler);
}

constexpr auto kText = &OptionFace::text;
constexpr auto kOn = &OptionFace::on;
constexpr auto kCurrent = &OptionFace::current;

constexpr FilledRole kTextRole{text, member<kText>};
constexpr FilledRole kSelectedRole{selected, member<kOn>};
constexpr FilledRole kOwnHandlerRole{handler, ownHandler};

// tapValue is the opposite of the current state: a selected chip offers false, an unselected one
// true.
const FilledRole kChipRoles[]{
    kTextRole,       {tooltip, member<&OptionFace::tooltip>},
    kSelectedRole,   {tapValue, [](const OptionFace& f) { return QVariant(!f.on); }},
    kOwnHandlerRole,
};
const FilledRole kChoicesRoles[]{
    {choices, [](const OptionFace& f) { return QVariant(choiceList(f)); }},
};
// These values come from the SliderRow that readSlider prepared, including the handler, which is
// not read from the table row here.
const FilledRole kSliderRoles[]{
    {caption, onSlider<&layout::SliderRow::caption>},
    {handler, onSlider<&layout::SliderRow::handler>},
    {OptionRole::value, onSlider<&layout::SliderRow::value>},
    {from, onSlider<&layout::SliderRow::from>},
    {to, onSlider<&layout::SliderRow::to>},
    {stepSize, onSlider<&layout::SliderRow::stepSize>},
    {label, onSlider<&layout::SliderRow::label>},
};
const FilledRole kDropDownRoles[]{
    kTextRole,
    kOwnHandlerRole,
    {items, [](const OptionFace& f) { return QVariant(dropDownItems(f)); }},
    {selectedIndex, [](const OptionFace& f) { return QVariant(selectedItem(f)); }},
    {selectedText, [](const OptionFace& f) { return QVariant(QString::number(f.current)); }},
};
// The handler role here belongs to the field's chip, not to the field itself. All chip roles test
// hasFieldChip, so a field without a chip gives the same values as the defaults. Length, hints and
// pattern all derive from one fieldShape and so agree with each other.
const FilledRole kFieldRoles[]{
    kTextRole,
    {fieldText, member<&OptionFace::fieldText>},
    {maxLength, [](const OptionFace& f) { return QVariant(fieldLength(fieldShape(*f.source))); }},
    // Handed over as the field's value: the QML engine looks a flag of Qt's up by its name once
    // per run, the first time a binding reads one, over all of Qt's names.
    {inputHints,
     [](const OptionFace& f) {
       // The cast makes this an int like the default of the role.
       return QVariant(static_cast<int>(fieldShape(*f.source).decimal ? Qt::ImhFormattedNumbersOnly
                                                                      : Qt::ImhDigitsOnly));
     }},
    {validator, [](const OptionFace& f) { return QVariant(fieldPattern(fieldShape(*f.source))); }},
    {hasChip, [](const OptionFace& f) { return QVariant(hasFieldChip(f)); }},
    {chipText,
     [](const OptionFace& f) { return QVariant(hasFieldChip(f) ? f.chipText : QString()); }},
    {selected, [](const OptionFace& f) { return QVariant(hasFieldChip(f) && f.on); }},
    {tapValue, [](const OptionFace& f) { return QVariant(hasFieldChip(f) && !f.on); }},
    {handler,
     [](const OptionFace& f) {
       return QVariant(hasFieldChip(f) ? QString::fromUtf8(f.source->chipHandler) : QString());
     }},
};
const FilledRole kCheckBoxRoles[]{kTextRole, kSelectedRole, kOwnHandlerRole};
const FilledRole kHeadingRoles[]{kTextRole};

// The spans refer to constant tables with static storage, so they can be returned freely. A gap
// gets an empty span and fills nothing but its control name, which toRoles sets.
std::span<const FilledRole> filledBy(Control control) {
  switch (control) {
    case Control::chip:
    case Control::infoChip:
      return kChipRoles;
    case Control::choices:
      return kChoicesRoles;
    case Control::slider:
      return kSliderRoles;
    case Control::dropDown:
      return kDropDownRoles;
    case Control::field:
      return kFieldRoles;
    case Control::checkBox:
      return kCheckBoxRoles;
    case Control::heading:
      return kHeadingRoles;
    case Control::gap:
      break;
  }
  return {};
}

}  // namespace option_roles

results::RoleValues toRoles(const OptionFace& face) {
  // This is a copy, so the shared defaults stay untouched and roles the control does not fill hold
  // the same value in every row.
  results::RoleValues roles = option_roles::defaults();
  // The control role is in none of the tables, so it is set here for every row, and rolesOf and
  // faceMap leave it out.
  roles[static_cast<qsizetype>(OptionRole::control)] = controlName(face.source->control);
  for (const option_roles::FilledRole& filled : option_roles::filledBy(face.source->control))
    roles[static_cast<qsizetype>(filled.role)] = filled.value(face);
  return roles;
}

std::span<const OptionRole> rolesOf(Control control) {
  static const auto byControl = [] {
    // The size assumes that gap is the last Control. An enumerator added after it would index past
    // the end of this array, both here and in the return below.
    std::array<std::vector<OptionRole>, static_cast<std::size_t>(Control::gap) + 1> roles;
    for (std::size_t at = 0; at < roles.size(); ++at)
      for (const option_roles::FilledRole& filled :
           option_roles::filledBy(static_cast<Control>(at)))
        roles[at].push_back(filled.role);
    return roles;
  }();
  return byControl[static_cast<std::size_t>(control)];
}

QList<QByteArray> optionRoleNames() {
  QList<QByteArray> names;
  // The length is passed explicitly because a string_view need not end in a zero byte.
  for (const OptionRoleName& role : kOptionRoleNames)
    names.append(QByteArray(role.name.data(), static_cast<qsizetype>(role.name.size())));
  return names;
}

const QByteArray& roleName(OptionRole role) {
  // The list is kept for the whole run, so the returned reference stays valid. The role's number
  // is the index into it.
  static const QList<QByteArray> names = optionRoleNames();
  return names.at(static_cast<qsizetype>(role));
}

// Computes the full list of roles and keeps only those the control fills: a check box gives text,
// selected and handler, and a gap gives an empty map.
QVariantMap faceMap(const OptionFace& face) {
  const results::RoleValues roles = toRoles(face);
  QVariantMap map;
  for (const OptionRole role : rolesOf(face.source->control))
    map.insert(QString::fromLatin1(roleName(role)), roles.at(static_cast<qsizetype>(role)));
  return map;
}

}  // namespace lumvarro::options
