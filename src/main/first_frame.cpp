#include "main/first_frame.h"

#include <QQuickWindow>

namespace lumvarro {

bool showsWindowsBeforeTheirFirstFrame(QStringView platform) {
  return platform == u"xcb";
}

void transparentUntilFirstFrame(QQuickWindow& window) {
  // The platform window is made now, so the compositor learns of the transparency before it maps
  // the window.
  window.create();
  window.setOpacity(0);
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &window, [w = &window] { w->setOpacity(1); },
      Qt::SingleShotConnection);
}

}  // namespace lumvarro
