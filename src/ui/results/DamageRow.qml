import QtQuick
import Lumvarro

// One damage row as the delegate of a damage row list: its properties are the list's roles, drawn
// by DamageRowFace.
DamageRowFace {
    id: row

    required property string title
    required property color titleColor
    required property string nonCritCaption
    required property string expectedCaption
    required property string critCaption
    required property string nonCritText
    required property string expectedText
    required property string critText
    required property color nonCritColor
    required property color expectedColor
    required property color critColor
    required property color nonCritTextColor
    required property color expectedTextColor
    required property color critTextColor
    required property real nonCritWidth
    required property real expectedWidth
    required property real critWidth

    values: row
}
