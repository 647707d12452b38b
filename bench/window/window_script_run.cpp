#include "window_script_run.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/view_model.h"
#include "change_script.h"
#include "dialogs/stats/sub_stat_dialog_model.h"
#include "instruction_counter.h"
#include "main/app_context.h"
#include "ui/gear/sub_stats.h"
#include "ui/handlers/handler_registry.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define LUMVARRO_HAVE_CALLGRIND 1
#endif

namespace lumvarro::bench {
namespace {

bool underValgrind() {
#ifdef LUMVARRO_HAVE_CALLGRIND
  return RUNNING_ON_VALGRIND;
#else
  return false;
#endif
}

// Under callgrind (started with --collect-atstart=no) only the refresh is collected, and each
// change's count is written as one dump named after the change.
void toggleCallgrindCollection() {
#ifdef LUMVARRO_HAVE_CALLGRIND
  CALLGRIND_TOGGLE_COLLECT;
#endif
}
void zeroCallgrindCounts() {
#ifdef LUMVARRO_HAVE_CALLGRIND
  CALLGRIND_ZERO_STATS;
#endif
}
void dumpCallgrindCounts([[maybe_unused]] const QString& label) {
#ifdef LUMVARRO_HAVE_CALLGRIND
  CALLGRIND_DUMP_STATS_AT(label.toUtf8().constData());
#endif
}

class RefreshCounter : public RefreshProbe {
 public:
  bool available() const { return counter_.available(); }
  std::uint64_t take() { return std::exchange(total_, 0); }

  void refreshStarted() override {
    if (underValgrind()) toggleCallgrindCollection();
    counter_.start();
  }
  void refreshFinished() override {
    total_ += counter_.stop();
    if (underValgrind()) toggleCallgrindCollection();
  }

 private:
  InstructionCounter counter_;
  std::uint64_t total_ = 0;
};

// Runs the event loop until `done` holds or `timeoutMs` passed; false on the timeout.
bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
  bool timedOut = false;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, [&timedOut] { timedOut = true; });
  limit.start(timeoutMs);
  while (!done() && !timedOut)
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  return done();
}

void idle(int ms) {
  (void)waitUntil([] { return false; }, ms);
}

// The settings of a bench run: every service address on a closed loopback port.
QString writeLoopbackSettings(const QTemporaryDir& dir) {
  const QString path = dir.filePath(QStringLiteral("settings.json"));
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) {
    file.write(R"({"backendUrl": "http://127.0.0.1:9", "counterUrl": "http://127.0.0.1:9"})");
  }
  return path;
}

// The app's singleton through which the sliders tell that one of them is held, if it has one
// (SliderDrag, whose hold(slider, pressed) the sliders call).
QObject* sliderDrag(QQmlEngine& engine) {
  const int id = qmlTypeId("Lumvarro", 1, 0, "SliderDrag");
  return id < 0 ? nullptr : engine.singletonInstance<QObject*>(id);
}

QObject* findObject(QQmlApplicationEngine& engine, const QString& name) {
  for (QObject* root : engine.rootObjects())
    if (QObject* found = root->findChild<QObject*>(name)) return found;
  return nullptr;
}

class ScriptPlayer {
 public:
  ScriptPlayer(AppContext& app, QQmlApplicationEngine& engine, QQuickWindow& window,
               RefreshCounter& counter)
      : app_(app), engine_(engine), counter_(counter), drag_(sliderDrag(engine)) {
    QObject::connect(app.home(), &MyHomePageState::redrawn, [this] { redrawn_ = true; });
    QObject::connect(&window, &QQuickWindow::frameSwapped, [this] {
      if (redrawn_ && !framed_) {
        framed_ = true;
        frameAt_ = clock_.nsecsElapsed();
      }
    });
    clock_.start();
  }

  std::vector<ChangeMeasure> play(std::span<const ScriptSegment> script) {
    for (const ScriptSegment& segment : script) {
      switch (segment.kind) {
        case ScriptSegment::Kind::drag:
          dragSlider(segment.name, segment.count);
          break;
        case ScriptSegment::Kind::subStats:
          editSubStats(segment.count);
          break;
        case ScriptSegment::Kind::character:
          measure(QStringLiteral("character ") + QString::fromUtf8(segment.name), [&] {
            app_.controls()->activate(QStringLiteral("selectCharacter"),
                                      QString::fromUtf8(segment.name));
          });
          break;
      }
    }
    return std::move(measures_);
  }

 private:
  static constexpr double kFrameIntervalMs = 1000.0 / 60;  // input arrives at most once a frame

  int timeoutMs() const { return underValgrind() ? 120000 : 2000; }

  void measure(const QString& label, const std::function<void()>& change) {
    redrawn_ = framed_ = false;
    (void)counter_.take();
    zeroCallgrindCounts();
    const qint64 storedAt = clock_.nsecsElapsed();
    change();
    ChangeMeasure m{label};
    m.framed = waitUntil([this] { return framed_; }, timeoutMs());
    m.storeToFrameMs = m.framed ? static_cast<double>(frameAt_ - storedAt) / 1e6 : 0;
    m.refreshInstructions = counter_.take();
    dumpCallgrindCounts(label);
    measures_.push_back(m);
    const qint64 nextAt = storedAt + static_cast<qint64>(kFrameIntervalMs * 1e6);
    (void)waitUntil([&] { return clock_.nsecsElapsed() >= nextAt; }, timeoutMs());
  }

