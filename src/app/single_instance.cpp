#include "app/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QtDebug>
#include <algorithm>
#include <optional>

#include "app/logging.h"

namespace lumvarro {
namespace single_instance {

constexpr char kEnd = '\n';
const QByteArray kTaken = QByteArrayLiteral("taken\n");
const QByteArray kGo = QByteArrayLiteral("go\n");
constexpr int kConnectMs = 1000;
constexpr int kLockWaitMs = 5000;
// A later start that is asked to stop sees it within this long.
constexpr int kWaitSliceMs = 100;

int remainingMs(const QDeadlineTimer& deadline) {
  return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
}

// Waits with `wait(ms)` in short slices until it succeeds, the deadline passes, a stop is asked
// for, or `goesOn()` says that the socket's state leaves nothing more to wait for.
template <typename Wait, typename GoesOn>
bool waitInSlices(const QDeadlineTimer& deadline, const std::stop_token& stop, Wait wait,
                  GoesOn goesOn) {
  while (!stop.stop_requested()) {
    if (wait(std::min(kWaitSliceMs, remainingMs(deadline)))) return true;
    if (deadline.hasExpired() || !goesOn()) return false;
  }
  return false;
}

// Something is at `path`, a link to nowhere included.
bool anythingAt(const QString& path) {
  const QFileInfo entry(path);
  return entry.exists() || entry.isSymLink();
}

}  // namespace single_instance

SingleInstance::SingleInstance(QString socketPath, UserId user)
    : socketPath_(socketPath.isEmpty() ? defaultSocketPath() : std::move(socketPath)), user_(user) {
  // A socket name that is not a full path would be looked for in a folder that others share.
  if (!QDir::isAbsolutePath(socketPath_)) socketPath_.clear();
  if (!socketPath_.isEmpty()) {
    running_ = std::make_unique<QLockFile>(runningLockPath());
    // Only a lock whose process is gone is taken over, however long the app has run.
    running_->setStaleLockTime(0);
  }
  server_.setMaxPendingConnections(8);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) take(socket);
  });
}

QString SingleInstance::defaultSocketPath() {
  const UserId user = currentUserId();
  return socketPathIn(
      socketFolder(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation),
                   QDir::tempPath(), user),
      user);
}

QString SingleInstance::socketFolder(const QString& runtimeFolder, const QString& tempFolder,
                                     UserId user) {
  if (QDir::isAbsolutePath(runtimeFolder) && isUsersRuntimeFolder(runtimeFolder, user))
    return runtimeFolder;
  if (!QDir::isAbsolutePath(tempFolder)) return {};
  const QString made = userOnlyFolderIn(tempFolder, user);
  return makeUserOnlyFolder(made, user) ? made : QString();
}

QString SingleInstance::userOnlyFolderIn(const QString& tempFolder, UserId user) {
  return QDir(tempFolder).filePath(QStringLiteral("lumvarro-%1").arg(user));
}

QString SingleInstance::socketPathIn(const QString& folder, UserId user) {
  if (folder.isEmpty()) return {};
  return QDir(folder).filePath(QStringLiteral("lumvarro-%1.socket").arg(user));
}

QString SingleInstance::runningLockPath() const {
  return socketPath_.isEmpty() ? QString() : socketPath_ + QStringLiteral(".running");
}

SingleInstance::Role SingleInstance::takeRole() {
  if (socketPath_.isEmpty()) {
    qCWarning(lcLinks).noquote()
        << "Neither the runtime folder nor a folder of this user alone in the temporary folder "
           "can hold the single-instance socket, so this start runs alone.";
    return Role::alone;
  }
  // Two starts at the same moment: the lock lets one of them listen and the other hand over.
  QLockFile lock(socketPath_ + QStringLiteral(".lock"));
  if (!lock.tryLock(single_instance::kLockWaitMs))
    qCWarning(lcLinks).noquote() << QStringLiteral(
                                        "The start lock %1 could not be taken, so this start "
                                        "goes on without it.")
                                        .arg(lock.fileName());
  // The running app holds the running lock, which names its process, for as long as it runs: a
  // lock left by a run that crashed is taken over, a live one never is.
  if (running_->tryLock(0)) return listen() ? Role::first : Role::alone;
  if (running_->error() == QLockFile::LockFailedError) return Role::later;
  qCWarning(lcLinks).noquote()
      << QStringLiteral("The running lock %1 could not be made, so this start runs alone.")
             .arg(runningLockPath());
  return Role::alone;
}

