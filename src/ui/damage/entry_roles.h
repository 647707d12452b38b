#pragma once
// An entry of a damage panel's header or body list as its row reads it: its roles, their values,
// the cells a changed entry is given and which changes wait while the entry lies out of view.

#include <QByteArray>
#include <QList>
#include <QVariant>

#include "ui/damage/damage_rows.h"
#include "ui/results/row_list_model.h"

namespace lumvarro::damage {

// The roles of one entry of a header or body list: "isBar", then those of a damage row and of a
// bar row.
QList<QByteArray> entryRoles();
results::RoleValues toRoles(const PanelEntry& entry, const results::DamageCaptions& captions);
// The cells of `fresh` that may differ from those of `shown`, both shown with the same captions:
// toRoles(shown) with these cells is toRoles(fresh).
results::RowListModel::CellChanges entryChanges(const PanelEntry& shown, const PanelEntry& fresh,
                                                const results::DamageCaptions& captions);

// A change an entry out of view keeps back (RowListModel::letChangesWait): one that leaves its
// size as it is, so nothing else moves while it waits.
bool waitsOutOfView(int column, const QVariant& shown, const QVariant& fresh);

}  // namespace lumvarro::damage
