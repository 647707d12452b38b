import QtQuick
import QtQuick.Window
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Lumvarro

// A drop-down of whole numbers: items {text, value}, the selected row and its text from the view
// model (-1 and "" show no selection). Choosing an item reports its value; the selection follows
// the next redraw.
ComboBox {
    id: dropDown

    required property int selectedIndex
    required property string selectedText
    property real fontSize: 15

    signal picked(int value)

    textRole: "text"
    valueRole: "value"
    // The box ends a long text with an ellipsis; the open list is as wide as its widest item.
    implicitContentWidthPolicy: ComboBox.WidestText
    contentItem: PlainText {
        // Can be made empty: see ViewportWatch.
        ViewportWatch.enabled: false
        leftPadding: 8
        text: dropDown.displayText
        font: dropDown.font
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
    // The list's items in the box's font, so the widest text measured above is the widest item.
    // The text is read through the box (textAt), which knows every kind of model it is given: a
    // list of {text, value} maps as well as a row list with the roles "text" and "value".
    delegate: MenuItem {
        required property int index

        objectName: "dropDownItem"
        width: ListView.view.width
        text: dropDown.textAt(index)
        font: dropDown.font
        highlighted: dropDown.highlightedIndex === index
        hoverEnabled: dropDown.hoverEnabled
    }
    background: RaisedBackground {
        control: dropDown
        fill: dropDown.Material.dialogColor
        implicitWidth: 120
    }
    // The box's own list (`list` below), made when `popup` is first read (at the latest as the
    // box is first pressed, below), not as the box completes: a list made once the box has its
    // items makes their rows at once, shown or not. A box that sets `popup: null` has it made
    // when first pressed.
    popup: list.createObject(dropDown)
    // Read again whenever the items change: new items reset the box's index.
    currentIndex: dropDown.model, selectedIndex
    displayText: selectedText
    font.pixelSize: fontSize
    onActivated: index => {
        picked(valueAt(index))
        currentIndex = Qt.binding(() => dropDown.selectedIndex)
    }
    // The box opens its list as the press ends (by the pointer or the space key), so a list made
    // as the press starts opens with it.
    onPressedChanged: if (pressed && !popup) popup = list.createObject(dropDown)

    // The style's list as the style makes it, but over a soft edge of shadow without the style's
    // elevation layer, which the style makes with every drop-down, open or not, and as wide as
    // the widest item.
    Component {
        id: list

        T.Popup {
            width: Math.max(dropDown.width, dropDown.implicitContentWidth + 48)
            height: Math.min(contentItem.implicitHeight,
                             dropDown.Window.height - topMargin - bottomMargin)
            transformOrigin: Item.Top
            topMargin: 12
            bottomMargin: 12

            Material.theme: dropDown.Material.theme
            Material.accent: dropDown.Material.accent
            Material.primary: dropDown.Material.primary

            enter: Transition {
                NumberAnimation {
                    property: "scale"
                    from: 0.9
                    easing.type: Easing.OutQuint
                    duration: 220
                }
                NumberAnimation {
                    property: "opacity"
                    from: 0.0
                    easing.type: Easing.OutCubic
                    duration: 150
                }
            }
            exit: Transition {
                NumberAnimation {
                    property: "scale"
                    to: 0.9
                    easing.type: Easing.OutQuint
                    duration: 220
                }
                NumberAnimation {
                    property: "opacity"
                    to: 0.0
                    easing.type: Easing.OutCubic
                    duration: 150
                }
            }

            contentItem: ListView {
                clip: true
                implicitHeight: contentHeight
                model: dropDown.delegateModel
                currentIndex: dropDown.highlightedIndex
                highlightMoveDuration: 0

                T.ScrollIndicator.vertical: ScrollIndicator {}
            }
            background: Item {
                Rectangle {
                    y: 2
                    width: parent.width
                    height: parent.height
                    radius: 2
                    color: "#33000000"
                }
                Rectangle {
                    width: parent.width
                    height: parent.height
                    radius: 2
                    color: dropDown.Material.dialogColor
                    border.width: 1
                    border.color: "#1f000000"
                }
            }
        }
    }
}
