#include "app/services/http_client.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThreadPool>
#include <QTimer>
#if QT_CONFIG(ssl)
#include <QSslConfiguration>
#endif
#include <memory>

#include "app/services/answer_unpacker.h"

namespace lumvarro {
namespace {

// Errors that still come with a whole answer: the server's own statuses of 400 and above. A
// request-side error under a 2xx or 3xx status (a body that cannot be unpacked, a redirect that
// names no place) leaves no answer to act on.
bool isServerStatus(QNetworkReply::NetworkError error, int status) {
  const int code = static_cast<int>(error);
  if (error == QNetworkReply::NoError) return true;
  if (status < 400) return false;
  return (code >= 201 && code < 300) || code >= 401;
}

// How much of an answer the network layer may hold before this side reads it.
constexpr qint64 kReadBufferBytes = 256 * 1024;

const QString kNotUnpacked = QStringLiteral("the server's answer could not be unpacked");

QString sizeText(qint64 bytes) {
  if (bytes < 1024) return QString::number(bytes) + QStringLiteral(" bytes");
  return QString::number(bytes / 1024) + QStringLiteral(" KiB");
}

}  // namespace

HttpClient::HttpClient(int timeoutMs, QObject* parent)
    : QObject(parent), manager_(this), timeoutMs_(timeoutMs) {}

void HttpClient::prepareInBackground() {
#if QT_CONFIG(ssl)
  // Qt sets the library up once, under its own lock; a request made meanwhile waits for it.
  QThreadPool::globalInstance()->start([] { (void)QSslConfiguration::defaultConfiguration(); });
#endif
}

QNetworkRequest HttpClient::request(const QUrl& url, const HttpHeaders& headers) const {
  QNetworkRequest r(url);
  r.setTransferTimeout(timeoutMs_);
  // A redirect is followed only within the origin the request was sent to: an answer from another
  // host is never taken for the service's, and a token never travels there.
  r.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                 QNetworkRequest::SameOriginRedirectPolicy);
  // Packed answers are unpacked here, as their bytes arrive, so that the cap holds for the
  // unpacked bytes as they are made. Qt leaves an answer packed when the request names the
  // encodings itself.
  r.setRawHeader("Accept-Encoding", AnswerUnpacker::accepted());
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
  reply->setReadBufferSize(kReadBufferBytes);
  // A request with a body starts on the next turn of the event loop, and the network thread only
  // learns of a limit given after it started: given only now, a POST's answer would be taken in
  // whole, however large, whenever this thread is slow to read it. Given again once the request
  // has started, the limit holds for every method.
  QMetaObject::invokeMethod(
      reply, [reply] { reply->setReadBufferSize(kReadBufferBytes); }, Qt::QueuedConnection);
  // The answer as it arrives, counted byte by byte (after unpacking), and why this side gave up on
  // the request, if it did.
  struct Progress {
    QByteArray body;
    QString abandoned;
    HttpFailure kind = HttpFailure::none;
    std::unique_ptr<AnswerUnpacker> unpacker;  // for a packed answer
    qint64 packedBytes = 0;
  };
  auto progress = std::make_shared<Progress>();
  const auto abandon = [reply, progress](const QString& why, HttpFailure kind) {
    if (!progress->abandoned.isEmpty()) return;
    progress->abandoned = why;
    progress->kind = kind;
    progress->body = QByteArray();  // what was read is released at once
    reply->abort();
  };
  auto* deadline = new QTimer(reply);
  deadline->setSingleShot(true);
  connect(deadline, &QTimer::timeout, reply, [abandon] {
    abandon(QStringLiteral("the server did not answer in time"), HttpFailure::timedOut);
  });
  deadline->start(timeoutMs_);

