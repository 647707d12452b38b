// A later start waits for the running app with a small window of its own, shown while it waits.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "app/messages/player_problems.h"
#include "app/single_instance.h"
#include "built_app.h"
#include "main/later_starts.h"
#include "qstring_print.h"
#include "wait_for.h"

namespace lumvarro::testing {
namespace later_start_wait_test {

const QString kLink = QStringLiteral("brenwick://app/import?uid=812345678");

QString messageOf(const QQuickWindow& notice) {
  const auto* message = notice.findChild<QObject*>(QStringLiteral("noticeMessage"));
  return message ? message->property("text").toString() : QString();
}

bool busyIndicatorShown(const QQuickWindow& notice) {
  const auto* busy = notice.findChild<QObject*>(QStringLiteral("noticeWaiting"));
  return busy && busy->property("visible").toBool();
}

TEST(LaterStartWait, TheNoticeSpeaksThePlayersLanguageWhileWaitingAndAfter) {
  for (const char* language : {"en", "zh", "ja"}) {
    SCOPED_TRACE(language);
    Translator tr;
    tr.setLanguage(QString::fromLatin1(language));
    QQmlApplicationEngine engine;
    QQuickWindow* notice = loadLaterStartNotice(engine, tr);
    ASSERT_NE(notice, nullptr);
    notice->show();
    EXPECT_EQ(messageOf(*notice), translated(tr, later_start_texts::waiting));
    EXPECT_TRUE(busyIndicatorShown(*notice));

    tellRunningAppNotAnswering(*notice, tr);
    EXPECT_EQ(messageOf(*notice), translated(tr, problemSentence(Problem::runningAppNotAnswering)));
    EXPECT_FALSE(busyIndicatorShown(*notice));
    if (std::string_view(language) != "en") {
      EXPECT_NE(messageOf(*notice).toStdString(), problemSentence(Problem::runningAppNotAnswering));
      EXPECT_NE(translated(tr, later_start_texts::waiting).toStdString(),
                later_start_texts::waiting);
    }
    notice->close();
  }
}

// The later start's own notice window, while waitForTheRunningApp() runs its event loop.
QQuickWindow* shownNotice() {
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    auto* quick = qobject_cast<QQuickWindow*>(window);
    if (quick && quick->isVisible() && quick->property("waiting").isValid()) return quick;
  }
  return nullptr;
}

// A running app that answers takes the link at once; the later start ends with 0.
TEST(LaterStartWait, ALinkTakenByTheRunningAppEndsTheWait) {
  RuntimeFolder runtime;
  SingleInstance running(runtime.socketPath());
  ASSERT_EQ(running.claim(QString()), SingleInstance::Start::first);
  ReceivedLinks received(running);

  // The running app answers on this thread, as the later start's wait runs the event loop.
  EXPECT_EQ(waitForTheRunningApp(SingleInstance(runtime.socketPath()), kLink), 0);
  EXPECT_EQ(received.links, QStringList{kLink});
}

// A running app that holds its socket but does not answer (stopped, or busy): the window shows
// that the start waits while the hand-over has not ended, then says that the running app did not
// answer, until the player closes it; or the player closes it while it waits. Either way the start
// ends with 1 and the link is not confirmed.
TEST(LaterStartWait, TheWindowShowsTheWaitAtOnceAndThenThatTheRunningAppDidNotAnswer) {
  for (const bool closedWhileWaiting : {false, true}) {
    SCOPED_TRACE(closedWhileWaiting ? "closed while waiting" : "waited until the deadline");
    RuntimeFolder runtime;
    QLocalServer hung;
    ASSERT_TRUE(hung.listen(runtime.socketPath()));

    QString waitingShown;
    bool spinnerWhileWaiting = false;
    QString answerShown;
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
      QQuickWindow* notice = shownNotice();
      if (!notice) return;
      if (waitingShown.isEmpty()) {
        // Shown before the hand-over ends, which the running app holds up to the deadline.
        waitingShown = messageOf(*notice);
        spinnerWhileWaiting = busyIndicatorShown(*notice);
        if (closedWhileWaiting) notice->close();
      } else if (!busyIndicatorShown(*notice)) {
        answerShown = messageOf(*notice);
        notice->close();
      }
    });
    player.start(20);
    EXPECT_EQ(waitForTheRunningApp(SingleInstance(runtime.socketPath()), kLink), 1);
    player.stop();

    Translator tr;
    EXPECT_EQ(waitingShown, translated(tr, later_start_texts::waiting));
    EXPECT_TRUE(spinnerWhileWaiting);
    EXPECT_EQ(answerShown, closedWhileWaiting
                               ? QString()
                               : translated(tr, problemSentence(Problem::runningAppNotAnswering)));
    // What reached the running app: the link, never its "go".
    QLocalSocket* socket = hung.nextPendingConnection();
    ASSERT_NE(socket, nullptr);
    waitFor([&] { return socket->bytesAvailable() > 0; }, 1000);
    EXPECT_EQ(socket->readAll(), kLink.toUtf8() + '\n');
  }
}

}  // namespace later_start_wait_test
}  // namespace lumvarro::testing
