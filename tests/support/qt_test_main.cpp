// Test main for Qt tests: runs offscreen, and turns every warning or error that
// Qt or QML prints while a test runs into a failure of that test.
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStandardPaths>

#include "main/app_entry.h"

Q_IMPORT_QML_PLUGIN(LumvarroPlugin)

namespace {

// Messages Qt prints on its own, whatever the QML does: the offscreen platform's, and the animation
// driver's when a window is torn down while one of its animations still runs.
bool isPlatformNoise(const QString& message) {
  return message.contains(QStringLiteral("propagateSizeHints")) ||
         message.contains(QStringLiteral("This plugin does not support raise()")) ||
         message.contains(QStringLiteral("This plugin does not support setting window opacity")) ||
         message.contains(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR")) ||
         message.contains(QStringLiteral("stopAnimationDriver: driver is not running"));
}

// The app's own console output (the logging categories "lumvarro.*"): the failures it reports
// there are the ones tests provoke on purpose, and each test checks what the player is shown.
bool isAppDiagnostic(const QMessageLogContext& context) {
  return context.category && QByteArrayView(context.category).startsWith("lumvarro.");
}

void failOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg || isPlatformNoise(message) ||
      isAppDiagnostic(context))
    return;
  ADD_FAILURE() << "Qt message (" << (context.category ? context.category : "default")
                << "): " << message.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // No test page loads a picture from an outside website.
  if (qEnvironmentVariableIsEmpty("LUMVARRO_SETTINGS"))
    qputenv("LUMVARRO_SETTINGS", LUMVARRO_OFFLINE_SETTINGS);
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication app(argc, argv);
  QGuiApplication::setOrganizationName(QStringLiteral("LumvarroTests"));
  QGuiApplication::setApplicationName(QStringLiteral("LumvarroTests"));
  QStandardPaths::setTestModeEnabled(true);  // never the user's own files
  lumvarro::prepareQuickStyle();
  qInstallMessageHandler(failOnWarning);
  return RUN_ALL_TESTS();
}