SingleInstance::Start SingleInstance::claim(const QString& link) {
  switch (takeRole()) {
    case Role::first:
      return Start::first;
    case Role::alone:
      return Start::alone;
    case Role::later:
      break;
  }
  return handOver(link) ? Start::handedOver : Start::notAnswering;
}

bool SingleInstance::handOver(const QString& link, std::stop_token stop) const {
  // The whole hand-over has one deadline, and the answer read is at most the expected one: a
  // running app that is stopped, drips or floods holds this start back no longer than that.
  const QDeadlineTimer deadline(kHandOverDeadlineMs);
  const auto notAnswering = [&stop] {
    if (!stop.stop_requested())
      qCCritical(lcLinks).noquote()
          << "Lumvarro is already running but did not answer in time; this start ends, so that "
             "two runs never write the same saved build. Close the running Lumvarro, or wait "
             "until it answers, and start again.";
    return false;
  };
  // Nothing is sent to a socket of another user, whether its file or its listener tells it.
  if (!isUsersSocketFile(socketPath_, user_)) {
    if (single_instance::anythingAt(socketPath_))
      qCWarning(lcLinks).noquote()
          << QStringLiteral("%1 is not a socket of this user, so the link is not sent to it.")
                 .arg(socketPath_);
    return notAnswering();
  }
  QLocalSocket socket;
  socket.setReadBufferSize(single_instance::kTaken.size());
  socket.connectToServer(socketPath_);
  const QDeadlineTimer connectDeadline(
      std::min(single_instance::kConnectMs, single_instance::remainingMs(deadline)));
  if (!single_instance::waitInSlices(
          connectDeadline, stop, [&socket](int ms) { return socket.waitForConnected(ms); },
          [&socket] { return socket.state() == QLocalSocket::ConnectingState; }))
    return notAnswering();  // nobody listens
  if (peerUserOf(socket.socketDescriptor()) != user_) {
    qCWarning(lcLinks).noquote()
        << QStringLiteral("Another user listens at %1, so the link is not sent there.")
               .arg(socketPath_);
    return notAnswering();
  }
  const auto connected = [&socket] { return socket.state() == QLocalSocket::ConnectedState; };
  const auto written = [&socket](int ms) {
    return socket.bytesToWrite() == 0 || socket.waitForBytesWritten(ms);
  };
  // A link too long to follow is not handed over; the running app only shows itself.
  const QByteArray bytes = link.toUtf8();
  socket.write((bytes.size() < kMaxMessageBytes ? bytes : QByteArray()) + single_instance::kEnd);
  if (!single_instance::waitInSlices(deadline, stop, written, connected)) return notAnswering();
  QByteArray answer;
  while (answer.size() < single_instance::kTaken.size() &&
         !answer.endsWith(single_instance::kEnd) && !deadline.hasExpired() &&
         single_instance::waitInSlices(
             deadline, stop, [&socket](int ms) { return socket.waitForReadyRead(ms); }, connected))
    answer += socket.read(single_instance::kTaken.size() - answer.size());
  if (answer != single_instance::kTaken) {
    if (!stop.stop_requested())
      qCWarning(lcLinks).noquote() << "The running Lumvarro did not take the link.";
    return notAnswering();
  }
  // Confirmed within the deadline only: past it the running app may not follow the link, and this
  // start tells the player to start again.
  if (deadline.hasExpired() || stop.stop_requested()) return notAnswering();
  socket.write(single_instance::kGo);
  socket.flush();
  if (!single_instance::waitInSlices(deadline, {}, written, connected)) return notAnswering();
  qCDebug(lcLinks).noquote() << "Lumvarro is already running, and the link was handed to it.";
  return true;
}

