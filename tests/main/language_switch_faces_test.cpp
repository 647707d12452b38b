// A switch of language inside the app draws the window as a start in that language does: Chinese
// characters in Chinese forms after a switch to Chinese, in Japanese forms after a switch to
// Japanese.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QPointer>
#include <QRawFont>
#include <QTextLayout>
#include <functional>
#include <map>

#include "frame_harness.h"
#include "temp_preferences.h"

namespace lumvarro::testing {
namespace language_switch_faces_test {

// The CJK face whose forms Han characters take in `language`.
QString cjkFamilyFor(const QString& language) {
  return language == QLatin1String("zh") ? QStringLiteral("Noto Sans CJK SC")
                                         : QStringLiteral("Noto Sans CJK JP");
}

bool hasHan(const QString& text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c.script() == QChar::Script_Han; });
}

// The families the glyphs of `text` come from in `font`.
QStringList drawingFamilies(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList families;
  for (const QGlyphRun& run : layout.glyphRuns()) families << run.rawFont().familyName();
  families.removeDuplicates();
  return families;
}

struct HanTexts {
  int shown = 0;
  QStringList drawnOtherwise;  // each with the families it is drawn in
};

// The shown texts of the window with Chinese or Japanese characters, and those of them not drawn
// in `cjk` (and `own`, for their other characters).
HanTexts hanTexts(QQuickWindow* window, const QString& own, const QString& cjk) {
  HanTexts found;
  std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
    if (!item->isVisible()) return;
    const QVariant text = item->property("text");
    const QVariant font = item->property("font");
    if (text.typeId() == QMetaType::QString && font.typeId() == QMetaType::QFont &&
        hasHan(text.toString())) {
      ++found.shown;
      const QStringList families = drawingFamilies(text.toString(), font.value<QFont>());
      const bool inCjk = families.contains(cjk) &&
                         std::all_of(families.begin(), families.end(), [&](const QString& f) {
                           return f == cjk || f.compare(own, Qt::CaseInsensitive) == 0;
                         });
      if (!inCjk)
        found.drawnOtherwise << text.toString() + QStringLiteral(": ") + families.join(',');
    }
    for (QQuickItem* child : item->childItems()) visit(child);
  };
  visit(window->contentItem());
  return found;
}

bool hasCjkFaces() {
  return QFontDatabase::hasFamily(cjkFamilyFor(QStringLiteral("zh"))) &&
         QFontDatabase::hasFamily(cjkFamilyFor(QStringLiteral("ja")));
}

// Whichever language the app starts in, and so whichever font Qt makes first, a switch draws Han
// characters in the forms of the language switched to.
TEST(LanguageSwitchFaces, HanCharactersTakeTheFormsOfEachLanguageSwitchedTo) {
  if (!hasCjkFaces()) GTEST_SKIP() << "no Noto Sans CJK faces";
  const QString own = QFontInfo(QGuiApplication::font()).family();
  const struct {
    QLocale::Language start;
    std::initializer_list<const char*> switches;
  } cases[] = {{QLocale::English, {"zh", "ja", "zh"}},
               {QLocale::Japanese, {"zh", "en", "ja"}},
               {QLocale::Chinese, {"ja", "en", "zh"}}};
  for (const auto& c : cases) {
    TempPreferences temp;
    FrameHarness harness(temp.path(), QLocale(c.start));
    ASSERT_TRUE(harness.show(1280, 800));
    for (const char* language : c.switches) {
      const QString code = QString::fromLatin1(language);
      SCOPED_TRACE(QLocale::languageToCode(c.start).toStdString() + " then " + language);
      harness.app.translator()->setLanguage(code);
      harness.settle();
      harness.screenshot(QStringLiteral("faces_switched_to_%1").arg(code));
      if (code == QLatin1String("en")) continue;
      const HanTexts texts = hanTexts(harness.window, own, cjkFamilyFor(code));
      EXPECT_GT(texts.shown, 20);
      EXPECT_TRUE(texts.drawnOtherwise.isEmpty())
          << texts.drawnOtherwise.size() << " texts, such as "
          << texts.drawnOtherwise.mid(0, 5).join(QLatin1Char('\n')).toStdString();
    }
  }
}

// The font of every shown text, by item.
std::map<QQuickItem*, QFont> textFonts(QQuickWindow* window) {
  std::map<QQuickItem*, QFont> fonts;
  std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
    if (!item->isVisible()) return;
    const QVariant font = item->property("font");
    if (item->property("text").typeId() == QMetaType::QString && font.typeId() == QMetaType::QFont)
      fonts.emplace(item, font.value<QFont>());
    for (QQuickItem* child : item->childItems()) visit(child);
  };
  visit(window->contentItem());
  return fonts;
}

