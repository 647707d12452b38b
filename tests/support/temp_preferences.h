#pragma once

#include <QTemporaryDir>
#include <memory>

#include "app/services/preferences.h"

namespace lumvarro::testing {

// A preferences store in a fresh temporary folder, removed with the object.
class TempPreferences {
 public:
  TempPreferences() : path_(dir_.filePath(QStringLiteral("preferences.ini"))) {}
  const QString& path() const { return path_; }
  // A new store on the same file, as a restarted app would open it.
  std::unique_ptr<Preferences> open() const { return std::make_unique<Preferences>(path_); }

 private:
  QTemporaryDir dir_;
  QString path_;
};

}  // namespace lumvarro::testing
