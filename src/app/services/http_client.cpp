#include "app/services/http_client.h"

#include <QNetworkReply>
#include <QNetworkRequest>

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
