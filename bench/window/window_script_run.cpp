#include "window_script_run.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>

#include "app/record_channels.h"
#include "app/view_model.h"
#include "dialogs/stats/sub_stat_dialog_model.h"
#include "instruction_counter.h"
#include "main/app_context.h"
#include "run_support.h"
#include "screen/layout/damage/damage_panels.h"
#include "shown_texts.h"
#include "ui/damage/damage_panel_model.h"
#include "ui/gear/sub_stats.h"
#include "ui/handlers/handler_registry.h"

namespace lumvarro::bench {
namespace {

// Under callgrind (started with --collect-atstart=no) only the time from a store to its frame is
// collected, written as dumps named "change <n> <phase>": the phases before the refresh, the
// refresh itself and after it add up to the change (scripts/bench-instructions sums them); each
// frame drawn after it until the window is quiet is one "after-frame" dump, the quiet rest
// "after-quiet". One more, "autosave", holds the auto-save measured after the script.
void dumpPhase(int change, const char* phase) {
  dumpCallgrindCounts(QStringLiteral("change %1 %2")
                          .arg(change)
                          .arg(QLatin1StringView(phase))
                          .toUtf8()
                          .constData());
}

// Counts the refresh's instructions of the change being measured.
class RefreshCounter : public RefreshProbe {
 public:
  bool available() const { return counter_.available(); }
  // Starts counting for change `change`; -1 while no change is measured.
  void measure(int change) {
    change_ = change;
    total_ = 0;
  }
  std::uint64_t total() const { return total_; }

  void refreshStarted() override {
    if (change_ < 0) return;
    if (underValgrind()) dumpPhase(change_, "before-refresh");
    counter_.start();
  }
  void refreshFinished() override {
    if (change_ < 0) return;
    total_ += counter_.stop();
    if (underValgrind()) dumpPhase(change_, "refresh");
  }

 private:
  InstructionCounter counter_;
  std::uint64_t total_ = 0;
  int change_ = -1;
};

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

// What the screen shows of a build: its character, the computed stats, bonuses, talent values and
// reactions, and the language. A change that leaves all of them as they were altered nothing.
class Figures {
 public:
  Figures(const BuildState& state, const Translator& translator)
      : character_(state.character), language_(translator.language()) {
    copyBytes<CoreStats>(state, core_);
    copyBytes<BonusStats>(state, bonus_);
    copyBytes<TalentValues>(state, talents_);
    copyBytes<ReactionResults>(state, reactions_);
  }
  bool operator==(const Figures&) const = default;

 private:
  template <typename Part>
  static void copyBytes(const BuildState& state, std::vector<unsigned char>& bytes) {
    static_assert(std::is_trivially_copyable_v<Part>);
    const Part& part = state;
    bytes.resize(sizeof(Part));
    std::memcpy(bytes.data(), &part, sizeof(Part));
  }

  std::string character_;
  QString language_;
  std::vector<unsigned char> core_, bonus_, talents_, reactions_;
};

class ScriptPlayer {
 public:
  ScriptPlayer(AppContext& app, QQmlApplicationEngine& engine, QQuickWindow& window,
               RefreshCounter& refresh)
      : app_(app), engine_(engine), window_(window), refresh_(refresh), drag_(sliderDrag(engine)) {
    QObject::connect(app.home(), &MyHomePageState::redrawn, [this] { redrawn_ = true; });
    // A frame starts as the window animates, before it polishes, syncs and renders.
    QObject::connect(&window, &QQuickWindow::afterAnimating, [this] {
      frameStartedAt_ = clock_.nsecsElapsed();
      if (after_) afterFrameCounter_.start();
    });
    QObject::connect(&window, &QQuickWindow::frameSwapped, [this] {
      ++frames_;
      if (after_) {
        after_->afterFrameMs.push_back(
            static_cast<double>(clock_.nsecsElapsed() - frameStartedAt_) / 1e6);
        after_->afterFrameInstructions.push_back(afterFrameCounter_.stop());
        if (underValgrind()) dumpPhase(afterIndex_, "after-frame");
      }
      if (!measuring_ || !redrawn_ || framed_) return;
      framed_ = true;
      frameAt_ = clock_.nsecsElapsed();
      frameInstructions_ = frameCounter_.stop();
      if (underValgrind()) {
        dumpPhase(static_cast<int>(measures_.size()), "after-refresh");
        stopCallgrindCollection();
      }
    });
    clock_.start();
    visited_.insert(QString::fromStdString(app.home()->state().character));
    visited_.insert(app.translator()->language());
  }

