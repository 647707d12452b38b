import QtQuick
import Lumvarro

// The damage column: the damage panels, top to bottom. Its panels are added here. Every group
// open, it is many screens long: the rows out of view are not drawn.
Column {
    id: damageColumn

    required property AppContext app

    objectName: "damagePanelKey"
    width: parent ? parent.width : 0

    ViewportCulling {
        id: rowCulling

        objectName: "rowCulling"
    }

    DamagePanel {
        objectName: "normalAtkPanel"
        panelModel: damageColumn.app.damage.normalAtk
        width: parent.width
        culling: rowCulling
    }
    DamagePanel {
        objectName: "skillPanel"
        panelModel: damageColumn.app.damage.skill
        width: parent.width
        culling: rowCulling
    }
    DamagePanel {
        objectName: "burstPanel"
        panelModel: damageColumn.app.damage.burst
        width: parent.width
        culling: rowCulling
    }
    DamagePanel {
        objectName: "reactionsPanel"
        panelModel: damageColumn.app.damage.reactions
        width: parent.width
        culling: rowCulling
    }
}
