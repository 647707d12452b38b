/*
 * Stands in for the native widget and icon channels on the desktop: each call writes one debug
 * line to the platform log category and changes no state.
 */
#include "app/services/native_channels.h"

#include <QDebug>

#include "app/logging.h"

namespace lumvarro {

// The parameter is unnamed, so the body cannot log its value.
void DesktopWidgetChannel::setAppWidgetCookie(const QString&) {
  qCDebug(lcPlatform).noquote() << "setAppWidgetCookie: this platform has no home-screen widget";
}

void DesktopWidgetChannel::setAppWidgetServer(const QString& serverId) {
  qCDebug(lcPlatform).noquote() << "setAppWidgetServer" << serverId
                                << ": this platform has no home-screen widget";
}

void DesktopAppIconChannel::changeIcon(const QString& iconName) {
  qCDebug(lcPlatform).noquote() << "changeIcon" << iconName
                                << ": this platform has no alternate launcher icons";
}

}  // namespace lumvarro
