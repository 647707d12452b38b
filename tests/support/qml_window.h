#pragma once
// Loads a window written as QML text, with initial properties (the view models under test), waits
// until it is shown, and finds items by object name in its visual tree.

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QVariantMap>
#include <functional>

namespace lumvarro::testing {

// Every visible item named `name` below `root`, in visual-tree order; a hidden item hides its
// children too.
inline QList<QQuickItem*> visibleNamed(QQuickItem* root, const QString& name) {
  QList<QQuickItem*> found;
  std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
    if (!item->isVisible()) return;
    if (item->objectName() == name) found.append(item);
    for (QQuickItem* child : item->childItems()) visit(child);
  };
  visit(root);
  return found;
}

class QmlWindow {
 public:
  QmlWindow(const QByteArray& qml, const QVariantMap& initialProperties) {
    engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));  // the app's module, not a default in 6.4
    engine_.setInitialProperties(initialProperties);
    engine_.loadData(qml, QUrl(QStringLiteral("qrc:/tests/TestWindow.qml")));
    if (engine_.rootObjects().isEmpty()) return;
    window_ = qobject_cast<QQuickWindow*>(engine_.rootObjects().first());
    if (window_) (void)QTest::qWaitForWindowExposed(window_);
  }

  QQuickWindow* window() const { return window_; }

  // Items named `name` below `from` (the whole window by default), in visual-tree order.
  QList<QQuickItem*> items(const QString& name, QQuickItem* from = nullptr) const {
    QList<QQuickItem*> found;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
      if (item->objectName() == name) found.append(item);
      for (QQuickItem* child : item->childItems()) visit(child);
    };
    if (from || window_) visit(from ? from : window_->contentItem());
    return found;
  }
  QQuickItem* item(const QString& name, QQuickItem* from = nullptr) const {
    const auto found = items(name, from);
    return found.isEmpty() ? nullptr : found.first();
  }

  // Saves a PNG into $LUMVARRO_SCREENSHOTS when it is set; returns the path or "".
  QString screenshot(const QString& name) const {
    const QString folder = qEnvironmentVariable("LUMVARRO_SCREENSHOTS");
    if (folder.isEmpty() || !window_) return {};
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    return window_->grabWindow().save(path) ? path : QString();
  }

 private:
  QQmlApplicationEngine engine_;
  QQuickWindow* window_ = nullptr;
};

}  // namespace lumvarro::testing
