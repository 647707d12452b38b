#pragma once
// The main window's first moments on screen: nothing black is shown before its first frame.

#include <QColor>
#include <QStringView>

class QWindow;

namespace lumvarro {

// Whether the platform shows a window as soon as it is mapped, before the window has drawn: on
// X11 the server shows the window's unpainted area (black, or what lay below it) until Qt Quick
// has made its first frame, with a compositor or without. Wayland shows a window only with a
// frame; the other platforms have no such gap.
bool showsWindowsBeforeTheirFirstFrame(QStringView platform);

// Has the display server fill the window with `colour` wherever it has not drawn yet: from the
// moment it is mapped, before the first frame, and in the part a resize uncovers. Makes the
// native window; call before the window is shown. Nothing on a platform without such a fill.
void fillBeforeFirstFrame(QWindow& window, const QColor& colour);

}  // namespace lumvarro
