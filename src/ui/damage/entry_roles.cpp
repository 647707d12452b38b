#include "ui/damage/entry_roles.h"

namespace lumvarro::damage {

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
