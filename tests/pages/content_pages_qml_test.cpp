// The shared-builds and videos pages in the main window against a loopback back end: pushed from
// the drawer, paged forward and back, and popped back to the main screen with the drawer open.

#include <gtest/gtest.h>

#include <QQmlProperty>
#include <QQuickItem>
#include <QWheelEvent>

#include "content_fixture.h"
#include "qml_window.h"
#include "wait_for.h"

namespace lumvarro {
namespace {

using nlohmann::json;

// Sets the back end's answers and the saved builds before a test shows the window, because a page
// asks for its lists as it opens. Members are built in the order declared and destroyed in
// reverse: the harness comes last, since it needs the preferences path, and goes first, while the
// server and the settings still stand.
class ContentPagesQml : public ::testing::Test {
 protected:
  ContentPagesQml() {
    json builds = json::array();
    // Odd ids are hutao and even ones ganyu. Four cards are enough to overflow a strip at a window
    // width of 1000, which the wheel test relies on.
    for (int id = 1; id <= 4; ++id)
      builds.push_back(testing::sharedBuild(id, id % 2 ? "hutao" : "ganyu"));
    // The first build alone is official, so that its card carries both badges. Its texts hold
    // markup that should appear as plain characters.
    builds[0]["attributes"]["official"] = true;
    builds[0]["attributes"]["CNtitle"] = "<b>Not bold</b>";
    builds[0]["attributes"]["CNinfo"] = "Plain <i>text</i> from the back end";
    // One route answers the community and the verified query alike, so both strips show the same
    // four builds and the same page count.
    server.route(QStringLiteral("/api/dbuilds"),
                 {200, testing::contentEnvelope(builds, 3), {}, false, 0});
    const json video = {{"id", 1},
                        {"attributes",
                         {{"title", "A long video title about a build"},
                          {"user", "someone"},
                          {"videolink", "https://v.example/1"},
                          {"dbuildlink", "https://b.example/1"},
                          {"description", "What the video shows"}}}};
    // Serves the count query as well as the page query, both of which go to this path.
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
  // The main screen alone is depth 1; a page pushed from the drawer makes it 2.
  int depth() const { return QQmlProperty::read(stack(), "depth").toInt(); }
  QObject* currentPage() const {
    return QQmlProperty::read(stack(), "currentItem").value<QObject*>();
  }
  // Searches below the current page only, so an item of the same name on another page is not
  // picked up. A missing item is reported with EXPECT, since ASSERT can't be used in a function
  // that returns a value; the caller then gets null.
  QObject* onPage(const QString& name) const {
    QObject* found = currentPage()->findChild<QObject*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }
  QString pagerText(const QString& pager) const {
    return QQmlProperty::read(onPage(pager + "Text"), "text").toString();
  }
  // Calls clicked by name instead of sending a mouse event, so neither the button's place nor its
  // enabled state matters. A test that cares whether a button can be used has to read enabled
  // itself.
  void press(const QString& name) {
    QMetaObject::invokeMethod(onPage(name), "clicked");
    harness->settle();
  }
  // Polls until the named progress item is hidden, and returns false when the wait runs out. It
  // says nothing of the page count, which can arrive separately.
  bool loaded(const QString& progress) const {
    return testing::waitFor(
        [&] { return !QQmlProperty::read(onPage(progress), "visible").toBool(); });
  }
  // Goes through the openPage action with the page's name. The fixed wait gives the new page time
  // to come in before the window is settled.
  void open(const QString& page) {
    harness->app.controls()->activate(QStringLiteral("openPage"), page);
    QTest::qWait(400);
    harness->settle();
  }
  // A failed ASSERT leaves this helper only, not the test that called it, so callers check the
  // depth afterwards.
  void back() { ASSERT_TRUE(harness->pressBack(currentPage())); }
  // Takes six pictures, three languages in two widths, named like content_videos_en_1000. It puts
  // the size back but leaves the language at Japanese, so a test that goes on must set its own.
  void screenshots(const QString& name) {
    for (const char* language : {"en", "zh", "ja"}) {
      harness->app.translator()->setLanguage(QString::fromLatin1(language));
      for (const QSize size : {QSize(1000, 800), QSize(1600, 1000)}) {
        harness->resize(size.width(), size.height());
        harness->screenshot(QStringLiteral("%1_%2_%3").arg(name, language).arg(size.width()));
      }
    }
    harness->resize(1000, 800);
  }

  testing::LoopbackHttpServer server;
  testing::ContentSettings settings{server};
  testing::TempPreferences temp;
  // Held by pointer, and built with a request timeout of 2000 ms and a clipboard that only
  // records.
  std::unique_ptr<testing::FrameHarness> harness = std::make_unique<testing::FrameHarness>(
      temp.path(), testing::contentOptions(std::make_shared<testing::RecordingClipboard>(), 2000));
};

TEST_F(ContentPagesQml, EachPageIsPushedFromTheDrawerPagedAndPoppedBack) {
  ASSERT_TRUE(harness->show(1000, 800));
  harness->app.translator()->setLanguage(QStringLiteral("zh"));
  // Looked up on the window, because the drawer is not part of any page.
  QObject* drawer = harness->window->findChild<QObject*>(QStringLiteral("drawer"));
  QMetaObject::invokeMethod(drawer, "open");
  QTest::qWait(400);

  open(QStringLiteral("ZorurArezPage"));
  ASSERT_EQ(depth(), 2);
  // The two strips load by separate requests, so each one is waited for.
  ASSERT_TRUE(loaded(QStringLiteral("communityStripProgress")));
  ASSERT_TRUE(loaded(QStringLiteral("verifiedStripProgress")));
  // The 3 is the page count the route sends; the page number is the pager's own.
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
  // Popping the page must leave the drawer as it was, open over the main screen.
  EXPECT_TRUE(QQmlProperty::read(drawer, "opened").toBool());

  // The screenshots ended in Japanese.
  harness->app.translator()->setLanguage(QStringLiteral("zh"));
  open(QStringLiteral("VideoPage"));
  ASSERT_EQ(depth(), 2);
  ASSERT_TRUE(loaded(QStringLiteral("videoProgress")));
  // The video count comes by a request of its own, so the list may be loaded while the pager still
  // reads 1/1; hence the wait instead of a plain comparison.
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
  // Replaces the fixture's good answer before the page is opened, so the count and the list both
  // fail.
  server.route(QStringLiteral("/api/d-videos"), {500, "<html></html>", {}, false, 0});
  ASSERT_TRUE(harness->show(1000, 800));
  open(QStringLiteral("VideoPage"));
  ASSERT_EQ(depth(), 2);
  QObject* retry = onPage(QStringLiteral("videoProgressRetry"));
  ASSERT_TRUE(testing::waitFor([&] { return QQmlProperty::read(retry, "visible").toBool(); }));
  harness->screenshot(QStringLiteral("content_videos_failed"));
  // No count has ever arrived, so the pager stays at the single page it starts with.
  EXPECT_EQ(pagerText(QStringLiteral("videoPager")), QStringLiteral("1/1"));

  // The back end answers again: Retry brings the list and the page count with it.
  const json video = {{"id", 1}, {"attributes", {{"title", "Back again"}}}};
  server.route(QStringLiteral("/api/d-videos"),
               {200, testing::contentEnvelope(json::array({video}), 5), {}, false, 0});
  press(QStringLiteral("videoProgressRetry"));
  ASSERT_TRUE(loaded(QStringLiteral("videoProgress")));
  // Retry asks for the count again as well as the list, and the two answers may come apart.
  ASSERT_TRUE(testing::waitFor([&] { return pagerText(QStringLiteral("videoPager")) == "1/5"; }));
  // Page 1 of 5 has a next page. Enabled is read here because press would work on a disabled
  // button too.
  EXPECT_TRUE(QQmlProperty::read(onPage(QStringLiteral("videoPagerNext")), "enabled").toBool());
  back();
  EXPECT_EQ(depth(), 1);
}

// One turn of the mouse wheel over the middle of an item, optionally with Shift held.
void turnWheel(QQuickWindow* window, QQuickItem* over, QPoint angle,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // The event goes to the window, so the item's middle is first turned into scene coordinates; the
  // window then finds the item beneath that point itself.
  const QPointF at = over->mapToScene(QPointF(over->width() / 2, over->height() / 2));
  // The pixel delta is empty and there is no scroll phase, as with an ordinary mouse. An angle of
  // 120 is one notch of the wheel in Qt's units.
  QWheelEvent event(at, window->mapToGlobal(at.toPoint()), QPoint(), angle, Qt::NoButton, modifiers,
                    Qt::NoScrollPhase, false);
  // sendEvent delivers at once; processEvents then runs whatever the handlers posted, so a caller
  // can read the new position straight away unless it is animated.
  QCoreApplication::sendEvent(window, &event);
  QCoreApplication::processEvents();
}

// A plain turn of the wheel over a strip scrolls the page, as anywhere else on it; a sideways
// turn, or one with Shift held, moves the strip along, up to its end.
TEST_F(ContentPagesQml, APlainWheelScrollsThePageAndASidewaysOneTheStrip) {
  ASSERT_TRUE(harness->show(1000, 800));
  open(QStringLiteral("ZorurArezPage"));
  ASSERT_TRUE(loaded(QStringLiteral("communityStripProgress")));
  ASSERT_TRUE(loaded(QStringLiteral("verifiedStripProgress")));
  auto* strip = qobject_cast<QQuickItem*>(onPage(QStringLiteral("verifiedStripCards")));
  auto* page = qobject_cast<QQuickItem*>(onPage(QStringLiteral("sharedBuildsScroll")));
  ASSERT_NE(strip, nullptr);
  ASSERT_NE(page, nullptr);
  // The bar shows because the cards are wider than the strip; without that overflow the sideways
  // turns below would have nothing to move.
  EXPECT_TRUE(
      QQmlProperty::read(onPage(QStringLiteral("verifiedStripScrollBar")), "visible").toBool());
  // Both positions are read anew at each call, so the checks see the effect of the latest turn.
  const auto x = [&] { return strip->property("contentX").toReal(); };
  const auto y = [&] { return page->property("contentY").toReal(); };
  ASSERT_EQ(x(), 0);

  turnWheel(harness->window, strip, QPoint(0, -120));  // an ordinary turn down
  // The page moves over time, so its position is waited for, while the strip must not move at all.
  EXPECT_TRUE(testing::waitFor([&] { return y() > 0; }));
  EXPECT_EQ(x(), 0);
  QTest::qWait(500);  // the page comes to rest
  // Taken only once the page has stopped; otherwise the leftover motion would look like an effect
  // of the next turns.
  const qreal rest = y();
  turnWheel(harness->window, strip, QPoint(0, -120), Qt::ShiftModifier);
  // With Shift held, a turn down counts as a turn along: one notch of 120 moves the strip 120.
  EXPECT_EQ(x(), 120);
  turnWheel(harness->window, strip, QPoint(-120, 0));  // a sideways turn
  EXPECT_EQ(x(), 240);
  turnWheel(harness->window, strip, QPoint(120, 0));  // and back
  EXPECT_EQ(x(), 120);
  // None of the sideways turns may have leaked through to the page.
  EXPECT_EQ(y(), rest);

  // Four cards of 320 in a strip 1000 wide: the end is at 280, and there the strip stays.
  turnWheel(harness->window, strip, QPoint(-360, 0));
  // From 120 a turn of 360 would reach 480, but the strip is held at 4 * 320 - 1000 = 280.
  EXPECT_EQ(x(), 280);
  turnWheel(harness->window, strip, QPoint(-120, 0));
  EXPECT_EQ(x(), 280);
}

TEST_F(ContentPagesQml, TheVerifiedTitleAndInfoKeepClearOfTheBadges) {
  ASSERT_TRUE(harness->show(1000, 800));
  open(QStringLiteral("ZorurArezPage"));
  ASSERT_TRUE(loaded(QStringLiteral("verifiedStripProgress")));
  auto* strip = qobject_cast<QQuickItem*>(onPage(QStringLiteral("verifiedStripCards")));
  ASSERT_NE(strip, nullptr);
  // Badges and texts may have different parents, so their rectangles are compared in scene
  // coordinates, where they share one origin.
  const auto sceneRect = [](QQuickItem* item) {
    return QRectF(item->mapToScene(QPointF(0, 0)), item->size());
  };
  // The first card is the official one: both badges.
  QQuickItem* firstBadge = testing::findIn(strip, QStringLiteral("verifiedBadge"));
  ASSERT_NE(firstBadge, nullptr);
  // Steps up from the badge to its card, so that the title, the info and both badges are looked up
  // within the same card.
  QQuickItem* card = firstBadge->parentItem();
  auto* title = testing::findIn(card, QStringLiteral("verifiedTitle"));
  auto* info = testing::findIn(card, QStringLiteral("verifiedInfo"));
  ASSERT_NE(title, nullptr);
  ASSERT_NE(info, nullptr);
  for (const char* badge : {"verifiedBadge", "officialBadge"}) {
    auto* item = testing::findIn(card, QString::fromLatin1(badge));
    ASSERT_NE(item, nullptr);
    // A hidden badge must fail here, or the overlap checks would pass without showing anything.
    ASSERT_TRUE(item->isVisible()) << badge;
    // Rectangles that merely touch do not intersect, so a text may end exactly where a badge
    // begins.
    EXPECT_FALSE(sceneRect(item).intersects(sceneRect(title))) << badge;
    EXPECT_FALSE(sceneRect(item).intersects(sceneRect(info))) << badge;
  }
  // Keeping clear of the badges must not be bought by cutting the title short.
  EXPECT_FALSE(title->property("truncated").toBool());
}

// Each saved card shows its character's monogram and name, whole, in every language.
TEST_F(ContentPagesQml, SavedCardsShowTheirCharacter) {
  // Replaces the single saved build of the fixture. The list is stored oldest first, so ganyu,
  // written last, is shown first.
  harness->app.preferences().setStringList(
      QStringLiteral("items"), {QString::fromStdString(testing::contentRecord("hutao")),
                                QString::fromStdString(testing::contentRecord("ganyu"))});
  ASSERT_TRUE(harness->show(1000, 800));
  open(QStringLiteral("ZorurArezPage"));
  auto* strip = qobject_cast<QQuickItem*>(onPage(QStringLiteral("savedStripCards")));
  ASSERT_NE(strip, nullptr);
  // The saved builds are read on another thread, so the cards appear some time after the page
  // does.
  ASSERT_TRUE(testing::waitFor([strip] {
    return testing::visibleNamed(strip, QStringLiteral("characterName")).size() == 2;
  }));
  // The strip may lie below the visible part of the page, and the screenshots are meant to show
  // it.
  testing::scrollIntoView(strip);
  harness->settle();
  const struct {
    const char* language;
    QStringList names;  // newest first
  } cases[] = {{"en", {QStringLiteral("Ganyu"), QStringLiteral("Hu Tao")}},
               {"zh", {QStringLiteral("甘雨"), QStringLiteral("胡桃")}},
               {"ja", {QStringLiteral("甘雨"), QStringLiteral("胡桃")}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    harness->app.translator()->setLanguage(QString::fromLatin1(c.language));
    harness->settle();
    // The items are looked up anew for each language, because a change of language renews the
    // cards' data and may replace the items that showed it.
    const QList<QQuickItem*> names = testing::visibleNamed(strip, QStringLiteral("characterName"));
    const QList<QQuickItem*> monograms = testing::visibleNamed(strip, QStringLiteral("monogram"));
    // The counts are asserted first, since the loop below indexes both lists.
    ASSERT_EQ(names.size(), 2);
    ASSERT_EQ(monograms.size(), 2);
    for (int index = 0; index < 2; ++index) {
      EXPECT_EQ(names[index]->property("text").toString(), c.names[index]);
      EXPECT_FALSE(names[index]->property("truncated").toBool());
      // The drawn text must fit between the paddings; the half pixel allows for rounding in the
      // text measurement.
      EXPECT_LE(names[index]->property("contentWidth").toReal(),
                names[index]->width() - names[index]->property("leftPadding").toReal() -
                    names[index]->property("rightPadding").toReal() + 0.5);
    }
    // The letters stay G and HT in Chinese and Japanese too; only the names change with the
    // language.
    EXPECT_EQ(monograms[0]->property("text").toString(), QStringLiteral("G"));
    EXPECT_EQ(monograms[1]->property("text").toString(), QStringLiteral("HT"));
    harness->screenshot(QStringLiteral("saved_cards_") + QString::fromLatin1(c.language));
  }
}

}  // namespace
}  // namespace lumvarro
