#include "app/services/file_dialogs.h"

#include <QDir>

#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "app/record_texts.h"

namespace lumvarro {

QmlFileDialogs::QmlFileDialogs(const Translator& tr, QObject* parent) : QObject(parent), tr_(tr) {
  connect(&tr, &Translator::languageChanged, this, &QmlFileDialogs::saveLabelChanged);
}

QString QmlFileDialogs::saveLabel() const {
  return translated(tr_, record_texts::saveFile);
}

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
