#pragma once

#include <QQuickWindow>
#include <array>
#include <string_view>

class QQmlApplicationEngine;

namespace lumvarro {

class AppContext;
class SingleInstance;
class Translator;

namespace later_start_texts {
inline constexpr std::string_view waiting = "The app is already open. Waiting for it to answer…";
inline constexpr std::string_view close = "Close";
inline constexpr std::array all{waiting, close};
}  // namespace later_start_texts

// The running app's answer to a later start: its window comes to the front and follows the link
// the later start was given.
void answerLaterStarts(SingleInstance& instance, AppContext& context, QQuickWindow& window);

// A later start (SingleInstance::Role::later): hands `link` to the running app on a thread of its
// own while a small window of this start tells the player, in their language, that it waits (the
// console is nowhere to be seen for a start from the desktop). Handed over, the window goes and 0
// is returned; else the window says that the running app did not answer until the player closes
// it, and 1 is returned. Closing the window while it waits ends the wait: nothing is handed over.
int waitForTheRunningApp(const SingleInstance& instance, const QString& link);

// The later start's window, loaded into `engine` in the language of `tr` and saying that the
// start waits for the running app; not shown yet. nullptr when it could not be made.
QQuickWindow* loadLaterStartNotice(QQmlApplicationEngine& engine, const Translator& tr);
// The window of loadLaterStartNotice() tells that the running app did not answer in time.
void tellRunningAppNotAnswering(QQuickWindow& notice, const Translator& tr);

}  // namespace lumvarro
