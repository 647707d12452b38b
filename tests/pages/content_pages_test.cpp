// The shared-builds and videos page models against a loopback back end: the requests they send,
// their pagers, failures, late answers, and the card actions.

#include "pages/shared_builds/content_pages.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThreadPool>

#include "app/i18n/translator.h"
#include "app/messages/message_host.h"
#include "app/record/record_reader.h"
#include "content_fixture.h"
#include "pages/videos/video_page_model.h"
#include "qstring_print.h"
#include "ui/common/picture.h"
#include "wait_for.h"

namespace lumvarro {
namespace {

using nlohmann::json;
using testing::LoopbackHttpServer;

// Runs the page models without a window against the loopback server. Most tests set the server's
// answers, open a page, wait until its pagers have settled and then compare what the models hold
// with the requests the server recorded. The pages work through the event loop, so nothing arrives
// until a test waits.
class ContentPagesTest : public ::testing::Test {
 protected:
  // The harness is built from temp and clipboard, so both must stay declared above it. The timeout
  // is a parameter so that a derived fixture can shorten it.
  explicit ContentPagesTest(int timeoutMs = 2000)
      : harness(temp.path(), testing::contentOptions(clipboard, timeoutMs)) {}

  // Calling it again replaces the answer for later requests. It serves the verified and the
  // community list alike, since they share the path.
  void serveBuilds(const json& data, int pageCount, int delayMs = 0) {
    server.route(QStringLiteral("/api/dbuilds"),
                 {200, testing::contentEnvelope(data, pageCount), {}, false, delayMs});
  }
  // The page is made without a parent, so the returned pointer is its sole owner, and resetting it
  // closes the page.
  std::unique_ptr<SharedBuildsPageModel> openSharedBuilds() {
    return std::unique_ptr<SharedBuildsPageModel>(
        harness.app.contentPages()->sharedBuildsPage(nullptr));
  }
  // Settled means that loading has ended, by success or by failure; a test that cares which must
  // look at failed() too. It is false if the wait runs out.
  static bool settled(ListPager* list) {
    return testing::waitFor([list] { return !list->loading(); });
  }
  // Waits for the saved builds read off the window's thread.
  static bool savedRead(SharedBuildsPageModel& page) {
    // The spy hears only what is emitted from here on. Call this right after opening the page or
    // changing the filter, before anything else runs the event loop, or the signal may already
    // have passed.
    QSignalSpy read(&page, &SharedBuildsPageModel::savedChanged);
    return read.count() > 0 || read.wait(5000);
  }
  // Saved builds of hutao and ganyu (newest), with an unreadable text between them.
  void preferencesWithSaved() {
    // Stored oldest first, so ganyu becomes card 0 and hutao card 1.
    harness.app.preferences().setStringList(
        QStringLiteral("items"),
        {QString::fromStdString(testing::contentRecord("hutao")), QStringLiteral("{broken"),
         QString::fromStdString(testing::contentRecord("ganyu"))});
  }
  // The requests to the content lists (the app's start-up jobs ask the same server for more).
  QStringList requestLines(qsizetype from = 0) const {
    QStringList lines;
    for (const LoopbackHttpServer::Request& request : server.requests())
      if (request.pathAndQuery.startsWith(u"/api/d"))
        lines << QString::fromLatin1(request.method) + u' ' + request.pathAndQuery;
    return lines.mid(from);
  }

