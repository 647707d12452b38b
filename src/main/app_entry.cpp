#include "main/app_entry.h"

#include <QCoreApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <chrono>
#include <cstdio>
#include <string>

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

}  // namespace

StartupProbe::StartupProbe() : active_(!qEnvironmentVariableIsEmpty("LUMVARRO_STARTUP_PROBE")) {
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
