#include "main/app_entry.h"

#include <QCoreApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#if defined(__linux__)
#include <time.h>
#include <unistd.h>
#endif

namespace lumvarro {

void prepareQuickStyle() {
  QQuickStyle::setStyle(QStringLiteral("Material"));
}

std::optional<QString> launchLinkFrom(const QStringList& arguments) {
  for (qsizetype i = 1; i < arguments.size(); ++i)
    if (arguments.at(i).contains(QStringLiteral("://"))) return arguments.at(i);
  return std::nullopt;
}

namespace {

long long monotonicNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// When the kernel started this process, on the monotonic clock; 0 where /proc does not tell it.
// /proc/self/stat gives it in clock ticks since boot (10 ms each on most systems), on the clock
// that counts suspended time too: the two clocks' present gap takes that time out.
long long processStartNanoseconds() {
#if defined(__linux__)
  std::ifstream file("/proc/self/stat");
  std::string line;
  if (!std::getline(file, line)) return 0;
  // The command name, in parentheses, may hold spaces: the fields are counted after it.
  const std::size_t nameEnd = line.rfind(')');
  if (nameEnd == std::string::npos) return 0;
  std::istringstream fields(line.substr(nameEnd + 1));
  std::string field;
  constexpr int kStartTimeField = 22;  // the third field follows the name
  for (int at = 3; at <= kStartTimeField && fields >> field; ++at) {
  }
  const long ticksPerSecond = sysconf(_SC_CLK_TCK);
  if (field.empty() || ticksPerSecond <= 0) return 0;
  const long long startTicks = std::stoll(field);
  timespec boot{}, monotonic{};
  clock_gettime(CLOCK_BOOTTIME, &boot);
  clock_gettime(CLOCK_MONOTONIC, &monotonic);
  const auto nanoseconds = [](const timespec& t) { return t.tv_sec * 1000000000LL + t.tv_nsec; };
  return startTicks * 1000000000LL / ticksPerSecond - (nanoseconds(boot) - nanoseconds(monotonic));
#else
  return 0;
#endif
}

}  // namespace

StartupProbe::StartupProbe() : active_(!qEnvironmentVariableIsEmpty("LUMVARRO_STARTUP_PROBE")) {
  if (active_) {
    if (const long long started = processStartNanoseconds(); started > 0)
      marks_.emplace_back("process_start", started);
  }
  mark("main");
}

void StartupProbe::mark(const char* step) {
  if (active_) marks_.emplace_back(step, monotonicNanoseconds());
}

void StartupProbe::quitAfterFirstFrame(QQuickWindow& window) {
  if (!active_) return;
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &window,
      [this] {
        mark("first_frame");
        std::string line = "startup";
        for (const auto& [step, at] : marks_)
          line += ' ' + std::string(step) + '=' + std::to_string(at);
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        QCoreApplication::exit(0);
      },
      Qt::SingleShotConnection);
}

}  // namespace lumvarro
