#include "app/services/preferences.h"

#include <QDir>
#include <QStandardPaths>

namespace lumvarro {

QString Preferences::defaultFilePath() {
  const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  return QDir(dir).filePath(QStringLiteral("preferences.ini"));
}

Preferences::Preferences(const QString& filePath)
    : settings_(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {}

std::optional<QString> Preferences::string(const QString& key) const {
  const QVariant v = settings_->value(key);
  if (!v.isValid() || v.typeId() == QMetaType::QStringList) return std::nullopt;
  return v.toString();
}

std::optional<QStringList> Preferences::stringList(const QString& key) const {
  const QVariant v = settings_->value(key);
  if (!v.isValid()) return std::nullopt;
  return v.toStringList();
}

std::optional<int> Preferences::integer(const QString& key) const {
  const QVariant v = settings_->value(key);
  bool ok = false;
  const int value = v.toInt(&ok);
  if (!v.isValid() || !ok) return std::nullopt;
  return value;
}

void Preferences::setString(const QString& key, const QString& value) {
  settings_->setValue(key, value);
}

void Preferences::setStringList(const QString& key, const QStringList& value) {
  settings_->setValue(key, value);
}

void Preferences::setInteger(const QString& key, int value) {
  settings_->setValue(key, value);
}

void Preferences::remove(const QString& key) {
  settings_->remove(key);
}

bool Preferences::sync() {
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

}  // namespace lumvarro
