// The shared-builds and videos pages in the main window against a loopback back end: pushed from
// the drawer, paged forward and back, and popped back to the main screen with the drawer open.

#include <gtest/gtest.h>

#include <QQmlProperty>

#include "content_fixture.h"
#include "wait_for.h"

namespace lumvarro {
namespace {

using nlohmann::json;

class ContentPagesQml : public ::testing::Test {
 protected:
  ContentPagesQml() {
    json builds = json::array();
    for (int id = 1; id <= 4; ++id)
      builds.push_back(testing::sharedBuild(id, id % 2 ? "hutao" : "ganyu"));
    builds[0]["attributes"]["official"] = true;
    builds[0]["attributes"]["CNtitle"] = "<b>Not bold</b>";
    builds[0]["attributes"]["CNinfo"] = "Plain <i>text</i> from the back end";
    server.route(QStringLiteral("/api/dbuilds"),
                 {200, testing::contentEnvelope(builds, 3), {}, false, 0});
    const json video = {{"id", 1},
                        {"attributes",
                         {{"title", "A long video title about a build"},
                          {"user", "someone"},
                          {"videolink", "https://v.example/1"},
                          {"dbuildlink", "https://b.example/1"},
                          {"description", "What the video shows"}}}};
    server.route(QStringLiteral("/api/d-videos"),
                 {200,
                  testing::contentEnvelope(json::array({video, video, video, video}), 7),
                  {},
                  false,
                  0});
    harness->app.preferences().setStringList(
        QStringLiteral("items"), {QString::fromStdString(testing::contentRecord("ganyu"))});
  }

  QObject* stack() const { return harness->item(QStringLiteral("pages")); }
  int depth() const { return QQmlProperty::read(stack(), "depth").toInt(); }
  QObject* currentPage() const {
    return QQmlProperty::read(stack(), "currentItem").value<QObject*>();
  }
  QObject* onPage(const QString& name) const {
    QObject* found = currentPage()->findChild<QObject*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  QString pagerText(const QString& pager) const {
    return QQmlProperty::read(onPage(pager + "Text"), "text").toString();
  }
  void press(const QString& name) {
    QMetaObject::invokeMethod(onPage(name), "clicked");
    harness->settle();
  }
  bool loaded(const QString& progress) const {
    return testing::waitFor(
        [&] { return !QQmlProperty::read(onPage(progress), "visible").toBool(); });
  }
  void open(const QString& page) {
    harness->app.controls()->activate(QStringLiteral("openPage"), page);
    QTest::qWait(400);
    harness->settle();
  }
  void back() { ASSERT_TRUE(harness->pressBack(currentPage())); }
  void screenshots(const QString& name) {
    for (const char* language : {"en", "zh", "ja"}) {
      harness->app.translator()->setLanguage(QString::fromLatin1(language));
      for (int width : {1000, 1600}) {
        harness->resize(width, 900);
        harness->screenshot(QStringLiteral("%1_%2_%3").arg(name, language).arg(width));
      }
    }
    harness->resize(1000, 800);
  }

  testing::LoopbackHttpServer server;
  testing::ContentSettings settings{server};
  testing::TempPreferences temp;
  std::unique_ptr<testing::FrameHarness> harness = std::make_unique<testing::FrameHarness>(
      temp.path(), testing::contentOptions(std::make_shared<testing::RecordingClipboard>(), 2000));
};

TEST_F(ContentPagesQml, EachPageIsPushedFromTheDrawerPagedAndPoppedBack) {
  ASSERT_TRUE(harness->show(1000, 800));
  harness->app.translator()->setLanguage(QStringLiteral("zh"));
  QObject* drawer = harness->window->findChild<QObject*>(QStringLiteral("drawer"));
  QMetaObject::invokeMethod(drawer, "open");
  QTest::qWait(400);

  open(QStringLiteral("ZorurArezPage"));
  ASSERT_EQ(depth(), 2);
  ASSERT_TRUE(loaded(QStringLiteral("communityStripProgress")));
  ASSERT_TRUE(loaded(QStringLiteral("verifiedStripProgress")));
  EXPECT_EQ(pagerText(QStringLiteral("communityPager")), QStringLiteral("1/3"));
  press(QStringLiteral("communityPagerNext"));
  ASSERT_TRUE(loaded(QStringLiteral("communityStripProgress")));
  EXPECT_EQ(pagerText(QStringLiteral("communityPager")), QStringLiteral("2/3"));
  press(QStringLiteral("communityPagerPrevious"));
  ASSERT_TRUE(loaded(QStringLiteral("communityStripProgress")));
  EXPECT_EQ(pagerText(QStringLiteral("communityPager")), QStringLiteral("1/3"));
  screenshots(QStringLiteral("content_shared_builds"));
  back();
  EXPECT_EQ(depth(), 1);
  EXPECT_TRUE(QQmlProperty::read(drawer, "opened").toBool());

  harness->app.translator()->setLanguage(QStringLiteral("zh"));
  open(QStringLiteral("VideoPage"));
  ASSERT_EQ(depth(), 2);
  ASSERT_TRUE(loaded(QStringLiteral("videoProgress")));
  ASSERT_TRUE(testing::waitFor([&] { return pagerText(QStringLiteral("videoPager")) == "1/7"; }));
  press(QStringLiteral("videoPagerNext"));
  ASSERT_TRUE(loaded(QStringLiteral("videoProgress")));
  EXPECT_EQ(pagerText(QStringLiteral("videoPager")), QStringLiteral("2/7"));
  press(QStringLiteral("videoPagerPrevious"));
  ASSERT_TRUE(loaded(QStringLiteral("videoProgress")));
  screenshots(QStringLiteral("content_videos"));
  back();
  EXPECT_EQ(depth(), 1);
  EXPECT_TRUE(QQmlProperty::read(drawer, "opened").toBool());
}

TEST_F(ContentPagesQml, AFailedListOffersARetry) {
  server.route(QStringLiteral("/api/d-videos"), {500, "<html></html>", {}, false, 0});
  ASSERT_TRUE(harness->show(1000, 800));
  open(QStringLiteral("VideoPage"));
  ASSERT_EQ(depth(), 2);
  QObject* retry = onPage(QStringLiteral("videoProgressRetry"));
  ASSERT_TRUE(testing::waitFor([&] { return QQmlProperty::read(retry, "visible").toBool(); }));
  harness->screenshot(QStringLiteral("content_videos_failed"));
  back();
  EXPECT_EQ(depth(), 1);
}

}  // namespace
}  // namespace lumvarro
