/*
 * Joins the roles of damage rows and bar rows into one table over PanelEntry and reads an entry's
 * values through it.
 */
#include "ui/damage/entry_roles.h"

namespace lumvarro::damage {

const EntryRoles& entryRoles() {
  using results::member;
  // Built once, on the first call; the member pointers lead the nested roles to the entry's `row`
  // and `bar`.
  static const EntryRoles table = EntryRoles{{"isBar", member<&PanelEntry::isBar>}}
                                      .with(results::damageRowRoles(), &PanelEntry::row)
                                      .with(results::statBarRowRoles(), &PanelEntry::bar)
                                      .with({{"valueCaption", member<&PanelEntry::valueCaption>},
                                             {"valueText", member<&PanelEntry::valueText>}});
  return table;
}

results::RoleValues toRoles(const PanelEntry& entry, const results::DamageCaptions& captions) {
  return entryRoles().values(entry, captions);
}

}  // namespace lumvarro::damage
