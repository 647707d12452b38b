#pragma once
// Qt's own floor for each change of the script: a bare window, with the same renderer and size as
// the app's, holding nothing but plain Text items, one for each text the change altered in the
// app, with the same string before and after, font, colour and place (a text the app clipped away
// lies outside the bare window, laid out but not drawn). The floor of a change is the cost, from
// the store to the frame, of altering those texts from their old strings to their new ones, with
// their glyphs already loaded. A language switch repaints the whole window, as the app's does.
// The app's cost over its floor is what our own code adds.

#include <QSize>

#include "window_script_run.h"

namespace lumvarro::bench {

// Plays the floor of every change of `run` whose texts were captured, into its floor figures.
// Under callgrind each is collected on its own, as a dump named "floor <n> frame".
void measureFloor(const QSize& windowSize, ScriptRun& run);

}  // namespace lumvarro::bench