  const QString tooLarge = QStringLiteral("the answer is larger than ") + sizeText(maxAnswerBytes);
  const auto readArrived = [reply, progress, abandon, maxAnswerBytes, tooLarge] {
    if (!progress->abandoned.isEmpty()) return;
    // A packed answer is unpacked a read buffer at a time, to no more than the cap allows; its
    // packed bytes count too, as what follows the end of its stream is not unpacked.
    while (progress->unpacker && progress->abandoned.isEmpty() && reply->bytesAvailable() > 0) {
      const QByteArray packed = reply->read(kReadBufferBytes);
      progress->packedBytes += packed.size();
      const auto outcome = progress->unpacker->feed(packed, progress->body, maxAnswerBytes);
      if (outcome == AnswerUnpacker::Outcome::tooLarge || progress->packedBytes > maxAnswerBytes)
        abandon(tooLarge, HttpFailure::tooLarge);
      else if (outcome == AnswerUnpacker::Outcome::broken)
        abandon(kNotUnpacked, HttpFailure::unreadable);
    }
    if (progress->unpacker) return;
    const qint64 room = maxAnswerBytes - progress->body.size();
    const QByteArray arrived = reply->read(room + 1);
    if (arrived.size() > room) {
      abandon(tooLarge, HttpFailure::tooLarge);
      return;
    }
    progress->body += arrived;
  };
  connect(reply, &QNetworkReply::metaDataChanged, reply,
          [reply, progress, abandon, maxAnswerBytes, tooLarge] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > maxAnswerBytes)
              abandon(tooLarge, HttpFailure::tooLarge);
            const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed();
            progress->unpacker.reset();
            if (AnswerUnpacker::unpacks(encoding))
              progress->unpacker = std::make_unique<AnswerUnpacker>();
            else if (!encoding.isEmpty() && encoding.compare("identity", Qt::CaseInsensitive) != 0)
              abandon(kNotUnpacked, HttpFailure::unreadable);
          });
  connect(reply, &QNetworkReply::readyRead, reply, readArrived);

  connect(
      reply, &QNetworkReply::finished, this,
      [reply, progress, readArrived, done = std::move(done)] {
        reply->deleteLater();
        if (progress->abandoned.isEmpty() && reply->isOpen()) readArrived();
        // A packed body that stops before its stream ends is cut off or damaged.
        const bool unpackedWhole =
            !progress->unpacker || progress->packedBytes == 0 || progress->unpacker->ended();
        HttpAnswer answer;
        const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
        const QNetworkReply::NetworkError error = reply->error();
        if (!progress->abandoned.isEmpty()) {
          answer.failure = progress->abandoned;
          answer.kind = progress->kind;
        } else if (error == QNetworkReply::OperationCanceledError) {
          answer.failure = QStringLiteral("the server did not answer in time");
          answer.kind = HttpFailure::timedOut;
        } else if (error == QNetworkReply::InsecureRedirectError ||
                   error == QNetworkReply::TooManyRedirectsError) {
          answer.failure =
              QStringLiteral("the server sent the request elsewhere; it was not followed");
          answer.kind = HttpFailure::redirected;
        } else if (status >= 300 && status < 400) {
          // A redirect that names no place to go: the status is the answer.
          answer.answered = true;
          answer.status = status;
        } else if (status > 0 && isServerStatus(error, status) && !unpackedWhole) {
          answer.failure = kNotUnpacked;
          answer.kind = HttpFailure::unreadable;
        } else if (status > 0 && isServerStatus(error, status)) {
          answer.answered = true;
          answer.status = status;
          answer.body = std::move(progress->body);
        } else if (status > 0) {
          // A status came, but the body broke off: no answer to act on.
          answer.failure = QStringLiteral("the server's answer broke off: ") + reply->errorString();
          answer.kind = HttpFailure::brokenOff;
        } else {
          answer.failure = reply->errorString();
          answer.kind = HttpFailure::unreachable;
        }
        progress->body = QByteArray();
        done(std::move(answer));
      });
}

}  // namespace lumvarro
