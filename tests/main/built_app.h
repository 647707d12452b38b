#pragma once
// The built app itself, started as a process of its own.

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "app/single_instance.h"

namespace lumvarro::testing {

// The links a running instance was handed, in the order they came.
struct ReceivedLinks {
  explicit ReceivedLinks(SingleInstance& running) {
    QObject::connect(&running, &SingleInstance::linkReceived,
                     [this](const QString& link) { links << link; });
  }
  QStringList links;
};

// A runtime folder of the test's own: the built app, started with it, finds its socket there; its
// home and configuration folders lie beside it.
//
// Without a runtime folder the app is started with no XDG_RUNTIME_DIR and a temporary folder of
// its own, in which the folder Qt falls back on, "runtime-<user name>", is of no use to it: another
// user's folder (when the test may give one away) or a file.
struct RuntimeFolder {
  QTemporaryDir dir;
  bool withRuntimeFolder = true;

  RuntimeFolder() = default;
  enum class NoRuntimeFolder { given };
  explicit RuntimeFolder(NoRuntimeFolder) : withRuntimeFolder(false) {
    QDir(dir.path()).mkdir(QStringLiteral("tmp"));
    const passwd* user = ::getpwuid(::geteuid());
    const QString fallback =
        QDir(tempFolder())
            .filePath(QStringLiteral("runtime-") +
                      (user ? QString::fromLocal8Bit(user->pw_name) : QString()));
    const QByteArray name = QFile::encodeName(fallback);
    constexpr uid_t kNobody = 65534;
    if (::geteuid() != 0 || ::mkdir(name.constData(), S_IRWXU) != 0 ||
        ::chown(name.constData(), kNobody, kNobody) != 0) {
      QDir(tempFolder()).rmdir(fallback);
      QFile file(fallback);
      file.open(QIODevice::WriteOnly);
    }
  }

  // The temporary folder of an app started without a runtime folder.
  QString tempFolder() const { return dir.filePath(QStringLiteral("tmp")); }
  // The folder that holds the app's socket.
  QString socketFolder() const {
    return withRuntimeFolder ? dir.path() : SingleInstance::userOnlyFolderIn(tempFolder());
  }
  // The socket the app uses here.
  QString socketPath() const { return SingleInstance::socketPathIn(socketFolder()); }
  // The preferences file of the app started here.
  QString preferencesPath() const {
    return dir.filePath(QStringLiteral("config/Lumvarro/Lumvarro/preferences.ini"));
  }

  // The built app, started with this runtime folder and its own home and preferences.
  std::unique_ptr<QProcess> startApp(const QStringList& arguments) const {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (withRuntimeFolder) {
      env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    } else {
      env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
      env.insert(QStringLiteral("TMPDIR"), tempFolder());
    }
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The followed link is debug output of the links category, a save of the record category.
    env.insert(QStringLiteral("QT_LOGGING_RULES"),
               QStringLiteral("lumvarro.links.debug=true\nlumvarro.record.debug=true"));
    env.insert(QStringLiteral("LUMVARRO_SETTINGS"), qEnvironmentVariable("LUMVARRO_SETTINGS"));
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(QStringLiteral(LUMVARRO_EXECUTABLE), arguments);
    return process;
  }
};

inline bool finished(const QProcess& process) {
  return process.state() == QProcess::NotRunning;
}

}  // namespace lumvarro::testing
