#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <memory>

#include "app/deep_links.h"
#include "app/record_channels.h"
#include "app/server_notices.h"
#include "app/services/app_settings.h"
#include "app/services/clipboard.h"
#include "app/services/file_dialogs.h"
#include "app/services/http_client.h"
#include "app/startup_jobs.h"
#include "screen/layout/action_row/action_row_model.h"

namespace lumvarro {

class FrameController;
class MyHomePageState;
class Preferences;
class UrlOpener;

// What the app lets tests replace in the record's channels and start-up jobs.
struct RecordOptions {
  AutoSaveTimes autoSave;
  int httpTimeoutMs = HttpClient::kDefaultTimeoutMs;
  std::shared_ptr<FileDialogs> fileDialogs;  // the QML dialogs when empty
  std::shared_ptr<Clipboard> clipboard;      // the system clipboard when empty
  QString backendTokenFile = defaultBackendTokenFile();
};

// The build record's channels, the version and notification fetch, the launch counter, deep links
// and the action row, wired to the main screen's state; these are its start-up jobs.
class RecordFeatures : public QObject, public StartupJobs {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
  Q_PROPERTY(RecordChannels* channels READ channels CONSTANT)
  Q_PROPERTY(ServerNotices* notices READ notices CONSTANT)
  Q_PROPERTY(ActionRowModel* actionRow READ actionRow CONSTANT)
  Q_PROPERTY(QmlFileDialogs* fileDialogs READ qmlFileDialogs CONSTANT)
 public:
  RecordFeatures(MyHomePageState& home, Preferences& preferences, UrlOpener& urlOpener,
                 FrameController& controls, RecordOptions options = {}, QObject* parent = nullptr);
  ~RecordFeatures() override;

  void fetchserverversion() override;
  void initUniLinks() override;
  void fetchsavedstate() override;
  void counter() override;
  void startAutoSave() override;

  RecordChannels* channels() { return channels_.get(); }
  ServerNotices* notices() { return notices_.get(); }
  ActionRowModel* actionRow() { return actionRow_.get(); }
  DeepLinks* deepLinks() { return deepLinks_.get(); }
  Clipboard& clipboard() { return *clipboard_; }
  FileDialogs& fileDialogs() { return *fileDialogs_; }
  // The dialogs QML shows; nullptr when tests gave their own.
  QmlFileDialogs* qmlFileDialogs() { return qmlFileDialogs_; }

 private:
  MyHomePageState& home_;
  RecordOptions options_;
  HttpClient http_;
  std::shared_ptr<Clipboard> clipboard_;
  std::shared_ptr<FileDialogs> fileDialogs_;
  QmlFileDialogs* qmlFileDialogs_ = nullptr;
  std::unique_ptr<RecordChannels> channels_;
  std::unique_ptr<ServerNotices> notices_;
  std::unique_ptr<DeepLinks> deepLinks_;
  std::unique_ptr<ActionRowModel> actionRow_;
};

}  // namespace lumvarro
