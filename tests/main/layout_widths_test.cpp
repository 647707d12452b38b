// The app as players see it, in every language at the window sizes players have: the main screen
// with every group expanded, every dialog and every page, with long figures (six-digit critical
// damage, four-digit Elemental Mastery). No text of ours is cut short, runs past its box or lies
// under another text or an opaque box; the screenshots are written for a person to look at.
//
// One window per size and language serves all of that size's and language's cases, which run one
// after the other.

#include <gtest/gtest.h>

#include <QFile>
#include <QFont>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>

#include "../pages/content_fixture.h"
#include "app/dialog_routes.h"
#include "app/i18n/translator.h"
#include "app/server_notices.h"
#include "frame_harness.h"
#include "qml_window.h"
#include "temp_preferences.h"
#include "wait_for.h"

namespace lumvarro::testing {
namespace layout_widths_test {

// ---------------------------------------------------------------------------------------------
// What a text of ours is and where it is drawn.

bool fromOurFiles(const QQuickItem* item) {
  const QQmlContext* context = qmlContext(item);
  return context != nullptr && context->baseUrl().toString().contains(u"/Lumvarro/");
}

bool shown(const QQuickItem* item) {
  for (const QQuickItem* up = item; up != nullptr; up = up->parentItem())
    if (!up->isVisible() || up->opacity() == 0) return false;
  return true;
}

bool isText(const QQuickItem* item) {
  return item->inherits("QQuickText") || item->inherits("QQuickTextEdit");
}

QString describe(const QQuickItem* text) {
  return qmlContext(text)->baseUrl().fileName() + QStringLiteral(": \"") +
         text->property("text").toString().left(60) + QLatin1Char('"');
}

// The rectangle the text's glyphs cover, in window coordinates.
QRectF drawnRect(const QQuickItem* text) {
  const qreal width = text->width();
  const qreal content = text->property("contentWidth").toReal();
  const qreal left = text->property("leftPadding").toReal();
  const qreal right = text->property("rightPadding").toReal();
  const int alignment = text->property("effectiveHorizontalAlignment").toInt();
  const qreal start = alignment == Qt::AlignRight     ? width - right - content
                      : alignment == Qt::AlignHCenter ? (width - content) / 2
                                                      : left;
  const qreal top = text->property("topPadding").toReal();
  const qreal height = text->property("contentHeight").toReal();
  const int vertical = text->property("verticalAlignment").toInt();
  const qreal y = vertical == Qt::AlignVCenter ? (text->height() - height) / 2
                  : vertical == Qt::AlignBottom
                      ? text->height() - text->property("bottomPadding").toReal() - height
                      : top;
  return text->mapRectToScene(QRectF(start, y, content, height));
}

bool scrollsSideways(const QQuickItem* item) {
  return item->inherits("QQuickFlickable") &&
         item->property("contentWidth").toReal() > item->width() + 0.5;
}
bool scrollsDown(const QQuickItem* item) {
  return item->inherits("QQuickFlickable") &&
         item->property("contentHeight").toReal() > item->height() + 0.5;
}

// Where the text can be seen: its drawn rectangle inside every box that clips it and the window.
// A direction in which an ancestor scrolls is not cut there: what it hides can be scrolled in.
struct Visibility {
  QRectF seen;    // the part on screen
  bool cutRight;  // a part hidden past a box that does not scroll that way
  bool cutBelow;
};
Visibility visibilityOf(const QQuickItem* text, const QRectF& window) {
  const QRectF drawn = drawnRect(text);
  QRectF seen = drawn;
  bool sideways = false;
  bool down = false;
  bool cutRight = false;
  bool cutBelow = false;
  const auto clipTo = [&](const QRectF& box) {
    if (!sideways && drawn.right() > box.right() + 0.5) cutRight = true;
    if (!sideways && drawn.left() < box.left() - 0.5) cutRight = true;
    if (!down && drawn.bottom() > box.bottom() + 0.5) cutBelow = true;
    seen = seen.intersected(box);
  };
  for (const QQuickItem* up = text->parentItem(); up != nullptr; up = up->parentItem()) {
    sideways = sideways || scrollsSideways(up);
    down = down || scrollsDown(up);
    if (up->clip()) clipTo(up->mapRectToScene(QRectF(0, 0, up->width(), up->height())));
  }
  clipTo(window);
  return {seen, cutRight, cutBelow};
}

// The items below `root` in the order they are painted (children by z, then in order).
void paintOrder(QQuickItem* item, QList<QQuickItem*>& order) {
  if (!item->isVisible() || item->opacity() == 0) return;
  order.append(item);
  QList<QQuickItem*> children = item->childItems();
  std::stable_sort(children.begin(), children.end(),
                   [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
  for (QQuickItem* child : children) paintOrder(child, order);
}

qreal effectiveOpacity(const QQuickItem* item) {
  qreal opacity = 1;
  for (const QQuickItem* up = item; up != nullptr; up = up->parentItem()) opacity *= up->opacity();
  return opacity;
}

// A box drawn over what lies under it: a filled rectangle that hides what it covers.
bool opaqueBox(const QQuickItem* item) {
  if (!item->inherits("QQuickRectangle")) return false;
  const QColor colour = item->property("color").value<QColor>();
  return colour.alphaF() * effectiveOpacity(item) >= 0.5 && item->width() > 2 && item->height() > 2;
}

// The part of `item`'s box that the boxes clipping it let show.
QRectF clippedBox(const QQuickItem* item) {
  QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  for (const QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem())
    if (up->clip())
      box = box.intersected(up->mapRectToScene(QRectF(0, 0, up->width(), up->height())));
  return box;
}

// Overlapping by more than a sliver: line boxes are taller than their glyphs, so a text standing
// just under another may share a few pixels of its line box.
bool overlaps(const QRectF& a, const QRectF& b) {
  const QRectF common = a.intersected(b);
  return common.width() > 2 && common.height() > std::min(a.height(), b.height()) / 2;
}

// A faint text drawn as a mark under others (the card's talent letters) is meant to lie under them.
bool faint(const QQuickItem* text) {
  return text->property("color").value<QColor>().alphaF() * effectiveOpacity(text) < 0.5;
}

bool isAncestor(const QQuickItem* maybe, const QQuickItem* of) {
  for (const QQuickItem* up = of->parentItem(); up != nullptr; up = up->parentItem())
    if (up == maybe) return true;
  return false;
}

// Every failure below `root`: texts elided, wider or taller than their box, cut by a box that does
// not scroll, or under another text or an opaque box painted after them.
void expectEveryTextWhole(QQuickWindow* window, QQuickItem* root) {
  const QRectF windowRect(0, 0, window->width(), window->height());
  QList<QQuickItem*> order;
  paintOrder(root, order);
  QList<std::pair<QQuickItem*, QRectF>> texts;
  for (QQuickItem* item : order) {
    if (!isText(item) || !fromOurFiles(item) || !shown(item)) continue;
    if (item->property("text").toString().trimmed().isEmpty()) continue;
    const QString name = describe(item);
    EXPECT_FALSE(item->property("truncated").toBool()) << "elided: " << name.toStdString();
    EXPECT_LE(item->property("contentWidth").toReal(), item->width() + 1)
        << "wider than its box: " << name.toStdString();
    if (item->property("wrapMode").toInt() != 0) {
      EXPECT_LE(item->property("contentHeight").toReal(), item->height() + 1)
          << "wrapped past its box: " << name.toStdString();
    }
    const Visibility visibility = visibilityOf(item, windowRect);
    EXPECT_FALSE(visibility.cutRight) << "cut at the side: " << name.toStdString();
    EXPECT_FALSE(visibility.cutBelow) << "cut below: " << name.toStdString();
    // For covering, a one-line text is its glyphs' height: a line box taller than its font (a
    // fixed line height) leaves room that another text may use.
    QRectF glyphs = visibility.seen;
    const int pixelSize = item->property("font").value<QFont>().pixelSize();
    const qreal fontHeight = item->mapRectToScene(QRectF(0, 0, 1, pixelSize)).height();
    if (item->property("lineCount").toInt() == 1 && pixelSize > 0 && glyphs.height() > fontHeight)
      glyphs = QRectF(glyphs.x(), glyphs.center().y() - fontHeight / 2, glyphs.width(), fontHeight);
    if (!visibility.seen.isEmpty()) texts.append({item, glyphs});
  }
  // Nothing drawn after a text hides it: another text, or a filled box.
  struct Cover {
    qsizetype at;  // place in the paint order
    QQuickItem* item;
    QRectF rect;
    bool text;
  };
  QHash<const QQuickItem*, qsizetype> placeOf;
  for (qsizetype at = 0; at < order.size(); ++at) placeOf.insert(order[at], at);
  QList<Cover> covers;
  for (const auto& [text, seen] : texts) covers.append({placeOf.value(text), text, seen, true});
  for (qsizetype at = 0; at < order.size(); ++at) {
    QQuickItem* item = order[at];
    if (opaqueBox(item)) covers.append({at, item, clippedBox(item), false});
  }
  for (const auto& [text, seen] : texts) {
    if (faint(text)) continue;
    const qsizetype at = placeOf.value(text);
    for (const Cover& cover : covers) {
      if (cover.at <= at || !overlaps(seen, cover.rect)) continue;
      if (isAncestor(text, cover.item) || isAncestor(cover.item, text)) continue;
      ADD_FAILURE() << "covered: " << describe(text).toStdString() << " by "
                    << (cover.text ? describe(cover.item)
                                   : QString::fromLatin1(cover.item->metaObject()->className()))
                           .toStdString();
    }
  }
}

// The main screen's own rules: slider captions on one line before their slider, artifact rows
// never shrunk below three quarters, the enemy's resistances never shrunk at all (their row
// wraps), drop-downs showing their whole text.
void expectMainScreenRules(QQuickItem* root) {
  for (QQuickItem* caption : visibleNamed(root, QStringLiteral("caption"))) {
    const std::string text = caption->property("text").toString().toStdString();
    EXPECT_EQ(caption->property("lineCount").toInt(), 1) << text;
    QQuickItem* slider = nullptr;
    for (QQuickItem* up = caption; up != nullptr && slider == nullptr; up = up->parentItem())
      slider = up->findChild<QQuickItem*>(QStringLiteral("slider"));
    ASSERT_NE(slider, nullptr) << text;
    EXPECT_LE(drawnRect(caption).right(), slider->mapToScene({0, 0}).x() + 0.5) << text;
  }
  for (int slot = 1; slot <= 5; ++slot)
    for (QQuickItem* row : visibleNamed(root, QStringLiteral("artifactRow%1").arg(slot)))
      EXPECT_GE(row->property("factor").toReal(), 0.75) << "artifact row " << slot;
  for (QQuickItem* resistance : visibleNamed(root, QStringLiteral("resistanceLabel")))
    EXPECT_NEAR(resistance->mapRectToScene(QRectF(0, 0, 1, 1)).height(), 1, 1e-6)
        << resistance->property("text").toString().toStdString();
  for (QQuickItem* dropDown : visibleNamed(root, QStringLiteral("mainStat"))) {
    QObject* content = dropDown->property("contentItem").value<QObject*>();
    ASSERT_NE(content, nullptr);
    EXPECT_FALSE(content->property("truncated").toBool())
        << content->property("text").toString().toStdString();
  }
}

// ---------------------------------------------------------------------------------------------
// The window of one size and language, with its back end, shared by that size's cases.

struct Size {
  int width;
  int height;
};

// The test settings, which point the outside websites nowhere, with the content back end on the
// loopback server, for as long as it lives.
class LoopbackSettings {
 public:
  explicit LoopbackSettings(const LoopbackHttpServer& server)
      : previous_(qgetenv("LUMVARRO_SETTINGS")) {
    QFile offline(QString::fromLocal8Bit(previous_));
    QJsonObject settings = offline.open(QIODevice::ReadOnly)
                               ? QJsonDocument::fromJson(offline.readAll()).object()
                               : QJsonObject();
    settings.insert(QStringLiteral("backendUrl"), server.baseUrl().toString());
    QFile file(dir_.filePath(QStringLiteral("settings.json")));
    if (file.open(QIODevice::WriteOnly)) file.write(QJsonDocument(settings).toJson());
    file.close();
    qputenv("LUMVARRO_SETTINGS", file.fileName().toUtf8());
  }
  ~LoopbackSettings() { qputenv("LUMVARRO_SETTINGS", previous_); }

 private:
  QByteArray previous_;
  QTemporaryDir dir_;
};

class SharedWindow {
 public:
  SharedWindow(const char* language, Size size) : language_(language), size_(size) {
    server_.route(
        QStringLiteral("/api/dbuilds"),
        {200, contentEnvelope(nlohmann::json::array({sharedBuild(1, "hutao")}), 3), {}, false, 0});
    const nlohmann::json video = {{"id", 1},
                                  {"attributes",
                                   {{"title", "A long video title about a build"},
                                    {"user", "someone"},
                                    {"videolink", "https://v.example/1"},
                                    {"dbuildlink", "https://b.example/1"},
                                    {"description", "What the video shows"}}}};
    server_.route(QStringLiteral("/api/d-videos"),
                  {200, contentEnvelope(nlohmann::json::array({video, video}), 7), {}, false, 0});
    harness_ = std::make_unique<FrameHarness>(
        temp_.path(), contentOptions(std::make_shared<RecordingClipboard>(), 2000));
    harness_->app.translator()->setLanguage(QString::fromLatin1(language));
    // Saved builds of two characters, whose cards name them.
    harness_->app.preferences().setStringList(QStringLiteral("items"),
                                              {QString::fromStdString(contentRecord("hutao")),
                                               QString::fromStdString(contentRecord("ganyu"))});
    if (!harness_->show(size.width, size.height)) return;
    showLongFigures();
    expandEveryGroup();
    harness_->settle();
    ready_ = true;
  }

  bool matches(const char* language, Size size) const {
    return qstrcmp(language_, language) == 0 && size_.width == size.width &&
           size_.height == size.height;
  }
  bool ready() const { return ready_; }
  FrameHarness& harness() { return *harness_; }

 private:
  // Six-digit critical damage and four-digit Elemental Mastery.
  void showLongFigures() {
    BuildState& s = harness_->app.home()->state();
    harness_->app.home()->change([&] {
      s.manualatkOn = true;
      s.manualatk = 30000;
      s.manualCDpercentOn = true;
      s.manualCDpercent = 900;
      s.manualEMOn = true;
      s.manualEM = 2500;
    });
    harness_->settle();
  }

  // Opens every collapsed group and tile, again until none is left: an opened one can hold more.
  void expandEveryGroup() {
    for (int round = 0; round < 5; ++round) {
      bool opened = false;
      std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        const QVariant expanded = item->property("expanded");
        if (expanded.isValid() && expanded.typeId() == QMetaType::Bool && !expanded.toBool()) {
          item->setProperty("expanded", true);
          opened = true;
        }
        for (QQuickItem* child : item->childItems()) visit(child);
      };
      visit(harness_->window->contentItem());
      harness_->settle();
      if (!opened) break;
    }
  }

  const char* language_;
  Size size_;
  LoopbackHttpServer server_;
  LoopbackSettings settings_{server_};
  TempPreferences temp_;
  std::unique_ptr<FrameHarness> harness_;
  bool ready_ = false;
};

// ---------------------------------------------------------------------------------------------
// The views: how each is opened and what of it is looked at.

struct LayoutCase {
  const char* view;
  const char* language;
  Size size;
};

QObject* stackOf(FrameHarness& harness) {
  return harness.item(QStringLiteral("pages"));
}

bool dialogOpened(QObject* dialog) {
  return dialog != nullptr && QQmlProperty::read(dialog, "opened").toBool();
}

// The popup's own item: its header, content and footer.
QQuickItem* popupItemOf(QObject* popup) {
  auto* content = QQmlProperty::read(popup, "contentItem").value<QQuickItem*>();
  return content ? content->parentItem() : nullptr;
}

QObject* openDialog(FrameHarness& harness, const QString& view) {
  struct Route {
    const char* view;
    const char* name;
    int argument;
    const char* objectName;
  };
  static const Route kRoutes[] = {
      {"weaponPicker", dialog_names::weaponPicker, 0, "weaponPicker"},
      {"setPickerA", dialog_names::setPickerA, 0, "setPickerA"},
      {"setPickerB", dialog_names::setPickerB, 0, "setPickerB"},
      {"subStats", dialog_names::subStats, 5, "subStatDialog"},
      {"profileImport", dialog_names::profileImport, 0, "importDialog"},
      {"panelAnalysis", dialog_names::panelAnalysis, 0, "panelAnalysisDialog"},
      {"damageCard", dialog_names::damageCard, 0, "damageCardDialog"},
  };
  for (const Route& route : kRoutes) {
    if (view != QLatin1String(route.view)) continue;
    harness.app.home()->dialogs().open(route.name, route.argument);
    QObject* dialog = harness.window->findChild<QObject*>(QString::fromLatin1(route.objectName));
    waitFor([dialog] { return dialogOpened(dialog); });
    return dialog;
  }
  return nullptr;
}

const char* const kPages[] = {"ZorurArezPage", "VideoPage", "WebsitePage", "AppWidgetPage",
                              "AppIconPage"};

bool isPage(const char* view) {
  return std::any_of(std::begin(kPages), std::end(kPages),
                     [view](const char* page) { return qstrcmp(page, view) == 0; });
}

class LayoutWidths : public ::testing::TestWithParam<LayoutCase> {
 public:
  static void TearDownTestSuite() { window_.reset(); }

 protected:
  static FrameHarness* windowFor(const LayoutCase& c) {
    if (!window_ || !window_->matches(c.language, c.size)) {
      window_.reset();
      window_ = std::make_unique<SharedWindow>(c.language, c.size);
    }
    return window_->ready() ? &window_->harness() : nullptr;
  }

  static std::unique_ptr<SharedWindow> window_;
};
std::unique_ptr<SharedWindow> LayoutWidths::window_;

QString shotName(const LayoutCase& c) {
  return QStringLiteral("layout_%1_%2_%3x%4")
      .arg(QString::fromLatin1(c.view), QString::fromLatin1(c.language))
      .arg(c.size.width)
      .arg(c.size.height);
}

TEST_P(LayoutWidths, NoTextOfOursIsCutShort) {
  const LayoutCase& c = GetParam();
  FrameHarness* harness = windowFor(c);
  ASSERT_NE(harness, nullptr);
  const QString view = QString::fromLatin1(c.view);

  if (view == QLatin1String("main")) {
    QQuickItem* root = harness->window->contentItem();
    expectEveryTextWhole(harness->window, root);
    expectMainScreenRules(root);
    harness->screenshot(shotName(c));
    return;
  }

  if (isPage(c.view)) {
    harness->app.controls()->activate(QStringLiteral("openPage"), view);
    QObject* stack = stackOf(*harness);
    ASSERT_TRUE(waitFor([stack] {
      return QQmlProperty::read(stack, "depth").toInt() == 2 &&
             !QQmlProperty::read(stack, "busy").toBool();
    }));
    QTest::qWait(300);  // the back end's first answers
    harness->settle();
    auto* page = QQmlProperty::read(stack, "currentItem").value<QQuickItem*>();
    ASSERT_NE(page, nullptr);
    expectEveryTextWhole(harness->window, page);
    harness->screenshot(shotName(c));
    harness->app.home()->backToMainScreen();
    ASSERT_TRUE(waitFor([stack] {
      return QQmlProperty::read(stack, "depth").toInt() == 1 &&
             !QQmlProperty::read(stack, "busy").toBool();
    }));
    return;
  }

  QObject* dialog = nullptr;
  if (view == QLatin1String("notices")) {
    harness->app.record()->notices()->showSimpleDialogN();
    dialog = harness->window->findChild<QObject*>(QStringLiteral("notificationsDialog"));
    waitFor([dialog] { return dialogOpened(dialog); });
  } else {
    dialog = openDialog(*harness, view);
  }
  ASSERT_TRUE(dialogOpened(dialog)) << c.view;
  harness->settle();
  QQuickItem* popup = popupItemOf(dialog);
  ASSERT_NE(popup, nullptr);
  // The dialog stands inside the window.
  const QRectF box = popup->mapRectToScene(QRectF(0, 0, popup->width(), popup->height()));
  EXPECT_TRUE(QRectF(0, 0, harness->window->width(), harness->window->height()).contains(box))
      << c.view;
  expectEveryTextWhole(harness->window, popup);
  // Dialogs that fit whole: all ten sub-stat rows, the card with its note and "Save Card".
  if (view == QLatin1String("subStats")) {
    QQuickItem* rows = findItem(popup, QStringLiteral("rows"));
    ASSERT_NE(rows, nullptr);
    EXPECT_LE(rows->property("contentHeight").toReal(), rows->height() + 0.5);
  }
  if (view == QLatin1String("damageCard")) {
    QQuickItem* save = findItem(popup, QStringLiteral("saveCardButton"));
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(box.contains(save->mapRectToScene(QRectF(0, 0, save->width(), save->height()))));
  }
  harness->screenshot(shotName(c));
  QMetaObject::invokeMethod(dialog, "close");
  ASSERT_TRUE(waitFor([dialog] { return !QQmlProperty::read(dialog, "visible").toBool(); }));
}

std::vector<LayoutCase> everyCase() {
  static const char* const kViews[] = {
      "main",          "weaponPicker",  "setPickerA",    "setPickerB", "subStats",
      "profileImport", "panelAnalysis", "damageCard",    "notices",    "ZorurArezPage",
      "VideoPage",     "WebsitePage",   "AppWidgetPage", "AppIconPage"};
  std::vector<LayoutCase> cases;
  for (const char* language : {"en", "zh", "ja"})
    for (const Size size : {Size{1000, 800}, Size{1280, 800}, Size{1600, 1000}, Size{1920, 1080}})
      for (const char* view : kViews) cases.push_back({view, language, size});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryView, LayoutWidths, ::testing::ValuesIn(everyCase()),
                         [](const auto& info) {
                           return std::string(info.param.view) + "_" + info.param.language + "_" +
                                  std::to_string(info.param.size.width) + "x" +
                                  std::to_string(info.param.size.height);
                         });

// ---------------------------------------------------------------------------------------------

TEST(MainStatDropDown, TheOpenListShowsEveryItemWhole) {
  for (const char* language : {"en", "zh", "ja"}) {
    SCOPED_TRACE(language);
    TempPreferences temp;
    FrameHarness harness(temp.path());
    harness.app.translator()->setLanguage(QString::fromLatin1(language));
    ASSERT_TRUE(harness.show(1000, 1000));
    const QList<QQuickItem*> dropDowns =
        visibleNamed(harness.window->contentItem(), QStringLiteral("mainStat"));
    ASSERT_EQ(dropDowns.size(), 3);
    for (QQuickItem* dropDown : dropDowns) {
      auto* popup = dropDown->property("popup").value<QObject*>();
      ASSERT_NE(popup, nullptr);
      QMetaObject::invokeMethod(popup, "open");
      harness.settle();
      auto* list = popup->property("contentItem").value<QQuickItem*>();
      ASSERT_NE(list, nullptr);
      QList<QQuickItem*> items;
      std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->inherits("QQuickText") && item->isVisible()) items.append(item);
        for (QQuickItem* child : item->childItems()) walk(child);
      };
      walk(list);
      EXPECT_GE(items.size(), 5);
      if (dropDown == dropDowns.last())
        harness.screenshot(QStringLiteral("main_stat_list_") + QString::fromLatin1(language));
      for (QQuickItem* item : items)
        EXPECT_FALSE(item->property("truncated").toBool())
            << item->property("text").toString().toStdString();
      QMetaObject::invokeMethod(popup, "close");
      harness.settle();
    }
  }
}

QRectF sceneRect(const QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The main screen keeps no room for a message: with none, the page reaches the window's bottom.
// An error lies over the page's bottom without moving anything, ends before the speed dial, and the
// page then scrolls as much further, so that scrolled to its end its last controls stand above the
// message; as the message goes, nothing moves.
TEST(MessageBar, AnErrorMessageCoversNoControl) {
  for (const QSize size :
       {QSize(800, 600), QSize(1000, 800), QSize(1280, 800), QSize(1600, 1000)}) {
    SCOPED_TRACE(size.width());
    TempPreferences temp;
    FrameHarness harness(temp.path());
    ASSERT_TRUE(harness.show(size.width(), size.height()));
    auto* body = harness.item(QStringLiteral("body"));
    ASSERT_NE(body, nullptr);
    const QRectF window(0, 0, size.width(), size.height());
    EXPECT_NEAR(sceneRect(body).bottom(), window.bottom(), 0.5);
    QQuickItem* dial = harness.item(QStringLiteral("speedDial"));
    ASSERT_NE(dial, nullptr);
    EXPECT_NEAR(window.bottom() - sceneRect(dial).bottom(), 16, 0.5);
    const auto scrollToEnd = [&] {
      body->setProperty(
          "contentY", std::max(0.0, body->property("contentHeight").toReal() +
                                        body->property("bottomMargin").toReal() - body->height()));
      harness.settle();
    };
    scrollToEnd();
    const qreal endWithout = body->property("contentY").toReal();
    QQuickItem* save = harness.item(QStringLiteral("action_saveBuild"));
    ASSERT_NE(save, nullptr);
    const QRectF saveBefore = sceneRect(save);

    harness.app.home()->messages()->showError(
        QStringLiteral("the saved builds could not be written"));
    harness.settle();
    QQuickItem* bar = harness.item(QStringLiteral("messageBar"));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    // Nothing moves as it comes: Qt's scroll views only round a position to a whole pixel.
    EXPECT_NEAR(sceneRect(save).top(), saveBefore.top(), 0.5);
    EXPECT_NEAR(sceneRect(bar).bottom(), window.bottom(), 0.5);
    EXPECT_FALSE(sceneRect(bar).intersects(sceneRect(dial)));
    const qreal barTop = sceneRect(bar).top();

    // Scrolled to its end, the page shows its last controls above the message.
    scrollToEnd();
    for (const char* name : {"action_saveBuild", "statScaleSlider", "dmgScaleSlider"}) {
      QQuickItem* control = harness.item(QString::fromLatin1(name));
      ASSERT_NE(control, nullptr) << name;
      EXPECT_LE(sceneRect(control).bottom(), barTop) << name;
    }
    harness.screenshot(QStringLiteral("message_bar_%1x%2").arg(size.width()).arg(size.height()));

    // The message goes: what stands under the pointer stays, until the page is scrolled back.
    const QRectF saveShown = sceneRect(save);
    harness.app.home()->messages()->dismiss();
    harness.settle();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_NEAR(sceneRect(save).top(), saveShown.top(), 0.5);
    body->setProperty("contentY", 0);
    harness.settle();
    scrollToEnd();
    EXPECT_NEAR(body->property("contentY").toReal(), endWithout, 0.5);  // the room is gone
    EXPECT_NEAR(sceneRect(save).bottom(), saveBefore.bottom(), 0.5);
    harness.screenshot(QStringLiteral("no_message_%1x%2").arg(size.width()).arg(size.height()));
  }
}

}  // namespace layout_widths_test
}  // namespace lumvarro::testing
