#include "app/services/file_dialogs.h"

#include <QDir>

namespace lumvarro {

void QmlFileDialogs::chooseSavePath(const QString& suggestedName, Done done) {
  finish(std::nullopt);  // a dialog still open is answered as cancelled
  pending_ = std::move(done);
  emit saveRequested(suggestedName);
}

void QmlFileDialogs::chooseTextFile(Done done) {
  finish(std::nullopt);
  pending_ = std::move(done);
  emit openRequested();
}

void QmlFileDialogs::chooseImageSavePath(const QString& folder, const QString& suggestedName,
                                         Done done) {
  finish(std::nullopt);
  pending_ = std::move(done);
  emit imageSaveRequested(QUrl::fromLocalFile(folder),
                          QUrl::fromLocalFile(QDir(folder).filePath(suggestedName)));
}

void QmlFileDialogs::chosen(const QUrl& file) {
  finish(file.isLocalFile() ? file.toLocalFile() : file.toString());
}

void QmlFileDialogs::cancelled() {
  finish(std::nullopt);
}

void QmlFileDialogs::finish(std::optional<QString> path) {
  if (!pending_) return;
  Done done = std::exchange(pending_, nullptr);
  done(std::move(path));
}

}  // namespace lumvarro
