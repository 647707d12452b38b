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
inline constexpr std::string_view close = "Close";
inline constexpr std::array all{close};
}  // namespace later_start_texts

// The running app's answer to a later start: its window comes to the front and follows the link
// the later start was given.
void answerLaterStarts(SingleInstance& instance, AppContext& context, QQuickWindow& window);

// A later start that the running app did not answer ends, and the player is told so in a small
// window of its own (the console is nowhere to be seen for a start from the desktop). Loads the
// window into `engine` in the player's language and shows it; nullptr when it could not be made.
QQuickWindow* showRunningAppNotAnswering(QQmlApplicationEngine& engine, const Translator& tr);

}  // namespace lumvarro
