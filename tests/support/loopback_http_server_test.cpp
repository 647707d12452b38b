/*
 * Runs the loopback server against a real QNetworkAccessManager and checks both sides: what the
 * client receives and what the server recorded. A last test writes preferences to a temporary file
 * and reads them back through a second store. Replies finish only while the event loop runs, which
 * QSignalSpy::wait() sees to.
 */
#include "loopback_http_server.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>

#include "temp_preferences.h"

namespace lumvarro::testing {
namespace {

TEST(LoopbackHttpServer, AnswersRoutesAndRecordsRequests) {
  LoopbackHttpServer server;
  server.route("/api/version", {200, R"({"v":"2.1"})", {{"Content-Type", "application/json"}}});
  QNetworkAccessManager http;
  QNetworkRequest request(server.baseUrl().resolved(QUrl("/api/version?lang=en")));
  request.setRawHeader("user-agent", "lumvarro-test");
  request.setHeader(QNetworkRequest::ContentTypeHeader, "text/plain");
  QNetworkReply* reply = http.post(request, QByteArray("hello"));
  // The spy can be attached after the post, since the reply finishes only once the event loop
  // runs.
  QSignalSpy finished(reply, &QNetworkReply::finished);
  ASSERT_TRUE(finished.wait(5000));

  EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
  EXPECT_EQ(reply->readAll(), QByteArray(R"({"v":"2.1"})"));
  ASSERT_EQ(server.requests().size(), 1);
  const auto& seen = server.requests().first();
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.pathAndQuery, "/api/version?lang=en");
  EXPECT_EQ(seen.headers.value("user-agent"), "lumvarro-test");
  EXPECT_EQ(seen.body, "hello");
  reply->deleteLater();
}

TEST(LoopbackHttpServer, UnknownPathIs404AndSilentRouteNeverAnswers) {
  LoopbackHttpServer server;
  // The fourth value is `silent`: the request is taken but gets no answer.
  server.route("/slow", {200, {}, {}, true});
  QNetworkAccessManager http;
  QNetworkReply* missing = http.get(QNetworkRequest(server.baseUrl().resolved(QUrl("/nope"))));
  QSignalSpy missingDone(missing, &QNetworkReply::finished);
  ASSERT_TRUE(missingDone.wait(5000));
  EXPECT_EQ(missing->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);

  QNetworkRequest slowRequest(server.baseUrl().resolved(QUrl("/slow")));
  // Well below the 5000 ms wait, so the client's own time-out ends the request first.
  slowRequest.setTransferTimeout(200);
  QNetworkReply* slow = http.get(slowRequest);
  QSignalSpy slowDone(slow, &QNetworkReply::finished);
  ASSERT_TRUE(slowDone.wait(5000));
  // Qt reports a transfer time-out as a cancelled operation.
  EXPECT_EQ(slow->error(), QNetworkReply::OperationCanceledError);
  missing->deleteLater();
  slow->deleteLater();
}

TEST(TempPreferences, KeepsValuesAcrossReopeningAndStaysOutOfUserFiles) {
  TempPreferences temp;
  EXPECT_NE(temp.path(), Preferences::defaultFilePath());
  {
    // The inner scope destroys the first store before the second one opens, so the values have to
    // come from the file.
    auto prefs = temp.open();
    EXPECT_FALSE(prefs->string("savedstate").has_value());
    prefs->setString("savedstate", R"({"character":"ganyu"})");
    prefs->setStringList("items", {"a", "b"});
    prefs->setInteger("selectedThemeId", 17);
    ASSERT_TRUE(prefs->sync());
  }
  auto reopened = temp.open();
  EXPECT_EQ(reopened->string("savedstate"), QString(R"({"character":"ganyu"})"));
  EXPECT_EQ(reopened->stringList("items"), QStringList({"a", "b"}));
  EXPECT_EQ(reopened->integer("selectedThemeId"), 17);
  // An absent key gives no value rather than 0.
  EXPECT_FALSE(reopened->integer("missing").has_value());
}

}  // namespace
}  // namespace lumvarro::testing
