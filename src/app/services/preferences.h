#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace lumvarro {

// The key-value preferences store: strings, string lists and integers by key,
// kept in one INI file.
class Preferences {
 public:
  // The user's store under the platform's config folder.
  static QString defaultFilePath();
  explicit Preferences(const QString& filePath = defaultFilePath());

  std::optional<QString> string(const QString& key) const;
  std::optional<QStringList> stringList(const QString& key) const;
  std::optional<int> integer(const QString& key) const;

  void setString(const QString& key, const QString& value);
  void setStringList(const QString& key, const QStringList& value);
  void setInteger(const QString& key, int value);
  void remove(const QString& key);

  // Writes pending changes to disk; false when the file could not be written.
  bool sync();
  QString filePath() const { return settings_->fileName(); }

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace lumvarro
