#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QTcpServer>
#include <QUrl>

namespace lumvarro::testing {

// A small HTTP/1.1 server on 127.0.0.1 (port chosen by the system) for tests:
// it answers each path with a canned response and records every request it got.
class LoopbackHttpServer : public QObject {
  Q_OBJECT
 public:
  struct Response {
    int status = 200;
    QByteArray body;
    QMap<QByteArray, QByteArray> headers{};
    bool silent = false;  // accept the request but never answer (for time-outs)
    int delayMs = 0;      // answer this long after the request arrived (for late answers)
    // Misbehaving servers: send the body one byte at a time at this interval; announce a
    // Content-Length larger than the body and hang up after it; send `body` over and over
    // without a length (or as endless chunks) until the client hangs up.
    int dripIntervalMs = 0;
    bool cutShort = false;
    bool endless = false;
    bool chunked = false;  // with `endless`: send the body as chunks of a chunked answer
  };
  struct Request {
    QByteArray method;
    QString pathAndQuery;
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
  };

  LoopbackHttpServer();
  ~LoopbackHttpServer() override;

  // Serves `response` for requests whose path (without the query) equals
  // `path`.
  void route(const QString& path, Response response);
  // Base address such as http://127.0.0.1:40123 (no trailing slash).
  QUrl baseUrl() const;
  const QList<Request>& requests() const { return requests_; }
  // Waits (running the event loop) until `count` requests have arrived; false
  // on time-out.
  bool waitForRequests(int count, int timeoutMs = 5000);

 Q_SIGNALS:
  void requestReceived();

 private:
  void onNewConnection();
  void onReadyRead(QTcpSocket* socket);
  void answer(QTcpSocket* socket, const Response& response);

  QHash<QString, Response> routes_;
  QHash<QTcpSocket*, QByteArray> buffers_;
  QList<Request> requests_;
  QTcpServer server_;  // last, so it goes first and its sockets never see destroyed members
};

}  // namespace lumvarro::testing
