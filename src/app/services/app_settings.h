#pragma once

#include <QString>
#include <QUrl>
#include <array>
#include <optional>

namespace lumvarro {

// Addresses of the services the build record and the start-up jobs talk to: settings of the build
// shipped in assets/settings.json; the file named by LUMVARRO_SETTINGS overrides any of them.
// One outside website of the toolbox page: its address and the address of the picture it serves.
struct ToolboxSite {
  QUrl site;
  QUrl picture;
};

struct ServiceSettings {
  QString appVersion = QStringLiteral("2.6");
  QUrl websiteUrl;
  QUrl backendUrl;
  QUrl counterUrl;
  QString counterNamespace;
  // The toolbox page's game database, wish counter and abyss statistics sites, and the wish
  // counter's own name (its button label).
  std::array<ToolboxSite, 3> toolboxSites;
  QString wishCounterName;
  QUrl profileUrl;  // the public game-profile service

  static ServiceSettings load();
};

// The content back end's access token: LUMVARRO_BACKEND_TOKEN, else the first line of the user's
// token file; nullopt when neither holds one. It is never logged.
inline constexpr const char* kBackendTokenVariable = "LUMVARRO_BACKEND_TOKEN";
QString defaultBackendTokenFile();
std::optional<QString> backendToken(const QString& tokenFile);

// An address joined with a path, without doubling the slash between them.
QUrl joined(const QUrl& base, const QString& path);

}  // namespace lumvarro