  // What a slider of the window tells while the script drags it.
  void holdSlider(bool held) {
    if (drag_)
      QMetaObject::invokeMethod(drag_, "hold", Q_ARG(QObject*, &heldSlider_), Q_ARG(bool, held));
  }

  // Moves the slider of `handler` one stop at a time, turning back at its ends.
  void dragSlider(std::string_view name, int stops) {
    const QString handlerName = QString::fromUtf8(name);
    const handlers::HandlerDef* handler = app_.handlers()->find(handlerName);
    if (!handler) return;
    const handlers::SliderSteps& steps = handler->store.slider;
    const auto variable = std::get<handlers::IntVar>(handler->store.target);
    const int span = steps.max - steps.min;
    const int stopCount = steps.divisions > 0 ? steps.divisions : span / 5;
    holdSlider(true);
    for (int i = 0; i < stops; ++i) {
      const int current = app_.home()->state().*variable;
      int stop = static_cast<int>(std::lround(double(current - steps.min) * stopCount / span));
      stop += (stop + direction_ > stopCount || stop + direction_ < 0) ? -direction_ : direction_;
      if (stop == 0 || stop == stopCount) direction_ = -direction_;
      const double reported = steps.min + static_cast<double>(stop) * span / stopCount;
      measure(handlerName + QStringLiteral(" ") + QString::number(reported),
              [&] { app_.handlers()->invoke(handlerName, reported); });
    }
    holdSlider(false);
  }

  // Opens the sub-stat dialog of `slot`, switches four rows, moves six sliders and closes it.
  void editSubStats(int slot) {
    stats::SubStatDialogModel& dialog = *app_.statDialogs()->subStats();
    const BuildState& state = app_.home()->state();
    dialog.open(slot);
    idle(400);
    const QString prefix = QStringLiteral("sub stats %1 row ").arg(slot);
    for (int row = 0; row < kSubStatSwitches; ++row) {
      const stats::SubStat stat = stats::kDialogOrder[static_cast<std::size_t>(row)];
      const bool on = stats::isOn(state, slot, stat);
      if (on || stats::countOn(state, slot) < stats::kMaxSubStatsOn)
        measure(prefix + QString::number(row) + QStringLiteral(" switch"),
                [&] { dialog.switchRow(row, !on); });
      else
        slideSubStat(dialog, slot, row);
    }
    holdSlider(true);
    for (int row = kSubStatSwitches; row < kSubStatSwitches + kSubStatSlides; ++row)
      slideSubStat(dialog, slot, row);
    holdSlider(false);
    if (QObject* popup = findObject(engine_, QStringLiteral("subStatDialog")))
      QMetaObject::invokeMethod(popup, "close");
    idle(400);
  }

  void slideSubStat(stats::SubStatDialogModel& dialog, int slot, int row) {
    const stats::SubStat stat = stats::kDialogOrder[static_cast<std::size_t>(row)];
    const double max = stats::defOf(stat).max;
    double value = stats::valueOf(app_.home()->state(), slot, stat) + max / 4;
    if (value > max) value = max / 4;
    measure(QStringLiteral("sub stats %1 row %2 slide").arg(slot).arg(row),
            [&] { dialog.slide(row, value); });
  }

  AppContext& app_;
  QQmlApplicationEngine& engine_;
  RefreshCounter& counter_;
  QObject* drag_;
  QObject heldSlider_;  // stands for the slider being dragged
  QElapsedTimer clock_;
  bool redrawn_ = false;
  bool framed_ = false;
  qint64 frameAt_ = 0;
  int direction_ = 1;
  std::vector<ChangeMeasure> measures_;
};

}  // namespace

ScriptRun runChangeScript(const QSize& windowSize) {
  QTemporaryDir dir;
  qputenv("LUMVARRO_SETTINGS", writeLoopbackSettings(dir).toUtf8());
  ScriptRun run;

  QElapsedTimer startup;
  startup.start();
  AppOptions options;
  options.preferencesPath = dir.filePath(QStringLiteral("preferences.ini"));
  options.record.backendTokenFile = dir.filePath(QStringLiteral("no-token"));
  AppContext app(std::move(options));
  QQmlApplicationEngine engine;
  QQuickWindow* window = app.loadMainWindow(engine);
  if (!window) return run;
  bool firstFrame = false;
  const auto firstFrameWatch = QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
    if (!firstFrame) run.startupToFirstFrameMs = static_cast<double>(startup.nsecsElapsed()) / 1e6;
    firstFrame = true;
  });
  window->resize(windowSize);
  window->show();
  if (!waitUntil([&] { return firstFrame; }, underValgrind() ? 600000 : 30000)) return run;
  QObject::disconnect(firstFrameWatch);
  idle(1500);  // the start-up redraws and the window's own animations end
  int idleFrames = 0;
  const auto idleWatch =
      QObject::connect(window, &QQuickWindow::frameSwapped, [&idleFrames] { ++idleFrames; });
  idle(1000);
  QObject::disconnect(idleWatch);
  run.idleFramesPerSecond = idleFrames;

  RefreshCounter counter;
  run.hardwareCounters = counter.available();
  app.home()->setRefreshProbe(&counter);
  ScriptPlayer player(app, engine, *window, counter);
  run.changes = player.play(changeScript());
  app.home()->setRefreshProbe(nullptr);
  return run;
}

}  // namespace lumvarro::bench
