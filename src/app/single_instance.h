#pragma once
// One running app per user. The running app holds a lock file that names its process; a later
// start hands its link (or "" for "show yourself") to it through a local socket and ends; the
// running app raises its window and follows the link. A later start that the running app does not
// answer ends too: two runs never write the same saved build.
//
// The socket and its locks lie only in a folder that this user alone can reach: the runtime
// folder, or one made for it with mode 0700 in the temporary folder. With neither there is no
// socket and each start runs alone. Both ends check who is at the other one: the running app
// drops a connection of another user unread, and a later start sends nothing to a socket file or
// a listener of another user.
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
#include <memory>
#include <stop_token>

#include "app/user_only_places.h"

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

  // `socketPath` "": this user's socket (defaultSocketPath()). A path that is not a full one is
  // no socket. `user`: whose socket it is and whom the running app answers.
  explicit SingleInstance(QString socketPath = {}, UserId user = currentUserId());

  // This user's socket in the folder only they can reach (socketFolder()); "" when there is none.
  static QString defaultSocketPath();
  // The folder for the socket and its locks: `runtimeFolder` when isUsersRuntimeFolder(), else
  // "lumvarro-<user id>" in `tempFolder`, made or found with mode 0700 (makeUserOnlyFolder());
  // "" when neither may be used.
  static QString socketFolder(const QString& runtimeFolder, const QString& tempFolder, UserId user);
  // The folder made for `user` in `tempFolder`: "lumvarro-<user id>".
  static QString userOnlyFolderIn(const QString& tempFolder, UserId user = currentUserId());
  // The socket "lumvarro-<user id>.socket" in the given folder; "" for no folder.
  static QString socketPathIn(const QString& folder, UserId user = currentUserId());

  // Who this start is. `first`: it became the running app and listens; a socket left by a crashed
  // run, whose process is gone, was removed, a live run's never is. `later`: an app runs, this
  // start is to hand its link over (handOver()). `alone`: there is no socket or lock to be had
  // (the console says why); this start runs alone.
  enum class Role { first, later, alone };
  Role takeRole();

  // A later start's hand-over; true once the running app has taken `link` and was told to follow
  // it. Blocks up to kHandOverDeadlineMs and touches nothing of this object but its path and user,
  // so it may run on a thread of its own; `stop` ends it early, before "go" is sent.
  bool handOver(const QString& link, std::stop_token stop = {}) const;

  enum class Start { first, handedOver, notAnswering, alone };
  // takeRole(), then handOver() for a later start, waiting on this thread. `notAnswering`: an app
  // runs but did not take the link in time (stopped, or busy); the console says so and the
  // running app will not follow the link.
  Start claim(const QString& link);

  QString socketPath() const { return socketPath_; }
  // The running app's lock file, beside the socket.
  QString runningLockPath() const;

 Q_SIGNALS:
  // A later start's link; "" when it only asked the app to show itself.
  void linkReceived(const QString& link);

 private:
  bool listen();
  void take(class QLocalSocket* socket);

  QString socketPath_;
  UserId user_;
  std::unique_ptr<QLockFile> running_;  // held from a `first` role for as long as this object lives
  QLocalServer server_;
};

}  // namespace lumvarro
