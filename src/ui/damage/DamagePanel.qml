import QtQuick
import Lumvarro

// A damage panel: the panel card with its title, then the sections of the current character's
// block in table order: collapsible groups, which start collapsed, and rows of their own.
PanelCard {
    id: panel

    required property DamagePanelModel panelModel

    visible: panelModel.shown
    title: panelModel.title
    titleLineHeight: 1.1

    Repeater {
        model: panel.panelModel.sections

        delegate: DamageSection {
            panelModel: panel.panelModel
        }
    }
}
