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
    // Qt's own dialogs (the file dialogs) write their buttons in the accent on white: the primary
    // colour as text.
    Material.accent: app.theme.primaryText
    // The family of the language shown (LanguageFont, which the app keeps equal to
    // Translator::fontFamily): the controls take it from the window's font, the texts (PlainText,
    // SelectableText) from LanguageFont itself.
    font.family: LanguageFont.family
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

    // The pages reach the window's bottom: a message lies over it (below) and moves nothing.
    StackView {
        id: pages
        objectName: "pages"
        anchors.fill: parent
        initialItem: FrameBody {
            app: window.app
            messageHeight: messageBar.height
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
        id: speedDial
        app: window.app
        visible: window.mainScreenShown
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
    }

    // Over the bottom of the page while a message shows, taking no room otherwise; on the main
    // screen it ends before the speed dial, which stays where it is and in reach. The main screen
    // scrolls as much further as the message is high, so its last row can stand above it.
    MessageBar {
        id: messageBar
        host: window.app.home.messages
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: window.mainScreenShown ? speedDial.width + 2 * speedDial.anchors.margins
                                                    : 0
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
