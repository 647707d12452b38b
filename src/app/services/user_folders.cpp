/*
 * Asks Qt for the folder, then finds or makes it on disk, missing parents included, with home as
 * the fallback.
 */
#include "app/services/user_folders.h"

#include <QDir>

namespace lumvarro {

QString userFolder(QStandardPaths::StandardLocation location) {
  const QString folder = QStandardPaths::writableLocation(location);
  const QString home = QDir::homePath();
  if (folder.isEmpty() || QDir(folder) == QDir(home)) return home;
  if (QDir(folder).exists() || QDir().mkpath(folder)) return folder;
  return home;
}

}  // namespace lumvarro
