import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Lumvarro

ApplicationWindow {
    id: window

    required property AppContext app

    width: 1280
    height: 800
    title: "Lumvarro"
    Material.theme: Material.Light
    Material.primary: app.theme.primary
    Material.accent: app.theme.primary
    // The family of the language shown (Translator::fontFamilyFor): the controls take it from the
    // window's font, the texts (PlainText, SelectableText) from the window.
    font.family: app.translator.fontFamily
    // Qt Quick's file dialogs draw a picked file in these colours; nothing else of the app does.
    palette.highlight: app.theme.selection
    palette.highlightedText: app.theme.selectedText

    // The window holds the keyboard focus from the start, so Tab reaches the controls before any
    // has been clicked.
    Component.onCompleted: contentItem.forceActiveFocus()

    Binding {
        target: window.app.frame
        property: "windowWidth"
        value: window.width
    }
    Binding {
        target: window.app.frame
        property: "windowHeight"
        value: window.height
    }

    // A page pushed over the main screen covers all of it: its app bar, drawer and speed dial.
    readonly property bool mainScreenShown: pages.depth <= 1
    // The drawer was open when a page was pushed from it: it is open again when the page leaves.
    property bool drawerOpenBelowPages: false

    header: FrameAppBar {
        app: window.app
        visible: window.mainScreenShown
        onMenuRequested: drawer.open()
    }

    FrameDrawer {
        id: drawer
        objectName: "drawer"
        app: window.app
        height: window.height
    }

    // The page ends above a strip kept for the message bar, so a message never covers a control
    // and never moves one.
    StackView {
        id: pages
        objectName: "pages"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: messageStrip.top
        initialItem: FrameBody {
            app: window.app
        }
        // Escape closes the page on top, as it closes a dialog; the main screen stays.
        Keys.onEscapePressed: event => {
            event.accepted = depth > 1
            if (event.accepted)
                pop()
        }
    }

    // The stat-entry dialogs; the cards open them through the dialog routes.
    StatDialogs {
        app: window.app
    }

    // The profile import; the action row and the companion app's link open it.
    LazyDialog {
        model: window.app.profileImport
        sourceComponent: ImportDialog {
            profile: window.app.profileImport
            theme: window.app.theme
            messages: window.app.home.messages
        }
    }

    // The panel analysis, opened by the speed dial through the dialog routes.
    LazyDialog {
        model: window.app.analysis.dialog
        sourceComponent: PanelAnalysisDialog {
            analysis: window.app.analysis.dialog
        }
    }

    // The damage card, opened by the speed dial and the drawer through the dialog routes.
    LazyDialog {
        model: window.app.damageCard.dialog
        sourceComponent: DamageCardDialog {
            card: window.app.damageCard.dialog
            messages: window.app.home.messages
        }
    }

    FrameSpeedDial {
        app: window.app
        visible: window.mainScreenShown
        anchors.right: parent.right
        anchors.bottom: messageStrip.top
        anchors.margins: 16
    }

    Item {
        id: messageStrip
        objectName: "messageStrip"
        height: messageBar.oneLineHeight
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
    // Over the strip; a message of more than one line reaches up over the page's last line.
    MessageBar {
        id: messageBar
        host: window.app.home.messages
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    // A tap that no control takes leaves any text field.
    // On a page it stays with the pages, which Escape closes.
    TapHandler {
        onTapped: window.app.controls.unfocusOnTap(window.mainScreenShown ? window.contentItem : pages)
    }

    Connections {
        target: window.app.controls
        function onPageRequested(page, section) {
            window.pushPage(page, section)
        }
        function onPageOverMainRequested(page, section) {
            pages.pop(null)
            window.pushPage(page, section)
        }
    }

    // A page opened on one of its parts takes the part's name as its `section`.
    function pushPage(page, section) {
        if (drawer.visible) {
            drawerOpenBelowPages = true
            drawer.close()
        }
        pages.push(page, section === "" ? {app: window.app} : {app: window.app, section: section})
        // The keys go to the page, and from it to the pages' own Escape.
        pages.forceActiveFocus()
    }
    onMainScreenShownChanged: {
        if (mainScreenShown && drawerOpenBelowPages) {
            drawerOpenBelowPages = false
            drawer.open()
        }
    }

    // Back to the route "/": every page popped, every dialog closed.
    Connections {
        target: window.app.home
        function onMainScreenRequested() {
            pages.pop(null)
            window.app.closeDialogs(window)
        }
    }
}
