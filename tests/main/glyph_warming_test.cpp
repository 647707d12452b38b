// The glyphs drawn ahead after start-up and after each switch of language: a first visit of a
// character in Chinese or Japanese shows no character in a font that neither the window nor the
// warming has drawn it in before, and a text the app's own face drew whole before the visit lays
// its new Chinese or Japanese string out in a font that has loaded the fallback face for it and
// its glyphs' metrics.
#include <gtest/gtest.h>

#include <QFont>
#include <QPointer>
#include <QQuickItem>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <vector>

#include "frame_harness.h"
#include "temp_preferences.h"
#include "ui/common/cjk_face_texts.h"
#include "ui/common/glyph_warmer.h"
#include "ui/common/label_widths.h"

namespace lumvarro::testing {
namespace glyph_warming_test {

// A character the app's own face lacks, in the font of a text that shows it.
struct ShownGlyph {
  QFont font;
  char32_t character;
  QString text;  // for the failure's message

  bool sameGlyph(const ShownGlyph& other) const {
    return character == other.character && font == other.font;
  }
};

void collectGlyphs(QQuickItem* item, std::vector<ShownGlyph>& glyphs) {
  CjkFaceTexts& texts = CjkFaceTexts::instance();
  if (item->isVisible() && item->opacity() > 0) {
    const std::optional<QString> text = texts.textOf(*item);
    const std::optional<QFont> font = texts.fontOf(*item);
    if (text && font)
      for (const char32_t character : GlyphWarmer::othersOf(*text))
        glyphs.push_back({*font, character, *text});
  }
  for (QQuickItem* child : item->childItems()) collectGlyphs(child, glyphs);
}

// Every character of the app's own face lacks that a visible text of the window shows.
std::vector<ShownGlyph> shownGlyphs(QQuickWindow& window) {
  std::vector<ShownGlyph> glyphs;
  collectGlyphs(window.contentItem(), glyphs);
  return glyphs;
}

bool contains(const std::vector<ShownGlyph>& glyphs, const ShownGlyph& glyph) {
  return std::any_of(glyphs.begin(), glyphs.end(),
                     [&](const ShownGlyph& other) { return other.sameGlyph(glyph); });
}

void activate(FrameHarness& harness, const char* action, const char* argument = nullptr) {
  harness.app.controls()->activate(QString::fromLatin1(action),
                                   argument ? QString::fromLatin1(argument) : QString());
  harness.settle();
  ASSERT_TRUE(QTest::qWaitFor([&] { return harness.app.warmer()->finished(); }, 120000));
  QTest::qWait(900);  // the bars and the theme's fade come to rest
  harness.settle();
}

// A text the app's own face draws whole, in the font it has before a visit.
struct OwnFaceText {
  QPointer<QQuickItem> item;
  QFont font;
};

void collectOwnFaceTexts(QQuickItem* item, std::vector<OwnFaceText>& found) {
  CjkFaceTexts& texts = CjkFaceTexts::instance();
  if (texts.isLaidOutText(*item)) {
    const std::optional<QString> text = texts.textOf(*item);
    const std::optional<QFont> font = texts.fontOf(*item);
    if (text && font && GlyphWarmer::othersOf(*text).isEmpty()) found.push_back({item, *font});
  }
  for (QQuickItem* child : item->childItems()) collectOwnFaceTexts(child, found);
}

struct Visits {
  const char* language;
  std::vector<const char*> characters;
};

TEST(GlyphWarming, AFirstVisitShowsOnlyGlyphsTheWindowOrTheWarmingDrewBefore) {
  TempPreferences preferences;
  FrameHarness harness(preferences.path());
  ASSERT_TRUE(harness.show(1600, 1000));
  ASSERT_NE(harness.app.glyphs(), nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return harness.app.warmer()->finished(); }, 120000));
  const GlyphWarmer& glyphs = *harness.app.glyphs();
  EXPECT_EQ(glyphs.drawings(), 0) << "English texts draw nothing ahead";

  // Characters of other kinds of rows, each visited first in the language it is listed with. (The
  // warming knows only the fonts the window shows Chinese or Japanese in: a character whose
  // options show a field's or drop-down's label in a font no such text used before, as the custom
  // character and Nahida do, draws those labels' glyphs on its visit.)
  const Visits visits[] = {{"selectSimplifiedChinese", {"ayaka", "xiao"}},
                           {"selectJapanese", {"raiden"}},
                           {"selectSimplifiedChinese", {"eula"}}};
  std::vector<ShownGlyph> drawnBefore;
  for (const Visits& visit : visits) {
    SCOPED_TRACE(visit.language);
    const int drawingsBefore = glyphs.drawings();
    activate(harness, visit.language);
    EXPECT_GT(glyphs.drawings(), drawingsBefore) << "the switch had other texts drawn ahead";
    for (const char* character : visit.characters) {
      SCOPED_TRACE(character);
      for (const ShownGlyph& glyph : shownGlyphs(*harness.window))
        if (!contains(drawnBefore, glyph)) drawnBefore.push_back(glyph);
      activate(harness, "selectCharacter", character);
      QStringList missing;
      for (const ShownGlyph& glyph : shownGlyphs(*harness.window))
        if (!contains(drawnBefore, glyph) && !glyphs.drew(glyph.font, glyph.character))
          missing.append(QString::fromUcs4(&glyph.character, 1) + QStringLiteral(" in ") +
                         glyph.text + QStringLiteral(" (") + glyph.font.toString() +
                         QStringLiteral(")"));
      EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral("\n")).toStdString();
    }
  }
}

}  // namespace glyph_warming_test
}  // namespace lumvarro::testing

