#include "app/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <future>

#include "built_app.h"
#include "main/later_starts.h"
#include "qstring_print.h"
#include "record_app_fixture.h"

namespace lumvarro::testing {
namespace {

const QString kLink = QStringLiteral("brenwick://app/import?uid=812345678");

// The main window of the whole app, answering later starts as main() wires it.
struct RunningApp {
  RecordAppFixture f;
  QQmlApplicationEngine engine;
  QQuickWindow* window = nullptr;

  explicit RunningApp(SingleInstance& instance) {
    AppContext& app = f.start();
    window = app.loadMainWindow(engine);
    if (!window) return;
    window->resize(1000, 800);
    window->show();
    answerLaterStarts(instance, app, *window);
  }
  QObject* importDialog() const {
    return window->findChild<QObject*>(QStringLiteral("importDialog"));
  }
  bool importOpen() const { return importDialog() && importDialog()->property("opened").toBool(); }
};

// A socket file left behind by a run that crashed: bound, never listened on, never removed.
void leaveStaleSocket(const QString& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray bytes = QFile::encodeName(path);
  ASSERT_LT(static_cast<std::size_t>(bytes.size()), sizeof(address.sun_path));
  std::memcpy(address.sun_path, bytes.constData(), static_cast<std::size_t>(bytes.size()));
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ::close(fd);
  ASSERT_TRUE(QFileInfo::exists(path));
}

TEST(SingleInstance, ALaterStartHandsItsLinkToTheRunningAppAndEnds) {
  RuntimeFolder runtime;
  SingleInstance instance(runtime.socketPath());
  ASSERT_EQ(instance.claim(QString()), SingleInstance::Start::first);
  RunningApp running(instance);
  ASSERT_NE(running.window, nullptr);

  const auto later = runtime.startApp({kLink});
  ASSERT_TRUE(waitFor([&] { return finished(*later); }, 20000)) << "the later start keeps running";
  EXPECT_EQ(later->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(later->exitCode(), 0) << later->readAll().toStdString();

  ASSERT_TRUE(waitFor([&] { return running.importOpen(); }));
  EXPECT_EQ(running.f.app->profileImport()->importuid(), "812345678");
}

TEST(SingleInstance, AStaleSocketOfACrashedRunDoesNotBlockTheStart) {
  RuntimeFolder runtime;
  leaveStaleSocket(runtime.socketPath());
  SingleInstance instance(runtime.socketPath());
  ASSERT_EQ(instance.claim(QString()), SingleInstance::Start::first);

  // And it is the new run that later starts now reach.
  ReceivedLinks received(instance);
  const auto later = runtime.startApp({});
  ASSERT_TRUE(waitFor([&] { return finished(*later); }, 20000));
  EXPECT_EQ(later->exitCode(), 0) << later->readAll().toStdString();
  EXPECT_EQ(received.links, QStringList{QString()});  // "show yourself"
}

// In the runtime folder, or with none in a folder made for the user in the temporary folder.
TEST(SingleInstance, TwoRunsOfTheBuiltAppLeaveOneRunning) {
  for (const bool withRuntimeFolder : {true, false}) {
    SCOPED_TRACE(withRuntimeFolder ? "in the runtime folder" : "in a folder made for it");
    const auto runtime =
        withRuntimeFolder ? std::make_unique<RuntimeFolder>()
                          : std::make_unique<RuntimeFolder>(RuntimeFolder::NoRuntimeFolder::given);
    const auto first = runtime->startApp({});
    ASSERT_TRUE(waitFor(
        [&] { return QFileInfo::exists(runtime->socketPath()) || finished(*first); }, 30000));
    ASSERT_FALSE(finished(*first)) << first->readAll().toStdString();

    const auto second = runtime->startApp({kLink});
    ASSERT_TRUE(waitFor([&] { return finished(*second); }, 20000)) << "two apps run";
    EXPECT_EQ(second->exitCode(), 0);
    // The first one follows the link and goes on running.
    QByteArray firstOutput;
    EXPECT_TRUE(waitFor([&] {
      firstOutput += first->readAll();
      return firstOutput.contains("handle link: " + kLink.toUtf8());
    }));
    EXPECT_FALSE(finished(*first));
    // Only its user may reach the socket's folder.
    EXPECT_EQ(QFileInfo(runtime->socketFolder()).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                  QFile::WriteUser | QFile::ExeUser);

    first->terminate();
    ASSERT_TRUE(waitFor([&] { return finished(*first); }, 10000));
  }
}

// A run that was killed leaves its socket and its running lock, which names a process that is
// gone: the next start takes both over.
TEST(SingleInstance, AKilledRunsSocketAndLockDoNotBlockTheStart) {
  RuntimeFolder runtime;
  const auto killed = runtime.startApp({});
  ASSERT_TRUE(
      waitFor([&] { return QFileInfo::exists(runtime.socketPath()) || finished(*killed); }, 30000));
  ASSERT_FALSE(finished(*killed)) << killed->readAll().toStdString();
  killed->kill();
  ASSERT_TRUE(waitFor([&] { return finished(*killed); }, 10000));
  SingleInstance instance(runtime.socketPath());
  ASSERT_TRUE(QFileInfo::exists(instance.runningLockPath()));
  EXPECT_EQ(instance.claim(QString()), SingleInstance::Start::first);
}

// A running app that does not take a later start's link in good time (stopped or busy, or answering
// with something else, byte by byte or in a flood): the later start ends within its deadline and
// says so, and the running app's socket and lock stay where they are.
TEST(SingleInstance, ALaterStartThatIsNotAnsweredEndsAndRemovesNothing) {
  enum class Answer { none, drip, flood };
  for (const Answer answer : {Answer::none, Answer::drip, Answer::flood}) {
    SCOPED_TRACE(static_cast<int>(answer));
    RuntimeFolder runtime;
    QLockFile running(SingleInstance(runtime.socketPath()).runningLockPath());
    ASSERT_TRUE(running.tryLock(0));
    QLocalServer server;
    ASSERT_TRUE(server.listen(runtime.socketPath()));
    QObject::connect(&server, &QLocalServer::newConnection, [&server, answer] {
      QLocalSocket* socket = server.nextPendingConnection();
      if (answer == Answer::flood) socket->write(QByteArray(16 * 1024 * 1024, 't'));
      if (answer != Answer::drip) return;
      auto* drip = new QTimer(socket);
      QObject::connect(drip, &QTimer::timeout, socket, [socket] { socket->write(" "); });
      drip->start(300);
    });

    const auto later = runtime.startApp({kLink});
    // It says so on the console and shows the player its notice until they close it (here: until
    // it is asked to end).
    QByteArray output;
    ASSERT_TRUE(waitFor(
        [&] {
          output += later->readAll();
          return output.contains("Lumvarro is already running but did not answer in time") ||
                 finished(*later);
        },
        SingleInstance::kHandOverDeadlineMs + 20000))
        << "the later start keeps waiting";
    EXPECT_FALSE(finished(*later)) << output.toStdString();
    later->terminate();
    ASSERT_TRUE(waitFor([&] { return finished(*later); }, 10000));
    EXPECT_EQ(later->exitCode(), 1) << output.toStdString();
    EXPECT_TRUE(QFileInfo::exists(runtime.socketPath()));
    EXPECT_TRUE(server.isListening());
    EXPECT_TRUE(running.isLocked());
  }
}

TEST(SingleInstance, ALinkBeyondTheCapOnlyRaisesTheApp) {
  RuntimeFolder runtime;
  SingleInstance instance(runtime.socketPath());
  ASSERT_EQ(instance.claim(QString()), SingleInstance::Start::first);
  ReceivedLinks received(instance);
  const QString tooLong = kLink + QString(SingleInstance::kMaxMessageBytes, u'9');
  const auto later = runtime.startApp({tooLong});
  ASSERT_TRUE(waitFor([&] { return finished(*later); }, 20000));
  EXPECT_EQ(later->exitCode(), 0);
  EXPECT_EQ(received.links, QStringList{QString()});
}

// Whatever a local client sends, the running app reads no more than the cap and waits no longer
// than its deadline.
TEST(SingleInstance, WhatALocalClientSendsIsCappedAndTimed) {
  RuntimeFolder runtime;
  SingleInstance instance(runtime.socketPath());
  ASSERT_EQ(instance.claim(QString()), SingleInstance::Start::first);
  ReceivedLinks received(instance);

  QLocalSocket flood;
  flood.connectToServer(runtime.socketPath());
  ASSERT_TRUE(waitFor([&] { return flood.state() == QLocalSocket::ConnectedState; }));
  flood.write(QByteArray(SingleInstance::kMaxMessageBytes * 4, 'x'));
  ASSERT_TRUE(waitFor([&] { return flood.state() == QLocalSocket::UnconnectedState; }));

  QLocalSocket silent;
  silent.connectToServer(runtime.socketPath());
  ASSERT_TRUE(waitFor([&] { return silent.state() == QLocalSocket::ConnectedState; }));
  EXPECT_TRUE(waitFor([&] { return silent.state() == QLocalSocket::UnconnectedState; },
                      SingleInstance::kReadDeadlineMs + 3000));

  // A link that is taken but never confirmed is not followed either.
  QLocalSocket unconfirmed;
  unconfirmed.connectToServer(runtime.socketPath());
  ASSERT_TRUE(waitFor([&] { return unconfirmed.state() == QLocalSocket::ConnectedState; }));
  unconfirmed.write(kLink.toUtf8() + '\n');
  ASSERT_TRUE(waitFor([&] { return unconfirmed.bytesAvailable() > 0; }));
  EXPECT_EQ(unconfirmed.readAll(), "taken\n");
  EXPECT_TRUE(waitFor([&] { return unconfirmed.state() == QLocalSocket::UnconnectedState; },
                      SingleInstance::kReadDeadlineMs + 3000));
  EXPECT_TRUE(received.links.isEmpty());
}

// Two starts in this process, the later one on a thread of its own so that the running one goes
// on answering.
TEST(SingleInstance, ALinkHandedOverIsFollowedOnce) {
  RuntimeFolder runtime;
  SingleInstance running(runtime.socketPath());
  ASSERT_EQ(running.claim(QString()), SingleInstance::Start::first);
  ReceivedLinks received(running);
  auto later = std::async(std::launch::async,
                          [&runtime] { return SingleInstance(runtime.socketPath()).claim(kLink); });
  ASSERT_TRUE(waitFor(
      [&] { return later.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  EXPECT_EQ(later.get(), SingleInstance::Start::handedOver);
  EXPECT_TRUE(waitFor([&] { return !received.links.isEmpty(); }));
  EXPECT_EQ(received.links, QStringList{kLink});
}

// The running app hangs (here: its thread is busy with the later start itself) while a later
// start waits: the later start gives up and tells the player to start again, and the running app,
// when it resumes and finds the link, drops it, so that the start again follows it only once.
TEST(SingleInstance, ALinkTheLaterStartGaveUpOnIsNotFollowedWhenTheRunningAppResumes) {
  RuntimeFolder runtime;
  SingleInstance running(runtime.socketPath());
  ASSERT_EQ(running.claim(QString()), SingleInstance::Start::first);
  ReceivedLinks received(running);

  SingleInstance later(runtime.socketPath());
  EXPECT_EQ(later.claim(kLink), SingleInstance::Start::notAnswering);
  // Resumed: the link waits unread on the socket.
  QTest::qWait(SingleInstance::kReadDeadlineMs + 500);
  EXPECT_TRUE(received.links.isEmpty());

  auto again = std::async(std::launch::async,
                          [&runtime] { return SingleInstance(runtime.socketPath()).claim(kLink); });
  ASSERT_TRUE(waitFor(
      [&] { return again.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  EXPECT_EQ(again.get(), SingleInstance::Start::handedOver);
  EXPECT_TRUE(waitFor([&] { return !received.links.isEmpty(); }));
  QTest::qWait(200);
  EXPECT_EQ(received.links, QStringList{kLink});
}

}  // namespace
}  // namespace lumvarro::testing
