import QtQuick
import Lumvarro

// The Basic Panel: the ATK block, a gap, then HP, DEF and energy recharge, then shield strength and
// healing when the model shows them.
PanelCard {
    id: panel

    required property BasicPanelModel panelModel

    objectName: "basicPanel"
    title: panelModel.title

    StatBlock {
        objectName: "atkBlock"
        stat: panel.panelModel.atk
    }
    Item {
        width: 1
        height: 10
    }
    StatBlock {
        objectName: "hpBlock"
        stat: panel.panelModel.hp
    }
    StatBlock {
        objectName: "defBlock"
        stat: panel.panelModel.def
    }
    StatBlock {
        objectName: "energyRechargeBlock"
        stat: panel.panelModel.energyRecharge
    }
    StatBlock {
        objectName: "shieldBlock"
        stat: panel.panelModel.shield
        visible: stat.shown
    }
    StatBlock {
        objectName: "healingBlock"
        stat: panel.panelModel.healing
        visible: stat.shown
    }
}
