#pragma once

#include <QtQml/qqmlregistration.h>

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

#include "app/services/app_settings.h"

namespace record {
struct ParsedRecord;
}

namespace lumvarro {

class Clipboard;
class FileDialogs;
class HttpClient;
class MyHomePageState;
class Preferences;
class UrlOpener;

// When the auto-save starts and how often it saves.
struct AutoSaveTimes {
  int delayMs = 10000;
  int periodMs = 5000;
};

// The build record's ways in and out: the saved build under "savedstate" with its auto-save, the
// saved-builds list, the clipboard, text files and the upload that gives a share link.
class RecordChannels : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
  Q_PROPERTY(bool shareDialogOpen READ shareDialogOpen NOTIFY shareDialogChanged)
  Q_PROPERTY(QString shareLink READ shareLink NOTIFY shareDialogChanged)
  Q_PROPERTY(QString shareTitle READ shareTitle NOTIFY shareDialogChanged)
  Q_PROPERTY(QString openLinkText READ openLinkText NOTIFY shareDialogChanged)
  Q_PROPERTY(QString copyLinkText READ copyLinkText NOTIFY shareDialogChanged)
 public:
  static inline const QString kSavedStateKey = QStringLiteral("savedstate");
  static inline const QString kItemsKey = QStringLiteral("items");
  // Saved builds that could not be read at a start, kept as they were, oldest first.
  static inline const QString kUnreadableStatesKey = QStringLiteral("unreadablestates");
  static constexpr int kItemsBeforeTrim = 100;
  static constexpr int kSavedMessageMs = 10000;

  struct Services {
    Preferences& preferences;
    HttpClient& http;
    Clipboard& clipboard;
    FileDialogs& files;
    UrlOpener& urlOpener;
    ServiceSettings settings;
    std::function<std::optional<QString>()> token;
  };

  RecordChannels(MyHomePageState& home, Services services, QObject* parent = nullptr);

  // setbuild: checks the whole record, then applies it in one change step with the character's
  // theme and the typed-in fields. A bad record changes nothing; its message is returned.
  std::optional<QString> setbuild(const QString& text);
  // The current build's record as compact JSON.
  QString exportText() const;

  // Start-up jobs. The saved build is read off the window's thread and applied whole once read,
  // then the preferences (opened with their writes held) may write their file. A saved build that
  // cannot be read is copied under "unreadablestates", each of its lines as the file holds it, by
  // the one write that removes it from "savedstate", before anything else writes the file; the
  // player is told at once. Where its lines cannot be found or the file cannot be written, nothing
  // writes the file in this run, and the player is told that too.
  void fetchsavedstate();
  // Whether the saved build is still being read: no auto-save writes meanwhile.
  bool restoring() const { return restoring_; }
  void startAutoSave(AutoSaveTimes times = {});
  // One auto-save: the record under "savedstate" when the build changed since the last write
  // (the first one always writes); false when the write failed. The timer runs it, and so does
  // the app as it closes or quits. The player is told once when the writes start failing and once
  // when they work again.
  bool autoSave();

  // What the saved message's action does: opens the saved builds. Without it the message has no
  // action.
  void setSavedBuildsOpener(std::function<void()> open) { openSavedBuilds_ = std::move(open); }

  Q_INVOKABLE void saveBuild();
  Q_INVOKABLE void pasteBuild();
  Q_INVOKABLE void exportBuildFile();
  Q_INVOKABLE void importBuildFile();
  Q_INVOKABLE void shareBuild();

  // The share-link dialog (showSimpleDialogs).
  void showSimpleDialogs(const QString& id);
  Q_INVOKABLE void openShareLink();
  Q_INVOKABLE void copyShareLink();
  Q_INVOKABLE void closeShareDialog();
  bool shareDialogOpen() const { return shareDialogOpen_; }
  QString shareLink() const { return shareLink_; }
  QString shareTitle() const;
  QString openLinkText() const;
  QString copyLinkText() const;

 Q_SIGNALS:
  void shareDialogChanged();

 private:
  // Reads a record text off the window's thread, then applies it and calls `applied`, or shows
  // why it was refused.
  void applyOrReport(const QString& text, std::function<void()> applied = {});
  // Applies a record that was read, in one change step with the character's theme and the
  // typed-in fields.
  void apply(const record::ParsedRecord& parsed);
  // Keeps the unreadable saved build aside, given the values of its lines as the file holds them;
  // nullopt or none: its lines could not be found.
  void keepAside(const std::optional<QList<QByteArray>>& lines);
  // Turns the auto-save off so that it does not replace the only copy of a saved build, and tells
  // the player why.
  void blockAutoSave(std::string_view why);
  // After a saved build was refused: the default build with the default character.
  void startWithDefaultBuild();
  void tellWhetherAutoSaveWorks(bool written);
  void shareAnswered(const struct HttpAnswer& answer);
  QString text(std::string_view english) const;

  MyHomePageState& home_;
  Services services_;
  QTimer autoSaveTimer_;
  bool autoSaveBlocked_ = false;        // the unreadable saved build has no other copy
  bool restoring_ = false;              // the saved build is being read
  std::optional<int> savedGeneration_;  // MyHomePageState::buildGeneration at the last write
  bool autoSaveFailing_ = false;        // the last auto-save could not write
  std::function<void()> openSavedBuilds_;
  bool shareDialogOpen_ = false;
  QString shareLink_;
};

}  // namespace lumvarro
