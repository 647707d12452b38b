#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <algorithm>
#include <memory>
#include <optional>

#include "app/services/url_opener.h"
#include "main/app_context.h"

namespace lumvarro::testing {

// Records the addresses it is asked to open.
class RecordingUrlOpener : public UrlOpener {
 public:
  explicit RecordingUrlOpener(QList<QUrl>& opened) : opened_(opened) {}
  bool canOpen(const QUrl& url) const override { return url.isValid(); }
  void open(const QUrl& url) override { opened_.append(url); }

 private:
  QList<QUrl>& opened_;
};

inline AppOptions testOptions(const QString& preferencesPath, QList<QUrl>& opened,
                              const QLocale& system = QLocale(QLocale::English)) {
  AppOptions options;
  options.preferencesPath = preferencesPath;
  options.systemLocale = system;
  options.urlOpener = std::make_unique<RecordingUrlOpener>(opened);
  options.credentials = std::make_unique<MemoryCredentialStore>();  // never the user's own
  return options;
}

// The first item below `root` (at any depth) with that object name, or nullptr.
inline QQuickItem* findIn(QQuickItem* root, const QString& name) {
  if (!root) return nullptr;
  for (QQuickItem* child : root->childItems()) {
    if (child->objectName() == name) return child;
    if (QQuickItem* found = findIn(child, name)) return found;
  }
  return nullptr;
}

// Scrolls every scroll view around `item`, innermost first, so that its top stands a little below
// the top of each (as far as each scrolls).
inline void scrollIntoView(QQuickItem* item) {
  for (QQuickItem* view = item ? item->parentItem() : nullptr; view; view = view->parentItem()) {
    if (!view->inherits("QQuickFlickable")) continue;
    auto* content = view->property("contentItem").value<QQuickItem*>();
    const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
    const qreal most =
        std::max<qreal>(0, view->property("contentHeight").toReal() - view->height());
    view->setProperty("contentY", std::clamp<qreal>(top - 20, 0, most));
  }
}

// The app with its main window, offscreen, at a given size.
class FrameHarness {
 public:
  explicit FrameHarness(const QString& preferencesPath,
                        const QLocale& system = QLocale(QLocale::English))
      : app(testOptions(preferencesPath, opened, system)) {}
  FrameHarness(const QString& preferencesPath, AppOptions options)
      : app([&] {
          options.preferencesPath = preferencesPath;
          if (!options.urlOpener) options.urlOpener = std::make_unique<RecordingUrlOpener>(opened);
          if (!options.credentials) options.credentials = std::make_unique<MemoryCredentialStore>();
          return std::move(options);
        }()) {}

  // Loads the window at the given size and lets the first redraw run.
  bool show(int width, int height) {
    window = app.loadMainWindow(engine);
    if (!window) return false;
    window->resize(width, height);
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) return false;
    settle();
    return true;
  }

  void resize(int width, int height) {
    window->resize(width, height);
    settle();
  }

  // Runs pending redraws and layout.
  void settle() {
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::processEvents();
      QTest::qWait(10);
    }
  }

  // A left click at `point` of `item` (its centre by default), then the redraw it causes.
  void click(QQuickItem* item, std::optional<QPointF> point = std::nullopt) {
    if (!item) return;
    const QPointF at = point.value_or(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(at).toPoint());
    settle();
  }

  QQuickItem* item(const QString& objectName) const {
    if (QQuickItem* found = findItem(window->contentItem(), objectName)) return found;
    return window->findChild<QQuickItem*>(objectName);
  }

  // Presses the back arrow of a pushed page and lets the page leave.
  bool pressBack(QObject* page) {
    auto* button = page ? page->findChild<QQuickItem*>(QStringLiteral("backButton")) : nullptr;
    if (!button) return false;
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    QTest::qWait(400);
    settle();
    return true;
  }

  QString screenshot(const QString& name) const {
    const QString folder = qEnvironmentVariable("LUMVARRO_SCREENSHOTS");
    if (folder.isEmpty() || !window) return {};
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    return window->grabWindow().save(path) ? path : QString();
  }

  QList<QUrl> opened;
  AppContext app;
  QQmlApplicationEngine engine;
  QQuickWindow* window = nullptr;

 private:
  static QQuickItem* findItem(QQuickItem* root, const QString& name) {
    for (QQuickItem* child : root->childItems()) {
      if (child->objectName() == name) return child;
      if (QQuickItem* found = findItem(child, name)) return found;
    }
    return nullptr;
  }
};

}  // namespace lumvarro::testing
