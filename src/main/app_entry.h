#pragma once

#include <QQmlApplicationEngine>
#include <QUrl>

namespace lumvarro {

// Where the main window's QML lives inside the app's QML module.
inline const QUrl kMainQml{QStringLiteral("qrc:/qt/qml/Lumvarro/main/qml/Main.qml")};

// Sets the Quick Controls style the whole app uses; call before any QML engine
// exists.
void prepareQuickStyle();

}  // namespace lumvarro
