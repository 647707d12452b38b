#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <map>
#include <memory>
#include <optional>

namespace lumvarro {

// The key-value preferences store: strings, string lists and integers by key,
// kept in one INI file.
class Preferences {
 public:
  // Whether the store may write its file from the start, or only once releaseFileWrites() is
  // called: until then nothing writes the file, not even this store's end, and what is set or
  // removed meanwhile is read back from this store at once and kept in memory. For a file whose
  // lines must be copied as they stand before QSettings rewrites it from what it read.
  enum class FileWrites { free, held };
  // The user's store under the platform's config folder.
  static QString defaultFilePath();
  explicit Preferences(const QString& filePath = defaultFilePath(),
                       FileWrites writes = FileWrites::free);
  // Writes what writeSoon() left pending.
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // The text under `key`, nullopt when nothing is stored there. A value the file holds in another
  // form is given as text all the same, so that it is never taken for no value: a list (an
  // unquoted text with commas) as its parts joined by commas, a typed value as its text or, when
  // it has none, "@Variant(<type name>)".
  std::optional<QString> string(const QString& key) const;
  std::optional<QStringList> stringList(const QString& key) const;
  std::optional<int> integer(const QString& key) const;

  void setString(const QString& key, const QString& value);
  void setStringList(const QString& key, const QStringList& value);
  void setInteger(const QString& key, int value);
  void remove(const QString& key);

  // Whether a write of the file can be made now: every write goes through a temporary file beside
  // it, which this makes and removes again. Changes nothing.
  bool writable() const;
  // Writes pending changes to disk; false when the file could not be written, or while writes
  // are held.
  bool sync();
  // Lets writes go again: what was held is written a moment from now (kWriteDelayMs), or by the
  // next sync.
  void releaseFileWrites();
  bool fileWritesHeld() const { return held_.has_value(); }
  // Stores `value` under `key` at once and writes it to disk a moment from now (kWriteDelayMs, or
  // when this store goes, or at the next sync), off the path of the frame that shows the change:
  // for choices a player makes in quick succession whose write needs no answer, such as the
  // language or the theme.
  void setSoon(const QString& key, const QVariant& value);
  static constexpr int kWriteDelayMs = 1000;
  QString filePath() const { return settings_->fileName(); }

 private:
  // Holds the settings' own write from the event loop back while a later write is due.
  void holdWrites();
  // The value under `key`, from what is held when writes are held; invalid when there is none.
  QVariant storedValue(const QString& key) const;
  bool contains(const QString& key) const;
  // Stores `value` under `key` (removes the key for an invalid value), or holds it.
  void put(const QString& key, const QVariant& value);

  std::unique_ptr<QSettings> settings_;
  // While writes are held: what was set (an invalid value: removed) since, by key.
  std::optional<std::map<QString, QVariant>> held_;
  std::unique_ptr<QObject> writeHold_;
  QTimer writeTimer_;
};

}  // namespace lumvarro
