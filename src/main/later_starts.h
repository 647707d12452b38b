#pragma once

#include <QQuickWindow>

namespace lumvarro {

class AppContext;
class SingleInstance;

// The running app's answer to a later start: its window comes to the front and follows the link
// the later start was given.
void answerLaterStarts(SingleInstance& instance, AppContext& context, QQuickWindow& window);

}  // namespace lumvarro
