#include <gtest/gtest.h>

#include <QHash>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <functional>

#include "app/my_home_page_state.h"
#include "app/theme/character_themes.h"
#include "app/theme/contrast.h"
#include "frame_harness.h"
#include "temp_preferences.h"
#include "wait_for.h"

namespace lumvarro {
namespace {

QColor colourOf(const QObject* object, const char* property) {
  return object ? object->property(property).value<QColor>() : QColor();
}

QQuickItem* itemOf(const QObject* object, const char* property) {
  return object ? object->property(property).value<QQuickItem*>() : nullptr;
}

// One text of the window in the theme's colours, and the fill it is drawn on.
struct ThemedText {
  std::string name;
  QColor text;
  QColor background;
};

std::vector<ThemedText> themedTexts(testing::FrameHarness& harness) {
  std::vector<ThemedText> texts;
  QQuickItem* bar = itemOf(harness.window, "header");
  QQuickItem* title = harness.item(QStringLiteral("appBarTitle"));
  texts.push_back(
      {"app bar title", colourOf(title, "color"), colourOf(itemOf(bar, "background"), "color")});
  QQuickItem* version = harness.item(QStringLiteral("versionBox"));
  texts.push_back({"version box", colourOf(version, "color"),
                   colourOf(version ? version->parentItem() : nullptr, "color")});
  QQuickItem* portrait = harness.item(QStringLiteral("portrait"));
  const QList<QQuickItem*> letters = portrait ? portrait->childItems() : QList<QQuickItem*>();
  texts.push_back({"portrait", colourOf(letters.value(0), "color"), colourOf(portrait, "color")});
  for (const char* action : {"importBuildFile", "exportBuildFile", "shareBuild",
                             "openProfileImport", "pasteBuild", "saveBuild"}) {
    QQuickItem* button = harness.item(QStringLiteral("action_") + QLatin1String(action));
    texts.push_back({action, colourOf(itemOf(button, "contentItem"), "color"),
                     colourOf(itemOf(button, "background"), "fill")});
  }
  return texts;
}

// Text drawn in or on the theme's colour reads in every theme, measured on the window itself: the
// app bar's title on the bar, the version in its white box, the portrait's letters and the action
// buttons' labels on their fills.
void expectEveryThemedTextReads(testing::FrameHarness& harness) {
  for (const ThemedText& text : themedTexts(harness)) {
    ASSERT_TRUE(text.text.isValid() && text.background.isValid()) << text.name;
    EXPECT_GE(contrastRatio(text.text, text.background), kReadableContrast)
        << text.name << ": " << text.text.name().toStdString() << " on "
        << text.background.name().toStdString();
  }
}

// The screen shows the theme's colours once its fade has ended.
bool faded(testing::FrameHarness& harness) {
  const ThemeController& theme = *harness.app.theme();
  const bool done = testing::waitFor([&] { return theme.shownColors() == theme.colors(); });
  harness.settle();
  return done;
}

TEST(ThemedText, EveryThemesTextReadsOnWhatItIsDrawnOn) {
  testing::TempPreferences temp;
  testing::FrameHarness harness(temp.path());
  ASSERT_TRUE(harness.show(1280, 800));
  for (const CharacterTheme& each : characterThemes) {
    SCOPED_TRACE(std::string(each.character));
    harness.app.theme()->setThemeId(each.id);
    ASSERT_TRUE(faded(harness));
    expectEveryThemedTextReads(harness);
  }
}

// A theme of each hue (blue, light green, red, the custom character's grey, brown, green), chosen
// as a player does, in each language at a small, a middle and a large window: the texts read,
// and with LUMVARRO_SCREENSHOTS set each is written for a person to look at.
TEST(ThemedText, EachHueReadsInEveryLanguageAndSize) {
  struct Size {
    int width;
    int height;
  };
  for (const char* language : {"en", "zh", "ja"}) {
    for (const Size size : {Size{800, 600}, Size{1280, 800}, Size{1920, 1080}}) {
      testing::TempPreferences temp;
      testing::FrameHarness harness(temp.path());
      harness.app.translator()->setLanguage(QString::fromLatin1(language));
      ASSERT_TRUE(harness.show(size.width, size.height));
      for (const char* character : {"ganyu", "nahida", "hutao", "diy", "zhongli", "xiao"}) {
        SCOPED_TRACE(std::string(language) + " " + character);
        harness.app.controls()->activate(QStringLiteral("selectCharacter"),
                                         QString::fromLatin1(character));
        ASSERT_TRUE(faded(harness));
        expectEveryThemedTextReads(harness);
        harness.screenshot(QStringLiteral("themes_%1_%2x%3_%4")
                               .arg(QString::fromLatin1(language))
                               .arg(size.width)
                               .arg(size.height)
                               .arg(QString::fromLatin1(character)));
      }
    }
  }
}

// A text as the window shows it, read from the pixels under its item: what it is drawn on is
// the colour most of them show; the text's colour is the pixel that stands out from that the
// most, where a stroke covers a whole pixel. A stroke too thin to cover any, or a text drawn
// lighter than its colour, reads lighter than its colour would.
struct ShownText {
  QColor text;
  QColor background;
  double contrast() const { return contrastRatio(text, background); }
};

ShownText shownText(const QImage& frame, const QQuickItem& item) {
  const qreal ratio = frame.devicePixelRatio();
  const QRectF scene = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
  const QRect area =
      QRectF(scene.topLeft() * ratio, scene.size() * ratio).toAlignedRect() & frame.rect();
  QHash<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) ++counts[frame.pixel(x, y) | 0xff000000u];
  ShownText shown;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      shown.background = QColor(it.key());
    }
  }
  shown.text = shown.background;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it)
    if (contrastRatio(QColor(it.key()), shown.background) > shown.contrast())
      shown.text = QColor(it.key());
  return shown;
}

