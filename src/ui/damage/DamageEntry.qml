import QtQuick
import Lumvarro

// One row of a damage panel: a damage row (title, three figures, three bars) or a bar row (a
// label over one bar), whichever the entry is; only that one is made. An entry that turns into
// the other kind in place (another character's block) swaps its row; a spare entry (kept for the
// next character with more rows) hides. The properties are the roles of a section's row lists.
Loader {
    id: entry

    required property bool isBar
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
    required property string label
    required property color barColor
    required property real barWidth
    required property color valueColor
    required property string valueCaption
    required property string valueText
    required property bool spare

    objectName: isBar ? "damageBarEntry" : "damageEntry"
    visible: !spare
    width: parent ? parent.width : 0
    sourceComponent: isBar ? barRow : damageRow

    Component {
        id: damageRow

        DamageRow {
            title: entry.title
            titleColor: entry.titleColor
            nonCritCaption: entry.nonCritCaption
            expectedCaption: entry.expectedCaption
            critCaption: entry.critCaption
            nonCritText: entry.nonCritText
            expectedText: entry.expectedText
            critText: entry.critText
            nonCritColor: entry.nonCritColor
            expectedColor: entry.expectedColor
            critColor: entry.critColor
            nonCritTextColor: entry.nonCritTextColor
            expectedTextColor: entry.expectedTextColor
            critTextColor: entry.critTextColor
            nonCritWidth: entry.nonCritWidth
            expectedWidth: entry.expectedWidth
            critWidth: entry.critWidth
        }
    }
    Component {
        id: barRow

        StatBarRow {
            label: entry.label
            barColor: entry.barColor
            barWidth: entry.barWidth
            valueColor: entry.valueColor
            valueCaption: entry.valueCaption
            valueText: entry.valueText
        }
    }
}
