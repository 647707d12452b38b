#include "main/later_starts.h"

#include <QQmlApplicationEngine>

#include "app/i18n/translated.h"
#include "app/messages/player_problems.h"
#include "app/single_instance.h"
#include "main/app_context.h"

namespace lumvarro {

void answerLaterStarts(SingleInstance& instance, AppContext& context, QQuickWindow& window) {
  QObject::connect(&instance, &SingleInstance::linkReceived, &window,
                   [&context, &window](const QString& link) {
                     Qt::WindowStates states = window.windowStates();
                     states.setFlag(Qt::WindowMinimized, false);
                     window.setWindowStates(states);
                     window.show();
                     window.raise();
                     window.requestActivate();
                     if (!link.isEmpty()) context.followLaunchLink(link);
                   });
}

}  // namespace lumvarro

namespace lumvarro {

QQuickWindow* showRunningAppNotAnswering(QQmlApplicationEngine& engine, const Translator& tr) {
  engine.setInitialProperties(
      {{QStringLiteral("message"),
        translated(tr, problemSentence(Problem::runningAppNotAnswering))},
       {QStringLiteral("closeText"), translated(tr, later_start_texts::close)}});
  engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Lumvarro/main/qml/LaterStartNotice.qml")));
  const QList<QObject*> roots = engine.rootObjects();
  auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
  if (window) window->show();
  return window;
}

}  // namespace lumvarro
