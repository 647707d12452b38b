/*
 * Launches each executable as a child process, waits for it to exit and turns the timestamps it
 * printed into milliseconds per step. An empty step map means failure all the way up: the parser
 * returns it when no first frame was reported, and the measuring loop then drops that executable.
 * All the starts share one environment and one temporary home, which lasts until the measuring
 * ends.
 */
#include "startup_run.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <chrono>

namespace lumvarro::bench {
namespace {

// Subtracted from marks another process printed, so both sides must read the same system-wide
// monotonic clock.
long long monotonicNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The steps of the app's line "startup process_start=<ns> main=<ns> ... first_frame=<ns>",
// relative to the process's start as the kernel noted it; "launch" is when this process asked for
// it, and "first_frame_from_launch" the first frame from then.
StartupSteps readSteps(const QByteArray& output, long long launchedAt) {
  std::map<std::string, long long> marks;
  for (const QByteArray& line : output.split('\n')) {
    if (!line.startsWith("startup ")) continue;
    for (const QByteArray& field : line.mid(8).split(' ')) {
      const qsizetype equals = field.indexOf('=');
      // Skips fields without '=' or without a name before it.
      if (equals <= 0) continue;
      bool ok = false;
      const long long at = field.mid(equals + 1).toLongLong(&ok);
      if (ok) marks[field.left(equals).toStdString()] = at;
    }
  }
  if (!marks.contains("first_frame")) return {};
  // With process_start at 5000 ms, the launch at 4996 ms and first_frame at 5420 ms, first_frame
  // becomes 420, launch -4 and first_frame_from_launch 424. Without process_start the launch is
  // the origin, so launch is 0.
  const long long origin = marks.contains("process_start") ? marks["process_start"] : launchedAt;
  StartupSteps steps;
  for (const auto& [step, at] : marks) steps[step] = static_cast<double>(at - origin) / 1e6;
  steps["launch"] = static_cast<double>(launchedAt - origin) / 1e6;
  steps["first_frame_from_launch"] = static_cast<double>(marks["first_frame"] - launchedAt) / 1e6;
  return steps;
}

StartupSteps startOnce(const QString& executable, const QProcessEnvironment& environment) {
  QProcess app;
  app.setProcessEnvironment(environment);
  // Keeps what the app logs to stderr out of the output that is parsed.
  app.setProcessChannelMode(QProcess::SeparateChannels);
  const long long launchedAt = monotonicNanoseconds();
  app.start(executable, {});
  // Also false when the executable could not be started. The app has to exit by itself within 60
  // s; one that hangs is killed and waited for, so that it doesn't run on beside the next start.
  if (!app.waitForFinished(60000)) {
    app.kill();
    app.waitForFinished();
    return {};
  }
  StartupSteps steps = readSteps(app.readAllStandardOutput(), launchedAt);
  if (!steps.contains("first_frame")) return {};
  return steps;
}

}  // namespace

std::vector<std::vector<StartupSteps>> measureStartups(const std::vector<QString>& executables,
                                                       int runs) {
  QTemporaryDir home;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LUMVARRO_STARTUP_PROBE"), QStringLiteral("1"));
  // Never the player's own preferences, saved builds or caches.
  environment.insert(QStringLiteral("HOME"), home.path());
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
  environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
  environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
  std::vector<std::vector<StartupSteps>> measured(executables.size());
  std::vector<bool> failed(executables.size());
  for (std::size_t e = 0; e < executables.size(); ++e)
    failed[e] = startOnce(executables[e], environment).empty();  // warms the file cache
  for (int i = 0; i < runs; ++i) {
    for (std::size_t e = 0; e < executables.size(); ++e) {
      // One failure, in the warm-up or later, ends the starts of that executable.
      if (failed[e]) continue;
      StartupSteps steps = startOnce(executables[e], environment);
      failed[e] = steps.empty();
      if (!failed[e]) measured[e].push_back(std::move(steps));
    }
  }
  // Clears the runs made before a failure but keeps the empty list in place, so indexes still
  // match `executables`.
  for (std::size_t e = 0; e < executables.size(); ++e)
    if (failed[e]) measured[e].clear();
  return measured;
}

}  // namespace lumvarro::bench
