#pragma once
// One running app per user. A later start hands its link (or "" for "show yourself") to the
// running app through a local socket in the user's runtime folder and ends; the running app
// raises its window and follows the link.

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace lumvarro {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // A link longer than this is no link the app follows; what a later start sends is cut here.
  static constexpr qsizetype kMaxMessageBytes = 4096;
  // How long the running app waits for a later start's whole message, and how long a later start
  // waits for the running app to take it.
  static constexpr int kReadDeadlineMs = 3000;
  static constexpr int kHandOverDeadlineMs = 10000;

  // `socketPath` "": the user's runtime folder's socket (defaultSocketPath()).
  explicit SingleInstance(QString socketPath = {}, QObject* parent = nullptr);

  // The socket of this user: "lumvarro-<user id>.socket" in the runtime folder.
  static QString defaultSocketPath();
  // The same socket in the given runtime folder.
  static QString socketPathIn(const QString& runtimeFolder);

  enum class Start { first, handedOver, failed };
  // Either hands `link` to a running app (handedOver: this process ends now), or becomes the
  // running app and listens (first). A socket left by a crashed run, which nobody answers, is
  // removed. `failed`: the runtime folder cannot hold the socket; the app runs alone.
  Start claim(const QString& link);

  QString socketPath() const { return socketPath_; }

 Q_SIGNALS:
  // A later start's link; "" when it only asked the app to show itself.
  void linkReceived(const QString& link);

 private:
  bool handOver(const QString& link) const;
  bool listen();
  void take(class QLocalSocket* socket);

  QString socketPath_;
  QLocalServer server_;
};

}  // namespace lumvarro
