/*
 * Builds the settings in layers, each value falling back to the one before: the struct's defaults,
 * the bundled file, then the file the environment names.
 */
#include "app/build_settings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace lumvarro {
namespace {

void readInto(BuildSettings& settings, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
  // The current value is the fallback, so a missing key, a non-string or unparsable JSON keeps it;
  // an empty string replaces it.
  settings.appVersion = object.value(QStringLiteral("appVersion")).toString(settings.appVersion);
  settings.websiteUrl = object.value(QStringLiteral("websiteUrl")).toString(settings.websiteUrl);
}

}  // namespace

BuildSettings BuildSettings::load() {
  BuildSettings settings;
  readInto(settings, QStringLiteral(":/assets/settings.json"));
  const QString overridePath = qEnvironmentVariable("LUMVARRO_SETTINGS");
  if (!overridePath.isEmpty()) readInto(settings, overridePath);
  return settings;
}

}  // namespace lumvarro
