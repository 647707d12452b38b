import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Lumvarro

// One section of a damage panel. A group shows its header rows with an expand button and, while
// expanded, its body rows separated by gaps of 10; a row of its own is followed by its gap. The
// panel's model holds whether a group is expanded. A spare section (kept for a longer list)
// hides.
Column {
    id: section

    required property DamagePanelModel panelModel
    required property int index
    required property bool group
    required property var header
    required property var body
    required property real gapAfter
    required property bool expanded
    required property bool spare

    objectName: group ? "damageGroup" : "damageRowSection"
    visible: !spare
    width: parent ? parent.width : 0
    bottomPadding: group ? 6 : 0

    Item {
        width: parent.width
        height: Math.max(headerRows.height, toggle.visible ? toggle.height : 0)

        Column {
            id: headerRows

            objectName: "damageGroupHeader"
            width: parent.width - (toggle.visible ? toggle.width : 0)

            Repeater {
                model: section.header

                delegate: DamageEntry {
                }
            }
        }
        TapHandler {
            enabled: section.group
            onTapped: section.panelModel.setExpanded(section.index, !section.expanded)
        }
        ToolButton {
            id: toggle

            objectName: "damageGroupToggle"
            visible: section.group
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            icon.source: "qrc:/assets/images/icons/expand_more.svg"
            icon.color: "#616161"
            rotation: section.expanded ? 180 : 0
            onClicked: section.panelModel.setExpanded(section.index, !section.expanded)

            // The style's background, its ripple made when first wanted.
            background: RippleOnDemand {
                readonly property bool square: toggle.contentItem.width <= toggle.contentItem.height

                implicitWidth: toggle.Material.touchTarget
                implicitHeight: toggle.Material.touchTarget
                x: (parent.width - width) / 2
                y: (parent.height - height) / 2
                width: square ? parent.height / 2 : parent.width
                height: square ? parent.height / 2 : parent.height
                clip: !square
                wanted: toggle.down || toggle.visualFocus || toggle.hovered

                Ripple {
                    anchors.fill: parent
                    pressed: toggle.pressed
                    anchor: toggle
                    active: toggle.enabled && (toggle.down || toggle.visualFocus || toggle.hovered)
                    color: toggle.Material.rippleColor
                }
            }

            Behavior on rotation {
                NumberAnimation {
                    duration: 200
                }
            }
        }
    }
    Column {
        objectName: "damageGroupBody"
        visible: section.expanded
        width: parent.width
        topPadding: 10
        spacing: 10

        // The rows of a group are made when it first opens (its list is empty until then); a
        // folded group keeps them, hidden, and redraws do not update them while nobody sees them.
        Repeater {
            model: section.body

            delegate: DamageEntry {
            }
        }
    }
    Item {
        width: 1
        height: section.gapAfter
    }
}
