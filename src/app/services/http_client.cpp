#include "app/services/http_client.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <memory>

namespace lumvarro {
namespace {

bool carriesCredentials(const HttpHeaders& headers) {
  for (const auto& header : headers)
    if (header.first.compare("authorization", Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Errors that still come with a whole answer: the server's own non-2xx statuses.
bool isStatusError(QNetworkReply::NetworkError error) {
  const int code = static_cast<int>(error);
  return error == QNetworkReply::NoError || (code >= 201 && code < 300) || code >= 401;
}

QString sizeText(qint64 bytes) {
  if (bytes < 1024) return QString::number(bytes) + QStringLiteral(" bytes");
  return QString::number(bytes / 1024) + QStringLiteral(" KiB");
}

}  // namespace

HttpClient::HttpClient(int timeoutMs, QObject* parent)
    : QObject(parent), manager_(this), timeoutMs_(timeoutMs) {}

QNetworkRequest HttpClient::request(const QUrl& url, const HttpHeaders& headers) const {
  QNetworkRequest r(url);
  r.setTransferTimeout(timeoutMs_);
  // The token must not travel to a host a redirect names.
  r.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                 carriesCredentials(headers) ? QNetworkRequest::SameOriginRedirectPolicy
                                             : QNetworkRequest::NoLessSafeRedirectPolicy);
  for (const auto& [name, value] : headers) r.setRawHeader(name, value);
  return r;
}

void HttpClient::get(const QUrl& url, const HttpHeaders& headers,
                     std::function<void(HttpAnswer)> done, qint64 maxAnswerBytes) {
  finishWith(manager_.get(request(url, headers)), maxAnswerBytes, std::move(done));
}

void HttpClient::getBounded(const QUrl& url, const HttpHeaders& headers, qint64 maxBytes,
                            std::function<void(HttpAnswer)> done) {
  get(url, headers, std::move(done), maxBytes);
}

void HttpClient::post(const QUrl& url, const QByteArray& body, const HttpHeaders& headers,
                      std::function<void(HttpAnswer)> done, qint64 maxAnswerBytes) {
  finishWith(manager_.post(request(url, headers), body), maxAnswerBytes, std::move(done));
}

void HttpClient::finishWith(QNetworkReply* reply, qint64 maxAnswerBytes,
                            std::function<void(HttpAnswer)> done) {
  // Why this side gave up on the request, if it did.
  auto abandoned = std::make_shared<QString>();
  auto abandonedKind = std::make_shared<HttpFailure>(HttpFailure::none);
  const auto abandon = [reply, abandoned, abandonedKind](const QString& why, HttpFailure kind) {
    if (!abandoned->isEmpty()) return;
    *abandoned = why;
    *abandonedKind = kind;
    reply->abort();
  };
  auto* deadline = new QTimer(reply);
  deadline->setSingleShot(true);
  connect(deadline, &QTimer::timeout, reply, [abandon] {
    abandon(QStringLiteral("the server did not answer in time"), HttpFailure::timedOut);
  });
  deadline->start(timeoutMs_);

  const QString tooLarge = QStringLiteral("the answer is larger than ") + sizeText(maxAnswerBytes);
  connect(reply, &QNetworkReply::metaDataChanged, reply,
          [reply, abandon, maxAnswerBytes, tooLarge] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > maxAnswerBytes)
              abandon(tooLarge, HttpFailure::tooLarge);
          });
  connect(reply, &QNetworkReply::downloadProgress, reply,
          [abandon, maxAnswerBytes, tooLarge](qint64 received, qint64) {
            if (received > maxAnswerBytes) abandon(tooLarge, HttpFailure::tooLarge);
          });

  connect(reply, &QNetworkReply::finished, this,
          [reply, abandoned, abandonedKind, done = std::move(done)] {
            reply->deleteLater();
            HttpAnswer answer;
            const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
            if (!abandoned->isEmpty()) {
              answer.failure = *abandoned;
              answer.kind = *abandonedKind;
            } else if (reply->error() == QNetworkReply::OperationCanceledError) {
              answer.failure = QStringLiteral("the server did not answer in time");
              answer.kind = HttpFailure::timedOut;
            } else if (reply->error() == QNetworkReply::InsecureRedirectError ||
                       reply->error() == QNetworkReply::TooManyRedirectsError) {
              answer.failure =
                  QStringLiteral("the server sent the request elsewhere; it was not followed");
              answer.kind = HttpFailure::redirected;
            } else if (status.isValid() && isStatusError(reply->error())) {
              answer.answered = true;
              answer.status = status.toInt();
              answer.body = reply->readAll();
            } else if (status.isValid()) {
              // A status came, but the body broke off: no answer to act on.
              answer.failure =
                  QStringLiteral("the server's answer broke off: ") + reply->errorString();
              answer.kind = HttpFailure::brokenOff;
            } else {
              answer.failure = reply->errorString();
              answer.kind = HttpFailure::unreachable;
            }
            done(std::move(answer));
          });
}

}  // namespace lumvarro
