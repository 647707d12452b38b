#include "loopback_http_server.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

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
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    buffers_.insert(socket, {});
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
      buffers_.remove(socket);
      socket->deleteLater();
    });
  }
}

void LoopbackHttpServer::onReadyRead(QTcpSocket* socket) {
  QByteArray& buffer = buffers_[socket];
  buffer += socket->readAll();
  const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
  if (headerEnd < 0) return;

  Request request;
  const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
  const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
  request.method = requestLine.value(0);
  request.pathAndQuery = QString::fromUtf8(requestLine.value(1));
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const qsizetype colon = lines[i].indexOf(':');
    if (colon <= 0) continue;
    request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                           lines[i].mid(colon + 1).trimmed());
  }
  const qsizetype length = request.headers.value("content-length", "0").toLongLong();
  if (buffer.size() < headerEnd + 4 + length) return;  // body still on its way
  request.body = buffer.mid(headerEnd + 4, length);
  buffer.clear();

  const QString path = request.pathAndQuery.section(QLatin1Char('?'), 0, 0);
  requests_.append(request);
  const auto found = routes_.constFind(path);
  const Response response =
      found != routes_.constEnd() ? *found : Response{404, "not found", {}, false};
  emit requestReceived();
  if (response.silent) return;

  QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                   reasonPhrase(response.status) + "\r\n";
  out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
  out += "Connection: close\r\n";
  for (auto it = response.headers.cbegin(); it != response.headers.cend(); ++it)
    out += it.key() + ": " + it.value() + "\r\n";
  out += "\r\n" + response.body;
  const auto answer = [socket, out] {
    socket->write(out);
    socket->disconnectFromHost();
  };
  if (response.delayMs > 0)
    QTimer::singleShot(response.delayMs, socket, answer);
  else
    answer();
}

}  // namespace lumvarro::testing