// English and Chinese draw Latin letters, figures and Han characters alike, so a switch between
// them hands no text a new font (which would lay it out again and make its glyphs again); a
// switch into Japanese hands every text the Japanese one but the damage figures, which only ever
// hold digits and signs, drawn alike in every language's family.
TEST(LanguageSwitchFaces, OnlyASwitchOfHanFormsHandsTheTextsANewFont) {
  TempPreferences temp;
  FrameHarness harness(temp.path());  // starts in English
  ASSERT_TRUE(harness.show(1280, 800));
  const struct {
    const char* language;
    bool newFonts;
  } switches[] = {{"zh", false}, {"en", false}, {"ja", true}, {"zh", true}};
  for (const auto& step : switches) {
    SCOPED_TRACE(step.language);
    std::map<QQuickItem*, QPointer<QQuickItem>> alive;
    const std::map<QQuickItem*, QFont> before = textFonts(harness.window);
    for (const auto& [item, font] : before) alive.emplace(item, item);
    harness.app.translator()->setLanguage(QString::fromLatin1(step.language));
    harness.settle();
    int kept = 0, changed = 0;
    QStringList keptWithLetters;
    for (const auto& [item, font] : textFonts(harness.window)) {
      const auto was = before.find(item);
      if (was == before.end() || !alive.at(item)) continue;
      ++(font == was->second ? kept : changed);
      const QString text = item->property("text").toString();
      if (font == was->second &&
          std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }))
        keptWithLetters << text;
    }
    EXPECT_GT(kept + changed, 200);
    if (step.newFonts) {
      EXPECT_GT(changed, 150);
      EXPECT_TRUE(keptWithLetters.isEmpty())
          << keptWithLetters.join(QLatin1Char('\n')).toStdString();
    } else {
      EXPECT_EQ(changed, 0);
    }
  }
}

int differingPixels(const QImage& a, const QImage& b) {
  const QImage one = a.convertToFormat(QImage::Format_RGB32);
  const QImage other = b.convertToFormat(QImage::Format_RGB32);
  int differing = 0;
  for (int y = 0; y < one.height(); ++y)
    for (int x = 0; x < one.width(); ++x) differing += one.pixel(x, y) != other.pixel(x, y);
  return differing;
}

// The main window at 1280×800 of an app started with `system`'s language, after `switches`.
QImage drawnAfter(const QLocale& system, std::initializer_list<const char*> switches) {
  TempPreferences temp;
  FrameHarness harness(temp.path(), system);
  if (!harness.show(1280, 800)) return {};
  for (const char* language : switches) {
    harness.app.translator()->setLanguage(QString::fromLatin1(language));
    harness.settle();
  }
  // The offscreen tests' software renderer repaints only the region a change touched, and there
  // rounds the edges of rectangles that lie between pixels otherwise than in a whole repaint; the
  // renderer a player gets draws every frame whole. A resize there and back repaints the whole
  // window, so both windows are compared as a player sees them.
  harness.window->resize(1281, 800);
  harness.settle();
  harness.window->resize(1280, 800);
  harness.settle();
  return harness.window->grabWindow();
}

// The window after a switch is, pixel for pixel, the window of a start in that language; English
// after a round through Chinese and Japanese is English as it started, Japanese after English
// texts kept the Chinese face is Japanese as it starts, and Chinese after Japanese after Chinese
// is Chinese as it starts.
TEST(LanguageSwitchFaces, ASwitchDrawsWhatAStartInTheLanguageDraws) {
  if (!hasCjkFaces()) GTEST_SKIP() << "no Noto Sans CJK faces";
  const struct {
    QLocale::Language start;
    std::initializer_list<const char*> switches;
    QLocale::Language switchedStart;
  } cases[] = {{QLocale::English, {"zh"}, QLocale::Chinese},
               {QLocale::Chinese, {"ja"}, QLocale::Japanese},
               {QLocale::English, {"zh", "ja", "en"}, QLocale::English},
               {QLocale::English, {"zh", "en", "ja"}, QLocale::Japanese},
               {QLocale::English, {"zh", "ja", "zh"}, QLocale::Chinese},
               {QLocale::Japanese, {"en", "zh", "ja", "en"}, QLocale::English}};
  for (const auto& c : cases) {
    SCOPED_TRACE(QLocale::languageToCode(c.start).toStdString() + " then " +
                 std::to_string(c.switches.size()) + " switches");
    const QImage started = drawnAfter(QLocale(c.switchedStart), {});
    const QImage switched = drawnAfter(QLocale(c.start), c.switches);
    ASSERT_FALSE(started.isNull());
    ASSERT_EQ(started.size(), switched.size());
    EXPECT_EQ(differingPixels(started, switched), 0);
  }
}

}  // namespace language_switch_faces_test
}  // namespace lumvarro::testing