bool SingleInstance::listen() {
  // Only reached with the running lock held: what is left at the path is a crashed run's socket.
  QLocalServer::removeServer(socketPath_);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (server_.listen(socketPath_)) return true;
  qCWarning(lcLinks).noquote()
      << QStringLiteral(
             "The single-instance socket %1 could not be opened, so later starts cannot hand their "
             "links to this run (Qt says: %2).")
             .arg(socketPath_, server_.errorString());
  return false;
}

namespace single_instance {

// One later start's hand-over as the running app sees it: the link up to its line end, then the
// confirmation after "taken".
struct HandOver {
  QByteArray received;
  std::optional<QString> link;  // set once the link was read and "taken" answered
  bool ended = false;           // followed or refused
};

}  // namespace single_instance

void SingleInstance::take(QLocalSocket* socket) {
  socket->setParent(this);
  // A connection of another user is closed before anything of it is read.
  if (peerUserOf(socket->socketDescriptor()) != user_) {
    qCWarning(lcLinks) << "A connection of another user to the single-instance socket was closed "
                          "unread.";
    socket->abort();
    socket->deleteLater();
    return;
  }
  auto handOver = std::make_shared<single_instance::HandOver>();
  // Reads what arrived; false once the hand-over has ended.
  const auto readOn = [this, socket, handOver] {
    if (!handOver->link) {
      handOver->received += socket->read(kMaxMessageBytes + 1 - handOver->received.size());
      const qsizetype end = handOver->received.indexOf(single_instance::kEnd);
      if (end < 0 && handOver->received.size() <= kMaxMessageBytes) return true;
      // Too long for a link: the app only shows itself.
      handOver->link = end < 0 ? QString() : QString::fromUtf8(handOver->received.left(end));
      handOver->received = end < 0 ? QByteArray() : handOver->received.mid(end + 1);
      socket->write(single_instance::kTaken);
    }
    handOver->received += socket->read(single_instance::kGo.size());
    if (!single_instance::kGo.startsWith(handOver->received)) {
      handOver->ended = true;
      qCWarning(lcLinks) << "A later start did not confirm its link, so it is not followed.";
      socket->abort();
      return false;
    }
    if (handOver->received != single_instance::kGo) return true;
    handOver->ended = true;
    socket->disconnectFromServer();
    Q_EMIT linkReceived(*handOver->link);
    return false;
  };
  auto* deadline = new QTimer(socket);
  deadline->setSingleShot(true);
  connect(socket, &QLocalSocket::readyRead, socket, [handOver, readOn] {
    if (!handOver->ended) readOn();
  });
  connect(deadline, &QTimer::timeout, socket, [socket, handOver, readOn] {
    if (handOver->ended) return;
    // This app may have been stopped past the deadline with the whole hand-over waiting unread:
    // what arrived counts.
    socket->waitForReadyRead(0);
    if (handOver->ended || (socket->bytesAvailable() > 0 && !readOn())) return;
    handOver->ended = true;
    qCWarning(lcLinks) << "A later start's hand-over did not end in time, so its link is not "
                          "followed.";
    socket->abort();
  });
  connect(socket, &QLocalSocket::disconnected, socket, [socket, handOver] {
    if (!handOver->ended && handOver->link)
      qCWarning(lcLinks) << "A later start gave up before it confirmed its link, which is not "
                            "followed: it asked the player to start again.";
    handOver->ended = true;
    socket->deleteLater();
  });
  deadline->start(kReadDeadlineMs);
}

}  // namespace lumvarro
