#include "app/services/file_dialogs.h"

#include <QDir>
#include <QFileInfo>

#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "app/record_texts.h"

namespace lumvarro {

QString typedPath(const QString& answered) {
  if (answered.isEmpty() || QFileInfo(answered).dir().exists()) return answered;
  const qsizetype fullPath = answered.lastIndexOf(QStringLiteral("//"));
  if (fullPath > 0) return QDir::cleanPath(answered.mid(fullPath + 1));
  const qsizetype fromHome = answered.lastIndexOf(QStringLiteral("/~/"));
  if (fromHome >= 0) return QDir::cleanPath(QDir::homePath() + answered.mid(fromHome + 2));
  return answered;
}

QmlFileDialogs::QmlFileDialogs(const Translator& tr, QObject* parent) : QObject(parent), tr_(tr) {
  connect(&tr, &Translator::languageChanged, this, &QmlFileDialogs::saveLabelChanged);
}

QString QmlFileDialogs::saveLabel() const {
  return translated(tr_, record_texts::saveFile);
}

void QmlFileDialogs::chooseSavePath(const QString& folder, const QString& suggestedName,
                                    Done done) {
  finish(std::nullopt);  // a dialog still open is answered as cancelled
  pending_ = std::move(done);
  Q_EMIT saveRequested(QUrl::fromLocalFile(folder),
                       QUrl::fromLocalFile(QDir(folder).filePath(suggestedName)));
}

void QmlFileDialogs::chooseTextFile(const QString& folder, Done done) {
  finish(std::nullopt);
  pending_ = std::move(done);
  Q_EMIT openRequested(QUrl::fromLocalFile(folder));
}

void QmlFileDialogs::chooseImageSavePath(const QString& folder, const QString& suggestedName,
                                         Done done) {
  finish(std::nullopt);
  pending_ = std::move(done);
  Q_EMIT imageSaveRequested(QUrl::fromLocalFile(folder),
                            QUrl::fromLocalFile(QDir(folder).filePath(suggestedName)));
}

void QmlFileDialogs::chosen(const QUrl& file) {
  finish(typedPath(file.isLocalFile() ? file.toLocalFile() : file.toString()));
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
