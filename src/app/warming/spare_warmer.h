#pragma once

#include <QObject>
#include <QTimer>
#include <cstddef>
#include <vector>

#include "engine/state/build_state.h"

namespace lumvarro {

class MyHomePageState;
class StateViewModel;

// Makes ahead, in the time between frames after start-up, the delegates another character's
// lists will need: it notes what every view model would show for each character (with the gear
// as it stands) and lets each model make hidden spare rows toward that, a few at a time, so that
// the first visit of a character shows its rows in delegates already made instead of making
// them. It never
// holds back a change: a slice runs only while no redraw waits for its frame, and does a fixed,
// small amount of work (kStepsPerSlice steps), so input and frames go first. The work is counted,
// not timed: the warming makes the same progress per turn of the event loop on a slow machine (or
// under an instruction counter) as on a fast one.
class SpareWarmer : public QObject {
  Q_OBJECT
 public:
  explicit SpareWarmer(MyHomePageState& home, QObject* parent = nullptr);

  // Starts warming on the next turn of the event loop (after the first frame).
  void start();
  // A redraw waits for its frame: no slice runs until frameShown().
  void holdUntilFrame();
  // The redraw's frame is drawn (or the window found nothing to draw).
  void frameShown();
  bool finished() const { return finished_; }

  // The steps of one slice: each makes one delegate or notes one character's rows. A delegate takes
  // well under a millisecond on a desktop machine (the first of each kind a few), so a slice stays
  // far below a frame.
  static constexpr int kStepsPerSlice = 3;
  // A redraw whose frame does not come (a hidden window draws none) holds the warming this long.
  static constexpr int kMostHeldMs = 500;

 Q_SIGNALS:
  // Every delegate noted is made.
  void warmed();
  // Around each slice, for measurements: `steps` is the number of steps it took.
  void sliceStarted();
  void sliceEnded(int steps);

 private:
  void slice();
  // One step: makes one delegate or notes the rows of one more character; false when nothing is
  // left.
  bool step();
  BuildState buildFor(std::size_t character) const;
  void noteRows(std::size_t character);
  void resume();
  // The view models of the main window (no dialog's).
  std::vector<StateViewModel*> shownModels() const;

  MyHomePageState& home_;
  QTimer next_;
  QTimer resume_;          // ends a hold whose frame does not come
  std::size_t noted_ = 0;  // the characters whose rows are noted
  bool started_ = false;
  bool held_ = false;
  bool finished_ = false;
};

}  // namespace lumvarro
