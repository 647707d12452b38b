#include "app/services/http_client.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

namespace lumvarro {

HttpClient::HttpClient(int timeoutMs, QObject* parent)
    : QObject(parent), manager_(this), timeoutMs_(timeoutMs) {}

QNetworkRequest HttpClient::request(const QUrl& url, const HttpHeaders& headers) const {
  QNetworkRequest r(url);
  r.setTransferTimeout(timeoutMs_);
  for (const auto& [name, value] : headers) r.setRawHeader(name, value);
  return r;
}

void HttpClient::get(const QUrl& url, const HttpHeaders& headers,
                     std::function<void(HttpAnswer)> done) {
  finishWith(manager_.get(request(url, headers)), std::move(done));
}

void HttpClient::getBounded(const QUrl& url, const HttpHeaders& headers, qint64 maxBytes,
                            std::function<void(HttpAnswer)> done) {
  QNetworkReply* reply = manager_.get(request(url, headers));
  bound(reply, maxBytes, done);
  finishWith(reply, std::move(done));
}

void HttpClient::bound(QNetworkReply* reply, qint64 maxBytes,
                       std::function<void(HttpAnswer)>& done) {
  // Why the request was aborted, if it was; the answer then reports this in place of a status.
  auto abortedBecause = std::make_shared<QString>();
  const auto abortWith = [reply, abortedBecause](const QString& why) {
    if (!abortedBecause->isEmpty() || reply->isFinished()) return;
    *abortedBecause = why;
    reply->abort();
  };
  auto* deadline = new QTimer(reply);
  deadline->setSingleShot(true);
  connect(deadline, &QTimer::timeout, reply,
          [abortWith] { abortWith(QStringLiteral("the server did not answer in time")); });
  deadline->start(timeoutMs_);
  connect(reply, &QNetworkReply::downloadProgress, reply, [abortWith, maxBytes](qint64 received) {
    if (received > maxBytes)
      abortWith(QStringLiteral("the answer is larger than %1 bytes").arg(maxBytes));
  });
  done = [abortedBecause, maxBytes, done = std::move(done)](HttpAnswer answer) {
    if (abortedBecause->isEmpty() && answer.body.size() > maxBytes)
      *abortedBecause = QStringLiteral("the answer is larger than %1 bytes").arg(maxBytes);
    if (!abortedBecause->isEmpty()) answer = HttpAnswer{false, 0, {}, *abortedBecause};
    done(std::move(answer));
  };
}

void HttpClient::post(const QUrl& url, const QByteArray& body, const HttpHeaders& headers,
                      std::function<void(HttpAnswer)> done) {
  finishWith(manager_.post(request(url, headers), body), std::move(done));
}

void HttpClient::finishWith(QNetworkReply* reply, std::function<void(HttpAnswer)> done) {
  connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
    reply->deleteLater();
    HttpAnswer answer;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
      answer.answered = true;
      answer.status = status.toInt();
      answer.body = reply->readAll();
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
      answer.failure = QStringLiteral("the server did not answer in time");
    } else {
      answer.failure = reply->errorString();
    }
    done(std::move(answer));
  });
}

}  // namespace lumvarro
