/*
 * Loads a QML file, shows its root window and waits for it to be exposed, so that a screenshot can
 * be grabbed afterwards.
 */
#include "window_harness.h"

#include <QDir>
#include <QImage>
#include <QTest>

namespace lumvarro::testing {

WindowHarness::WindowHarness(const QUrl& url) {
  engine_.load(url);
  // A failed load leaves window_ null, as does a root that is no QQuickWindow.
  if (engine_.rootObjects().isEmpty()) return;
  window_ = qobject_cast<QQuickWindow*>(engine_.rootObjects().first());
  if (window_) {
    window_->show();
    (void)QTest::qWaitForWindowExposed(window_);
  }
}

QString WindowHarness::screenshot(const QString& name) const {
  const QString folder = qEnvironmentVariable("LUMVARRO_SCREENSHOTS");
  if (folder.isEmpty() || !window_) return {};
  QDir().mkpath(folder);
  const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
  return window_->grabWindow().save(path) ? path : QString();
}

}  // namespace lumvarro::testing