  LoopbackHttpServer server;
  testing::ContentSettings settings{server};
  testing::TempPreferences temp;
  // Shared with the app, so a test can read what a page copied.
  std::shared_ptr<testing::RecordingClipboard> clipboard =
      std::make_shared<testing::RecordingClipboard>();
  testing::FrameHarness harness;
};

// The part both kinds of build query begin with; each test appends the filters and the paging in
// the order that query uses.
const QString kBuilds = QStringLiteral("GET /api/dbuilds?populate=*&sort[0]=updatedAt%3Adesc");

TEST_F(ContentPagesTest, SharedBuildListsAskForTheirPageAndFilter) {
  serveBuilds(json::array({testing::sharedBuild(57, "hutao")}), 3);
  auto page = openSharedBuilds();
  ASSERT_TRUE(settled(page->verified()) && settled(page->community()));
  // Exactly two requests, the verified list first.
  EXPECT_EQ(requestLines(), (QStringList{
                                kBuilds + "&filters[verified][$eq]=true&pagination[page]=1"
                                          "&pagination[pageSize]=24",
                                kBuilds + "&pagination[page]=1&pagination[pageSize]=24",
                            }));
  // Only the community list moves; the verified one sends nothing, as the expected requests below
  // show.
  page->community()->next();
  ASSERT_TRUE(settled(page->community()));
  page->setFilterIndex(SharedBuildsPageModel::filterKeys().indexOf(QStringLiteral("ganyu")));
  ASSERT_TRUE(settled(page->verified()) && settled(page->community()));
  // Skips the two opening requests. Three follow: page 2 of the community list, then one request
  // from each list for the new filter.
  EXPECT_EQ(requestLines(2),
            (QStringList{
                kBuilds + "&pagination[page]=2&pagination[pageSize]=24",
                kBuilds + "&filters[character][$eq]=ganyu&filters[verified][$eq]=true"
                          "&pagination[page]=1&pagination[pageSize]=24",
                kBuilds + "&pagination[page]=1&pagination[pageSize]=24"
                          "&filters[character][$eq]=ganyu",
            }));
  EXPECT_EQ(page->community()->page(), 1);  // a new filter starts at page 1
  const QVariantMap card = page->community()->items().value(0).toMap();
  EXPECT_EQ(card.value(QStringLiteral("id")).toString(), QStringLiteral("57"));
  // The card still says hutao under the ganyu filter: the server sends the same answer whatever
  // the query, and the model shows what came without filtering it again.
  EXPECT_EQ(card.value(QStringLiteral("character")).toString(), QStringLiteral("hutao"));
}

TEST_F(ContentPagesTest, VideoPageAsksForTheCountAndThePage) {
  const json video = {{"id", 1},
                      {"attributes",
                       {{"title", "T"},
                        {"videolink", "https://v.example/1"},
                        {"videoimagelink", "file:///etc/passwd"},
                        {"description", "D"}}}};
  server.route(QStringLiteral("/api/d-videos"),
               {200, testing::contentEnvelope(json::array({video}), 7), {}, false, 0});
  std::unique_ptr<VideoPageModel> page(harness.app.contentPages()->videoPage(nullptr));
  // Count and list are separate requests, so a settled pager alone would not prove that the 7 has
  // arrived.
  ASSERT_TRUE(testing::waitFor([&] { return page->pager()->pageCount() == 7; }));
  ASSERT_TRUE(settled(page->pager()));
  // The count is asked first, without page or order, and then the first page.
  EXPECT_EQ(requestLines(), (QStringList{"GET /api/d-videos?populate=*&pagination[pageSize]=24",
                                         "GET /api/d-videos?populate=*&sort[0]=updatedAt%3Adesc"
                                         "&pagination[page]=1&pagination[pageSize]=24"}));
  const QVariantMap card = page->pager()->items().value(0).toMap();
  EXPECT_EQ(card.value(QStringLiteral("cover")).toString(), QString());  // not a web address
  EXPECT_TRUE(card.value(QStringLiteral("hasVideo")).toBool());
  // The item has no dbuildlink at all, which hides the button just as an unusable link does.
  EXPECT_FALSE(card.value(QStringLiteral("hasBuild")).toBool());
  EXPECT_FALSE(card.value(QStringLiteral("showDescription")).toBool());

  // A link the browser is not given is refused with a word.
  page->open(QStringLiteral("javascript:alert(1)"));
  EXPECT_EQ(harness.app.home()->messages()->text(),
            "Error: This link is not a web address, so it was not opened.");
  page->open(QStringLiteral("https://v.example/1"));
  // Holds the web address alone, which also shows that the refused link never got as far as being
  // opened.
  EXPECT_EQ(harness.opened, (QList<QUrl>{QUrl(QStringLiteral("https://v.example/1"))}));
}

// A card's button shows only for a link the browser is given.
TEST(VideoCard, ALinkThatIsNotAWebAddressShowsNoButton) {
  // The last case has a host and a path but no scheme, so it does not count as a web address
  // either.
  const struct {
    const char* link;
    bool shown;
  } cases[] = {{"https://v.example/1", true},
               {"http://v.example/1", true},
               {"javascript:alert(1)", false},
               {"file:///etc/passwd", false},
               {"v.example/1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    content::DVideo video;
    // Both links get the same text, so one case tests both buttons.
    video.videolink = c.link;
    video.buildlink = c.link;
    const QVariantMap card = videoCard(video);
    EXPECT_EQ(card.value(QStringLiteral("hasVideo")).toBool(), c.shown);
    EXPECT_EQ(card.value(QStringLiteral("hasBuild")).toBool(), c.shown);
  }
}

TEST_F(ContentPagesTest, AFailedListShowsFailureAndRetries) {
  struct Case {
    int status;
    QByteArray body;
  };
  // One failure has a JSON body and the other an HTML page; the pager must end up in the same
  // state after both.
  for (const Case& c : {Case{404, R"({"error":{"status":404}})"},
                        Case{500, "<html><body>Internal Server Error</body></html>"}}) {
    // The failing route has to be set before the page is opened, because opening sends the first
    // request. Each round opens a fresh page.
    server.route(QStringLiteral("/api/dbuilds"), {c.status, c.body, {}, false, 0});
    auto page = openSharedBuilds();
    ListPager* list = page->community();
    ASSERT_TRUE(settled(list));
    EXPECT_TRUE(list->failed()) << c.status;
    EXPECT_EQ(list->pageText(), QStringLiteral("1/1"));  // the count stays
    // The server recovers first and then the list is asked again; the new answer clears the
    // failure and brings the count of 2 with it.
    serveBuilds(json::array({testing::sharedBuild(1, "ganyu")}), 2);
    list->reload();
    ASSERT_TRUE(settled(list));
    EXPECT_FALSE(list->failed());
    EXPECT_EQ(list->items().size(), 1);
    EXPECT_EQ(list->pageText(), QStringLiteral("1/2"));
  }
}

TEST_F(ContentPagesTest, RetryAfterAFailedFirstLoadAsksForTheVideoPageCountToo) {
  // The count and the list go to the same path, so both fail.
  server.route(QStringLiteral("/api/d-videos"), {503, "busy", {}, false, 0});
  std::unique_ptr<VideoPageModel> page(harness.app.contentPages()->videoPage(nullptr));
  ListPager* pager = page->pager();
  ASSERT_TRUE(settled(pager));
  ASSERT_TRUE(pager->failed());
  EXPECT_EQ(pager->pageText(), QStringLiteral("1/1"));
  EXPECT_FALSE(pager->canGoForward());

  const json video = {{"id", 1}, {"attributes", {{"title", "T"}}}};
  server.route(QStringLiteral("/api/d-videos"),
               {200, testing::contentEnvelope(json::array({video}), 4), {}, false, 0});
  pager->retry();
  // Had retry asked for the page alone, the count would stay at 1 and the next page could not be
  // reached.
  ASSERT_TRUE(testing::waitFor([&] { return pager->pageCount() == 4; }));
  ASSERT_TRUE(settled(pager));
  EXPECT_EQ(pager->pageText(), QStringLiteral("1/4"));
  EXPECT_TRUE(pager->canGoForward());
  EXPECT_EQ(pager->items().size(), 1);

  // Once the count has come, a retry asks for the page only.
  const qsizetype before = requestLines().size();
  pager->retry();
  ASSERT_TRUE(settled(pager));
  EXPECT_EQ(requestLines(before),
            (QStringList{"GET /api/d-videos?populate=*&sort[0]=updatedAt%3Adesc"
                         "&pagination[page]=1&pagination[pageSize]=24"}));
}

TEST_F(ContentPagesTest, ANewerAnswerIsNotOverwrittenByAnOlderOne) {
  // Each of the three answers has its own id and its own count (1 with 5, 2 with 9, 3 with 4), so
  // the id and the pager text tell which one is shown.
  serveBuilds(json::array({testing::sharedBuild(1, "ganyu")}), 5);
  auto page = openSharedBuilds();
  ListPager* list = page->community();
  ASSERT_TRUE(settled(list));
  serveBuilds(json::array({testing::sharedBuild(2, "ganyu")}), 9, 600);  // page 2: slow
  list->next();
  serveBuilds(json::array({testing::sharedBuild(3, "ganyu")}), 4);  // page 1 again: fast
  list->previous();
  ASSERT_TRUE(settled(list));
  EXPECT_EQ(list->items().value(0).toMap().value(QStringLiteral("id")).toString(), "3");
  // Longer than the 600 ms delay, so a late answer has had its chance to do harm.
  QTest::qWait(900);  // the slow answer has come and gone
  EXPECT_EQ(list->items().value(0).toMap().value(QStringLiteral("id")).toString(), "3");
  // The count belongs to the newest answer too; one taken from the older answer would read 1/9.
  EXPECT_EQ(list->pageText(), QStringLiteral("1/4"));
}

TEST_F(ContentPagesTest, AnswersAfterThePageIsGoneTouchNothing) {
  // The delay of 300 ms leaves time to close the page before its answers arrive.
  serveBuilds(json::array({testing::sharedBuild(1, "ganyu")}), 5, 300);
  openSharedBuilds().reset();
  // Waits until both requests of the closed page have reached the server, so that they were truly
  // sent and not dropped before leaving.
  ASSERT_TRUE(testing::waitFor([this] { return requestLines().size() == 2; }));
  // A page opened while the gone page's answers are on their way shows its own answers only.
  serveBuilds(json::array({testing::sharedBuild(2, "hutao")}), 3);
  auto page = openSharedBuilds();
  ASSERT_TRUE(settled(page->verified()) && settled(page->community()));
  // Outlasts the 300 ms delay. An old answer reaching the new page would show as id 1 or as 1/5.
  QTest::qWait(500);  // the gone page's answers have come
  for (ListPager* list : {page->verified(), page->community()}) {
    EXPECT_FALSE(list->loading());
    EXPECT_EQ(list->items().size(), 1);
    EXPECT_EQ(list->items().value(0).toMap().value(QStringLiteral("id")).toString(), "2");
    EXPECT_EQ(list->pageText(), QStringLiteral("1/3"));
  }
  // Two requests from each page; the late answers cause no further ones.
  EXPECT_EQ(requestLines().size(), 4);
}

TEST_F(ContentPagesTest, PagerStates) {
  struct Case {
    int page;
    int count;
    QString text;
    bool back;
    bool forward;
  };
  // A count below 1 shows the one page there is: "1/1", never "1/0".
  for (const Case& c : {Case{1, 1, "1/1", false, false}, Case{3, 1, "3/1", true, false},
                        Case{1, 0, "1/1", false, false}, Case{1, -1, "1/1", false, false},
                        Case{7, 7, "7/7", true, false}, Case{1, 7, "1/7", false, true}}) {
    // The loader does nothing and never reports back, so the test sees the pager's own arithmetic
    // without any server.
    ListPager pager([](int, ListPager::Done) {});
    // The count is first raised to the wanted page so that next() can get there. For page 3 of 1
    // it is set to 3, next() runs twice, and then the count drops to 1.
    pager.setPageCount(std::max(c.count, c.page));
    for (int i = 1; i < c.page; ++i) pager.next();
    // A count that shrinks below the current page does not move the pager: it reads 3/1, with the
    // way back open and the way forward closed.
    pager.setPageCount(c.count);
    EXPECT_EQ(pager.pageText(), c.text);
    EXPECT_EQ(pager.canGoBack(), c.back) << c.text.toStdString();
    EXPECT_EQ(pager.canGoForward(), c.forward) << c.text.toStdString();
  }
}

TEST_F(ContentPagesTest, CopyPanelAndOpenLink) {
  preferencesWithSaved();
  serveBuilds(json::array({testing::sharedBuild(57, "hutao")}), 1);
  auto page = openSharedBuilds();
  ASSERT_TRUE(savedRead(*page));
  ASSERT_TRUE(page->savedShown());
  ASSERT_EQ(page->saved().size(), 2);  // the unreadable text is left out
  // Card 0 is the newest saved build. It carries the stored text itself, which is what gets
  // copied.
  const QString text = page->saved().value(0).toMap().value(QStringLiteral("buildinfo")).toString();
  EXPECT_EQ(text, QString::fromStdString(testing::contentRecord("ganyu")));
  page->copyPanel(text);
  EXPECT_EQ(clipboard->content, text);
  // Told as the share dialog's copy is: one text, one colour.
  const MessageHost& messages = *harness.app.home()->messages();
  EXPECT_EQ(messages.text(), QStringLiteral("Copied to your clipboard !"));
  EXPECT_EQ(messages.kind(), MessageKind::success);
  // Takes a build's id, not an address; the page makes the address on the site from it.
  page->openLink(QStringLiteral("57"));
  EXPECT_EQ(harness.opened,
            (QList<QUrl>{QUrl(QStringLiteral("https://site.example/build.html?id=57"))}));

  page->setFilterIndex(SharedBuildsPageModel::filterKeys().indexOf(QStringLiteral("hutao")));
  // A new filter starts another reading of the saved builds, so the shorter list has to be waited
  // for again.
  ASSERT_TRUE(savedRead(*page));
  EXPECT_EQ(page->saved().size(), 1);
}

// A saved card names its character in the language shown and shows its monogram, the one every
// view draws for it, so that the builds of two characters tell apart.
TEST_F(ContentPagesTest, SavedCardsShowTheirCharacter) {
  preferencesWithSaved();
  // The shared lists stay empty; only the saved builds matter here.
  serveBuilds(json::array(), 1);
  auto page = openSharedBuilds();
  ASSERT_TRUE(savedRead(*page));
  ASSERT_EQ(page->saved().size(), 2);
  // Asks the page again at each call, so the same helper returns the renamed cards after the
  // language changes.
  const auto card = [&page](int index) { return page->saved().value(index).toMap(); };
  const auto portrait = [&card](int index) {
    return card(index).value(QStringLiteral("portrait")).toMap();
  };
  const struct {
    const char* key;
    const char* name;
    const char* letters;
  } expected[] = {{"ganyu", "Ganyu", "G"}, {"hutao", "Hu Tao", "HT"}};  // newest first
  for (int index = 0; index < 2; ++index) {
    SCOPED_TRACE(expected[index].key);
    EXPECT_EQ(card(index).value(QStringLiteral("name")).toString(), expected[index].name);
    // The card must match what the common portrait function gives, not merely show plausible
    // letters.
    const layout::Picture monogram = layout::characterPortrait(expected[index].key);
    EXPECT_EQ(portrait(index).value(QStringLiteral("letters")).toString(), expected[index].letters);
    EXPECT_EQ(portrait(index).value(QStringLiteral("letters")).toString(), monogram.letters);
    EXPECT_EQ(portrait(index).value(QStringLiteral("color")).value<QColor>(), monogram.color);
    EXPECT_EQ(portrait(index).value(QStringLiteral("source")).toString(), "");
  }
  EXPECT_NE(portrait(0).value(QStringLiteral("color")), portrait(1).value(QStringLiteral("color")));

  // Another language names them anew, without reading the saved builds again.
  QSignalSpy told(page.get(), &SharedBuildsPageModel::savedChanged);
  harness.app.translator()->setLanguage(QStringLiteral("zh"));
  // The signal has come by the time setLanguage returns, with no event loop run in between. A new
  // reading on another thread could not have delivered its result yet.
  EXPECT_EQ(told.count(), 1);
  EXPECT_EQ(card(0).value(QStringLiteral("name")).toString(), QStringLiteral("甘雨"));
  EXPECT_EQ(card(1).value(QStringLiteral("name")).toString(), QStringLiteral("胡桃"));
  // Only the name is translated; the monogram stays the same.
  EXPECT_EQ(portrait(1).value(QStringLiteral("letters")).toString(), "HT");
}

TEST_F(ContentPagesTest, SavedBuildsAreReadOffTheWindowsThreadAndOnlyTheLatestReadingShows) {
  preferencesWithSaved();
  serveBuilds(json::array(), 1);
  auto page = openSharedBuilds();
  // Nothing is read on the window's thread: the list comes with the watcher's answer.
  EXPECT_TRUE(page->saved().isEmpty());
  // Two filters in quick succession: the first one's reading is not shown after the second's.
  page->setFilterIndex(SharedBuildsPageModel::filterKeys().indexOf(QStringLiteral("hutao")));
  page->setFilterIndex(SharedBuildsPageModel::filterKeys().indexOf(QStringLiteral("ganyu")));
  // Set up after both filter changes without missing anything, since results are delivered only
  // once the event loop runs.
  QSignalSpy read(page.get(), &SharedBuildsPageModel::savedChanged);
  ASSERT_TRUE(read.wait(5000));
  // Opening and the two filters make three readings. Waiting for the pool and then processing
  // events lets the outdated ones finish and deliver, so a count of one shows that they were
  // dropped.
  QThreadPool::globalInstance()->waitForDone(5000);
  QCoreApplication::processEvents();
  EXPECT_EQ(read.count(), 1);
  ASSERT_EQ(page->saved().size(), 1);
  EXPECT_EQ(page->saved().value(0).toMap().value(QStringLiteral("buildinfo")).toString(),
            QString::fromStdString(testing::contentRecord("ganyu")));
}

TEST_F(ContentPagesTest, APageClosedWhileItsSavedBuildsAreReadTakesNothing) {
  // Saved builds large enough to be read for a while, and one past a record's size, refused as it
  // stands.
  QStringList items(40, QString::fromStdString(testing::contentRecord("hutao")));
  // One character over the largest record size. It must be left out without spoiling the 40 before
  // it.
  items << QString(static_cast<qsizetype>(record::kMaxRecordBytes) + 1, u'x');
  harness.app.preferences().setStringList(QStringLiteral("items"), items);
  serveBuilds(json::array(), 1);
  // Declared outside the block because the lambda refers to it, and it must outlive the page.
  int taken = 0;
  {
    auto page = openSharedBuilds();
    QObject::connect(page.get(), &SharedBuildsPageModel::savedChanged, [&taken] { ++taken; });
  }
  // The readings end after the page is gone. Events are processed next, so a result still queued
  // would be delivered now and counted.
  QThreadPool::globalInstance()->waitForDone(5000);
  QCoreApplication::processEvents();
  EXPECT_EQ(taken, 0);

  // The same items read by a page that stays open give 40 cards, so the zero above came from
  // closing the page and not from unreadable items.
  auto page = openSharedBuilds();
  ASSERT_TRUE(savedRead(*page));
  EXPECT_EQ(page->saved().size(), 40);
}

class ContentTimeoutTest : public ContentPagesTest {
 protected:
  // A short timeout of 300 ms, in place of the usual 2000, keeps the wait for a silent server
  // brief.
  ContentTimeoutTest() : ContentPagesTest(300) {}
};

TEST_F(ContentTimeoutTest, ASilentBackEndFailsTheList) {
  // With the fourth field true the server takes the request and never answers, so only the
  // client's own timeout can end the loading.
  server.route(QStringLiteral("/api/dbuilds"), {200, {}, {}, true, 0});
  auto page = openSharedBuilds();
  ASSERT_TRUE(settled(page->community()));
  EXPECT_TRUE(page->community()->failed());
}

}  // namespace
}  // namespace lumvarro