  bool hardwareCounters() const { return frameCounter_.available(); }
  // Whether the frames after each change's own one are counted too (slider drags excepted: they
  // move no bar); this waits for the window to be quiet after every change.
  void followFrames(bool follow) { followFrames_ = follow; }

  void play(std::span<const ScriptSegment> script, const std::vector<ChangeKind>& kinds) {
    for (const ScriptSegment& segment : script) {
      if (std::find(kinds.begin(), kinds.end(), changeKindOf(segment.kind)) == kinds.end())
        continue;
      switch (segment.kind) {
        case ScriptSegment::Kind::drag:
          dragSlider(segment.name, segment.count, ChangeKind::slider);
          break;
        case ScriptSegment::Kind::expandedDrag:
          openEverything(true);
          dragSlider(segment.name, segment.count, ChangeKind::sliderExpanded);
          openEverything(false);
          break;
        case ScriptSegment::Kind::toggle:
          flipSwitch(segment.name, segment.count);
          break;
        case ScriptSegment::Kind::subStats:
          editSubStats(segment.count);
          break;
        case ScriptSegment::Kind::character:
          measure(ChangeKind::character,
                  QStringLiteral("character ") + QString::fromUtf8(segment.name), [&] {
                    app_.controls()->activate(QStringLiteral("selectCharacter"),
                                              QString::fromUtf8(segment.name));
                  });
          break;
        case ScriptSegment::Kind::language:
          measure(ChangeKind::language, QString::fromUtf8(segment.name),
                  [&] { app_.controls()->activate(QString::fromUtf8(segment.name)); });
          break;
      }
    }
  }

  std::vector<ChangeMeasure>& measures() { return measures_; }

 private:
  static constexpr double kFrameIntervalMs = 1000.0 / 60;  // input arrives at most once a frame
  // Qt's default platform window answers a request for the next frame 5 ms after it.
  static constexpr qint64 kPlatformFrameRequestMs = 6;
  // Longer than any gap between two frames of a bar move (drawn at the display's rate) or of a
  // theme's fade.
  static constexpr int kQuietMs = 250;

  int timeoutMs() const { return underValgrind() ? 120000 : 2000; }
  // A window that goes on drawing frames is no longer waited for after this long.
  int quietTimeoutMs() const { return underValgrind() ? 600000 : 10000; }

  Figures figures() const { return Figures(app_.home()->state(), *app_.translator()); }

  // The part of a kind of change a measure belongs to, where it has parts: a slider's level
  // ("level"), a character shown for the first time in the run or again ("character_first",
  // "character_revisit"), the first switch into a language (its script) or a later one
  // ("language_first", "language_again").
  QString groupOf(ChangeKind kind, const QString& label) {
    const QString name = QString::fromUtf8(kindName(kind));
    if (kind == ChangeKind::slider && label.startsWith(QLatin1String("setLevel ")))
      return QStringLiteral("level");
    QString shown;
    if (kind == ChangeKind::character)
      shown = QString::fromStdString(app_.home()->state().character);
    if (kind == ChangeKind::language) shown = app_.translator()->language();
    if (shown.isEmpty()) return name;
    const bool first = !visited_.contains(shown);
    visited_.insert(shown);
    if (kind == ChangeKind::character)
      return name + (first ? QLatin1String("_first") : QLatin1String("_revisit"));
    return name + (first ? QLatin1String("_first") : QLatin1String("_again"));
  }

