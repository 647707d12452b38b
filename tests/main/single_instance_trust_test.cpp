// Whom the single-instance socket trusts: only a folder of the user alone holds it, and neither
// the running app nor a later start hands anything to another user.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <future>
#include <iostream>

#include "app/single_instance.h"
#include "built_app.h"
#include "qstring_print.h"
#include "wait_for.h"

namespace lumvarro::testing {
namespace single_instance_trust_test {

const QString kLink = QStringLiteral("brenwick://app/import?uid=812345678");
constexpr uid_t kNobody = 65534;

// What a test puts where a folder is looked for.
enum class Entry { nothing, userOnly, groupReadable, groupWritable, everyonesFolder, link, file };

void place(Entry entry, const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  const auto folderWithMode = [&name](mode_t mode) {
    ASSERT_EQ(::mkdir(name.constData(), S_IRWXU), 0);
    ASSERT_EQ(::chmod(name.constData(), mode), 0);
  };
  switch (entry) {
    case Entry::nothing:
      return;
    case Entry::userOnly:
      return folderWithMode(0700);
    case Entry::groupReadable:
      return folderWithMode(0750);
    case Entry::groupWritable:
      return folderWithMode(0770);
    case Entry::everyonesFolder:
      return folderWithMode(0777);
    case Entry::link: {
      // A link to a folder that would do itself.
      const QByteArray target = name + ".target";
      ASSERT_EQ(::mkdir(target.constData(), S_IRWXU), 0);
      ASSERT_EQ(::symlink(target.constData(), name.constData()), 0);
      return;
    }
    case Entry::file: {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      return;
    }
  }
}

enum class Chosen { runtimeFolder, madeFolder, none };

struct FolderCase {
  const char* what;
  Entry runtime;  // `nothing`: no runtime folder is named
  Entry made;     // what lies at "<temp>/lumvarro-<user id>" beforehand
  bool ownedByAnotherUser;
  Chosen chosen;
};

const FolderCase kFolderCases[] = {
    {"the runtime folder, 0700", Entry::userOnly, Entry::nothing, false, Chosen::runtimeFolder},
    {"the runtime folder, 0750", Entry::groupReadable, Entry::nothing, false,
     Chosen::runtimeFolder},
    {"no runtime folder: one is made", Entry::nothing, Entry::nothing, false, Chosen::madeFolder},
    {"a runtime folder the group may write to", Entry::groupWritable, Entry::nothing, false,
     Chosen::madeFolder},
    {"a runtime folder everyone may write to", Entry::everyonesFolder, Entry::nothing, false,
     Chosen::madeFolder},
    {"a link as the runtime folder", Entry::link, Entry::nothing, false, Chosen::madeFolder},
    {"a file as the runtime folder", Entry::file, Entry::nothing, false, Chosen::madeFolder},
    {"the made folder from before", Entry::nothing, Entry::userOnly, false, Chosen::madeFolder},
    {"both folders of another user", Entry::userOnly, Entry::userOnly, true, Chosen::none},
    {"a made folder others may read", Entry::nothing, Entry::groupReadable, false, Chosen::none},
    {"a made folder everyone may write to", Entry::nothing, Entry::everyonesFolder, false,
     Chosen::none},
    {"a link where the folder is made", Entry::nothing, Entry::link, false, Chosen::none},
    {"a file where the folder is made", Entry::nothing, Entry::file, false, Chosen::none},
};

TEST(SingleInstanceTrust, OnlyAFolderOfTheUserAloneHoldsTheSocket) {
  for (const FolderCase& c : kFolderCases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("tmp")));
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    const QString temp = dir.filePath(QStringLiteral("tmp"));
    // Folders this process makes belong to another user when the check expects one.
    const UserId user = currentUserId() + (c.ownedByAnotherUser ? 1 : 0);
    const QString made = SingleInstance::userOnlyFolderIn(temp, user);
    place(c.runtime, runtime);
    place(c.made, made);

