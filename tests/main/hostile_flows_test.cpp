// Every request the app makes, against a misbehaving server: answers that never end, redirects to
// another host, and a version answer that never comes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/server_notices.h"
#include "import/profile_import.h"
#include "main/record_features.h"
#include "pages/shared_builds/content_pages.h"
#include "pages/shared_builds/shared_builds_page_model.h"
#include "pages/videos/video_page_model.h"
#include "record_app_fixture.h"

namespace lumvarro::testing {
namespace {

using Response = LoopbackHttpServer::Response;

qint64 residentBytes() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

bool showsAnError(RecordAppFixture& f) {
  return f.home().messages()->text().startsWith(QStringLiteral("Error: "));
}

const Response kEndless{.body = QByteArray(64 * 1024, '['), .endless = true, .chunked = true};

// One request kind: where it goes, how to send it once the app runs, and how its end shows.
struct Flow {
  const char* name;
  const char* path;
  std::function<void(RecordAppFixture&, std::shared_ptr<QObject>&)> send;
  std::function<bool(RecordAppFixture&, QObject*)> ended;
};

const Flow kFlows[] = {
    {"version", "/api/version",
     [](RecordAppFixture& f, std::shared_ptr<QObject>&) { f.app->record()->fetchserverversion(); },
     [](RecordAppFixture& f, QObject*) { return f.home().state().serverversion == "2.6"; }},
    {"notices", "/api/notificaiton",
     [](RecordAppFixture& f, std::shared_ptr<QObject>&) { f.app->record()->fetchserverversion(); },
     [](RecordAppFixture& f, QObject*) { return f.home().state().historytext.empty(); }},
    {"launch counter", "/hit/testspace/linuxcounter",
     [](RecordAppFixture& f, std::shared_ptr<QObject>&) { f.app->record()->notices()->counter(); },
     [](RecordAppFixture&, QObject*) { return true; }},
    {"upload", "/api/dbuilds/",
     [](RecordAppFixture& f, std::shared_ptr<QObject>&) { f.channels().shareBuild(); },
     [](RecordAppFixture& f, QObject*) { return showsAnError(f); }},
    {"profile", "/api/uid/812345678/",
     [](RecordAppFixture& f, std::shared_ptr<QObject>&) {
       f.app->profileImport()->setUid(QStringLiteral("812345678"));
       f.app->profileImport()->importProfile(nullptr);
     },
     [](RecordAppFixture& f, QObject*) { return showsAnError(f); }},
    {"shared builds", "/api/dbuilds",
     [](RecordAppFixture& f, std::shared_ptr<QObject>& page) {
       page.reset(f.app->contentPages()->sharedBuildsPage(nullptr));
     },
     [](RecordAppFixture&, QObject* page) {
       auto* builds = static_cast<SharedBuildsPageModel*>(page);
       return builds->verified()->failed() && builds->community()->failed();
     }},
    {"videos", "/api/d-videos",
     [](RecordAppFixture& f, std::shared_ptr<QObject>& page) {
       page.reset(f.app->contentPages()->videoPage(nullptr));
     },
     [](RecordAppFixture&, QObject* page) {
       return static_cast<VideoPageModel*>(page)->pager()->failed();
     }},
};

// An answer that never ends fails its request, and the app's memory stays within a few MiB of
// the largest answer cap (4 MiB) while it streams and after.
TEST(HostileServer, AnEndlessAnswerOnEveryRequestKindIsCutAtItsCap) {
  for (const Flow& flow : kFlows) {
    SCOPED_TRACE(flow.name);
    RecordAppFixture f;
    f.start({600000, 600000}, 8000);
    RecordAppFixture::waitFor([] { return false; }, 300);  // the start-up requests are done
    f.server.route(QString::fromLatin1(flow.path), kEndless);
    const qint64 before = residentBytes();
    const qsizetype requestsBefore = f.server.requests().size();
    std::shared_ptr<QObject> page;
    flow.send(f, page);
    ASSERT_TRUE(f.server.waitForRequests(static_cast<int>(requestsBefore) + 1));
    qint64 peak = before;
    QElapsedTimer timer;
    timer.start();
    bool ended = false;
    while (timer.elapsed() < 2000 || (!ended && timer.elapsed() < 9000)) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      peak = std::max(peak, residentBytes());
      ended = flow.ended(f, page.get());
    }
    EXPECT_TRUE(ended);
    std::printf("%s: resident memory grew by %.1f MiB at most\n", flow.name,
                static_cast<double>(peak - before) / (1024 * 1024));
    EXPECT_LT(peak - before, 4 * 1024 * 1024 + 8 * 1024 * 1024) << "grew by " << (peak - before);
  }
}

// The version and the notices are asked for side by side: a version answer that never comes does
// not hold back the notices' request.
TEST(HostileServer, VersionAndNoticesAreAskedForSideBySide) {
  RecordAppFixture f;
  f.server.route(QStringLiteral("/api/version"), Response{200, "", {}, true});
  f.server.route(QStringLiteral("/api/notificaiton"), Response{200, "{}", {}, false});
  f.start({600000, 600000}, 5000);
  const auto asked = [&f](const char* path) {
    for (const auto& request : f.server.requests())
      if (request.pathAndQuery == QLatin1String(path)) return true;
    return false;
  };
  EXPECT_TRUE(RecordAppFixture::waitFor(
      [&] { return asked("/api/version") && asked("/api/notificaiton"); }, 3000));
}

// The profile request follows no redirect to another host: that host is never asked and its
// answer never applied.
TEST(HostileServer, TheProfileRequestFollowsNoRedirectToAnotherHost) {
  RecordAppFixture f;
  LoopbackHttpServer elsewhere;
  elsewhere.route(QStringLiteral("/api/uid/812345678/"),
                  Response{200, R"({"avatarInfoList":[]})", {}, false});
  const QByteArray target = elsewhere.baseUrl().toEncoded() + "/api/uid/812345678/";
  f.server.route(QStringLiteral("/api/uid/812345678/"),
                 Response{302, "", {{"Location", target}}, false});
  f.start();
  f.app->profileImport()->setUid(QStringLiteral("812345678"));
  f.app->profileImport()->importProfile(nullptr);
  ASSERT_TRUE(RecordAppFixture::waitFor([&] { return showsAnError(f); }));
  EXPECT_TRUE(elsewhere.requests().isEmpty());
  EXPECT_FALSE(f.app->profileImport()->profileData().has_value());
}

}  // namespace
}  // namespace lumvarro::testing
