#include <QtQml/qqmlextensionplugin.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>

#include "app/i18n/language_choice.h"
#include "app/i18n/translator.h"
#include "app/services/http_client.h"
#include "app/services/preferences.h"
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
  lumvarro::HttpClient::prepareInBackground();
  // From here SIGTERM and SIGINT end the event loop, and the build is saved as the app quits.
  lumvarro::QuitOnSignals quitOnSignals;
  startup.mark("application");
  const auto link = lumvarro::launchLinkFrom(QGuiApplication::arguments());
  // One running app per user: a later start hands its link over and ends; one that the running
  // app does not answer ends too, having told the player.
  lumvarro::SingleInstance instance;
  switch (instance.claim(link.value_or(QString()))) {
    case lumvarro::SingleInstance::Start::handedOver:
      return 0;
    case lumvarro::SingleInstance::Start::notAnswering: {
      // The player is told in a window of its own, in their language, until they close it.
      const lumvarro::Preferences preferences;
      lumvarro::Translator tr;
      tr.setLanguage(lumvarro::startLanguage(preferences, QLocale::system()));
      QQmlApplicationEngine engine;
      if (lumvarro::showRunningAppNotAnswering(engine, tr)) QGuiApplication::exec();
      return 1;
    }
    case lumvarro::SingleInstance::Start::first:
    case lumvarro::SingleInstance::Start::failed:
      break;
  }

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
