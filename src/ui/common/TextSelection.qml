import QtQuick

// Makes the SelectableTexts of an area selectable with one hover handler and one editor: while the
// pointer rests on one of them (or a part of one stays selected) a read-only editor lies over it,
// takes the mouse and draws the selection. The glyphs stay those of the text below. Declare one in
// the area (outside any positioner); `area` is its parent unless said otherwise.
Item {
    id: selection

    property Item area: parent
    // The text the editor lies over, or null.
    property Item target: null
    // Part of the target is selected: the editor stays when the pointer leaves.
    property bool holdsSelection: false

    // The first SelectableText on the path from the area down to the topmost item at `point`.
    function selectableTextAt(point) {
        let item = selection.area;
        let at = point;
        while (item) {
            if (item.selectableText === true)
                return item;
            const child = item.childAt(at.x, at.y);
            if (!child)
                return null;
            at = item.mapToItem(child, at.x, at.y);
            item = child;
        }
        return null;
    }

    function follow(point) {
        if (selection.holdsSelection)
            return;
        const text = selectableTextAt(point);
        if (text !== selection.target)
            selection.target = text;
        if (!text)
            return;
        const topLeft = selection.mapFromItem(text, 0, 0);
        const topRight = selection.mapFromItem(text, text.width, 0);
        editor.x = topLeft.x;
        editor.y = topLeft.y;
        editor.scale = text.width > 0 ? (topRight.x - topLeft.x) / text.width : 1;
    }

    width: 0
    height: 0
    z: 1
    // A target that goes (its row folded away) takes its selection with it.
    onTargetChanged: {
        if (!target)
            holdsSelection = false;
    }

    HoverHandler {
        id: hover

        parent: selection.area
        onPointChanged: selection.follow(point.position)
        onHoveredChanged: {
            if (!hovered && !selection.holdsSelection)
                selection.target = null;
        }
    }

    Loader {
        id: editor

        objectName: "selectionEditor"
        transformOrigin: Item.TopLeft
        active: selection.target !== null
        // The target may go (a folded group) before the editor does.
        sourceComponent: TextEdit {
            readonly property Item shown: selection.target

            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            text: shown ? shown.text : ""
            font: shown ? shown.font : Qt.font({})
            width: shown ? shown.width : 0
            height: shown ? shown.height : 0
            wrapMode: shown ? shown.wrapMode : TextEdit.NoWrap
            horizontalAlignment: shown ? shown.horizontalAlignment : TextEdit.AlignLeft
            verticalAlignment: shown ? shown.verticalAlignment : TextEdit.AlignTop
            color: "transparent"
            selectedTextColor: "transparent"
            selectionColor: Qt.rgba(0.2, 0.4, 0.9, 0.35)
            onSelectedTextChanged: selection.holdsSelection = selectedText !== ""
        }
    }
}
