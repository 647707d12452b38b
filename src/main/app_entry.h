#pragma once

#include <QQmlApplicationEngine>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace lumvarro {

// Where the main window's QML lives inside the app's QML module.
inline const QUrl kMainQml{QStringLiteral("qrc:/qt/qml/Lumvarro/main/qml/Main.qml")};

// Sets the Quick Controls style the whole app uses; call before any QML engine
// exists.
void prepareQuickStyle();

// The link among the command-line arguments (after the program's name): the first one with a
// scheme ("lumvarro://...", "brenwick://..."), as a desktop URL handler passes it.
std::optional<QString> launchLinkFrom(const QStringList& arguments);

}  // namespace lumvarro