  void measure(ChangeKind kind, const QString& label, const std::function<void()>& change) {
    const Figures before = figures();
    // The texts the change alters, on the first pass of the script (for the floor scene).
    std::optional<TextSnapshot> textsBefore;
    if (followFrames_) textsBefore = TextSnapshot::of(window_);
    const int index = static_cast<int>(measures_.size());
    redrawn_ = framed_ = false;
    measuring_ = true;
    refresh_.measure(index);
    if (underValgrind()) startCallgrindCollection();
    const qint64 storedAt = clock_.nsecsElapsed();
    frameCounter_.start();
    change();
    ChangeMeasure m{label, kind};
    m.framed = waitUntil([this] { return framed_; }, timeoutMs());
    measuring_ = false;
    if (!m.framed && underValgrind()) stopCallgrindCollection();
    m.storeToFrameMs = m.framed ? static_cast<double>(frameAt_ - storedAt) / 1e6 : 0;
    m.frameInstructions = m.framed ? frameInstructions_ : 0;
    m.refreshInstructions = refresh_.total();
    refresh_.measure(-1);
    const bool drag = kind == ChangeKind::slider || kind == ChangeKind::sliderExpanded;
    if (m.framed && followFrames_ && !drag) measureAfter(m, index);
    m.altered = !(figures() == before);
    m.group = groupOf(kind, label);
    if (textsBefore && m.framed) {
      m.alteredTexts = TextSnapshot::of(window_).alteredSince(*textsBefore);
      m.textsCaptured = true;
    }
    measures_.push_back(std::move(m));
    // The next input waits out the rest of this frame interval. A timer ends the wait: with
    // nothing animating, no other event would wake the loop to look at the clock. Under valgrind
    // the clock runs tens of times slower than the app: the rest of the interval is gone before
    // the frame is, and the platform's own frame request, due a few ms after the window asked for
    // the frame, would fall into the next change, as it never does at the app's own pace. The
    // wait lets it pass first.
    const qint64 nextAt = storedAt + static_cast<qint64>(kFrameIntervalMs * 1e6);
    const qint64 restMs = std::max((nextAt - clock_.nsecsElapsed()) / 1000000,
                                   underValgrind() ? kPlatformFrameRequestMs : qint64{0});
    if (restMs > 0) idle(static_cast<int>(restMs));
  }

  // Counts the frames the window draws after the change's own one until none follows for
  // kQuietMs (the bars' moves end), with their instructions; each frame's own time and
  // instructions are noted too, from its start (the window animating) to its swap.
  void measureAfter(ChangeMeasure& m, int index) {
    if (underValgrind()) startCallgrindCollection();
    frameCounter_.start();
    const int before = frames_;
    after_ = &m;
    afterIndex_ = index;
    waitQuiet();
    after_ = nullptr;
    m.followed = true;
    m.framesAfter = frames_ - before;
    m.instructionsAfter = frameCounter_.stop();
    if (underValgrind()) {
      dumpPhase(index, "after-quiet");
      stopCallgrindCollection();
    }
  }

  // Runs the event loop until the window has drawn no frame for kQuietMs, or the time limit.
  void waitQuiet() {
    int seen = frames_;
    QElapsedTimer quiet;
    quiet.start();
    QElapsedTimer limit;
    limit.start();
    while (quiet.elapsed() < kQuietMs && limit.elapsed() < quietTimeoutMs()) {
      idle(kQuietMs / 4);
      if (frames_ != seen) {
        seen = frames_;
        quiet.restart();
      }
    }
  }

  // Lets what the script did unmeasured (a dialog opened or closed, groups opened) finish drawing:
  // at least `ms`, as a player's pause, and then until the window is quiet. Under valgrind a
  // dialog's opening outlasts any fixed pause and would be counted as the next change's.
  void settle(int ms) {
    idle(ms);
    waitQuiet();
  }

  // What a slider of the window tells while the script drags it.
  void holdSlider(bool held) {
    if (drag_)
      QMetaObject::invokeMethod(drag_, "hold", Q_ARG(QObject*, &heldSlider_), Q_ARG(bool, held));
  }

  // Opens every group of the damage panels and every tile of the options panel, or folds them
  // back as the window starts them, and waits for the window to settle (unmeasured).
  void openEverything(bool open) {
    DamagePanels& damage = *app_.damage();
    for (damage::DamagePanelModel* panel :
         {damage.normalAtk(), damage.skill(), damage.burst(), damage.reactions()})
      for (int section = 0; section < panel->sections()->rowCount(); ++section)
        panel->setExpanded(section, open);
    openTiles(window_.contentItem(), open);
    settle(1000);
  }

  // Opens or folds back (to how it starts) every options tile under `item`: an item with a
  // `tileModel` and an `expanded` of its own. Delegates have no object parent, so the walk goes
  // by child items.
  static void openTiles(QQuickItem* item, bool open) {
    const QVariant tile = item->property("tileModel");
    if (tile.isValid() && item->property("expanded").isValid()) {
      const auto* model = tile.value<QObject*>();
      item->setProperty("expanded", open || (model && model->property("startsExpanded").toBool()));
    }
    for (QQuickItem* child : item->childItems()) openTiles(child, open);
  }

