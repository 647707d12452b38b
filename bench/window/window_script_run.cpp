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
#include <tuple>
#include <type_traits>
#include <utility>

#include "app/record_channels.h"
#include "app/view_model.h"
#include "dialogs/stats/sub_stat_dialog_model.h"
#include "floor_scene.h"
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

// Times the view models' refresh of the change being measured, on the GUI thread's CPU clock.
class RefreshCounter : public RefreshProbe {
 public:
  // Starts counting for change `change`; -1 while no change is measured.
  void measure(int change) {
    change_ = change;
    totalNs_ = 0;
  }
  double totalMs() const { return static_cast<double>(totalNs_) / 1e6; }

  void refreshStarted() override {
    if (change_ < 0) return;
    if (underValgrind()) dumpPhase(change_, "before-refresh");
    startedNs_ = threadCpuNanoseconds(CLOCK_THREAD_CPUTIME_ID);
  }
  void refreshFinished() override {
    if (change_ < 0) return;
    totalNs_ += threadCpuNanoseconds(CLOCK_THREAD_CPUTIME_ID) - startedNs_;
    if (underValgrind()) dumpPhase(change_, "refresh");
  }

 private:
  long long startedNs_ = 0, totalNs_ = 0;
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
  template <typename RealContribution>
  static void copyBytes(const BuildState& state, std::vector<unsigned char>& bytes) {
    static_assert(std::is_trivially_copyable_v<RealContribution>);
    const RealContribution& part = state;
    bytes.resize(sizeof(RealContribution));
    std::memcpy(bytes.data(), &part, sizeof(RealContribution));
  }

  std::string character_;
  QString language_;
  std::vector<unsigned char> core_, bonus_, talents_, reactions_;
};

class ScriptPlayer {
 public:
  ScriptPlayer(AppContext& app, QQmlApplicationEngine& engine, QQuickWindow& window,
               FrameClock& clock, RefreshCounter& refresh, FloorWindow* floor,
               FloorWindow* fairFloor)
      : app_(app),
        engine_(engine),
        window_(window),
        clock_(clock),
        refresh_(refresh),
        floor_(floor),
        fairFloor_(fairFloor),
        drag_(sliderDrag(engine)) {
    // The change's frame is the first one synced after its redraw.
    QObject::connect(app.home(), &MyHomePageState::redrawn, &context_, [this] { clock_.ready(); });
    visited_.insert(QString::fromStdString(app.home()->state().character));
    visited_.insert(app.translator()->language());
  }

