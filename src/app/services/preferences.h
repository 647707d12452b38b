#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTimer>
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
  // Writes what writeSoon() left pending.
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  // The text under `key`, nullopt when nothing is stored there. A value the file holds in another
  // form is given as text all the same, so that it is never taken for no value: a list (an
  // unquoted text with commas) as its parts joined by commas, a typed value as its text or, when
  // it has none, "@Variant(<type name>)".
  std::optional<QString> string(const QString& key) const;
  // The value under `key` as the file holds it: a text as it reads; a value in another form (a
  // list, a typed value) as the text of its line in the file, unchanged. nullopt when nothing is
  // stored there, or when the file's line of a value in another form cannot be found (a key the
  // file writes escaped, a value not yet written).
  std::optional<QString> asStored(const QString& key) const;
  std::optional<QStringList> stringList(const QString& key) const;
  std::optional<int> integer(const QString& key) const;

  void setString(const QString& key, const QString& value);
  void setStringList(const QString& key, const QStringList& value);
  void setInteger(const QString& key, int value);
  void remove(const QString& key);

  // Whether a write of the file can be made now: every write goes through a temporary file beside
  // it, which this makes and removes again. Changes nothing.
  bool writable() const;
  // Writes pending changes to disk; false when the file could not be written.
  bool sync();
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

  std::unique_ptr<QSettings> settings_;
  std::unique_ptr<QObject> writeHold_;
  QTimer writeTimer_;
};

}  // namespace lumvarro
