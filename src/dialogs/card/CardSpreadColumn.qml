import QtQuick

// A column whose entries are spread over `spreadHeight`: the first at the top, the last at the
// bottom, the free height shared equally between neighbours. Entries that do not fit follow each
// other without a gap and run past the bottom.
Column {
    property real spreadHeight: 0
    // Repeaters are children too, without height; the column places only what it shows.
    readonly property var placed: Array.prototype.filter.call(
                                       children, item => item.visible && item.height > 0)
    readonly property real entriesHeight: placed.reduce((sum, item) => sum + item.height, 0)

    spacing: Math.max(0, (spreadHeight - entriesHeight) / Math.max(1, placed.length - 1))
}
