#pragma once
// The built app itself, started as a process of its own.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "app/single_instance.h"

namespace lumvarro::testing {

// A runtime folder of the test's own: the built app, started with it, finds its socket there; its
// home and configuration folders lie beside it.
struct RuntimeFolder {
  QTemporaryDir dir;

  // The socket the app uses with this folder as its runtime folder.
  QString socketPath() const { return SingleInstance::socketPathIn(dir.path()); }
  // The preferences file of the app started here.
  QString preferencesPath() const {
    return dir.filePath(QStringLiteral("config/Lumvarro/Lumvarro/preferences.ini"));
  }

  // The built app, started with this runtime folder and its own home and preferences.
  std::unique_ptr<QProcess> startApp(const QStringList& arguments) const {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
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
