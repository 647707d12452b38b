import QtQuick
import Lumvarro

// The set row and the five artifact rows of the gear column; each row shrinks as a whole to fit.
CardBox {
    id: box

    required property AppContext app
    readonly property GearColumnModel gear: app.inputs.gear

    objectName: "artifactCards"
    width: parent ? parent.width : 0

    ScaleDownBox {
        width: parent.width
        centred: true

        Row {
            spacing: 20

            Repeater {
                model: box.gear.sets

                Column {
                    required property string side
                    required property var picture
                    required property string name
                    required property string caption

                    objectName: "setCard" + side
                    spacing: 4

                    PictureCard {
                        picture: parent.picture
                        boxSize: 150
                        onTapped: parent.side === "A" ? box.app.inputs.showSimpleDialogasA()
                                                      : box.app.inputs.showSimpleDialogasB()
                    }
                    PlainText {
                        width: 150
                        horizontalAlignment: Text.AlignHCenter
                        text: parent.name
                        font.pixelSize: 14
                        wrapMode: Text.Wrap
                    }
                    PlainText {
                        width: 150
                        horizontalAlignment: Text.AlignHCenter
                        text: parent.caption
                        font.pixelSize: 15
                    }
                }
            }
        }
    }

    Repeater {
        model: box.gear.artifacts

        ArtifactRow {
            width: parent.width
            app: box.app
        }
    }
}
