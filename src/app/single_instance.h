#pragma once
// One running app per user. The running app holds a lock file that names its process; a later
// start hands its link (or "" for "show yourself") to it through a local socket in the user's
// runtime folder and ends; the running app raises its window and follows the link. A later start
// that the running app does not answer ends too: two runs never write the same saved build.
//
// The hand-over is acknowledged both ways, so that a link is followed exactly when the later
// start says it was handed over: the later start sends the link and a line end; the running app
// answers "taken"; the later start, still within its deadline, confirms with "go", and only then
// does the running app follow the link. A running app that was stopped or busy while the later
// start waited finds, when it resumes, a link without its "go": the later start has given up and
// told the player to start again, so the link is dropped.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

namespace lumvarro {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // A link longer than this is no link the app follows; what a later start sends is cut here.
  static constexpr qsizetype kMaxMessageBytes = 4096;
  // How long the running app waits for a later start's whole message and its confirmation, and
  // how long a later start waits for the running app to take it, from connecting to the last byte
  // of the answer.
  static constexpr int kReadDeadlineMs = 3000;
  static constexpr int kHandOverDeadlineMs = 10000;

  // `socketPath` "": the user's runtime folder's socket (defaultSocketPath()).
  explicit SingleInstance(QString socketPath = {}, QObject* parent = nullptr);

  // The socket of this user: "lumvarro-<user id>.socket" in the runtime folder.
  static QString defaultSocketPath();
  // The same socket in the given runtime folder.
  static QString socketPathIn(const QString& runtimeFolder);

  enum class Start { first, handedOver, notAnswering, failed };
  // Either hands `link` to a running app (handedOver: this process ends now), or becomes the
  // running app and listens (first). A socket left by a crashed run, whose process is gone, is
  // removed; a live run's never is. `notAnswering`: an app runs but did not take the link in
  // time (stopped, or busy); the console says so, the player is to be told (main shows it), and
  // this process ends; the running app will not follow the link. `failed`: the runtime
  // folder cannot hold the socket or the lock; the app runs alone.
  Start claim(const QString& link);

  QString socketPath() const { return socketPath_; }
  // The running app's lock file, beside the socket.
  QString runningLockPath() const;

 Q_SIGNALS:
  // A later start's link; "" when it only asked the app to show itself.
  void linkReceived(const QString& link);

 private:
  bool handOver(const QString& link) const;
  bool listen();
  void take(class QLocalSocket* socket);

  QString socketPath_;
  QLockFile running_;  // held from a `first` claim for as long as this object lives
  QLocalServer server_;
};

}  // namespace lumvarro
