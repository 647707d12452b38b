/*
 * Builds the service settings in layers: the struct's own defaults, then the JSON shipped as a
 * resource, then an optional file named by the environment, each layer changing only what it gives
 * as text. It also looks up the back end's token and joins addresses with paths. Nothing is
 * cached, so each call reads its sources again.
 */
#include "app/services/app_settings.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace lumvarro {
namespace {

// A file that can't be opened changes nothing. One that holds no JSON object parses to an empty
// one, so each fallback writes back the value already there, as it does for a missing key or a
// value that is no string.
void readInto(ServiceSettings& s, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return;
  const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
  const auto text = [&o](const char* key, const QString& fallback) {
    return o.value(QLatin1String(key)).toString(fallback);
  };
  s.appVersion = text("appVersion", s.appVersion);
  s.websiteUrl = QUrl(text("websiteUrl", s.websiteUrl.toString()));
  s.backendUrl = QUrl(text("backendUrl", s.backendUrl.toString()));
  s.counterUrl = QUrl(text("counterUrl", s.counterUrl.toString()));
  s.counterNamespace = text("counterNamespace", s.counterNamespace);
  s.wishCounterName = text("wishCounterName", s.wishCounterName);
  const QJsonArray sites = o.value(QLatin1String("toolboxSites")).toArray();
  // Sites match by position: a list of one changes only the first slot, and a fourth entry is
  // ignored, as there are 3 slots.
  for (qsizetype i = 0; i < sites.size() && i < qsizetype(s.toolboxSites.size()); ++i) {
    const QJsonObject site = sites.at(i).toObject();
    ToolboxSite& into = s.toolboxSites[static_cast<std::size_t>(i)];
    into.site = QUrl(site.value(QLatin1String("site")).toString(into.site.toString()));
    into.picture = QUrl(site.value(QLatin1String("picture")).toString(into.picture.toString()));
  }
  s.profileUrl = QUrl(text("profileUrl", s.profileUrl.toString()));
}

}  // namespace

ServiceSettings ServiceSettings::load() {
  ServiceSettings settings;
  readInto(settings, QStringLiteral(":/assets/settings.json"));
  const QString overridePath = qEnvironmentVariable("LUMVARRO_SETTINGS");
  if (!overridePath.isEmpty()) readInto(settings, overridePath);
  return settings;
}

QString defaultBackendTokenFile() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
      .filePath(QStringLiteral("backend-token"));
}

std::optional<QString> backendToken(const QString& tokenFile) {
  QString token = qEnvironmentVariable(kBackendTokenVariable).trimmed();
  // A variable holding only spaces is empty after trimming, so the file is still asked.
  if (token.isEmpty()) {
    QFile file(tokenFile);
    if (file.open(QIODevice::ReadOnly)) token = QString::fromUtf8(file.readLine()).trimmed();
  }
  if (token.isEmpty()) return std::nullopt;
  return token;
}

// The path must bring its own leading slash: a base ending in "/v1//" and the path "/x" give
// "/v1/x", but "x" would give "/v1x".
QUrl joined(const QUrl& base, const QString& path) {
  QString text = base.toString();
  while (text.endsWith(u'/')) text.chop(1);
  return QUrl(text + path);
}

}  // namespace lumvarro
