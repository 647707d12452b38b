#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>

namespace lumvarro {

// Why a request has no answer; the player is told by kind, the console gets `failure`.
enum class HttpFailure { none, timedOut, tooLarge, redirected, brokenOff, unreadable, unreachable };

// What a request came back with: an answer (status and the whole body), or why there was none.
struct HttpAnswer {
  bool answered = false;
  int status = 0;
  QByteArray body;
  QString failure;  // set when there was no answer: refused, timed out, too large, cut off, ...
  HttpFailure kind = HttpFailure::none;
};

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// GET and POST over HTTP. Every request has a total deadline and a cap on the size of its answer,
// counted as the bytes arrive and as a packed (gzip or deflate) answer is unpacked, so a streamed
// or packed answer cannot grow past it; past either the request is aborted, what was read is
// released and it fails. Redirects are followed only within the origin the request was sent to.
class HttpClient : public QObject {
  Q_OBJECT
 public:
  static constexpr int kDefaultTimeoutMs = 15000;
  // Answer caps: lists of builds or videos, and the small answers (version, notices, upload).
  static constexpr qint64 kListAnswerBytes = 4 * 1024 * 1024;
  static constexpr qint64 kSmallAnswerBytes = 64 * 1024;

  // `timeoutMs` is the whole time a request may take, from sending to the last byte.
  explicit HttpClient(int timeoutMs = kDefaultTimeoutMs, QObject* parent = nullptr);

  // Loads and sets up the TLS library on a worker thread. Qt does it on the first request
  // otherwise, whatever its scheme, on the thread that makes it: tens of milliseconds that the
  // first request after start-up would spend on the main thread.
  static void prepareInBackground();

  void get(const QUrl& url, const HttpHeaders& headers, std::function<void(HttpAnswer)> done,
           qint64 maxAnswerBytes = kListAnswerBytes);
  // The same GET, for callers that name the cap first.
  void getBounded(const QUrl& url, const HttpHeaders& headers, qint64 maxBytes,
                  std::function<void(HttpAnswer)> done);
  void post(const QUrl& url, const QByteArray& body, const HttpHeaders& headers,
            std::function<void(HttpAnswer)> done, qint64 maxAnswerBytes = kListAnswerBytes);

 private:
  QNetworkRequest request(const QUrl& url, const HttpHeaders& headers) const;
  void finishWith(QNetworkReply* reply, qint64 maxAnswerBytes,
                  std::function<void(HttpAnswer)> done);

  QNetworkAccessManager manager_;
  int timeoutMs_;
};

}  // namespace lumvarro
