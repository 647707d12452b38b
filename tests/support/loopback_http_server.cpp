/*
 * Gathers the bytes of each connection in a buffer of its own until a whole request is there,
 * records the request, then looks its path up among the canned routes. The route decides whether
 * the answer goes out at once, late, byte by byte, without end or not at all. Reading and
 * answering run from the event loop, so a test must keep that loop turning, for instance through
 * waitForRequests().
 */
#include "loopback_http_server.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace lumvarro::testing {

namespace {

QByteArray reasonPhrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 201:
      return "Created";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    default:
      return "Status";
  }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
  connect(&server_, &QTcpServer::newConnection, this, &LoopbackHttpServer::onNewConnection);
  server_.listen(QHostAddress::LocalHost, 0);
}

LoopbackHttpServer::~LoopbackHttpServer() {
  server_.close();
}

void LoopbackHttpServer::route(const QString& path, Response response) {
  routes_.insert(path, std::move(response));
}

QUrl LoopbackHttpServer::baseUrl() const {
  return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()));
}

bool LoopbackHttpServer::waitForRequests(int count, int timeoutMs) {
  // Counts from the server's construction, so requests that came before the call are enough to
  // return without waiting.
  if (requests_.size() >= count) return true;
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  connect(this, &LoopbackHttpServer::requestReceived, &loop, [&] {
    if (requests_.size() >= count) loop.quit();
  });
  timer.start(timeoutMs);
  loop.exec();
  return requests_.size() >= count;
}

void LoopbackHttpServer::onNewConnection() {
  // One signal can stand for several queued connections, so the queue is drained.
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    buffers_.insert(socket, {});
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
      // The buffer goes first, so no key outlives its socket; deletion is deferred because the
      // socket is still emitting this signal.
      buffers_.remove(socket);
      socket->deleteLater();
    });
  }
}

void LoopbackHttpServer::onReadyRead(QTcpSocket* socket) {
  QByteArray& buffer = buffers_[socket];
  buffer += socket->readAll();
  const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
  // A request may arrive in pieces; what came so far stays in the buffer for the next readyRead.
  if (headerEnd < 0) return;

  Request request;
  const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
  const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
  request.method = requestLine.value(0);
  request.pathAndQuery = QString::fromUtf8(requestLine.value(1));
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const qsizetype colon = lines[i].indexOf(':');
    // Skips lines without a colon or with nothing before it.
    if (colon <= 0) continue;
    request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                           lines[i].mid(colon + 1).trimmed());
  }
  // A missing or unreadable length counts as 0. With the blank line at byte 60 and a length of 5,
  // the request is whole at 69 bytes.
  const qsizetype length = request.headers.value("content-length", "0").toLongLong();
  if (buffer.size() < headerEnd + 4 + length) return;  // body still on its way
  request.body = buffer.mid(headerEnd + 4, length);
  buffer.clear();

  // "/api/version?lang=en" is looked up as "/api/version".
  const QString path = request.pathAndQuery.section(QLatin1Char('?'), 0, 0);
  requests_.append(request);
  const auto found = routes_.constFind(path);
  const Response response =
      found != routes_.constEnd() ? *found : Response{404, "not found", {}, false};
  // Emitted before any answer, so waitForRequests() also sees requests to silent routes.
  Q_EMIT requestReceived();
  if (response.silent) return;
  if (response.delayMs > 0)
    QTimer::singleShot(response.delayMs, socket,
                       [this, socket, response] { answer(socket, response); });
  else
    answer(socket, response);
}

void LoopbackHttpServer::answer(QTcpSocket* socket, const Response& response) {
  // A client that gave up while the answer was delayed has closed the connection already.
  if (!socket->isOpen()) return;
  QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                    reasonPhrase(response.status) + "\r\n";
  // Without chunks an endless answer announces no length at all, so only the closing connection
  // ends it.
  if (response.endless && response.chunked) head += "Transfer-Encoding: chunked\r\n";
  if (!response.endless) {
    const qsizetype announced =
        response.cutShort ? 2 * response.body.size() + 1 : response.body.size();
    head += "Content-Length: " + QByteArray::number(announced) + "\r\n";
  }
  head += "Connection: close\r\n";
  for (auto it = response.headers.cbegin(); it != response.headers.cend(); ++it)
    head += it.key() + ": " + it.value() + "\r\n";
  head += "\r\n";
  socket->write(head);

  if (response.endless || response.dripIntervalMs > 0) {
    // A timer owned by the socket feeds it until the body is out or the client hangs up.
    auto* feed = new QTimer(socket);
    // Shared, so the count of sent bytes lasts from one tick to the next.
    auto sent = std::make_shared<qsizetype>(0);
    QByteArray body = response.body.isEmpty() ? QByteArray("x") : response.body;
    if (response.endless && response.chunked)
      body = QByteArray::number(body.size(), 16) + "\r\n" + body + "\r\n";
    connect(feed, &QTimer::timeout, socket, [socket, feed, sent, body, response] {
      if (!socket->isOpen()) {
        feed->stop();
        return;
      }
      if (response.endless) {
        // Holds back while 1 MiB is unsent, so a slow client doesn't make the queue grow without
        // bound.
        if (socket->bytesToWrite() < 1024 * 1024) socket->write(body);
        return;
      }
      socket->write(body.mid(*sent, 1));
      if (++*sent >= body.size()) {
        feed->stop();
        socket->disconnectFromHost();
      }
    });
    feed->start(response.endless ? 1 : response.dripIntervalMs);
    return;
  }
  socket->write(response.body);
  // Closes only after the pending bytes are written.
  socket->disconnectFromHost();
}

}  // namespace lumvarro::testing
