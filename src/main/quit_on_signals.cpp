#include "main/quit_on_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QtDebug>
#include <array>
#include <cerrno>
#include <csignal>

#include "app/logging.h"

namespace lumvarro {
namespace {

constexpr std::array kQuitSignals{SIGTERM, SIGINT};

// The end the handler writes to; -1 while no QuitOnSignals lives.
volatile std::sig_atomic_t writeEnd = -1;

void noteQuitSignal(int number) {
  // Only async-signal-safe work here: one byte to the socket, errno left as it was.
  const int savedErrno = errno;
  const auto byte = static_cast<char>(number);
  if (writeEnd >= 0) {
    const ssize_t written = ::write(writeEnd, &byte, 1);
    static_cast<void>(written);  // a full socket already holds a byte to read
  }
  errno = savedErrno;
}

void setHandler(int number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(number, &action, nullptr);
}

}  // namespace

QuitOnSignals::QuitOnSignals(QObject* parent) : QObject(parent) {
  std::array<int, 2> ends{-1, -1};
  if (writeEnd >= 0 ||
      ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, ends.data()) != 0) {
    qCWarning(lcRecord)
        << "quit signals: no socket pair; SIGTERM and SIGINT end the app without saving";
    return;
  }
  writeEnd = ends[0];
  readEnd_ = ends[1];
  notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &QuitOnSignals::signalled);
  for (const int number : kQuitSignals) setHandler(number, noteQuitSignal);
}

QuitOnSignals::~QuitOnSignals() {
  if (!notifier_) return;
  for (const int number : kQuitSignals) setHandler(number, SIG_DFL);
  notifier_.reset();
  ::close(static_cast<int>(writeEnd));
  writeEnd = -1;
  ::close(readEnd_);
}

void QuitOnSignals::signalled() {
  std::array<char, 16> bytes{};
  while (::read(readEnd_, bytes.data(), bytes.size()) > 0) {
  }
  qCDebug(lcRecord) << "asked to end by a signal: quitting";
  // exit(), not quit(): a window that refused to close would keep a process asked to end alive.
  QCoreApplication::exit(0);
}

}  // namespace lumvarro
