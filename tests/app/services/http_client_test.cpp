#include "app/services/http_client.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <optional>

#include "loopback_http_server.h"

namespace lumvarro::testing {
namespace {

using Response = LoopbackHttpServer::Response;

// Sends one request and runs the event loop until it is done (or 10 s pass).
std::optional<HttpAnswer> sent(HttpClient& client, const QUrl& url, const HttpHeaders& headers,
                               qint64 maxBytes = HttpClient::kListAnswerBytes, bool post = false) {
  std::optional<HttpAnswer> result;
  const auto done = [&result](HttpAnswer answer) { result = std::move(answer); };
  if (post)
    client.post(url, "{}", headers, done, maxBytes);
  else
    client.get(url, headers, done, maxBytes);
  QElapsedTimer timer;
  timer.start();
  while (!result && timer.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return result;
}

QUrl at(const LoopbackHttpServer& server, const char* path) {
  return QUrl(server.baseUrl().toString() + QLatin1String(path));
}

TEST(HttpClient, MisbehavingAnswersFailInsteadOfHangingOrGrowing) {
  const struct {
    const char* what;
    Response response;
    qint64 maxBytes;
    const char* failure;
  } cases[] = {
      {"endless body", Response{.body = QByteArray(64 * 1024, 'x'), .endless = true},
       HttpClient::kListAnswerBytes, "the answer is larger than 4096 KiB"},
      {"announced body above the cap", Response{200, QByteArray(200 * 1024, 'x'), {}, false},
       HttpClient::kSmallAnswerBytes, "the answer is larger than 64 KiB"},
      {"drip-fed body", Response{.body = QByteArray(100, 'x'), .dripIntervalMs = 50}, 1024,
       "the server did not answer in time"},
      {"200 cut off mid-body", Response{.body = "{\"data\":", .cutShort = true}, 1024,
       "the server's answer broke off"},
      {"silence", Response{200, "", {}, true}, 1024, "the server did not answer in time"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LoopbackHttpServer server;
    server.route(QStringLiteral("/x"), c.response);
    HttpClient client(800);
    QElapsedTimer timer;
    timer.start();
    const auto answer = sent(client, at(server, "/x"), {}, c.maxBytes);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->answered);
    EXPECT_TRUE(answer->failure.startsWith(QLatin1String(c.failure)))
        << answer->failure.toStdString();
    EXPECT_TRUE(answer->body.isEmpty());
  }
}

TEST(HttpClient, AnswerWithinTheLimitsArrivesWhole) {
  LoopbackHttpServer server;
  server.route(QStringLiteral("/x"), Response{404, QByteArray(1000, 'n'), {}, false});
  HttpClient client(3000);
  const auto answer = sent(client, at(server, "/x"), {}, 1000);
  ASSERT_TRUE(answer.has_value());
  EXPECT_TRUE(answer->answered);
  EXPECT_EQ(answer->status, 404);
  EXPECT_EQ(answer->body.size(), 1000);
}

TEST(HttpClient, RequestWithTheTokenFollowsNoRedirectToAnotherOrigin) {
  for (const int status : {301, 302, 303, 307, 308}) {
    SCOPED_TRACE(status);
    LoopbackHttpServer elsewhere;
    elsewhere.route(QStringLiteral("/steal"), Response{200, "{}", {}, false});
    LoopbackHttpServer backend;
    backend.route(QStringLiteral("/api/dbuilds/"),
                  Response{status, "", {{"Location", at(elsewhere, "/steal").toEncoded()}}, false});
    HttpClient client(3000);
    const auto answer = sent(
        client, at(backend, "/api/dbuilds/"),
        {{"content-type", "application/json"}, {"Authorization", "Bearer secret"}}, 1024, true);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->answered);
    EXPECT_TRUE(elsewhere.requests().isEmpty());
  }
}

TEST(HttpClient, RequestWithoutCredentialsFollowsARedirect) {
  LoopbackHttpServer elsewhere;
  elsewhere.route(QStringLiteral("/moved"), Response{200, "here", {}, false});
  LoopbackHttpServer first;
  first.route(QStringLiteral("/x"),
              Response{302, "", {{"Location", at(elsewhere, "/moved").toEncoded()}}, false});
  HttpClient client(3000);
  const auto answer = sent(client, at(first, "/x"), {});
  ASSERT_TRUE(answer.has_value());
  EXPECT_TRUE(answer->answered);
  EXPECT_EQ(answer->body, "here");
}

}  // namespace
}  // namespace lumvarro::testing