  // Whether the process is waited for after each change until it is quiet (on the first pass).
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
        case ScriptSegment::Kind::unchanged:
          drawUnchanged(segment.count);
          break;
      }
    }
  }

  std::vector<ChangeMeasure>& measures() { return measures_; }

 private:
  static constexpr double kFrameIntervalMs = 1000.0 / 60;  // input arrives at most once a frame
  // Qt's default platform window answers a request for the next frame 5 ms after it.
  static constexpr qint64 kPlatformFrameRequestMs = 6;

  int timeoutMs() const { return underValgrind() ? 120000 : 2000; }
  // How long the process is waited for to fall quiet after a change.
  int quietLimitMs() const { return underValgrind() ? 600000 : 20000; }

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

  // Measures one change; on the first pass, unless `follow` is false (a drag's stops but its
  // last), then waits until the process is quiet.
  void measure(ChangeKind kind, const QString& label, const std::function<void()>& change,
               bool follow = true) {
    // A frame with nothing changed follows no redraw: the frame measured is the first synced.
    const bool redraws = kind != ChangeKind::unchanged;
    const Figures before = figures();
    // The texts the change alters, for its floor.
    const TextSnapshot textsBefore = floor_ ? TextSnapshot::of(window_) : TextSnapshot();
    const int index = static_cast<int>(measures_.size());
    refresh_.measure(index);
    if (underValgrind()) {
      clock_.onMeasuredSwap([index] {
        dumpPhase(index, "after-refresh");
        stopCallgrindCollection();
      });
      startCallgrindCollection();
    }
    clock_.start(redraws);
    change();
    ChangeMeasure m{label, kind};
    m.framed = waitUntil([this] { return clock_.done(); }, timeoutMs());
    if (!m.framed && underValgrind()) stopCallgrindCollection();
    clock_.onMeasuredSwap({});
    if (m.framed) m.frame = clock_.times();
    m.refreshCpuMs = refresh_.totalMs();
    refresh_.measure(-1);
    if (m.framed && followFrames_ && follow) measureAfter(m, index);
    m.altered = !(figures() == before);
    m.group = groupOf(kind, label);
    if (m.framed && !redraws) {
      if (floor_) m.floorFramed = floor_->measureUnchanged(m.floor);
      if (fairFloor_) m.fairFloorFramed = fairFloor_->measureUnchanged(m.fairFloor);
    } else if (m.framed && floor_) {
      const std::vector<AlteredText> altered = TextSnapshot::of(window_).alteredSince(textsBefore);
      m.floorFramed = floor_->measure(altered, index, m.floor);
      if (fairFloor_) m.fairFloorFramed = fairFloor_->measure(altered, index, m.fairFloor);
    }
    measures_.push_back(std::move(m));
    // The next input waits out the rest of this frame interval. A timer ends the wait: with
    // nothing animating, no other event would wake the loop to look at the clock. Under valgrind
    // the clock runs tens of times slower than the app: the rest of the interval is gone before
    // the frame is, and the platform's own frame request, due a few ms after the window asked for
    // the frame, would fall into the next change, as it never does at the app's own pace. The
    // wait lets it pass first.
    const qint64 nextAt = clock_.storedAtNs() + static_cast<qint64>(kFrameIntervalMs * 1e6);
    const qint64 restMs = std::max((nextAt - wallNanoseconds()) / 1000000,
                                   underValgrind() ? kPlatformFrameRequestMs : qint64{0});
    if (restMs > 0) idle(static_cast<int>(restMs));
  }

  // Waits from the change's frame until the process is quiet, noting when, the CPU it took and
  // the frames drawn meanwhile (bars moving).
  void measureAfter(ChangeMeasure& m, int index) {
    if (underValgrind()) startCallgrindCollection();
    const int before = clock_.frames();
    const Quiet quiet =
        bench::waitQuiet(clock_.swappedAtNs(), clock_.processCpuAtSwapNs(), quietLimitMs());
    m.followed = true;
    m.quiet = quiet.reached;
    m.quietAfterMs =
        quiet.afterMs + static_cast<double>(clock_.swappedAtNs() - clock_.storedAtNs()) / 1e6;
    const long long quietAtNs = clock_.swappedAtNs() + static_cast<long long>(quiet.afterMs * 1e6);
    m.quietAfterLastFrameMs =
        std::max(0.0, static_cast<double>(quietAtNs - clock_.lastSwappedAtNs()) / 1e6);
    m.cpuAfterFrameMs = quiet.cpuMs;
    m.framesAfter = clock_.frames() - before;
    if (underValgrind()) {
      dumpPhase(index, "after-quiet");
      stopCallgrindCollection();
    }
  }

  void settleQuiet() {
    (void)bench::waitQuiet(wallNanoseconds(), processCpuNanoseconds(), quietLimitMs());
  }

  // Lets what the script did unmeasured (a dialog opened or closed, groups opened) finish drawing:
  // at least `ms`, as a player's pause, and then until the process is quiet. Under valgrind a
  // dialog's opening outlasts any fixed pause and would be counted as the next change's.
  void settle(int ms) {
    idle(ms);
    settleQuiet();
  }

  // Frames with nothing changed, each asked for once the process is at rest (after the motion of
  // the change before and the release of freed memory that follows it), as a player's pointer or
  // a ripple asks for one.
  void drawUnchanged(int frames) {
    for (int i = 0; i < frames; ++i) {
      settleQuiet();
      measure(
          ChangeKind::unchanged, QStringLiteral("unchanged"),
          [this] {
            window_.update();
            QCoreApplication::postEvent(&window_, new QEvent(QEvent::UpdateRequest));
          },
          false);
    }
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
      measure(
          kind, handlerName + QStringLiteral(" ") + QString::number(reported),
          [&] { app_.handlers()->invoke(handlerName, reported); }, i + 1 == stops);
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
  FrameClock& clock_;
  RefreshCounter& refresh_;
  FloorWindow* floor_;      // none where the floor is not played
  FloorWindow* fairFloor_;  // the floor over a static scene of the app's size
  QObject* drag_;
  QObject heldSlider_;  // stands for the slider being dragged
  QObject context_;
  bool followFrames_ = false;
  QSet<QString> visited_;  // the characters and languages shown so far
  int direction_ = 1;
  std::vector<ChangeMeasure> measures_;
};

// One save of the build the script left (changed since the start, so it is written), as the
// auto-save timer makes it every few seconds.
void measureAutoSave(RecordChannels& channels, ScriptRun& run) {
  if (underValgrind()) startCallgrindCollection();
  QElapsedTimer time;
  time.start();
  run.autoSaved = channels.autoSave();
  run.autoSaveMs = static_cast<double>(time.nsecsElapsed()) / 1e6;
  if (underValgrind()) {
    dumpCallgrindCounts("autosave");
    stopCallgrindCollection();
  }
}

