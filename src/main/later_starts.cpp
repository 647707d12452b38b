/*
 * Handles a later start of the app from both sides. In the running app, a received link restores
 * and raises the main window. In the later start, a worker thread hands the link over while the
 * main thread loads a notice and runs the event loop; the worker stores its result in a shared
 * atomic, then posts a call that ends the loop or changes the notice.
 */
#include "main/later_starts.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <atomic>
#include <functional>
#include <thread>

#include "app/i18n/language_choice.h"
#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "app/messages/player_problems.h"
#include "app/services/preferences.h"
#include "app/single_instance.h"
#include "main/app_context.h"

namespace lumvarro {

void answerLaterStarts(SingleInstance& instance, AppContext& context, QQuickWindow& window) {
  QObject::connect(&instance, &SingleInstance::linkReceived, &window,
                   [&context, &window](const QString& link) {
                     // Clears the minimised flag alone, so a window that was maximised before it
                     // was minimised comes back maximised.
                     Qt::WindowStates states = window.windowStates();
                     states.setFlag(Qt::WindowMinimized, false);
                     window.setWindowStates(states);
                     window.show();
                     window.raise();
                     window.requestActivate();
                     // A start without a link hands over an empty string: it brings the window
                     // forward and nothing more.
                     if (!link.isEmpty()) context.followLaunchLink(link);
                   });
}

QQuickWindow* loadLaterStartNotice(QQmlApplicationEngine& engine, const Translator& tr) {
  engine.setInitialProperties(
      {{QStringLiteral("message"), translated(tr, later_start_texts::waiting)},
       {QStringLiteral("waiting"), true},
       {QStringLiteral("closeText"), translated(tr, later_start_texts::close)}});
  engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Lumvarro/main/qml/LaterStartNotice.qml")));
  const QList<QObject*> roots = engine.rootObjects();
  return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
}

void tellRunningAppNotAnswering(QQuickWindow& notice, const Translator& tr) {
  notice.setProperty("message", translated(tr, problemSentence(Problem::runningAppNotAnswering)));
  notice.setProperty("waiting", false);
}

namespace later_starts {

enum class Outcome { pending, handedOver, notAnswering };

}  // namespace later_starts

int waitForTheRunningApp(const SingleInstance& instance, const QString& link) {
  using later_starts::Outcome;
  std::atomic<Outcome> outcome{Outcome::pending};
  // Receives the end of the hand-over on this thread; it outlives the hand-over's thread.
  QObject answers;
  std::function<void()> notAnswered;  // set once the window is there
  // Starts at once; joined (asked to stop first, when the player closed the window while it
  // waited) before anything it uses goes.
  std::jthread handOver([&](std::stop_token stop) {
    outcome = instance.handOver(link, stop) ? Outcome::handedOver : Outcome::notAnswering;
    // Queued to the thread of `answers`: an early result waits there for the event loop, which
    // starts after notAnswered is set.
    QMetaObject::invokeMethod(&answers, [&outcome, &notAnswered] {
      if (outcome == Outcome::handedOver) {
        QCoreApplication::exit(0);
      } else if (notAnswered) {
        notAnswered();
      }
    });
  });
  // The window is made while the hand-over goes on.
  const Preferences preferences;
  Translator tr;
  tr.setLanguage(startLanguage(preferences, QLocale::system()));
  QQmlApplicationEngine engine;
  QQuickWindow* notice = loadLaterStartNotice(engine, tr);
  // A hand-over that finished during loading needs no window; one that finishes after this check
  // still ends the loop, as its queued call runs inside exec().
  if (notice && outcome != Outcome::handedOver) {
    notAnswered = [notice, &tr] { tellRunningAppNotAnswering(*notice, tr); };
    notice->show();
    QGuiApplication::exec();
    handOver.request_stop();
  }
  // After the join the outcome is final: a link handed over just as the player closed the window
  // still gives 0.
  handOver.join();
  return outcome == Outcome::handedOver ? 0 : 1;
}

}  // namespace lumvarro
