#pragma once
// Starts the app with its real main window at a given size, waits for the first frame, then plays
// the change script (again and again, up to a number of changes) and measures each change: the
// GUI thread's and the render thread's CPU time and the wall time from the store to the swapped
// frame that shows it (frame_clock.h), and right after it the same for its floor (floor_scene.h).
// On the first pass it also waits after each change until the process is quiet.

#include <QSize>
#include <QString>
#include <functional>
#include <vector>

#include "change_script.h"
#include "frame_clock.h"
#include "scene_census.h"

namespace lumvarro::bench {

struct ChangeMeasure {
  QString label;
  ChangeKind kind = ChangeKind::slider;
  // The part of its kind it belongs to: "level" for the level slider, "character_first" or
  // "character_revisit", "language_first" (the first switch into that script) or
  // "language_again"; else the kind's name.
  QString group{};
  bool altered = false;  // false: the change left the build's figures (or language) as they were
  bool framed = false;   // false: no frame followed within the time limit
  FrameTimes frame{};
  double refreshCpuMs = 0;  // the view models' refresh alone, on the GUI thread
  bool floorFramed = false;
  FrameTimes floor{};  // the bare floor
  bool fairFloorFramed = false;
  FrameTimes fairFloor{};  // the floor over a static scene of the app's size
  // After the frame, on the first pass: when the process fell quiet (from the store, and from the
  // last frame it drew, the change's or its bars' motion's last), its CPU from the swap until
  // then, and the frames drawn meanwhile (bars moving).
  bool followed = false;
  bool quiet = false;
  double quietAfterMs = 0;
  double quietAfterLastFrameMs = 0;
  double cpuAfterFrameMs = 0;
  int framesAfter = 0;
};

struct ScriptRun {
  bool shown = false;
  QString graphicsApi, glRenderer, floorGraphicsApi;
  bool threaded = false, floorThreaded = false;
  // What the app's window showed after its first frame: the fair floor's static scene.
  SceneCensus census;
  double residentMbAtFirstFrame = 0;
  double residentMbAfterChanges = 0;
  // Of the latter, the anonymous pages (the heap, the renderer's buffers); the rest are mapped
  // files (the libraries, among them the software OpenGL's compiler) and shared memory.
  double anonymousMbAfterChanges = 0;
  // Of it, mapped font files: FreeType maps a font file once for each face it opens of it (the
  // Chinese and Japanese faces of one CJK collection), on each thread that draws from it.
  double fontFilesMbAfterChanges = 0;
  // From the first frame until the process is quiet (the work after start-up), and at rest then.
  double firstFrameToQuietMs = 0, cpuAfterFirstFrameMs = 0;
  double idleCpuMsPerSecond = 0, idleFramesPerSecond = 0;
  double idleCpuMsPerSecondAfter = 0;  // at rest after the script
  int passes = 0;
  std::vector<ChangeMeasure> changes;
  bool autoSaved = false;
  double autoSaveMs = 0;
};

struct ScriptOptions {
  int minChanges = 1;
  // At least this many passes of the script.
  int minPasses = 1;
  // false: no floor is played and no quiet waited for: resident memory is then the app's own
  // (the floor's window, its glyphs and its renderer's buffers would add to it).
  bool withFloor = true;
  // Whether the first pass waits after each change until the process is quiet.
  bool followFirstPass = true;
  // Called after each pass (numbered from 1), while the window rests.
  std::function<void(int)> afterPass;
};

// Plays the script until at least `options.minChanges` changes are made (one pass under
// valgrind).
ScriptRun runChangeScript(const QSize& windowSize, const ScriptOptions& options);

// This process's resident memory in MB (`field` of /proc/self/status: VmRSS, RssAnon, ...), 0
// where /proc does not tell it.
double residentMegabytes(const char* field = "VmRSS");
// The resident part of this process's mappings of font files (.ttf, .ttc, .otf) in MB.
double fontFilesMegabytes();

}  // namespace lumvarro::bench