namespace lumvarro::testing {
namespace glyph_warming_test {

// The fallback face loaded for the script, and the metrics of each of the string's characters in
// it: the warming laid the string out in the text's font before the visit.
TEST(GlyphWarming, ATextFirstShowingChineseOrJapaneseOnAVisitFindsItsFallbackFaceLoaded) {
  TempPreferences preferences;
  FrameHarness harness(preferences.path());
  ASSERT_TRUE(harness.show(1600, 1000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return harness.app.warmer()->finished(); }, 120000));
  const GlyphWarmer& glyphs = *harness.app.glyphs();

  const Visits visits[] = {{"selectSimplifiedChinese", {"ayaka", "xiao"}},
                           {"selectJapanese", {"raiden"}}};
  int textsTaken = 0;
  for (const Visits& visit : visits) {
    SCOPED_TRACE(visit.language);
    activate(harness, visit.language);
    for (const char* character : visit.characters) {
      SCOPED_TRACE(character);
      std::vector<OwnFaceText> before;
      collectOwnFaceTexts(harness.window->contentItem(), before);
      activate(harness, "selectCharacter", character);
      QStringList missing;
      for (const OwnFaceText& text : before) {
        if (!text.item) continue;
        const QString shown = CjkFaceTexts::instance().textOf(*text.item).value_or(QString());
        const QSet<char32_t> others = GlyphWarmer::othersOf(shown);
        if (!others.isEmpty()) ++textsTaken;
        for (const char32_t other : others)
          if (!glyphs.laidOut(text.font, QChar::script(other)) || !glyphs.laidOut(text.font, other))
            missing.append(QString::fromUcs4(&other, 1) + QStringLiteral(" in ") + shown +
                           QStringLiteral(" (") + text.font.toString() + QStringLiteral(")"));
      }
      EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral("\n")).toStdString();
    }
  }
  EXPECT_GT(textsTaken, 0) << "some text of the own face took a Chinese or Japanese string";
}

}  // namespace glyph_warming_test
}  // namespace lumvarro::testing

namespace lumvarro::testing {
namespace glyph_warming_test {

// The labels of the chips the window shows (each measures its one-line width).
void collectChipLabels(QQuickItem* item, QSet<QString>& labels) {
  if (item->isVisible() && item->objectName() == QStringLiteral("label"))
    labels.insert(CjkFaceTexts::instance().textOf(*item).value_or(QString()));
  for (QQuickItem* child : item->childItems()) collectChipLabels(child, labels);
}

TEST(GlyphWarming, AFirstVisitFindsEveryChipLabelMeasuredAheadInEveryLanguage) {
  TempPreferences preferences;
  FrameHarness harness(preferences.path());
  ASSERT_TRUE(harness.show(1600, 1000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return harness.app.warmer()->finished(); }, 120000));

  // English first (the language the window starts in), then a visit in each other script, and
  // English again (where chips keep the CJK face they took).
  const Visits visits[] = {{"selectEnglish", {"yelan", "nahida", "eula"}},
                           {"selectSimplifiedChinese", {"ayaka", "xiao"}},
                           {"selectJapanese", {"raiden"}},
                           {"selectEnglish", {"zhongli"}}};
  for (const Visits& visit : visits) {
    SCOPED_TRACE(visit.language);
    activate(harness, visit.language);
    for (const char* character : visit.characters) {
      SCOPED_TRACE(character);
      QSet<QString> before;
      collectChipLabels(harness.window->contentItem(), before);
      const int measuredBefore = LabelWidths::measuredWhenAsked();
      activate(harness, "selectCharacter", character);
      QSet<QString> after;
      collectChipLabels(harness.window->contentItem(), after);
      EXPECT_FALSE(after.subtract(before).isEmpty()) << "the visit shows chips of its own";
      EXPECT_EQ(LabelWidths::measuredWhenAsked(), measuredBefore)
          << "a chip label was measured on the visit";
    }
  }
}

}  // namespace glyph_warming_test
}  // namespace lumvarro::testing
