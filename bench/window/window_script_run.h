#pragma once
// Starts the app with its real main window offscreen, waits for the first frame, then plays the
// change script (again and again, up to a number of changes) and measures each change: the time
// and the instructions from the store to the first frame that shows it (refresh, polish, sync and
// render together), and the instructions of the view-model refresh alone.

#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

#include "change_script.h"
#include "shown_texts.h"

namespace lumvarro::bench {

struct ChangeMeasure {
  QString label;
  ChangeKind kind = ChangeKind::slider;
  double storeToFrameMs = 0;
  std::uint64_t frameInstructions = 0;    // store to frame; 0 without hardware counters
  std::uint64_t refreshInstructions = 0;  // the view-model refresh alone; 0 without them
  bool framed = false;                    // false: no frame followed within the time limit
  // What the window drew after that frame until it was quiet (bar moves): frames and their
  // instructions (0 without hardware counters).
  bool followed = false;  // counted (the first pass of the script, slider drags excepted)
  int framesAfter = 0;
  std::uint64_t instructionsAfter = 0;
  bool altered = false;  // false: the change left the build's figures (or language) as they were
  // The part of its kind it belongs to: "level" for the level slider, "character_first" or
  // "character_revisit", "language_first" (the first switch into that script) or
  // "language_again"; else the kind's name.
  QString group{};
  // Each frame drawn after the change's own one until the window was quiet (first pass): its
  // time from its start to its swap, and its instructions (0 without hardware counters).
  std::vector<double> afterFrameMs{};
  std::vector<std::uint64_t> afterFrameInstructions{};
  // The texts the change altered (first pass), and the floor scene's cost of showing the same
  // alterations in a bare window (see floor_scene.h).
  bool textsCaptured = false;
  std::vector<AlteredText> alteredTexts{};
  bool floorFramed = false;
  double floorMs = 0;
  std::uint64_t floorInstructions = 0;  // 0 without hardware counters
};

struct ScriptRun {
  int idleFramesPerSecond = 0;  // frames drawn while nothing changes
  bool hardwareCounters = false;
  double residentMbAtFirstFrame = 0;
  double residentMbAfterChanges = 0;
  std::vector<ChangeMeasure> changes;
  // One auto-save of the changed build, measured apart from the changes (0 instructions without
  // hardware counters).
  bool autoSaved = false;
  double autoSaveMs = 0;
  std::uint64_t autoSaveInstructions = 0;
};

// Plays the script until at least `minChanges` changes are made (one pass under valgrind).
ScriptRun runChangeScript(const QSize& windowSize, int minChanges);

// This process's resident memory in MB (VmRSS), 0 where /proc does not tell it.
double residentMegabytes();

}  // namespace lumvarro::bench