// The shown items below `root` (its child items and, for popups, their QObject children) that
// `wanted` picks.
void collectItems(QObject* root, const std::function<bool(QQuickItem*)>& wanted,
                  QSet<QObject*>& seen, QList<QQuickItem*>& found) {
  if (!root || seen.contains(root)) return;
  seen.insert(root);
  auto* item = qobject_cast<QQuickItem*>(root);
  if (item && (!item->isVisible() || item->opacity() == 0)) return;
  if (item && wanted(item)) found.append(item);
  for (QObject* child : root->children()) collectItems(child, wanted, seen, found);
  if (item)
    for (QQuickItem* child : item->childItems()) collectItems(child, wanted, seen, found);
}

QList<QQuickItem*> shownItems(QObject* root, const std::function<bool(QQuickItem*)>& wanted) {
  QSet<QObject*> seen;
  QList<QQuickItem*> found;
  collectItems(root, wanted, seen, found);
  return found;
}

// The labels of the buttons of Qt's own dialog button boxes (the file dialogs' Cancel, Open and
// Save).
QList<QQuickItem*> dialogButtonLabels(QQuickWindow& window) {
  QList<QQuickItem*> labels;
  for (QQuickItem* box : shownItems(
           &window, [](QQuickItem* item) { return item->inherits("QQuickDialogButtonBox"); })) {
    for (QQuickItem* button :
         shownItems(box, [](QQuickItem* item) { return item->inherits("QQuickAbstractButton"); }))
      if (auto* label = button->property("contentItem").value<QQuickItem*>()) labels.append(label);
  }
  return labels;
}

QList<QQuickItem*> itemsNamed(QQuickWindow& window, const QString& name) {
  return shownItems(&window, [&name](QQuickItem* item) { return item->objectName() == name; });
}

bool openPopup(testing::FrameHarness& harness, QObject* popup) {
  if (!popup) return false;
  QMetaObject::invokeMethod(popup, "open");
  const bool opened = testing::waitFor([popup] { return popup->property("opened").toBool(); });
  harness.settle();
  return opened;
}

// Where texts that were under 4.5:1 on the screen stand, and how each is found once its place is
// open.
struct PixelCase {
  const char* name;
  std::function<bool(testing::FrameHarness&)> open;
  std::function<QList<QQuickItem*>(testing::FrameHarness&)> texts;
  std::function<void(testing::FrameHarness&)> close;
};