  // Moves the slider of `handler` one stop at a time, turning back at its ends.
  void dragSlider(std::string_view name, int stops, ChangeKind kind) {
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
      measure(kind, handlerName + QStringLiteral(" ") + QString::number(reported),
              [&] { app_.handlers()->invoke(handlerName, reported); });
    }
    holdSlider(false);
  }

  // Flips the switch of `handler` `flips` times, from whatever it shows.
  void flipSwitch(std::string_view name, int flips) {
    const QString handlerName = QString::fromUtf8(name);
    const handlers::HandlerDef* handler = app_.handlers()->find(handlerName);
    if (!handler) return;
    const auto variable = std::get<handlers::BoolVar>(handler->store.target);
    for (int i = 0; i < flips; ++i) {
      const bool on = !(app_.home()->state().*variable);
      measure(ChangeKind::toggle,
              handlerName + (on ? QStringLiteral(" on") : QStringLiteral(" off")),
              [&] { app_.handlers()->invoke(handlerName, on); });
    }
  }

  // Gives slot `slot` four switched-on rows with values, unmeasured: the artifact as a player has
  // it before editing it (a row that is off, or on at 0, shows nothing of a change).
  void prepareSlot(stats::SubStatDialogModel& dialog, int slot) {
    for (std::size_t row = 0; row < stats::kDialogOrder.size(); ++row) {
      const stats::SubStat stat = stats::kDialogOrder[row];
      if (!stats::isOn(app_.home()->state(), slot, stat)) {
        if (stats::countOn(app_.home()->state(), slot) >= stats::kMaxSubStatsOn) continue;
        dialog.switchRow(static_cast<int>(row), true);
      }
      if (stats::valueOf(app_.home()->state(), slot, stat) <= 0)
        dialog.slide(static_cast<int>(row), stats::defOf(stat).max / 2);
    }
  }

  // The rows of slot `slot` that are on, top to bottom.
  std::vector<int> onRows(int slot) const {
    std::vector<int> rows;
    for (std::size_t row = 0; row < stats::kDialogOrder.size(); ++row)
      if (stats::isOn(app_.home()->state(), slot, stats::kDialogOrder[row]))
        rows.push_back(static_cast<int>(row));
    return rows;
  }

  // Opens the sub-stat dialog of `slot`, switches two of its rows off and on again and moves six
  // sliders of switched-on rows, then closes it.
  void editSubStats(int slot) {
    stats::SubStatDialogModel& dialog = *app_.statDialogs()->subStats();
    dialog.open(slot);
    prepareSlot(dialog, slot);
    settle(400);
    const std::vector<int> rows = onRows(slot);
    if (rows.empty()) return;
    const QString prefix = QStringLiteral("sub stats %1 row ").arg(slot);
    for (int i = 0; i < kSubStatSwitches; ++i) {
      const int row = rows[static_cast<std::size_t>(i / 2) % rows.size()];
      const bool on = i % 2 == 1;
      measure(ChangeKind::subStat,
              prefix + QString::number(row) + (on ? QStringLiteral(" on") : QStringLiteral(" off")),
              [&] { dialog.switchRow(row, on); });
    }
    holdSlider(true);
    for (int i = 0; i < kSubStatSlides; ++i)
      slideSubStat(dialog, slot, rows[static_cast<std::size_t>(i) % rows.size()]);
    holdSlider(false);
    if (QObject* popup = findObject(engine_, QStringLiteral("subStatDialog")))
      QMetaObject::invokeMethod(popup, "close");
    settle(400);
  }

  void slideSubStat(stats::SubStatDialogModel& dialog, int slot, int row) {
    const stats::SubStat stat = stats::kDialogOrder[static_cast<std::size_t>(row)];
    const double max = stats::defOf(stat).max;
    double value = stats::valueOf(app_.home()->state(), slot, stat) + max / 4;
    if (value > max) value = max / 4;
    measure(ChangeKind::subStat, QStringLiteral("sub stats %1 row %2 slide").arg(slot).arg(row),
            [&] { dialog.slide(row, value); });
  }

