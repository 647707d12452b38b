#pragma once
// An entry of a damage panel's header or body list as its row reads it: its roles and their
// values.

#include <QByteArray>
#include <QList>

#include "ui/damage/damage_rows.h"
#include "ui/results/role_table.h"
#include "ui/results/row_list_model.h"

namespace lumvarro::damage {

// The roles of one entry of a header or body list: "isBar", then those of a damage row and of a
// bar row, then the bar row's value line.
using EntryRoles = results::RoleTable<PanelEntry, results::DamageCaptions>;
const EntryRoles& entryRoles();
// The values of those roles, in their order.
results::RoleValues toRoles(const PanelEntry& entry, const results::DamageCaptions& captions);

}  // namespace lumvarro::damage
