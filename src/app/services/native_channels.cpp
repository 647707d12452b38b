#include "app/services/native_channels.h"

#include <QDebug>

namespace lumvarro {

void DesktopWidgetChannel::setAppWidgetCookie(const QString&) {
  qInfo().noquote() << "setAppWidgetCookie: this platform has no home-screen widget";
}

void DesktopWidgetChannel::setAppWidgetServer(const QString& serverId) {
  qInfo().noquote() << "setAppWidgetServer" << serverId
                    << ": this platform has no home-screen widget";
}

void DesktopAppIconChannel::changeIcon(const QString& iconName) {
  qInfo().noquote() << "changeIcon" << iconName
                    << ": this platform has no alternate launcher icons";
}

}  // namespace lumvarro
