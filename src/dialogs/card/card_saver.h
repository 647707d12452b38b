#pragma once
// Saving the damage card: the card item is rendered whole into a picture at the window's pixel
// ratio, encoded as PNG and written where the user chooses. One save at a time: a press while a
// save waits for its picture or its file dialog is ignored.

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <functional>

class QQuickItem;
class QQuickItemGrabResult;

namespace lumvarro {
class FileDialogs;
class MessageHost;
class Translator;
}  // namespace lumvarro

namespace lumvarro::card {

class CardSaver : public QObject {
  Q_OBJECT
 public:
  struct Services {
    FileDialogs& files;
    MessageHost& messages;
    const Translator& tr;
  };
  using Clock = std::function<QDateTime()>;

  explicit CardSaver(Services services, Clock clock = &QDateTime::currentDateTime,
                     QObject* parent = nullptr);
  ~CardSaver() override;

  // Saves the picture of `card` (an item of `width` x `height` logical pixels) under a name made
  // of `character` and the time of the capture.
  void save(QQuickItem* card, const QString& character);
  bool saving() const { return saving_; }

 Q_SIGNALS:
  void savingChanged();

 private:
  void captured(const QImage& picture, const QString& character);
  // Opens the save dialog in `folder` proposing `name`, and writes the picture where it answers.
  void ask(const QString& folder, const QString& name, const QByteArray& bytes);
  void write(const QString& path, const QByteArray& bytes);
  void fail(const QString& reason);
  void setSaving(bool saving);

  Services services_;
  Clock clock_;
  bool saving_ = false;
  QSharedPointer<QQuickItemGrabResult> grab_;
  QTimer captureDeadline_;  // a window that never renders the card ends the save
};

}  // namespace lumvarro::card
