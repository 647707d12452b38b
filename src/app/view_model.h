#pragma once

#include <QFlags>

#include "engine/state/build_state.h"

namespace lumvarro {

class Translator;

// What a view model is made from. A redraw refreshes a model only when one of its sources changed
// since the model's last refresh.
enum class ViewSource : unsigned {
  build = 1u << 0,         // any store of the change step (build, bar scales, label) but these:
  language = 1u << 1,      // the Translator's language
  theme = 1u << 2,         // the theme colour
  windowWidth = 1u << 3,   // MyHomePageState::windowWidth
  dialogOpen = 1u << 4,    // refreshed only while its dialog is open; it builds itself on opening
  enemyDefence = 1u << 5,  // a change step that stores the enemy's level or DEF input alone
};
Q_DECLARE_FLAGS(ViewSources, ViewSource)
Q_DECLARE_OPERATORS_FOR_FLAGS(ViewSources)

// What a model reads of the build when it shows damage or anything else that may follow the
// enemy's DEF: every store of a change step.
inline constexpr ViewSources kWholeBuild{ViewSource::build, ViewSource::enemyDefence};
// The sources of a model that shows nothing the enemy's level or DEF input alters.
inline constexpr ViewSources kBuildBesideEnemyDefence{ViewSource::build, ViewSource::language};

// A panel's or dialog's view model, registered with MyHomePageState.
class StateViewModel {
 public:
  virtual ~StateViewModel() = default;
  virtual void refresh(const BuildState& state, const Translator& tr) = 0;
  // What refresh() reads. A model that says nothing depends on the whole build and the language;
  // one that shows nothing the enemy's DEF alters leaves ViewSource::enemyDefence out.
  virtual ViewSources sources() const { return kWholeBuild | ViewSource::language; }
  // For a model whose sources hold ViewSource::dialogOpen: whether its dialog is open now.
  virtual bool dialogOpen() const { return false; }
};

// The view model of a dialog: the change step refreshes it only while its dialog is open. It
// builds itself when the dialog opens (opened()) and rests once the dialog has closed.
class DialogViewModel : public StateViewModel {
 public:
  ViewSources sources() const override {
    return kWholeBuild | ViewSource::language | ViewSource::dialogOpen;
  }
  bool dialogOpen() const override { return open_; }

 protected:
  void opened() { open_ = true; }
  void closed() { open_ = false; }

 private:
  bool open_ = false;
};

// Told when the view-model refresh of a redraw starts and when it ends; the redraw benchmark counts
// the instructions between the two.
class RefreshProbe {
 public:
  virtual ~RefreshProbe() = default;
  virtual void refreshStarted() = 0;
  virtual void refreshFinished() = 0;
};

}  // namespace lumvarro
