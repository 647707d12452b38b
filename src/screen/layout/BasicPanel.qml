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
        backdrop: panel.CardFill.color
    }
    Item {
        width: 1
        height: 10
    }
    StatBlock {
        objectName: "hpBlock"
        stat: panel.panelModel.hp
        backdrop: panel.CardFill.color
    }
    StatBlock {
        objectName: "defBlock"
        stat: panel.panelModel.def
        backdrop: panel.CardFill.color
    }
    StatBlock {
        objectName: "energyRechargeBlock"
        stat: panel.panelModel.energyRecharge
        backdrop: panel.CardFill.color
    }
    StatBlock {
        objectName: "shieldBlock"
        stat: panel.panelModel.shield
        backdrop: panel.CardFill.color
        visible: stat.shown
    }
    StatBlock {
        objectName: "healingBlock"
        stat: panel.panelModel.healing
        backdrop: panel.CardFill.color
        visible: stat.shown
    }
}