// The texts read at 4.5:1 on what they are drawn on, measured from the window's pixels in all 26
// themes, in English and in Chinese: the import button's label on its fill, the file dialog's
// Cancel and Save in the accent on white, and the drawer's subtitles (a notice and a new version,
// in the error's red).
TEST(ThemedText, TheTextsOfTheImportFileDialogAndDrawerReadFromTheirPixels) {
  const PixelCase cases[] = {
      {"import button",
       [](testing::FrameHarness& h) {
         QMetaObject::invokeMethod(h.item(QStringLiteral("action_openProfileImport")), "clicked");
         QObject* dialog = nullptr;
         return testing::waitFor([&] {
           dialog = h.window->findChild<QObject*>(QStringLiteral("importDialog"));
           return dialog && dialog->property("opened").toBool();
         });
       },
       [](testing::FrameHarness& h) {
         return itemsNamed(*h.window, QStringLiteral("importButtonLabel"));
       },
       [](testing::FrameHarness& h) {
         QMetaObject::invokeMethod(h.window->findChild<QObject*>(QStringLiteral("importDialog")),
                                   "close");
       }},
      {"file dialog",
       [](testing::FrameHarness& h) {
         QMetaObject::invokeMethod(h.item(QStringLiteral("action_exportBuildFile")), "clicked");
         return testing::waitFor([&] { return !dialogButtonLabels(*h.window).isEmpty(); });
       },
       [](testing::FrameHarness& h) { return dialogButtonLabels(*h.window); },
       [](testing::FrameHarness& h) {
         QMetaObject::invokeMethod(h.window->findChild<QObject*>(QStringLiteral("textSaveDialog")),
                                   "reject");
       }},
      {"drawer",
       [](testing::FrameHarness& h) {
         h.app.home()->change([&] {
           BuildState& s = h.app.home()->state();
           s.emergencytext = "Server maintenance on Tuesday";
           s.serverversion = "9.9";
           s.updateavailable = true;
         });
         return openPopup(h, h.window->findChild<QObject*>(QStringLiteral("drawer")));
       },
       [](testing::FrameHarness& h) {
         return itemsNamed(*h.window, QStringLiteral("drawerSubtitle"));
       },
       [](testing::FrameHarness& h) {
         QMetaObject::invokeMethod(h.window->findChild<QObject*>(QStringLiteral("drawer")),
                                   "close");
       }},
  };
  for (const char* language : {"en", "zh"}) {
    testing::TempPreferences temp;
    testing::FrameHarness harness(temp.path());
    harness.app.translator()->setLanguage(QString::fromLatin1(language));
    ASSERT_TRUE(harness.show(1280, 800));
    for (const PixelCase& place : cases) {
      SCOPED_TRACE(std::string(language) + " " + place.name);
      ASSERT_TRUE(place.open(harness));
      harness.settle();
      for (const CharacterTheme& each : characterThemes) {
        SCOPED_TRACE(std::string(each.character));
        harness.app.theme()->setThemeId(each.id);
        ASSERT_TRUE(faded(harness));
        const QList<QQuickItem*> texts = place.texts(harness);
        ASSERT_FALSE(texts.isEmpty());
        const QImage frame = harness.window->grabWindow();
        for (const QQuickItem* text : texts) {
          const ShownText shown = shownText(frame, *text);
          EXPECT_GE(shown.contrast(), kReadableContrast)
              << shown.text.name().toStdString() << " on " << shown.background.name().toStdString()
              << " (" << text->property("text").toString().toStdString() << ")";
        }
        if (each.id == 0 || each.id == 4)
          harness.screenshot(QStringLiteral("pixel_contrast_%1_%2_%3")
                                 .arg(QString::fromLatin1(language))
                                 .arg(QString::fromLatin1(place.name).replace(u' ', u'_'))
                                 .arg(QString::fromLatin1(each.character)));
      }
      place.close(harness);
      harness.settle();
      QTest::qWait(400);  // the closing transition
    }
  }
}

}  // namespace
}  // namespace lumvarro
