/*
 * Starts the application, loads the main QML and runs the event loop.
 */
#include <QtQml/qqmlextensionplugin.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include "app/app_entry.h"

Q_IMPORT_QML_PLUGIN(LumvarroPlugin)

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  QGuiApplication::setOrganizationName(QStringLiteral("Lumvarro"));
  QGuiApplication::setApplicationName(QStringLiteral("Lumvarro"));
  lumvarro::prepareQuickStyle();

  QQmlApplicationEngine engine;
  // Queued, since load() can fail before exec() runs, and an exit() called before the loop starts
  // has no effect.
  QObject::connect(
      &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
      [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
  engine.load(lumvarro::kMainQml);
  return app.exec();
}
