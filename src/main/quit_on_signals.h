#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace lumvarro {

// Ends the event loop when the process is asked to end by SIGTERM (log-out, shutdown, `kill`) or
// SIGINT (Ctrl+C in a terminal), so that what runs as the app quits (the build's save) runs too.
// The signal handler only writes the signal's number to a socket pair; the event loop reads it.
// One at a time; while it lives the two signals no longer end the process at once.
class QuitOnSignals : public QObject {
  Q_OBJECT
 public:
  explicit QuitOnSignals(QObject* parent = nullptr);
  ~QuitOnSignals() override;
  QuitOnSignals(const QuitOnSignals&) = delete;
  QuitOnSignals& operator=(const QuitOnSignals&) = delete;

  // Whether the handlers are in place; false when the socket pair could not be made.
  bool installed() const { return notifier_ != nullptr; }

 private:
  void signalled();

  int readEnd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace lumvarro
