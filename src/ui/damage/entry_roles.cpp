#include "ui/damage/entry_roles.h"

#include <vector>

#include "ui/results/element_colors.h"
#include "ui/results/figure_width.h"

namespace lumvarro::damage {
namespace entry_roles {

// How a change of an entry's role may wait while the entry lies out of view: not at all (it may
// change the entry's size), always (a colour, a bar's width, which its strip cuts), or where the
// text (a figure, or a title or label holding one) is drawn exactly as wide. The bars of a damage
// row and of a bar row take the changes they missed at once as the row comes into view
// (DamageRowFace, StatBarRowFace).
enum class OutOfView { tells, waits, waitsAsWide };

struct WaitingRole {
  const char* role;
  OutOfView change;
};
constexpr WaitingRole kWaitingRoles[] = {
    {"title", OutOfView::waitsAsWide},        {"label", OutOfView::waitsAsWide},
    {"titleColor", OutOfView::waits},         {"nonCritTextColor", OutOfView::waits},
    {"expectedTextColor", OutOfView::waits},  {"critTextColor", OutOfView::waits},
    {"valueColor", OutOfView::waits},         {"nonCritText", OutOfView::waitsAsWide},
    {"expectedText", OutOfView::waitsAsWide}, {"critText", OutOfView::waitsAsWide},
    {"valueText", OutOfView::waitsAsWide},    {"nonCritColor", OutOfView::waits},
    {"expectedColor", OutOfView::waits},      {"critColor", OutOfView::waits},
    {"nonCritWidth", OutOfView::waits},       {"expectedWidth", OutOfView::waits},
    {"critWidth", OutOfView::waits},          {"barColor", OutOfView::waits},
    {"barWidth", OutOfView::waits},
};

}  // namespace entry_roles

bool waitsOutOfView(int column, const QVariant& shown, const QVariant& fresh) {
  using namespace entry_roles;
  static const std::vector<OutOfView> byColumn = [] {
    const QList<QByteArray> roles = entryRoles();
    std::vector<OutOfView> changes(static_cast<std::size_t>(roles.size()), OutOfView::tells);
    for (const WaitingRole& waiting : kWaitingRoles)
      changes[static_cast<std::size_t>(roles.indexOf(waiting.role))] = waiting.change;
    return changes;
  }();
  switch (byColumn[static_cast<std::size_t>(column)]) {
    case OutOfView::tells:
      return false;
    case OutOfView::waits:
      return true;
    case OutOfView::waitsAsWide:
      return results::drawsAsWideAs(shown.toString(), fresh.toString());
  }
  return false;
}

namespace entry_roles {

// Each role of an entry that another build may change (all but the captions, which stand while
// the language does): whether its value moved between two entries, and its value.
struct ChangingRole {
  const char* role;
  bool (*moved)(const PanelEntry& shown, const PanelEntry& fresh);
  QVariant (*value)(const PanelEntry& entry);
};

// Whether value `k` of a damage row's three of member `of` (texts, colours, widths) moved.
template <auto of, std::size_t k>
bool movedAt(const PanelEntry& shown, const PanelEntry& fresh) {
  return (shown.row.*of)[k] != (fresh.row.*of)[k];
}
// That value as it is shown.
template <auto of, std::size_t k>
QVariant valueAt(const PanelEntry& entry) {
  return QVariant::fromValue((entry.row.*of)[k]);
}
// The figures are written in the bars' colours, darkened where needed.
template <std::size_t k>
QVariant textColourOf(const PanelEntry& entry) {
  return results::readableText(entry.row.colours[k]);
}
template <std::size_t k>
QVariant widthOf(const PanelEntry& entry) {
  return results::drawnWidth(entry.row.widths[k]);
}
constexpr auto kTexts = &results::DamageRow::texts;
constexpr auto kColours = &results::DamageRow::colours;
constexpr auto kWidths = &results::DamageRow::widths;

const ChangingRole kChangingRoles[] = {
    {"isBar", [](const PanelEntry& a, const PanelEntry& b) { return a.isBar != b.isBar; },
     [](const PanelEntry& e) { return QVariant(e.isBar); }},
    {"title", [](const PanelEntry& a, const PanelEntry& b) { return a.row.title != b.row.title; },
     [](const PanelEntry& e) { return QVariant(e.row.title); }},
    {"titleColor",
     [](const PanelEntry& a, const PanelEntry& b) { return a.row.titleColor != b.row.titleColor; },
     [](const PanelEntry& e) { return QVariant(results::readableText(e.row.titleColor)); }},
    {"nonCritText", movedAt<kTexts, 0>, valueAt<kTexts, 0>},
    {"expectedText", movedAt<kTexts, 1>, valueAt<kTexts, 1>},
    {"critText", movedAt<kTexts, 2>, valueAt<kTexts, 2>},
    {"nonCritColor", movedAt<kColours, 0>, valueAt<kColours, 0>},
    {"expectedColor", movedAt<kColours, 1>, valueAt<kColours, 1>},
    {"critColor", movedAt<kColours, 2>, valueAt<kColours, 2>},
    {"nonCritWidth", movedAt<kWidths, 0>, widthOf<0>},
    {"expectedWidth", movedAt<kWidths, 1>, widthOf<1>},
    {"critWidth", movedAt<kWidths, 2>, widthOf<2>},
    {"nonCritTextColor", movedAt<kColours, 0>, textColourOf<0>},
    {"expectedTextColor", movedAt<kColours, 1>, textColourOf<1>},
    {"critTextColor", movedAt<kColours, 2>, textColourOf<2>},
    {"label", [](const PanelEntry& a, const PanelEntry& b) { return a.bar.label != b.bar.label; },
     [](const PanelEntry& e) { return QVariant(e.bar.label); }},
    {"barColor",
     [](const PanelEntry& a, const PanelEntry& b) { return a.bar.colour != b.bar.colour; },
     [](const PanelEntry& e) { return QVariant(e.bar.colour); }},
    {"barWidth",
     [](const PanelEntry& a, const PanelEntry& b) { return a.bar.width != b.bar.width; },
     [](const PanelEntry& e) { return QVariant(results::drawnWidth(e.bar.width)); }},
    {"valueColor",
     [](const PanelEntry& a, const PanelEntry& b) { return a.bar.colour != b.bar.colour; },
     [](const PanelEntry& e) { return QVariant(results::readableText(e.bar.colour)); }},
    {"valueCaption",
     [](const PanelEntry& a, const PanelEntry& b) { return a.valueCaption != b.valueCaption; },
     [](const PanelEntry& e) { return QVariant(e.valueCaption); }},
    {"valueText",
     [](const PanelEntry& a, const PanelEntry& b) { return a.valueText != b.valueText; },
     [](const PanelEntry& e) { return QVariant(e.valueText); }},
};

}  // namespace entry_roles

results::RowListModel::CellChanges entryChanges(const PanelEntry& shown, const PanelEntry& fresh,
                                                const results::DamageCaptions&) {
  using namespace entry_roles;
  static const std::vector<int> columns = [] {
    const QList<QByteArray> roles = entryRoles();
    std::vector<int> at;
    for (const ChangingRole& changing : kChangingRoles)
      at.push_back(static_cast<int>(roles.indexOf(changing.role)));
    return at;
  }();
  results::RowListModel::CellChanges changes;
  for (std::size_t i = 0; i < std::size(kChangingRoles); ++i) {
    const ChangingRole& changing = kChangingRoles[i];
    if (changing.moved(shown, fresh)) changes.append({columns[i], changing.value(fresh)});
  }
  return changes;
}

results::RoleValues toRoles(const PanelEntry& entry, const results::DamageCaptions& captions) {
  static const qsizetype kRoleCount = entryRoles().size();
  results::RoleValues row;
  row.reserve(kRoleCount);
  row.emplaceBack(entry.isBar);
  results::appendRoles(row, entry.row, captions);
  results::appendRoles(row, entry.bar);
  row.emplaceBack(entry.valueCaption);
  row.emplaceBack(entry.valueText);
  return row;
}

QList<QByteArray> entryRoles() {
  QList<QByteArray> roles{"isBar"};
  roles.append(results::damageRowRoles());
  roles.append(results::statBarRowRoles());
  roles.append({"valueCaption", "valueText"});
  return roles;
}

}  // namespace lumvarro::damage