    const QString chosen =
        SingleInstance::socketFolder(c.runtime == Entry::nothing ? QString() : runtime, temp, user);
    switch (c.chosen) {
      case Chosen::runtimeFolder:
        EXPECT_EQ(chosen, runtime);
        break;
      case Chosen::madeFolder: {
        EXPECT_EQ(chosen, made);
        struct stat entry {};
        ASSERT_EQ(::lstat(QFile::encodeName(made).constData(), &entry), 0);
        EXPECT_TRUE(S_ISDIR(entry.st_mode));
        EXPECT_EQ(entry.st_mode & 07777, 0700u);
        break;
      }
      case Chosen::none:
        EXPECT_EQ(chosen, QString());
        EXPECT_EQ(SingleInstance::socketPathIn(chosen), QString());
        break;
    }
  }
}

// A socket name without its folder would be looked for in the shared temporary folder, and its
// lock in the working folder.
TEST(SingleInstanceTrust, ASocketNameThatIsNotAFullPathIsNoSocket) {
  const QString name = QStringLiteral("lumvarro-%1.socket").arg(currentUserId());
  SingleInstance instance(name);
  EXPECT_EQ(instance.socketPath(), QString());
  EXPECT_EQ(instance.claim(kLink), SingleInstance::Start::alone);
  EXPECT_FALSE(QFileInfo::exists(name + QStringLiteral(".lock")));
  EXPECT_FALSE(QFileInfo::exists(name + QStringLiteral(".running")));
}

TEST(SingleInstanceTrust, TheRunningAppClosesAConnectionOfAnotherUserUnread) {
  RuntimeFolder runtime;
  // The running app answers the user after this one: this process is another user to it.
  SingleInstance running(runtime.socketPath(), currentUserId() + 1);
  ASSERT_EQ(running.claim(QString()), SingleInstance::Start::first);
  ReceivedLinks received(running);

  QLocalSocket peer;
  QByteArray answered;
  QObject::connect(&peer, &QLocalSocket::readyRead, [&] { answered += peer.readAll(); });
  peer.connectToServer(runtime.socketPath());
  ASSERT_TRUE(peer.waitForConnected(5000));
  peer.write(kLink.toUtf8() + "\ngo\n");
  ASSERT_TRUE(waitFor([&] { return peer.state() == QLocalSocket::UnconnectedState; }));
  EXPECT_EQ(answered, QByteArray()) << "not even \"taken\" is answered";
  QTest::qWait(100);
  EXPECT_TRUE(received.links.isEmpty());
}

