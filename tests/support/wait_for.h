#pragma once
// Waiting in tests: runs the event loop until a condition holds, and finds Qt Quick items by name.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <functional>

namespace lumvarro::testing {

// Runs the event loop in slices of `sliceMs` until `done` holds; false when the time is up.
inline bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000, int sliceMs = 20) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, sliceMs);
  }
  return true;
}

// The first item named `name` below `root`, depth first; nullptr when there is none.
inline QQuickItem* findItem(QQuickItem* root, const QString& name) {
  if (!root) return nullptr;
  for (QQuickItem* child : root->childItems()) {
    if (child->objectName() == name) return child;
    if (QQuickItem* found = findItem(child, name)) return found;
  }
  return nullptr;
}

}  // namespace lumvarro::testing
