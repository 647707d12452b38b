#include <QtQml/qqmlextensionplugin.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include "main/app_context.h"
#include "main/app_entry.h"

Q_IMPORT_QML_PLUGIN(LumvarroPlugin)

int main(int argc, char* argv[]) {
  lumvarro::StartupProbe startup;
  QGuiApplication app(argc, argv);
  QGuiApplication::setOrganizationName(QStringLiteral("Lumvarro"));
  QGuiApplication::setApplicationName(QStringLiteral("Lumvarro"));
  lumvarro::prepareQuickStyle();
  startup.mark("application");

  lumvarro::AppContext context;
  startup.mark("context");
  QQmlApplicationEngine engine;
  QQuickWindow* window = context.loadMainWindow(engine);
  if (!window) return 1;
  startup.mark("qml");
  startup.quitAfterFirstFrame(*window);
  // Desktop: the window opens maximised.
  window->showMaximized();
  startup.mark("shown");
  if (const auto link = lumvarro::launchLinkFrom(QGuiApplication::arguments()))
    context.followLaunchLink(*link);
  return app.exec();
}
