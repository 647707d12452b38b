#pragma once

#include <QQmlApplicationEngine>
#include <QStringList>
#include <QUrl>
#include <optional>
#include <utility>
#include <vector>

class QQuickWindow;

namespace lumvarro {

// Where the main window's QML lives inside the app's QML module.
inline const QUrl kMainQml{QStringLiteral("qrc:/qt/qml/Lumvarro/main/qml/Main.qml")};

// Sets the Quick Controls style the whole app uses; call before any QML engine
// exists.
void prepareQuickStyle();

// The link among the command-line arguments (after the program's name): the first one with a
// scheme ("lumvarro://...", "brenwick://..."), as a desktop URL handler passes it.
std::optional<QString> launchLinkFrom(const QStringList& arguments);

// Start-up timing for the benchmark: with LUMVARRO_STARTUP_PROBE set in the environment the app
// notes when each start-up step ends, prints the notes on one line when the main window's first
// frame is on screen ("startup process_start=<ns> main=<ns> ... first_frame=<ns>", times of the
// system's monotonic clock: process_start is when the kernel started the process, to the clock's
// tick of 10 ms, which the launcher can also compare with the moment it asked for it) and quits.
class StartupProbe {
 public:
  StartupProbe();
  bool active() const { return active_; }
  void mark(const char* step);
  // Prints the notes and quits once `window` has shown its first frame.
  void quitAfterFirstFrame(QQuickWindow& window);

 private:
  bool active_ = false;
  std::vector<std::pair<const char*, long long>> marks_;
};

}  // namespace lumvarro
