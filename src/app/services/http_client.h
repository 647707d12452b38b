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

// What a request came back with: an answer (status and body), or why there was none.
struct HttpAnswer {
  bool answered = false;
  int status = 0;
  QByteArray body;
  QString failure;  // set when there was no answer: refused, timed out, ...
};

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// GET and POST over HTTP; every request gives up after the time-out.
class HttpClient : public QObject {
  Q_OBJECT
 public:
  static constexpr int kDefaultTimeoutMs = 15000;

  explicit HttpClient(int timeoutMs = kDefaultTimeoutMs, QObject* parent = nullptr);

  void get(const QUrl& url, const HttpHeaders& headers, std::function<void(HttpAnswer)> done);
  // A GET whose whole exchange ends within the time-out and whose body stays within `maxBytes`;
  // past either the request is aborted and the answer names why.
  void getBounded(const QUrl& url, const HttpHeaders& headers, qint64 maxBytes,
                  std::function<void(HttpAnswer)> done);
  void post(const QUrl& url, const QByteArray& body, const HttpHeaders& headers,
            std::function<void(HttpAnswer)> done);

 private:
  QNetworkRequest request(const QUrl& url, const HttpHeaders& headers) const;
  void finishWith(QNetworkReply* reply, std::function<void(HttpAnswer)> done);
  void bound(QNetworkReply* reply, qint64 maxBytes, std::function<void(HttpAnswer)>& done);

  QNetworkAccessManager manager_;
  int timeoutMs_;
};

}  // namespace lumvarro