// An app runs (its lock is held), and what listens at its socket's name is not this user's: the
// later start connects to nothing and sends nothing.
TEST(SingleInstanceTrust, ALaterStartSendsNothingToASocketOfAnotherUser) {
  enum class Hostile { laterStartOfAnotherUser, linkToAListenerElsewhere, fileOfAnotherUser };
  for (const Hostile hostile : {Hostile::laterStartOfAnotherUser, Hostile::linkToAListenerElsewhere,
                                Hostile::fileOfAnotherUser}) {
    SCOPED_TRACE(static_cast<int>(hostile));
    if (hostile == Hostile::fileOfAnotherUser && ::geteuid() != 0) {
      std::cout << "[ SKIPPED  ] giving a socket file to another user needs root\n";
      continue;
    }
    RuntimeFolder runtime;
    QLockFile running(SingleInstance(runtime.socketPath()).runningLockPath());
    ASSERT_TRUE(running.tryLock(0));
    const QString listenAt = hostile == Hostile::linkToAListenerElsewhere
                                 ? runtime.dir.filePath(QStringLiteral("elsewhere.socket"))
                                 : runtime.socketPath();
    QLocalServer server;
    ASSERT_TRUE(server.listen(listenAt));
    const QByteArray socketName = QFile::encodeName(runtime.socketPath());
    if (hostile == Hostile::linkToAListenerElsewhere) {
      ASSERT_EQ(::symlink(QFile::encodeName(listenAt).constData(), socketName.constData()), 0);
    }
    if (hostile == Hostile::fileOfAnotherUser) {
      ASSERT_EQ(::chown(socketName.constData(), kNobody, kNobody), 0);
    }
    int connections = 0;
    QObject::connect(&server, &QLocalServer::newConnection, [&connections] { ++connections; });

    const UserId user = currentUserId() + (hostile == Hostile::laterStartOfAnotherUser ? 1 : 0);
    // On a thread of its own, as the later start is a process of its own.
    auto later = std::async(std::launch::async, [&runtime, user] {
      return SingleInstance(runtime.socketPath(), user).claim(kLink);
    });
    ASSERT_TRUE(waitFor(
        [&] { return later.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        SingleInstance::kHandOverDeadlineMs + 5000));
    EXPECT_EQ(later.get(), SingleInstance::Start::notAnswering);
    QTest::qWait(100);
    EXPECT_EQ(connections, 0);
    EXPECT_FALSE(server.hasPendingConnections());
  }
}

// No runtime folder, and listeners of others wait both where the socket name used to end up (the
// shared temporary folder) and in a folder that everyone may write to where the app's own would
// be made: each start runs alone, says so, and no link leaves it.
TEST(SingleInstanceTrust, WithNoFolderOfItsOwnEachStartRunsAloneAndNoLinkLeavesIt) {
  RuntimeFolder runtime(RuntimeFolder::NoRuntimeFolder::given);
  const QString socketName = QFileInfo(runtime.socketPath()).fileName();
  const QString openFolder = SingleInstance::userOnlyFolderIn(runtime.tempFolder());
  place(Entry::everyonesFolder, openFolder);
  QLocalServer inTheTemporaryFolder;
  ASSERT_TRUE(inTheTemporaryFolder.listen(QDir(runtime.tempFolder()).filePath(socketName)));
  QLocalServer inTheOpenFolder;
  ASSERT_TRUE(inTheOpenFolder.listen(QDir(openFolder).filePath(socketName)));
  QByteArray leaked;
  for (QLocalServer* hostile : {&inTheTemporaryFolder, &inTheOpenFolder}) {
    QObject::connect(hostile, &QLocalServer::newConnection, [hostile, &leaked] {
      while (QLocalSocket* socket = hostile->nextPendingConnection()) {
        leaked += "connected\n";
        QObject::connect(socket, &QLocalSocket::readyRead, [socket, &leaked] {
          leaked += socket->readAll();
          socket->write("taken\n");
        });
      }
    });
  }

  const auto first = runtime.startApp({kLink});
  const auto second = runtime.startApp({kLink});
  QByteArray firstOutput, secondOutput;
  const auto saysItRunsAlone = [](QProcess& app, QByteArray& output) {
    output += app.readAll();
    return output.contains("so this start runs alone.") || finished(app);
  };
  ASSERT_TRUE(waitFor([&] { return saysItRunsAlone(*first, firstOutput); }, 30000));
  ASSERT_TRUE(waitFor([&] { return saysItRunsAlone(*second, secondOutput); }, 30000));
  // Both follow their own link.
  ASSERT_TRUE(waitFor(
      [&] {
        firstOutput += first->readAll();
        secondOutput += second->readAll();
        const QByteArray followed = "handle link: " + kLink.toUtf8();
        return (firstOutput.contains(followed) && secondOutput.contains(followed)) ||
               finished(*first) || finished(*second);
      },
      30000));
  EXPECT_FALSE(finished(*first)) << firstOutput.toStdString();
  EXPECT_FALSE(finished(*second)) << secondOutput.toStdString();
  EXPECT_EQ(leaked, QByteArray());
  // Nor is a lock left in the working folder.
  EXPECT_FALSE(QFileInfo::exists(socketName + QStringLiteral(".running")));

  for (QProcess* app : {first.get(), second.get()}) {
    app->terminate();
    EXPECT_TRUE(waitFor([&] { return finished(*app); }, 10000));
  }
}

}  // namespace single_instance_trust_test
}  // namespace lumvarro::testing
