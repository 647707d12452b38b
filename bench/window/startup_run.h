#pragma once
// Start-up as a player meets it: the real app executable started again and again (on the display
// and renderer Qt picks, with a temporary home), each run timed from the moment the kernel started
// the process (not from main(): loading the libraries comes first) to its first frame on screen,
// with the steps in between.

#include <QString>
#include <map>
#include <string>
#include <vector>

namespace lumvarro::bench {

// One start: milliseconds from the process's start, as the kernel noted it (to its tick of
// 10 ms), to the end of each step the app notes ("main", "application", "context", "qml", "shown",
// "first_frame"); "launch" is when the launcher asked for the process (just before its start),
// and "first_frame_from_launch" the first frame counted from then.
using StartupSteps = std::map<std::string, double>;

// Starts each of `executables` `runs` times, taking turns (so that a busy moment of the machine
// falls on all of them alike), after one start each that warms the file cache. One list per
// executable, in their order; an empty list for one that did not report its first frame.
std::vector<std::vector<StartupSteps>> measureStartups(const std::vector<QString>& executables,
                                                       int runs);

}  // namespace lumvarro::bench
