#pragma once
// Starts the app with its real main window offscreen, waits for the first frame, then plays the
// change script and measures each change: the time from the store to the first frame that shows
// it, and the instructions of the redraw's view-model refresh.

#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

namespace lumvarro::bench {

struct ChangeMeasure {
  QString label;
  double storeToFrameMs = 0;
  std::uint64_t refreshInstructions = 0;  // 0 without hardware counters
  bool framed = false;                    // false: no frame followed within the time limit
};

struct ScriptRun {
  double startupToFirstFrameMs = 0;
  int idleFramesPerSecond = 0;  // frames drawn while nothing changes
  bool hardwareCounters = false;
  std::vector<ChangeMeasure> changes;
};

ScriptRun runChangeScript(const QSize& windowSize);

}  // namespace lumvarro::bench