  AppContext& app_;
  QQmlApplicationEngine& engine_;
  QQuickWindow& window_;
  RefreshCounter& refresh_;
  InstructionCounter frameCounter_;
  QObject* drag_;
  QObject heldSlider_;  // stands for the slider being dragged
  QElapsedTimer clock_;
  bool measuring_ = false;
  bool redrawn_ = false;
  bool framed_ = false;
  int frames_ = 0;  // every frame the window drew
  bool followFrames_ = false;
  qint64 frameAt_ = 0;
  qint64 frameStartedAt_ = 0;
  ChangeMeasure* after_ = nullptr;  // the change whose following frames are being noted
  int afterIndex_ = 0;
  InstructionCounter afterFrameCounter_;
  QSet<QString> visited_;  // the characters and languages shown so far
  std::uint64_t frameInstructions_ = 0;
  int direction_ = 1;
  std::vector<ChangeMeasure> measures_;
};

// One save of the build the script left (changed since the start, so it is written), as the
// auto-save timer makes it every few seconds.
void measureAutoSave(RecordChannels& channels, ScriptRun& run) {
  InstructionCounter counter;
  if (underValgrind()) startCallgrindCollection();
  QElapsedTimer time;
  time.start();
  counter.start();
  run.autoSaved = channels.autoSave();
  run.autoSaveInstructions = counter.stop();
  run.autoSaveMs = static_cast<double>(time.nsecsElapsed()) / 1e6;
  if (underValgrind()) {
    dumpCallgrindCounts("autosave");
    stopCallgrindCollection();
  }
}

}  // namespace

double residentMegabytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
  // A /proc file tells no size: read it whole.
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:"))
      return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;  // kB
  return 0;
}

ScriptRun runChangeScript(const QSize& windowSize, int minChanges) {
  QTemporaryDir dir;
  qputenv("LUMVARRO_SETTINGS", writeLoopbackSettings(dir).toUtf8());
  ScriptRun run;

  AppOptions options;
  options.preferencesPath = dir.filePath(QStringLiteral("preferences.ini"));
  options.record.backendTokenFile = dir.filePath(QStringLiteral("no-token"));
  // The periodic save runs on its own clock, not on a change's: left to its timer it would fall
  // into whichever change's frames were being counted (under valgrind, slowed fifty times, into
  // most of them). It is measured once on its own, after the script.
  options.record.autoSave.delayMs = std::numeric_limits<int>::max();
  AppContext app(std::move(options));
  QQmlApplicationEngine engine;
  QQuickWindow* window = app.loadMainWindow(engine);
  if (!window) return run;
  bool firstFrame = false;
  const auto firstFrameWatch =
      QObject::connect(window, &QQuickWindow::frameSwapped, [&] { firstFrame = true; });
  window->resize(windowSize);
  window->show();
  if (!waitUntil([&] { return firstFrame; }, underValgrind() ? 600000 : 30000)) return run;
  QObject::disconnect(firstFrameWatch);
  run.residentMbAtFirstFrame = residentMegabytes();
  idle(1500);  // the start-up redraws and the window's own animations end
  int idleFrames = 0;
  const auto idleWatch =
      QObject::connect(window, &QQuickWindow::frameSwapped, [&idleFrames] { ++idleFrames; });
  idle(1000);
  QObject::disconnect(idleWatch);
  run.idleFramesPerSecond = idleFrames;

  RefreshCounter refresh;
  app.home()->setRefreshProbe(&refresh);
  ScriptPlayer player(app, engine, *window, refresh);
  run.hardwareCounters = player.hardwareCounters();
  const std::vector<ChangeKind> kinds = kindsToPlay();
  // A run limited to some kinds of change is a quick look: a tenth of the changes.
  if (kinds.size() < std::size(kChangeKinds)) minChanges /= 10;
  player.followFrames(true);  // on the first pass of the script
  do {
    player.play(changeScript(), kinds);
    player.followFrames(false);
  } while (!underValgrind() && static_cast<int>(player.measures().size()) < minChanges);
  idle(2000);  // at rest after the last change, as a player reads the result
  run.residentMbAfterChanges = residentMegabytes();
  app.home()->setRefreshProbe(nullptr);
  run.changes = std::move(player.measures());
  measureAutoSave(*app.record()->channels(), run);
  return run;
}

}  // namespace lumvarro::bench
