#include "app/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <QtDebug>
#include <algorithm>
#include <memory>
#include <optional>

#ifdef Q_OS_UNIX
#include <unistd.h>

#include "app/logging.h"
#endif

namespace lumvarro {
namespace {

constexpr char kEnd = '\n';
const QByteArray kTaken = QByteArrayLiteral("taken\n");
const QByteArray kGo = QByteArrayLiteral("go\n");
constexpr int kConnectMs = 1000;
constexpr int kLockWaitMs = 5000;

int remainingMs(const QDeadlineTimer& deadline) {
  return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
}

// Who runs the app, whatever its environment says: the user id where there is one.
QString userName() {
#ifdef Q_OS_UNIX
  return QString::number(::getuid());
#else
  return qEnvironmentVariable("USERNAME");
#endif
}

}  // namespace

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent),
      socketPath_(socketPath.isEmpty() ? defaultSocketPath() : socketPath),
      running_(runningLockPath()) {
  // Only a lock whose process is gone is taken over, however long the app has run.
  running_.setStaleLockTime(0);
  server_.setMaxPendingConnections(8);
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) take(socket);
  });
}

QString SingleInstance::defaultSocketPath() {
  return socketPathIn(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
}

QString SingleInstance::socketPathIn(const QString& runtimeFolder) {
  return QDir(runtimeFolder).filePath(QStringLiteral("lumvarro-%1.socket").arg(userName()));
}

QString SingleInstance::runningLockPath() const {
  return socketPath_ + QStringLiteral(".running");
}

SingleInstance::Start SingleInstance::claim(const QString& link) {
  // Two starts at the same moment: the lock lets one of them listen and the other hand over.
  QLockFile lock(socketPath_ + QStringLiteral(".lock"));
  if (!lock.tryLock(kLockWaitMs))
    qCWarning(lcLinks).noquote() << "the start lock could not be taken:" << socketPath_;
  // The running app holds the running lock, which names its process, for as long as it runs: a
  // lock left by a run that crashed is taken over, a live one never is.
  if (running_.tryLock(0)) return listen() ? Start::first : Start::failed;
  if (running_.error() != QLockFile::LockFailedError) {
    // No lock can be made here: whoever answers on the socket runs; else this start runs alone,
    // removing nothing.
    qCWarning(lcLinks).noquote() << "the running lock could not be made:" << runningLockPath();
    return handOver(link) ? Start::handedOver : Start::failed;
  }
  if (handOver(link)) return Start::handedOver;
  qCCritical(lcLinks).noquote()
      << "Lumvarro is already running but did not answer in time; this start ends, so that two "
         "runs never write the same saved build. Close the running Lumvarro, or wait until it "
         "answers, and start again.";
  return Start::notAnswering;
}

bool SingleInstance::handOver(const QString& link) const {
  // The whole hand-over has one deadline, and the answer read is at most the expected one: a
  // running app that is stopped, drips or floods holds this start back no longer than that.
  const QDeadlineTimer deadline(kHandOverDeadlineMs);
  QLocalSocket socket;
  socket.setReadBufferSize(kTaken.size());
  socket.connectToServer(socketPath_);
  if (!socket.waitForConnected(std::min(kConnectMs, remainingMs(deadline))))
    return false;  // nobody listens
  // A link too long to follow is not handed over; the running app only shows itself.
  const QByteArray bytes = link.toUtf8();
  socket.write((bytes.size() < kMaxMessageBytes ? bytes : QByteArray()) + kEnd);
  if (!socket.waitForBytesWritten(remainingMs(deadline))) return false;
  QByteArray answer;
  while (answer.size() < kTaken.size() && !answer.endsWith(kEnd) && !deadline.hasExpired() &&
         socket.waitForReadyRead(remainingMs(deadline)))
    answer += socket.read(kTaken.size() - answer.size());
  if (answer != kTaken) {
    qCWarning(lcLinks).noquote() << "the running Lumvarro did not take the link";
    return false;
  }
  // Confirmed within the deadline only: past it the running app may not follow the link, and this
  // start tells the player to start again.
  if (deadline.hasExpired()) return false;
  socket.write(kGo);
  socket.flush();
  if (socket.bytesToWrite() > 0 && !socket.waitForBytesWritten(remainingMs(deadline))) return false;
  qCDebug(lcLinks).noquote() << "Lumvarro is already running: the link was handed to it";
  return true;
}

bool SingleInstance::listen() {
  // Only reached with the running lock held: what is left at the path is a crashed run's socket.
  QLocalServer::removeServer(socketPath_);
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (server_.listen(socketPath_)) return true;
  qCWarning(lcLinks).noquote() << "no single-instance socket:" << server_.errorString();
  return false;
}

namespace {

// One later start's hand-over as the running app sees it: the link up to its line end, then the
// confirmation after "taken".
struct HandOver {
  QByteArray received;
  std::optional<QString> link;  // set once the link was read and "taken" answered
  bool ended = false;           // followed or refused
};

}  // namespace

void SingleInstance::take(QLocalSocket* socket) {
  socket->setParent(this);
  auto handOver = std::make_shared<HandOver>();
  // Reads what arrived; false once the hand-over has ended.
  const auto readOn = [this, socket, handOver] {
    if (!handOver->link) {
      handOver->received += socket->read(kMaxMessageBytes + 1 - handOver->received.size());
      const qsizetype end = handOver->received.indexOf(kEnd);
      if (end < 0 && handOver->received.size() <= kMaxMessageBytes) return true;
      // Too long for a link: the app only shows itself.
      handOver->link = end < 0 ? QString() : QString::fromUtf8(handOver->received.left(end));
      handOver->received = end < 0 ? QByteArray() : handOver->received.mid(end + 1);
      socket->write(kTaken);
    }
    handOver->received += socket->read(kGo.size());
    if (!kGo.startsWith(handOver->received)) {
      handOver->ended = true;
      qCWarning(lcLinks) << "a later start did not confirm its link; it is not followed";
      socket->abort();
      return false;
    }
    if (handOver->received != kGo) return true;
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
    qCWarning(lcLinks) << "a later start's hand-over did not end in time; its link is not followed";
    socket->abort();
  });
  connect(socket, &QLocalSocket::disconnected, socket, [socket, handOver] {
    if (!handOver->ended && handOver->link)
      qCWarning(lcLinks) << "a later start gave up before it confirmed its link, which is not "
                            "followed: it asked the player to start again";
    handOver->ended = true;
    socket->deleteLater();
  });
  deadline->start(kReadDeadlineMs);
}

}  // namespace lumvarro
