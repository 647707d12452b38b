#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QUrl>
#include <functional>
#include <optional>

namespace lumvarro {

// The system's file dialogs: a chosen path, or nullopt when the user cancels. Each opens in a
// given folder.
class FileDialogs {
 public:
  using Done = std::function<void(std::optional<QString> path)>;
  virtual ~FileDialogs() = default;
  // Save dialog for a text file, opened in `folder` with a suggested file name.
  virtual void chooseSavePath(const QString& folder, const QString& suggestedName, Done done) = 0;
  // Open dialog for one ".txt" file, opened in `folder`.
  virtual void chooseTextFile(const QString& folder, Done done) = 0;
  // Save dialog for a PNG picture, opened in `folder` with a suggested file name.
  virtual void chooseImageSavePath(const QString& folder, const QString& suggestedName,
                                   Done done) = 0;
};

// The path the user meant by a dialog's answer. The app's own file dialog joins what is typed
// under "File name" to its folder, so a full path typed there arrives as "<folder>//home/me/a.txt"
// and a path from the home folder as "<folder>/~/a.txt"; both are taken as typed.
QString typedPath(const QString& answered);

class Translator;

// The words Qt Quick's own file dialog writes itself ("File name", "Filter"), in the app's
// language: Qt asks the translators installed in the application for them.
class FileDialogWords : public QTranslator {
 public:
  explicit FileDialogWords(const Translator& tr) : tr_(tr) {}
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override;
  bool isEmpty() const override { return false; }

 private:
  const Translator& tr_;
};

// File dialogs shown by the QML FileDialogHost: it opens a dialog on each request and answers
// with chosen() or cancelled(). A save dialog's button reads "Save", the file filters and the
// dialog's own words are in the current language.
class QmlFileDialogs : public QObject, public FileDialogs {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Created by the app")
  Q_PROPERTY(QString saveLabel READ saveLabel NOTIFY saveLabelChanged)
  Q_PROPERTY(QStringList textFilters READ textFilters NOTIFY saveLabelChanged)
  Q_PROPERTY(QStringList imageFilters READ imageFilters NOTIFY saveLabelChanged)
 public:
  explicit QmlFileDialogs(const Translator& tr, QObject* parent = nullptr);
  ~QmlFileDialogs() override;

  QString saveLabel() const;
  QStringList textFilters() const;
  QStringList imageFilters() const;

  void chooseSavePath(const QString& folder, const QString& suggestedName, Done done) override;
  void chooseTextFile(const QString& folder, Done done) override;
  void chooseImageSavePath(const QString& folder, const QString& suggestedName, Done done) override;

  Q_INVOKABLE void chosen(const QUrl& file);
  Q_INVOKABLE void cancelled();
  // Closes the dialog open now, as its own cancel button would (the dialog then tells
  // cancelled()), and answers its request as cancelled.
  void closeOpenDialog();

 Q_SIGNALS:
  void closeRequested();
  // A dialog opens in another language than the last one: the QML engine must translate the
  // dialogs' own words again (QQmlEngine::retranslate).
  void wordsOutdated();
  void saveRequested(const QUrl& folder, const QUrl& suggestedFile);
  void openRequested(const QUrl& folder);
  void saveLabelChanged();
  void imageSaveRequested(const QUrl& folder, const QUrl& suggestedFile);

 private:
  void beforeOpening(Done done);
  void finish(std::optional<QString> path);

  const Translator& tr_;
  FileDialogWords words_;
  QString wordsLanguage_;  // the language of the last dialog opened
  Done pending_;
};

}  // namespace lumvarro
