#pragma once
// The main window's first moments on screen: nothing is shown before its first frame.

#include <QStringView>

class QQuickWindow;

namespace lumvarro {

// Whether the platform shows a window as soon as it is mapped, before the window has drawn: on
// X11 a compositor shows the window's unpainted surface, black, until Qt Quick has made its first
// frame. Wayland shows a window only with a frame; the other platforms have no compositor.
bool showsWindowsBeforeTheirFirstFrame(QStringView platform);

// Keeps the window fully transparent from before it is mapped until its first frame is swapped,
// so the first thing the compositor shows of it is that frame.
void transparentUntilFirstFrame(QQuickWindow& window);

}  // namespace lumvarro
