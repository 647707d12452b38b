// The share-link and notifications dialogs at the window sizes players have, in every language:
// each holds its content inside its frame, and a message in the share-link dialog covers none of
// its buttons and moves none.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QWheelEvent>
#include <functional>

#include "app/server_notices.h"
#include "record_app_fixture.h"

namespace lumvarro::testing {
namespace {

using Response = LoopbackHttpServer::Response;

// Each language's notice and history, as the back end gives them.
struct Notices {
  const char* language;
  const char* emergency;
  const char* history;
};
const Notices kNotices[] = {
    {"en",
     "Server maintenance on Tuesday from 02:00 to 06:00: uploads and shared builds are paused "
     "while it lasts.",
     "v2.6: the damage card saves at full size.\nv2.5: Nahida and Nilou.\nv2.4: the panel "
     "analysis.\nv2.3: shared builds.\nv2.2: profile import."},
    {"zh", "周二02:00至06:00服务器维护，期间暂停上传和分享配置。",
     "v2.6：伤害卡片按原尺寸保存。\nv2.5：纳西妲与妮露。"},
    {"ja", "火曜日02:00から06:00までサーバーメンテナンスのため、アップロードと共有を停止します。",
     "v2.6：ダメージカードを原寸で保存。\nv2.5：ナヒーダとニィロウ。"},
};

QRectF sceneRect(QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

bool inside(const QRectF& inner, const QRectF& outer) {
  return outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner);
}

class RecordDialogsLayout : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    fixture.server.route(QStringLiteral("/api/dbuilds/"),
                         Response{200, R"({"data":{"id":"4711","attributes":{}}})", {}, false});
    fixture.start();
    fixture.app->translator()->setLanguage(QString::fromLatin1(GetParam()));
    window = fixture.app->loadMainWindow(engine);
    ASSERT_NE(window, nullptr);
    window->resize(1280, 800);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (const Notices& notices : kNotices) {
      if (qstrcmp(notices.language, GetParam()) != 0) continue;
      fixture.home().change([&] {
        fixture.home().state().emergencytext = notices.emergency;
        fixture.home().state().historytext = notices.history;
      });
    }
    settle();
  }

  void resize(QSize size) {
    window->resize(size);
    settle();
  }
  void settle() {
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::processEvents();
      QTest::qWait(20);
    }
  }
  QQuickItem* item(const char* name) const {
    return findIn(window->contentItem(), QString::fromLatin1(name));
  }
  // The dialog of that name once it is open: a dialog is made as it first opens, the share-link
  // dialog as the uploaded build's link comes back.
  QObject* openedDialog(const char* name) const {
    QObject* dialog = nullptr;
    RecordAppFixture::waitFor([&] {
      dialog = window->findChild<QObject*>(QString::fromLatin1(name));
      return dialog && dialog->property("opened").toBool();
    });
    return dialog;
  }
  // The dialog's frame: its background.
  QRectF frameOf(QObject* dialog) const {
    return sceneRect(dialog->property("background").value<QQuickItem*>());
  }
  void screenshot(const QString& name) const {
    const QString folder = qEnvironmentVariable("LUMVARRO_SCREENSHOTS");
    if (!folder.isEmpty()) window->grabWindow().save(folder + QLatin1Char('/') + name + ".png");
  }
  QString suffix(QSize size) const {
    return QStringLiteral("_%1_%2x%3")
        .arg(QString::fromLatin1(GetParam()))
        .arg(size.width())
        .arg(size.height());
  }

  RecordAppFixture fixture;
  QQmlApplicationEngine engine;
  QQuickWindow* window = nullptr;
};

const QSize kSizes[] = {{800, 600}, {1280, 800}, {1920, 1080}};

