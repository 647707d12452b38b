/*
 * Runs the app against a loopback HTTP server and checks both ends of each exchange: the requests
 * the server recorded, and the message, dialog or state the app ends up with. Routes are
 * registered before start(), because the version fetch begins with the app. A test then triggers
 * its action and runs the event loop through waitFor or settle until the answer has been handled.
 * The share tests read the message line and the share dialog, while the version tests build on
 * VersionFixture and read BuildState and the drawer entries.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "record_app_fixture.h"
#include "refused_port.h"

namespace lumvarro::testing {
namespace {

using Response = LoopbackHttpServer::Response;

// The scan goes on after a match, so the newest of several requests wins, and null means that none
// was sent. The path must match exactly, query included. The result points at an entry of
// requests(), so read it before the event loop runs again.
const LoopbackHttpServer::Request* lastRequestTo(const LoopbackHttpServer& server,
                                                 const QString& pathAndQuery) {
  const LoopbackHttpServer::Request* found = nullptr;
  for (const auto& r : server.requests())
    if (r.pathAndQuery == pathAndQuery) found = &r;
  return found;
}

bool dialogOpen(RecordAppFixture& f) {
  return f.channels().shareDialogOpen();
}

TEST(ShareBuild, UploadsTheRecordAndOpensTheShareLink) {
  RecordAppFixture f;
  // The id holds a space and a slash on purpose: both must be percent-encoded in the share link,
  // giving a%20b%2F7, or the slash would read as part of the path syntax.
  f.server.route(QStringLiteral("/api/dbuilds/"),
                 Response{200, R"({"data":{"id":"a b/7","attributes":{}}})", {}, false});
  f.start();
  const QString record = f.channels().exportText();
  f.channels().shareBuild();
  // Checked before the event loop runs, so the loading text has to be set by shareBuild() itself
  // and not by the answer.
  EXPECT_EQ(f.home().messages()->text(), "Loading.....");
  ASSERT_TRUE(RecordAppFixture::waitFor([&] { return dialogOpen(f); }));

  const auto* request = lastRequestTo(f.server, QStringLiteral("/api/dbuilds/"));
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->method, "POST");
  EXPECT_EQ(request->headers.value("content-type"), "application/json; charset=UTF-8");
  EXPECT_EQ(request->headers.value("authorization"), "Bearer " + kTestToken);
  // Compact JSON of {"x": record} begins with the five characters {"x": and ends with one brace.
  // Cutting both off leaves the record as a quoted and escaped JSON string, so buildinfo is
  // expected to be a string and not a nested object. The body is assembled by hand because
  // QJsonObject sorts its keys and would put buildinfo before character.
  const QByteArray expectedBody =
      R"({"data":{"character":"ganyu","buildinfo":)" +
      QJsonDocument(QJsonObject{{"x", record}}).toJson(QJsonDocument::Compact).mid(5).chopped(1) +
      "}}";
  EXPECT_EQ(request->body, expectedBody);
  // Parsing the body back shows that the escaping loses nothing of the record.
  const QJsonObject data = QJsonDocument::fromJson(request->body).object()["data"].toObject();
  EXPECT_EQ(data["buildinfo"].toString(), record);

  EXPECT_FALSE(f.home().messages()->shown());
  EXPECT_EQ(f.channels().shareLink(), "https://site.example/build.html?id=a%20b%2F7");
  f.channels().copyShareLink();
  EXPECT_EQ(f.clipboard->content, f.channels().shareLink());
  EXPECT_EQ(f.home().messages()->text(), "Copied to your clipboard !");
  EXPECT_EQ(f.home().messages()->kind(), MessageKind::success);  // as Copy Panel's copy
  f.channels().openShareLink();
  ASSERT_EQ(f.openedUrls.size(), 1);
  // FullyEncoded keeps the escapes visible; the default form of toString would decode %20 to a
  // space and hide a difference.
  EXPECT_EQ(f.openedUrls[0].toString(QUrl::FullyEncoded),
            "https://site.example/build.html?id=a%20b%2F7");
}

// Each status gets a fresh fixture, so the message of one round cannot satisfy the wait of the
// next. The wait looks only at the prefix; a wrong number then fails in the exact comparison and
// not as a time-out.
TEST(ShareBuild, StatusOtherThan200ShowsFailedToPost) {
  for (int status : {403, 404, 500}) {
    SCOPED_TRACE(status);
    RecordAppFixture f;
    f.server.route(QStringLiteral("/api/dbuilds/"), Response{status, "no", {}, false});
    f.start();
    f.channels().shareBuild();
    ASSERT_TRUE(RecordAppFixture::waitFor(
        [&] { return f.home().messages()->text().startsWith("Failed to post "); }));
    EXPECT_EQ(f.home().messages()->text(), QStringLiteral("Failed to post %1").arg(status));
    EXPECT_FALSE(dialogOpen(f));
  }
}

TEST(ShareBuild, UnexpectedAnswersAndNoAnswerHideLoadingAndShowAnError) {
  struct Case {
    const char* what;
    Response response;
  };
  // All three answers carry status 200, so the status check alone cannot catch them: one body is
  // no JSON, one is valid JSON without an id, and the last request gets no answer in time.
  const Case cases[] = {
      {"body not JSON", Response{200, "<html>oops</html>", {}, false}},
      {"no id", Response{200, R"({"data":{}})", {}, false}},
      {"time-out", Response{200, "", {}, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordAppFixture f;
    f.server.route(QStringLiteral("/api/dbuilds/"), c.response);
    // The second argument is the request time-out in milliseconds. At 300 the unanswered case
    // reports its error soon, well before a default wait would be used up.
    f.start({600000, 600000}, 300);
    f.channels().shareBuild();
    ASSERT_TRUE(RecordAppFixture::waitFor(
        [&] { return f.home().messages()->text().startsWith("Error: "); }));
    EXPECT_FALSE(dialogOpen(f));
  }
}

TEST(ShareBuild, RefusedConnectionShowsAnError) {
  RecordAppFixture f;
  RefusedPort closed;
  ASSERT_TRUE(closed.bound());
  const quint16 port = closed.port();
  // The settings have to be written before start(), so that the app comes up with the refused port
  // as its backendUrl and not the address of f.server.
  QFile settings(f.dir.filePath(QStringLiteral("settings.json")));
  settings.open(QIODevice::WriteOnly | QIODevice::Truncate);
  settings.write(QStringLiteral(R"({"backendUrl":"http://127.0.0.1:%1"})").arg(port).toUtf8());
  settings.close();
  f.start();
  f.channels().shareBuild();
  ASSERT_TRUE(
      RecordAppFixture::waitFor([&] { return f.home().messages()->text().startsWith("Error: "); }));
}

TEST(ShareBuild, WithoutATokenNothingIsSent) {
  RecordAppFixture f(std::nullopt);
  f.start();
  f.channels().shareBuild();
  // No answer will come that could be waited for, so the pending events are run instead; a request
  // sent by mistake then has a chance to reach the server before the check.
  RecordAppFixture::settle();
  EXPECT_EQ(f.home().messages()->text(),
            "Error: Sharing builds is not set up in this copy of the app.");
  EXPECT_EQ(lastRequestTo(f.server, QStringLiteral("/api/dbuilds/")), nullptr);
}

TEST(ShareBuild, TokenOfAnotherFormIsRefusedAndNothingIsSent) {
  const QByteArray hex(256, 'a');
  // Each token breaks the form of 256 lower-case hexadecimal digits in its own way. The second is
  // 128 + 1 + 127 = 256 bytes long, so a check of the length alone would let it through, while the
  // third has the right digits but only 255 of them. A malformed token gives the same message as a
  // missing one.
  const struct {
    const char* what;
    QByteArray token;
  } cases[] = {
      {"line break injecting a header", hex + "\r\nX-Injected: 1"},
      {"line break inside", hex.left(128) + "\n" + hex.left(127)},
      {"one character short", hex.left(255)},
      {"upper-case hexadecimal", QByteArray(256, 'A')},
      {"not hexadecimal", QByteArray(256, 'g')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordAppFixture f(c.token);
    f.start();
    f.channels().shareBuild();
    RecordAppFixture::settle();
    EXPECT_EQ(f.home().messages()->text(),
              "Error: Sharing builds is not set up in this copy of the app.");
    EXPECT_TRUE(f.server.requests().isEmpty() ||
                lastRequestTo(f.server, QStringLiteral("/api/dbuilds/")) == nullptr);
  }
}

TEST(ShareBuild, TokenGoesOnlyOverHttpsOrToALoopbackAddress) {
  const struct {
    const char* backend;
    bool refused;
  } cases[] = {
      {"http://backend.example", true}, {"http://10.0.0.1:8080", true},
      {"ftp://backend.example", true},  {"http://localhost:1", false},
      {"http://[::1]:1", false},        {"https://backend.invalid", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.backend);
    RecordAppFixture f;
    QFile settings(f.dir.filePath(QStringLiteral("settings.json")));
    settings.open(QIODevice::WriteOnly | QIODevice::Truncate);
    settings.write(QStringLiteral(R"({"backendUrl":"%1"})").arg(c.backend).toUtf8());
    settings.close();
    f.start({600000, 600000}, 300);
    f.channels().shareBuild();
    RecordAppFixture::settle();
    const QString refusal =
        QStringLiteral("Error: Sharing builds is not set up in this copy of the app.");
    // An accepted backend need not be reachable: a name under .invalid never resolves, for
    // example. The share may therefore still end in another error, and only the refusal text is
    // ruled out.
    if (c.refused)
      EXPECT_EQ(f.home().messages()->text(), refusal);
    else
      EXPECT_NE(f.home().messages()->text(), refusal);
  }
}

// versionBody("2.6") gives {"data":{"id":1,"attributes":{"version":"2.6"}}}. The text goes in
// unescaped, so it must hold no quote or backslash.
QByteArray versionBody(const char* version) {
  return QByteArray(R"({"data":{"id":1,"attributes":{"version":")") + version + "\"}}}";
}

// One answer carries both notices in three languages. The key endings cn, en and jp differ from
// the interface's language codes zh, en and ja, so the app has to map one to the other.
const QByteArray kNotifications =
    R"({"data":{"attributes":{"emergencycn":"紧急","historycn":"历史","emergencyen":"Urgent",)"
    R"("historyen":"History","emergencyjp":"緊急","historyjp":"履歴"}}})";

struct VersionFixture : RecordAppFixture {
  VersionFixture(Response version, Response notifications = {200, kNotifications, {}, false}) {
    server.route(QStringLiteral("/api/version"), std::move(version));
    // The path has to stay spelled as the app requests it, or the route would not be hit.
    server.route(QStringLiteral("/api/notificaiton"), std::move(notifications));
  }
  void startAndWait(int timeoutMs = 3000) {
    bool finished = false;
    start({600000, 600000}, timeoutMs);
    // The fetch started with the app; wait for both answers.
    QObject::connect(app->record()->notices(), &ServerNotices::fetchFinished,
                     [&finished] { finished = true; });
    waitFor([&] { return finished; });
    // Lets the redraw and relabelling set off by the end of the fetch run before the caller reads
    // the state.
    settle();
  }
  const BuildState& state() { return home().state(); }
};

TEST(VersionFetch, ComparesVersionsAsWholeNumbersAndTakesNoticesOfTheLanguage) {
  const struct {
    const char* server;
    // The app counts itself as 2.6. Read as decimals or as text, 2.10 would come before 2.6;
    // compared part by part, 10 is above 6 and an update is offered. 2.6.1 is newer through its
    // extra part.
    bool update;
  } cases[] = {{"2.10", true}, {"3.0", true}, {"2.6", false}, {"2.5", false}, {"2.6.1", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.server);
    VersionFixture f(Response{200, versionBody(c.server), {}, false});
    f.startAndWait();
    // The server's version is stored even when it is no newer, as with 2.5.
    EXPECT_EQ(f.state().serverversion, c.server);
    EXPECT_EQ(f.state().updateavailable, c.update);
    EXPECT_EQ(f.state().emergencytext, "Urgent");
    EXPECT_EQ(f.state().historytext, "History");
    ASSERT_NE(lastRequestTo(f.server, QStringLiteral("/api/version")), nullptr);
    EXPECT_EQ(lastRequestTo(f.server, QStringLiteral("/api/version"))->method, "GET");
    EXPECT_NE(lastRequestTo(f.server, QStringLiteral("/api/notificaiton")), nullptr);
  }
}

TEST(VersionFetch, ChineseInterfaceTakesTheChineseNotices) {
  VersionFixture f(Response{200, versionBody("2.6"), {}, false});
  f.start();
  f.app->translator()->setLanguage(QStringLiteral("zh"));
  bool finished = false;
  // Connected before the fetch is requested, so that its end cannot be missed.
  QObject::connect(f.app->record()->notices(), &ServerNotices::fetchFinished,
                   [&finished] { finished = true; });
  f.app->record()->fetchserverversion();
  ASSERT_TRUE(RecordAppFixture::waitFor([&] { return finished; }));
  EXPECT_EQ(f.state().emergencytext, "紧急");
  EXPECT_EQ(f.state().historytext, "历史");
}

// The emergency notice is cut to what the drawer and the band show; the history is kept whole, its
// box scrolls to its oldest line.
TEST(VersionFetch, ALongEmergencyNoticeIsCutAndTheHistoryKeptWhole) {
  // Both notices together take some 60,000 bytes, which stays under the size cap that the body of
  // over 102,400 bytes exceeds in the failure test below. Only the cut of the emergency text is at
  // work here.
  const QByteArray longNotice(30000, 'n');
  VersionFixture f(Response{200, versionBody("2.6"), {}, false},
                   Response{200,
                            R"({"data":{"attributes":{"emergencyen":")" + longNotice +
                                R"(","historyen":")" + longNotice + R"("}}})",
                            {},
                            false});
  f.startAndWait();
  // The ellipsis comes on top of the 2000 kept characters.
  EXPECT_EQ(f.state().emergencytext, std::string(2000, 'n') + "…");
  EXPECT_EQ(f.state().historytext, std::string(30000, 'n'));
}

// The fetch counts as a whole: a good version 3.0 with unusable notices is dropped too, so neither
// half is taken over alone. The 500 case has a valid body, which shows that the status decides
// before the content. In the case above the cap the padding is blanks, which JSON allows before a
// value, so only the size can be the reason for refusing it.
TEST(VersionFetch, FailuresLeaveEverythingAsItWas) {
  const struct {
    const char* what;
    Response version;
    Response notifications;
  } cases[] = {
      {"500", {500, versionBody("3.0"), {}, false}, {200, kNotifications, {}, false}},
      {"404", {404, "", {}, false}, {200, kNotifications, {}, false}},
      {"not JSON", {200, "version 3.0", {}, false}, {200, kNotifications, {}, false}},
      {"not a version", {200, versionBody("three"), {}, false}, {200, kNotifications, {}, false}},
      {"notices not JSON", {200, versionBody("3.0"), {}, false}, {200, "{", {}, false}},
      {"time-out", {200, "", {}, true}, {200, kNotifications, {}, false}},
      {"endless notices",
       {200, versionBody("3.0"), {}, false},
       Response{.body = kNotifications, .endless = true}},
      {"notices above the cap",
       {200, versionBody("3.0"), {}, false},
       {200, QByteArray(100 * 1024, ' ') + kNotifications, {}, false}},
      {"version cut off",
       Response{.body = versionBody("3.0"), .cutShort = true},
       {200, kNotifications, {}, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    VersionFixture f(c.version, c.notifications);
    f.startAndWait(300);
    // 2.6 is the value from before the fetch; a 3.0 here would mean that part of a failed answer
    // was kept.
    EXPECT_EQ(f.state().serverversion, "2.6");
    EXPECT_FALSE(f.state().updateavailable);
    EXPECT_EQ(f.state().emergencytext, "");
    EXPECT_TRUE(f.app->record()->notices()->versionCheckFailed());
  }
}

// The "Official Website" line of the drawer.
QString websiteSubtitle(AppContext& app) {
  for (const QVariant& entry : app.frame()->drawerEntries()) {
    const QVariantMap map = entry.toMap();
    // The entry is found by its action, which stays the same when a language switch changes the
    // subtitle.
    if (map.value(QStringLiteral("action")).toString() == u"openOfficialWebsiteFromDrawer")
      return map.value(QStringLiteral("subtitle")).toString();
  }
  // An empty text equals none of the expected subtitles, so a missing entry fails the caller's
  // comparison.
  return {};
}

TEST(VersionFetch, TheDrawerSaysWhenTheCheckFailedAndNeverThatThisIsTheLatest) {
  const struct {
    const char* what;
    Response version;
    const char* subtitle;
  } cases[] = {
      {"answered", {200, versionBody("2.6"), {}, false}, "This is the latest version"},
      {"500", {500, versionBody("2.6"), {}, false}, "The version check failed"},
      {"no answer in time", {200, "", {}, true}, "The version check failed"},
      {"not a version", {200, versionBody("three"), {}, false}, "The version check failed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    VersionFixture f(c.version);
    f.startAndWait(300);
    EXPECT_EQ(websiteSubtitle(*f.app), QString::fromUtf8(c.subtitle));
  }
}

// Until the answer (or the failure) comes, the line says that the check is running, in the
// player's language.
TEST(VersionFetch, TheDrawerSaysTheCheckIsRunningUntilItsAnswerComes) {
  // The answer is held back for 800 ms, which leaves room for the three language checks, and the
  // time-out of 3000 ms is longer, so the check ends with an answer and not as failed.
  VersionFixture f(Response{200, versionBody("2.6"), {}, false, 800});
  f.start({600000, 600000}, 3000);
  EXPECT_EQ(websiteSubtitle(*f.app), QStringLiteral("Checking for a new version…"));
  f.app->translator()->setLanguage(QStringLiteral("ja"));
  f.settle();
  EXPECT_EQ(websiteSubtitle(*f.app), QStringLiteral("新しいバージョンを確認しています…"));
  f.app->translator()->setLanguage(QStringLiteral("zh"));
  f.settle();
  EXPECT_EQ(websiteSubtitle(*f.app), QStringLiteral("正在检查新版本…"));
  f.app->translator()->setLanguage(QStringLiteral("en"));
  ASSERT_TRUE(f.waitFor([&] { return !f.app->record()->notices()->versionCheckWaiting(); }));
  f.settle();
  EXPECT_EQ(websiteSubtitle(*f.app), QStringLiteral("This is the latest version"));
}

TEST(VersionFetch, TheNoticesFollowALanguageSwitchWithoutAnotherFetch) {
  VersionFixture f(Response{200, versionBody("2.6"), {}, false});
  f.startAndWait();
  ASSERT_EQ(f.state().emergencytext, "Urgent");
  const auto versionRequests = [&] {
    int count = 0;
    for (const auto& r : f.server.requests()) count += r.pathAndQuery == "/api/version" ? 1 : 0;
    return count;
  };
  // Counted after the first fetch is over; the same count at the end proves that the three
  // languages came out of one stored answer.
  const int fetched = versionRequests();
  const struct {
    const char* language;
    const char* emergency;
    const char* history;
  } cases[] = {{"ja", "緊急", "履歴"}, {"zh", "紧急", "历史"}, {"en", "Urgent", "History"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    f.app->translator()->setLanguage(QString::fromLatin1(c.language));
    f.settle();
    EXPECT_EQ(f.state().emergencytext, c.emergency);
    EXPECT_EQ(f.state().historytext, c.history);
    // The drawer's notice entry shows it, relabelled.
    bool shown = false;
    for (const QVariant& entry : f.app->frame()->drawerEntries())
      shown |= entry.toMap().value(QStringLiteral("subtitle")).toString() ==
               QString::fromUtf8(c.emergency);
    EXPECT_TRUE(shown);
  }
  EXPECT_EQ(versionRequests(), fetched);
}

TEST(LaunchCounter, OneHitForThePlatform) {
  RecordAppFixture f;
  f.start();
  ASSERT_TRUE(RecordAppFixture::waitFor([&] {
    return lastRequestTo(f.server, QStringLiteral("/hit/testspace/linuxcounter")) != nullptr;
  }));
  int hits = 0;
  // Counts every path under /hit/, so a second hit under another key would show up as well.
  for (const auto& r : f.server.requests()) hits += r.pathAndQuery.startsWith("/hit/") ? 1 : 0;
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(ServerNotices::platformKey(), "linuxcounter");
}

TEST(NotificationsDialog, OpensFromTheDrawerAction) {
  RecordAppFixture f;
  f.start();
  f.app->controls()->activate(QStringLiteral("openNotificationsFromDrawer"));
  // No events are processed in between, so the action has to open the dialog before activate()
  // returns.
  EXPECT_TRUE(f.app->record()->notices()->dialogOpen());
  f.app->record()->notices()->closeDialog();
  EXPECT_FALSE(f.app->record()->notices()->dialogOpen());
}

}  // namespace
}  // namespace lumvarro::testing
