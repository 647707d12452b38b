#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

#include "app/dialog_routes.h"
#include "app/messages/message_host.h"
#include "app/text_controllers.h"
#include "app/view_model.h"
#include "engine/state/build_state.h"

namespace lumvarro {

class StartupJobs;
class ThemeController;
class Translator;

// The main screen's state: owns the one build, the typed texts, the bar scales and the bottom
// message, and runs the change step. Every store into the build goes through change(); however
// many stores one event makes, one redraw follows on the next turn of the event loop. The redraw
// refreshes only the view models whose sources changed since their last refresh.
class MyHomePageState : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
  Q_PROPERTY(QString labelText READ labelText NOTIFY redrawn)
  Q_PROPERTY(int dmgScale READ dmgScale NOTIFY redrawn)
  Q_PROPERTY(int statScale READ statScale NOTIFY redrawn)
  Q_PROPERTY(MessageHost* messages READ messages CONSTANT)
  Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY windowWidthChanged)
 public:
  MyHomePageState(ThemeController& theme, Translator& tr, QObject* parent = nullptr);

  // The change step: runs the stores now and schedules one redraw. `stored` says what the stores
  // touch: the build as a whole unless they store only the enemy's DEF inputs.
  void change(const std::function<void()>& stores = {}, ViewSources stored = ViewSource::build);

  // setLabel: a given text (also "") is stored inside the change step; no text does nothing.
  void setLabel(const std::optional<QString>& text);
  void setLabel(const QString& text) { setLabel(std::optional<QString>(text)); }
  Q_INVOKABLE void setLabel(const QVariant& text);

  // Starts the start-up jobs in order; none is waited for. Those that ask the network (the server
  // version and notices, the counter) start on the next turn of the event loop.
  void initState();
  // The jobs initState starts; none until set.
  void setStartupJobs(StartupJobs* jobs) { jobs_ = jobs; }

  // The scale sliders of the action row (slide shape, 1 to 10).
  Q_INVOKABLE void changeStatScale(double reported);
  Q_INVOKABLE void changeDmgScale(double reported);

  // View models refreshed by the redraws, in the order they were added; each is refreshed on the
  // next redraw, then whenever one of its sources changed (StateViewModel::sources).
  void addViewModel(StateViewModel* viewModel);
  void removeViewModel(StateViewModel* viewModel);
  // The view models, in the order they were added.
  std::vector<StateViewModel*> viewModels() const;
  // Watches each redraw's view-model refresh; none when null.
  void setRefreshProbe(RefreshProbe* probe) { probe_ = probe; }

  BuildState& state() { return state_; }
  const BuildState& state() const { return state_; }
  TextControllers& textControllers() { return textControllers_; }
  ThemeController& theme() { return theme_; }
  Translator& translator() { return tr_; }
  MessageHost* messages() { return &messages_; }
  // The dialogs the views may open by name.
  DialogRoutes& dialogs() { return dialogs_; }
  // Asks the window to close every page and dialog above the main screen (the route "/").
  void backToMainScreen() { Q_EMIT mainScreenRequested(); }

  QString labelText() const { return labelText_; }
  int dmgScale() const { return dmgScale_; }
  int statScale() const { return statScale_; }
  bool redrawPending() const { return redrawPending_; }
  // Runs a redraw the change step has scheduled now instead of on the next turn of the event
  // loop; nothing when none is scheduled.
  void finishPendingRedraw();
  int redrawCount() const { return redrawCount_; }
  // Counts the redraws that recomputed a changed build: the build stays as it is while the count
  // does, so a copy of the build taken at one count is still current at the same count.
  int buildGeneration() const { return buildGeneration_; }

  // The main window's width. A change refreshes at once the view models that depend on it; it is
  // no redraw.
  qreal windowWidth() const { return windowWidth_; }
  void setWindowWidth(qreal width);

 Q_SIGNALS:
  // After each redraw: the build is recomputed and every view model refreshed.
  void redrawn();
  void mainScreenRequested();
  void windowWidthChanged();

 private:
  struct Registered {
    StateViewModel* model;
    bool refreshed = false;  // refreshed once at least: later only when a source changed
  };

  // Schedules one redraw that refreshes the models depending on `changed`.
  void schedule(ViewSources changed);
  void redraw();
  void refreshViewModels(ViewSources changed);

  // Start-up jobs; each is filled in where its feature is built.
  void fetchserverversion();
  void initUniLinks();
  void fetchsavedstate();
  void counter();
  void startAutoSave();

  ThemeController& theme_;
  Translator& tr_;
  BuildState state_;
  TextControllers textControllers_;
  MessageHost messages_;
  DialogRoutes dialogs_;
  std::vector<Registered> viewModels_;
  ViewSources pendingSources_;
  StartupJobs* jobs_ = nullptr;
  RefreshProbe* probe_ = nullptr;
  QString labelText_;
  int dmgScale_ = 10;
  int statScale_ = 10;
  bool redrawPending_ = false;
  int redrawCount_ = 0;
  int buildGeneration_ = 0;
  qreal windowWidth_ = 0;
};

}  // namespace lumvarro