// The link wraps inside the dialog, the buttons stand inside it, and "Copied to your clipboard !"
// shows below them without moving them.
TEST_P(RecordDialogsLayout, TheShareLinkDialogHoldsItsLinkAndButtons) {
  for (const QSize size : kSizes) {
    SCOPED_TRACE(size.width());
    resize(size);
    fixture.channels().shareBuild();
    QObject* dialog = openedDialog("shareLinkDialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->property("opened").toBool());
    settle();
    const QRectF frame = frameOf(dialog);
    EXPECT_GE(frame.width(), std::min(400, size.width() - 32));
    QQuickItem* link = item("shareLinkText");
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->property("text").toString().endsWith(u"4711"));
    EXPECT_LE(link->property("contentWidth").toReal(), link->width() + 0.5);
    EXPECT_TRUE(inside(sceneRect(link), frame));
    QQuickItem* open = item("openLinkButton");
    QQuickItem* copy = item("copyLinkButton");
    const QRectF openBefore = sceneRect(open);
    const QRectF copyBefore = sceneRect(copy);
    EXPECT_TRUE(inside(openBefore, frame));
    EXPECT_TRUE(inside(copyBefore, frame));

    QMetaObject::invokeMethod(dialog->property("channels").value<QObject*>(), "copyShareLink");
    settle();
    QQuickItem* bar = item("shareLinkMessageBar");
    ASSERT_TRUE(bar->isVisible());
    EXPECT_FALSE(sceneRect(bar).intersects(sceneRect(open)));
    EXPECT_FALSE(sceneRect(bar).intersects(sceneRect(copy)));
    EXPECT_TRUE(inside(sceneRect(bar), frame.adjusted(0, 0, 0, 1)));
    EXPECT_EQ(sceneRect(open), openBefore);
    EXPECT_EQ(sceneRect(copy), copyBefore);
    screenshot(QStringLiteral("share_link") + suffix(size));
    QMetaObject::invokeMethod(dialog, "close");
    settle();
  }
}

