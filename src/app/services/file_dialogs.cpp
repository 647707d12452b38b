/*
 * Turns each request for a path into a signal to the QML side and holds the caller's callback
 * until chosen() or cancelled() answers it. One request can be pending at a time; a newer one, or
 * closeOpenDialog(), answers it with nullopt. While the object lives, its translator is installed
 * in the application, so that Qt's dialog finds its words there.
 */
#include "app/services/file_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "app/record_texts.h"

namespace lumvarro {

QString typedPath(const QString& answered) {
  // An answer whose folder exists is kept as it is, even with "//" inside.
  if (answered.isEmpty() || QFileInfo(answered).dir().exists()) return answered;
  const qsizetype fullPath = answered.lastIndexOf(QStringLiteral("//"));
  // In "/docs//home/me/a.txt" the "//" is at 5, so the text from 6 on, "/home/me/a.txt", is the
  // path. A "//" at 0 has no folder before it and is not cut.
  if (fullPath > 0) return QDir::cleanPath(answered.mid(fullPath + 1));
  const qsizetype fromHome = answered.lastIndexOf(QStringLiteral("/~/"));
  if (fromHome >= 0) return QDir::cleanPath(QDir::homePath() + answered.mid(fromHome + 2));
  return answered;
}

QString FileDialogWords::translate(const char* context, const char* sourceText,
                                   const char* /*disambiguation*/, int /*n*/) const {
  // A null string tells Qt that this translator has no answer, so it asks the next one.
  if (qstrcmp(context, "FileDialog") != 0 || sourceText == nullptr) return {};
  for (const std::string_view word : record_texts::fileDialogWords)
    if (word == sourceText) return translated(tr_, word);
  return {};
}

QmlFileDialogs::QmlFileDialogs(const Translator& tr, QObject* parent)
    : QObject(parent), tr_(tr), words_(tr) {
  connect(&tr, &Translator::languageChanged, this, &QmlFileDialogs::saveLabelChanged);
  QCoreApplication::installTranslator(&words_);
}

QmlFileDialogs::~QmlFileDialogs() {
  // The application holds only a pointer to `words_`, so it must let go before the member is
  // destroyed.
  QCoreApplication::removeTranslator(&words_);
}

QString QmlFileDialogs::saveLabel() const {
  return translated(tr_, record_texts::saveFile);
}

QStringList QmlFileDialogs::textFilters() const {
  return {translated(tr_, record_texts::textFilesFilter)};
}

QStringList QmlFileDialogs::imageFilters() const {
  return {translated(tr_, record_texts::pngImagesFilter)};
}

void QmlFileDialogs::chooseSavePath(const QString& folder, const QString& suggestedName,
                                    Done done) {
  // The callback is stored before the signal goes out, so an answer given during the signal
  // already finds it.
  beforeOpening(std::move(done));
  Q_EMIT saveRequested(QUrl::fromLocalFile(folder),
                       QUrl::fromLocalFile(QDir(folder).filePath(suggestedName)));
}

void QmlFileDialogs::chooseTextFile(const QString& folder, Done done) {
  beforeOpening(std::move(done));
  Q_EMIT openRequested(QUrl::fromLocalFile(folder));
}

void QmlFileDialogs::chooseImageSavePath(const QString& folder, const QString& suggestedName,
                                         Done done) {
  beforeOpening(std::move(done));
  Q_EMIT imageSaveRequested(QUrl::fromLocalFile(folder),
                            QUrl::fromLocalFile(QDir(folder).filePath(suggestedName)));
}

void QmlFileDialogs::beforeOpening(Done done) {
  finish(std::nullopt);  // a dialog still open is answered as cancelled
  pending_ = std::move(done);
  // Qt's dialog reads its own words once; after a language switch it reads them again.
  if (!wordsLanguage_.isEmpty() && wordsLanguage_ != tr_.language()) Q_EMIT wordsOutdated();
  wordsLanguage_ = tr_.language();
}

void QmlFileDialogs::chosen(const QUrl& file) {
  finish(typedPath(file.isLocalFile() ? file.toLocalFile() : file.toString()));
}

void QmlFileDialogs::cancelled() {
  finish(std::nullopt);
}

void QmlFileDialogs::closeOpenDialog() {
  // If the dialog answers through cancelled() during this signal, the callback is already used up
  // and the finish() below does nothing.
  Q_EMIT closeRequested();
  finish(std::nullopt);  // in case no dialog answered
}

void QmlFileDialogs::finish(std::optional<QString> path) {
  if (!pending_) return;
  // Emptied before the call, so that `done` may request another dialog without losing the new
  // callback, and a second answer finds nothing to call.
  Done done = std::exchange(pending_, nullptr);
  done(std::move(path));
}

}  // namespace lumvarro