// The process's CPU per second and the window's frames per second over `ms` at rest.
std::pair<double, double> atRest(const FrameClock& clock, int ms) {
  const long long cpu = processCpuNanoseconds();
  const int frames = clock.frames();
  idle(ms);
  const double seconds = ms / 1000.0;
  return {static_cast<double>(processCpuNanoseconds() - cpu) / 1e6 / seconds,
          (clock.frames() - frames) / seconds};
}

}  // namespace

double residentMegabytes(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
  const QByteArray name = QByteArray(field) + ':';
  // A /proc file tells no size: read it whole.
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(name))
      return line.mid(name.size()).trimmed().split(' ').value(0).toDouble() / 1024;  // kB
  return 0;
}

double fontFilesMegabytes() {
  QFile maps(QStringLiteral("/proc/self/smaps"));
  if (!maps.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
  double kb = 0;
  bool font = false;  // the mapping whose fields follow is of a font file
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields[0].endsWith(':')) {  // "Rss: 120 kB"
      if (font && fields[0] == "Rss:") kb += fields.value(1).toDouble();
    } else {  // a mapping: "<start>-<end> <perms> <offset> <device> <inode> [<path>]"
      const QByteArray path = fields.value(5).toLower();
      font = path.endsWith(".ttf") || path.endsWith(".ttc") || path.endsWith(".otf");
    }
  }
  return kb / 1024;
}

ScriptRun runChangeScript(const QSize& windowSize, const ScriptOptions& script) {
  const bool withFloor = script.withFloor;
  int minChanges = script.minChanges;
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
  FrameClock clock(*window);
  window->resize(windowSize);
  window->show();
  if (!waitUntil([&] { return clock.frames() > 0; }, underValgrind() ? 600000 : 30000)) return run;
  const long long firstFrameWall = wallNanoseconds(), firstFrameCpu = processCpuNanoseconds();
  run.shown = true;
  run.residentMbAtFirstFrame = residentMegabytes();
  if (withFloor) {
    const Quiet started =
        waitQuiet(firstFrameWall, firstFrameCpu, underValgrind() ? 600000 : 30000);
    run.firstFrameToQuietMs = started.afterMs;
    run.cpuAfterFirstFrameMs = started.cpuMs;
    idle(500);
    std::tie(run.idleCpuMsPerSecond, run.idleFramesPerSecond) = atRest(clock, 2000);
  }
  run.graphicsApi = clock.graphicsApi();
  run.glRenderer = clock.glRenderer();
  run.threaded = clock.threaded();

  // The floors' windows, shown beside (over) the app's, take their turn after each change: the
  // bare one, and the fair one over a static scene of what the app's window shows now.
  run.census = countVisibleItems(*window);
  std::optional<FloorWindow> floor, fairFloor;
  if (withFloor) {
    floor.emplace(windowSize);
    fairFloor.emplace(windowSize, &run.census);
    run.floorGraphicsApi = floor->clock().graphicsApi();
    run.floorThreaded = floor->clock().threaded();
    idle(500);
  }

  RefreshCounter refresh;
  app.home()->setRefreshProbe(&refresh);
  ScriptPlayer player(app, engine, *window, clock, refresh, floor ? &*floor : nullptr,
                      fairFloor ? &*fairFloor : nullptr);
  const std::vector<ChangeKind> kinds = kindsToPlay();
  // A run limited to some kinds of change is a quick look: a tenth of the changes.
  if (kinds.size() < std::size(kChangeKinds)) minChanges /= 10;
  player.followFrames(withFloor && script.followFirstPass);  // on the first pass of the script
  do {
    player.play(changeScript(), kinds);
    player.followFrames(false);
    ++run.passes;
    if (script.afterPass) script.afterPass(run.passes);
  } while (!underValgrind() && (static_cast<int>(player.measures().size()) < minChanges ||
                                run.passes < script.minPasses));
  idle(2000);  // at rest after the last change, as a player reads the result
  run.residentMbAfterChanges = residentMegabytes();
  run.anonymousMbAfterChanges = residentMegabytes("RssAnon");
  run.fontFilesMbAfterChanges = fontFilesMegabytes();
  if (withFloor) run.idleCpuMsPerSecondAfter = atRest(clock, 2000).first;
  app.home()->setRefreshProbe(nullptr);
  run.changes = std::move(player.measures());
  measureAutoSave(*app.record()->channels(), run);
  return run;
}

}  // namespace lumvarro::bench
