#pragma once
// Start-up as a player meets it: the real app executable started again and again (offscreen,
// with the software renderer and a temporary home), each run timed from the moment the process is
// started to its first frame on screen, with the steps in between.

#include <QString>
#include <map>
#include <string>
#include <vector>

namespace lumvarro::bench {

// One start: milliseconds from the launch to the end of each step the app notes ("main",
// "application", "context", "qml", "shown", "first_frame").
using StartupSteps = std::map<std::string, double>;

// Starts `executable` `runs` times after one start that warms the file cache; an empty list when
// the app did not report its first frame.
std::vector<StartupSteps> measureStartups(const QString& executable, int runs);

}  // namespace lumvarro::bench
