#pragma once

#include <QString>

namespace lumvarro {

// Settings of the build, not of the user: shipped in assets/settings.json; the file named by
// LUMVARRO_SETTINGS overrides any of its values (for tests).
struct BuildSettings {
  QString appVersion = QStringLiteral("2.6");
  QString websiteUrl;

  static BuildSettings load();
};

}  // namespace lumvarro