// The band holds the whole notice and the frame holds the history box.
TEST_P(RecordDialogsLayout, TheNotificationsDialogHoldsItsContent) {
  for (const QSize size : kSizes) {
    SCOPED_TRACE(size.width());
    resize(size);
    fixture.app->record()->notices()->showSimpleDialogN();
    QObject* dialog = window->findChild<QObject*>(QStringLiteral("notificationsDialog"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(RecordAppFixture::waitFor([&] { return dialog->property("opened").toBool(); }));
    settle();
    const QRectF frame = frameOf(dialog);
    QQuickItem* band = item("emergencyBand");
    QQuickItem* notice = item("emergencyText");
    QQuickItem* history = item("historyBox");
    ASSERT_NE(band, nullptr);
    ASSERT_NE(notice, nullptr);
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(inside(sceneRect(band), frame));
    EXPECT_TRUE(inside(sceneRect(history), frame));
    EXPECT_LE(notice->property("contentHeight").toReal(), notice->height() + 0.5);
    EXPECT_TRUE(inside(sceneRect(notice), sceneRect(band)));
    EXPECT_LE(frame.bottom(), size.height());
    screenshot(QStringLiteral("notifications") + suffix(size));
    QMetaObject::invokeMethod(dialog, "close");
    settle();
  }
}

// A long history takes the height the window gives the dialog, and scrolls by the wheel and by
// its scroll bar; a drag over it selects text.
TEST_P(RecordDialogsLayout, TheNoticeHistoryGrowsWithTheWindowAndScrolls) {
  QString history;
  for (int version = 80; version > 0; --version)
    history += QStringLiteral("v%1: %2\n").arg(version).arg(QString::fromUtf8(kNotices[0].history));
  fixture.home().change([&] { fixture.home().state().historytext = history.toStdString(); });
  settle();
  qreal shorter = 0;
  for (const QSize size : kSizes) {
    SCOPED_TRACE(size.width());
    resize(size);
    fixture.app->record()->notices()->showSimpleDialogN();
    QObject* dialog = openedDialog("notificationsDialog");
    ASSERT_NE(dialog, nullptr);
    settle();
    const QRectF frame = frameOf(dialog);
    QQuickItem* box = item("historyBox");
    QQuickItem* scroll = item("historyScroll");
    QQuickItem* text = item("historyText");
    QQuickItem* bar = item("historyScrollBar");
    ASSERT_TRUE(box && scroll && text && bar);
    EXPECT_GE(frame.height(), size.height() - 41);
    EXPECT_LE(frame.bottom(), size.height());
    EXPECT_TRUE(inside(sceneRect(box), frame));
    EXPECT_GT(box->height(), shorter);  // a taller window, a taller history
    shorter = box->height();
    const auto contentY = [&] { return scroll->property("contentY").toReal(); };
    scroll->setProperty("contentY", 0);  // from the top, wherever the last opening left it
    EXPECT_TRUE(bar->isVisible());
    EXPECT_LT(bar->property("size").toReal(), 1);

    const QPointF centre = sceneRect(scroll).center();
    QWheelEvent wheel(centre, window->mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &wheel);
    EXPECT_TRUE(RecordAppFixture::waitFor([&] { return contentY() > 0; }));

    // The scroll bar's handle dragged down a way.
    const qreal afterWheel = contentY();
    const QRectF track = sceneRect(bar);
    const QPoint grip(
        qRound(track.center().x()),
        qRound(track.top() + bar->property("position").toReal() * track.height() + 4));
    QTest::mousePress(window, Qt::LeftButton, {}, grip);
    for (int step = 1; step <= 5; ++step) QTest::mouseMove(window, grip + QPoint(0, step * 12));
    QTest::mouseRelease(window, Qt::LeftButton, {}, grip + QPoint(0, 60));
    settle();
    EXPECT_GT(contentY(), afterWheel);

    // A drag across the first lines in view selects them; it does not fling the history, at most
    // it brings the line it starts on whole into view.
    const qreal beforeDrag = contentY();
    const QRectF shown = sceneRect(scroll);
    const QPoint from = (shown.topLeft() + QPointF(4, 8)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 5; ++step)
      QTest::mouseMove(window, from + QPoint(step * 30, step * 8));
    QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(150, 40));
    settle();
    EXPECT_FALSE(text->property("selectedText").toString().isEmpty());
    EXPECT_NEAR(contentY(), beforeDrag, 24);
    screenshot(QStringLiteral("notifications_long") + suffix(size));
    QMetaObject::invokeMethod(dialog, "close");
    settle();
  }
}

// A wheel turn over the window at `at`, down (a negative `steps`) or up, stamped with the time
// it is sent as a mouse's turns are.
void turnWheel(QQuickWindow* window, QPointF at, int steps) {
  static QElapsedTimer clock;
  if (!clock.isValid()) clock.start();
  QWheelEvent wheel(at, window->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120 * steps),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  wheel.setTimestamp(static_cast<quint64>(clock.elapsed()) + 1);
  QCoreApplication::sendEvent(window, &wheel);
}

// A history of thirty versions, as the back end gives it, is shown whole: opened from the drawer as
// a player opens it, the wheel, turned over the text or over the scroll bar, moves it, and brings
// its oldest version into view.
TEST_P(RecordDialogsLayout, TheWheelReachesTheOldestOfThirtyVersions) {
  QByteArray history;
  for (int version = 30; version > 0; --version)
    history += "v" + QByteArray::number(version) +
               ": the damage card, the panel analysis and the shared builds were improved, and "
               "the profile import reads the newest characters.\\n";
  ASSERT_GT(history.size(), 2000);  // more than was once shown
  fixture.server.route(
      QStringLiteral("/api/version"),
      Response{200, R"({"data":{"id":1,"attributes":{"version":"2.7"}}})", {}, false});
  fixture.server.route(
      QStringLiteral("/api/notificaiton"),
      Response{200,
               R"({"data":{"attributes":{"historycn":")" + history + R"(","historyen":")" +
                   history + R"(","historyjp":")" + history + R"("}}})",
               {},
               false});
  bool fetched = false;
  QObject::connect(fixture.app->record()->notices(), &ServerNotices::fetchFinished,
                   [&fetched] { fetched = true; });
  fixture.app->record()->fetchserverversion();
  ASSERT_TRUE(RecordAppFixture::waitFor([&] { return fetched; }));
  QObject* drawer = window->findChild<QObject*>(QStringLiteral("drawer"));
  ASSERT_NE(drawer, nullptr);
  QMetaObject::invokeMethod(drawer, "open");
  ASSERT_TRUE(RecordAppFixture::waitFor([&] { return drawer->property("opened").toBool(); }));
  fixture.app->controls()->activate(QStringLiteral("openNotificationsFromDrawer"));
  QObject* dialog = openedDialog("notificationsDialog");
  ASSERT_NE(dialog, nullptr);
  settle();
  QQuickItem* scroll = item("historyScroll");
  QQuickItem* text = item("historyText");
  QQuickItem* bar = item("historyScrollBar");
  ASSERT_TRUE(scroll && text && bar);
  const QString shown = text->property("text").toString();
  EXPECT_TRUE(shown.endsWith(QStringLiteral("newest characters.\n")));
  const auto contentY = [&] { return scroll->property("contentY").toReal(); };
  const auto atEnd = [&] { return scroll->property("atYEnd").toBool(); };
  ASSERT_FALSE(atEnd());

  // Over the text, down: it moves; turned on, it reaches the end.
  const QPointF overText = sceneRect(scroll).center();
  turnWheel(window, overText, -1);
  EXPECT_TRUE(RecordAppFixture::waitFor([&] { return contentY() > 0; }));
  for (int turn = 0; turn < 100 && !atEnd(); ++turn) {
    turnWheel(window, overText, -1);
    settle();
  }
  EXPECT_TRUE(atEnd());
  // The oldest version's line lies inside the box.
  QRectF oldest;
  QMetaObject::invokeMethod(text, "positionToRectangle", Q_RETURN_ARG(QRectF, oldest),
                            Q_ARG(int, int(shown.lastIndexOf(QStringLiteral("v1:")))));
  EXPECT_GE(oldest.top(), contentY());
  EXPECT_LE(oldest.bottom(), contentY() + scroll->height());

  // Over the scroll bar, up: it moves back.
  const qreal atBottom = contentY();
  turnWheel(window, sceneRect(bar).center(), 3);
  EXPECT_TRUE(RecordAppFixture::waitFor([&] { return contentY() < atBottom; }));
  screenshot(QStringLiteral("notifications_oldest_") + QString::fromLatin1(GetParam()));
  QMetaObject::invokeMethod(dialog, "close");
  settle();
}

// Neither dialog is made before it first opens; once made, it stays, closed too, and opens again
// when asked.
TEST_P(RecordDialogsLayout, EachDialogIsMadeAsItFirstOpensAndStays) {
  struct Case {
    const char* name;
    std::function<void()> open;
  };
  const Case cases[] = {
      {"shareLinkDialog", [&] { fixture.channels().shareBuild(); }},
      {"notificationsDialog", [&] { fixture.app->record()->notices()->showSimpleDialogN(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromLatin1(c.name);
    EXPECT_EQ(window->findChild<QObject*>(name), nullptr);
    QObject* made = nullptr;
    for (int round = 0; round < 2; ++round) {
      c.open();
      QObject* dialog = openedDialog(c.name);
      ASSERT_NE(dialog, nullptr);
      ASSERT_TRUE(dialog->property("opened").toBool());
      EXPECT_TRUE(!made || dialog == made);  // the one made first
      made = dialog;
      QMetaObject::invokeMethod(dialog, "close");
      ASSERT_TRUE(RecordAppFixture::waitFor([&] { return !dialog->property("visible").toBool(); }));
      settle();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, RecordDialogsLayout, ::testing::Values("en", "zh", "ja"));

}  // namespace
}  // namespace lumvarro::testing
