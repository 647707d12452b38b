#include "main/later_starts.h"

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
