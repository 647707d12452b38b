#include <QtQml/qqmlextensionplugin.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include "app/services/http_client.h"
#include "app/single_instance.h"
#include "main/app_context.h"
#include "main/app_entry.h"
#include "main/first_frame.h"
#include "main/later_starts.h"
#include "main/quit_on_signals.h"

Q_IMPORT_QML_PLUGIN(LumvarroPlugin)

int main(int argc, char* argv[]) {
  lumvarro::StartupProbe startup;
  QGuiApplication app(argc, argv);
  QGuiApplication::setOrganizationName(QStringLiteral("Lumvarro"));
  QGuiApplication::setApplicationName(QStringLiteral("Lumvarro"));
  lumvarro::prepareQuickStyle();
  // From here SIGTERM and SIGINT end the event loop, and the build is saved as the app quits.
  lumvarro::QuitOnSignals quitOnSignals;
  startup.mark("application");
  const auto link = lumvarro::launchLinkFrom(QGuiApplication::arguments());
  // One running app per user: a later start hands its link over and ends, showing the player that
  // it waits meanwhile; one that the running app does not answer ends too, having told the player.
  lumvarro::SingleInstance instance;
  switch (instance.takeRole()) {
    case lumvarro::SingleInstance::Role::later:
      return lumvarro::waitForTheRunningApp(instance, link.value_or(QString()));
    case lumvarro::SingleInstance::Role::first:
    case lumvarro::SingleInstance::Role::alone:
      break;
  }
  // Only a start that becomes the app prepares TLS: the application object goes before its end
  // waits for the worker threads, and Qt's TLS set-up, still running on one of them in a start
  // that ends at once, would connect to the application that is no longer there.
  lumvarro::HttpClient::prepareInBackground();

  lumvarro::AppContext context;
  startup.mark("context");
  QQmlApplicationEngine engine;
  QQuickWindow* window = context.loadMainWindow(engine);
  if (!window) return 1;
  startup.mark("qml");
  startup.quitAfterFirstFrame(*window);
  // The window's area shows its background from the moment it is mapped, never black.
  if (lumvarro::showsWindowsBeforeTheirFirstFrame(QGuiApplication::platformName()))
    lumvarro::fillBeforeFirstFrame(*window, window->color());
  // Desktop: the window opens maximised.
  window->showMaximized();
  startup.mark("shown");
  lumvarro::answerLaterStarts(instance, context, *window);
  if (link) context.followLaunchLink(*link);
  return app.exec();
}
