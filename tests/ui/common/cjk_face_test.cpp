// Chinese and Japanese text is drawn in the face of the language the app names, and every other
// text in the app's own face, as before.

#include "ui/common/cjk_face.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRawFont>
#include <QSignalSpy>
#include <QTextLayout>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "qml_window.h"
#include "ui/common/cjk_face_texts.h"

namespace lumvarro {
namespace {

// The families the glyphs of `text` come from, in the app font.
QStringList drawingFamilies(const QString& text) {
  QTextLayout layout(text, QGuiApplication::font());
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList families;
  for (const QGlyphRun& run : layout.glyphRuns()) families << run.rawFont().familyName();
  families.sort();  // the runs come by face, not in the text's order
  return families;
}

// Names the face for `language` and tells, on the standard error, any text drawn otherwise.
bool drawnAsNamed(const char* language, const QString& family) {
  const QString own = QFontInfo(QGuiApplication::font()).family();
  nameCjkFace(QLatin1String(language));
  struct {
    QString text;
    QStringList families;
  } texts[] = {{QStringLiteral("暴击伤害"), {family}},
               {QStringLiteral("Lv. 90"), {own}},
               {QStringLiteral("ATK 攻撃力"), QStringList{own, family}}};
  bool drawn = true;
  for (auto& t : texts) {
    t.families.sort();
    const QStringList found = drawingFamilies(t.text);
    if (found == t.families) continue;
    std::fprintf(stderr, "%s: %s\n", qPrintable(t.text), qPrintable(found.join(QLatin1Char(','))));
    drawn = false;
  }
  return drawn;
}

// Each run of names in a process of its own, as the app names the face of its language as it
// starts: one name, or a name after another as the language is switched.
TEST(CjkFace, HanCharactersTakeTheNamedLanguagesFormsAndLatinKeepsTheAppFace) {
  for (const char* language : {"zh", "ja"})
    if (!QFontDatabase::hasFamily(cjkFamilyFor(QLatin1String(language))))
      GTEST_SKIP() << "no " << cjkFamilyFor(QLatin1String(language)).toStdString();
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Naming {
    const char* language;
    const char* family;
  };
  const std::vector<std::vector<Naming>> runs = {{{"zh", "Noto Sans CJK SC"}},
                                                 {{"ja", "Noto Sans CJK JP"}},
                                                 {{"en", "Noto Sans CJK JP"}},
                                                 {{"en", "Noto Sans CJK JP"},
                                                  {"zh", "Noto Sans CJK SC"},
                                                  {"ja", "Noto Sans CJK JP"},
                                                  {"zh", "Noto Sans CJK SC"}}};
  for (const auto& run : runs) {
    SCOPED_TRACE(run.back().language + std::to_string(run.size()));
    EXPECT_EXIT(std::exit(std::all_of(run.begin(), run.end(),
                                      [](const Naming& n) {
                                        return drawnAsNamed(n.language, QLatin1String(n.family));
                                      })
                              ? 0
                              : 1),
                ::testing::ExitedWithCode(0), "");
  }
}

// Three texts made after the Chinese face was named, in a window of their own.
constexpr char kCjkFaceTextsQml[] = R"(
import QtQuick
Window {
    width: 300; height: 120; visible: true
    Text { objectName: "latin"; text: "Lv. 90 ATK" }
    Text { objectName: "han"; text: "暴击伤害" }
    Text { objectName: "kana"; text: "ダメージ" }
}
)";

// The CJK face `item`'s font names after the app's own face.
QString namedCjkFace(const QQuickItem* item) {
  return item->property("font").value<QFont>().families().value(1);
}

// Tells, on the standard error, what differs from the expected and returns whether nothing does.
bool expectCjkFace(const char* what, const QQuickItem* item, const char* family, int fontChanges,
                   int changed) {
  if (namedCjkFace(item) == QLatin1String(family) && changed == fontChanges) return true;
  std::fprintf(stderr, "%s: names %s, font set %d times\n", what, qPrintable(namedCjkFace(item)),
               changed);
  return false;
}

// A switch of face gives it to the texts it draws some of; a text the app's own face draws whole
// keeps its font, laid out no second time, until it gets a text with Han characters, which then
// take the face named last.
bool latinTextKeepsItsFontUntilItGetsHan() {
  nameCjkFace(QStringLiteral("zh"));
  testing::QmlWindow window(kCjkFaceTextsQml, {});
  QQuickItem* latin = window.item(QStringLiteral("latin"));
  QQuickItem* han = window.item(QStringLiteral("han"));
  QQuickItem* kana = window.item(QStringLiteral("kana"));
  if (!latin || !han || !kana) return false;
  QSignalSpy latinFonts(latin, SIGNAL(fontChanged(QFont)));
  QSignalSpy hanFonts(han, SIGNAL(fontChanged(QFont)));
  QSignalSpy kanaFonts(kana, SIGNAL(fontChanged(QFont)));
  nameCjkFace(QStringLiteral("ja"));
  bool kept = expectCjkFace("latin", latin, "Noto Sans CJK SC", 0, latinFonts.count()) &
              expectCjkFace("han", han, "Noto Sans CJK JP", 1, hanFonts.count()) &
              expectCjkFace("kana", kana, "Noto Sans CJK JP", 1, kanaFonts.count());
  latin->setProperty("text", QStringLiteral("骨 90"));
  kept &= expectCjkFace("latin with Han", latin, "Noto Sans CJK JP", 1, latinFonts.count());
  nameCjkFace(QStringLiteral("zh"));
  return kept &
         expectCjkFace("latin with Han, back", latin, "Noto Sans CJK SC", 2, latinFonts.count());
}

TEST(CjkFace, ASwitchLaysOutAgainOnlyTheTextsTheFaceDraws) {
  for (const char* language : {"zh", "ja"})
    if (!QFontDatabase::hasFamily(cjkFamilyFor(QLatin1String(language))))
      GTEST_SKIP() << "no " << cjkFamilyFor(QLatin1String(language)).toStdString();
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(latinTextKeepsItsFontUntilItGetsHan() ? 0 : 1),
              ::testing::ExitedWithCode(0), "");
}

// A QML object of `type` with a property of its own, so that it has a class of its own.
std::unique_ptr<QObject> madeOfType(QQmlEngine& engine, const char* type) {
  QQmlComponent component(&engine);
  component.setData(QByteArray("import QtQuick\n") + type + " { property int own }", QUrl());
  return std::unique_ptr<QObject>(component.create());
}

// The engine frees the class of QML objects it lets go of, and a class made later may take its
// address: a text's class there is looked up again, not taken for the one freed, whose items have
// no font (a text taken for one would never be given the face).
TEST(CjkFace, AClassAtTheAddressOfAFreedOneIsLookedUpAgain) {
  QQmlEngine engine;
  const std::unique_ptr<QObject> text = madeOfType(engine, "Text");
  const std::unique_ptr<QObject> rectangle = madeOfType(engine, "Rectangle");
  ASSERT_TRUE(text && rectangle);
  const int textFont = text->metaObject()->indexOfProperty("font");
  ASSERT_GE(textFont, 0);
  TypedPropertyIndexes<QFont> fonts("font");
  QMetaObject atOneAddress = *rectangle->metaObject();
  EXPECT_EQ(fonts.of(atOneAddress), -1);
  atOneAddress = *text->metaObject();
  EXPECT_EQ(fonts.of(atOneAddress), textFont);
  atOneAddress = *rectangle->metaObject();
  EXPECT_EQ(fonts.of(atOneAddress), -1);
}

// Texts shown in Chinese, each counting the lines it lays out (at a width of its own: a text
// whose width follows its string, with lines counted, is laid out again for the new width), and a
// text with an item placed after it.
constexpr char kHeldTextsQml[] = R"(
import QtQuick
Window {
    width: 400; height: 160; visible: true
    component CountedText: Text {
        property int laidOut: 0
        width: 300
        onLineLaidOut: laidOut++
    }
    Column {
        CountedText { objectName: "han"; text: "暴击伤害" }
        CountedText { objectName: "latin"; text: "ATK Lv. 90" }
        CountedText { objectName: "figure"; text: "1,234" }
        CountedText { objectName: "kept"; text: "暴击" }
        Row {
            Text { objectName: "sized"; text: "暴击" }
            Rectangle { objectName: "after"; width: 10; height: 10 }
        }
    }
}
)";

struct HeldText {
  const char* name;
  const char* newText;  // none: keeps its text
  int layouts;          // the switch's
  const char* family;   // the CJK face it names after the switch
};

// A switch from Chinese to Japanese around a refresh that gives the texts Japanese strings: a text
// whose string and face change is laid out once, in the Japanese face, and sized and placed for
// its new string; a Latin text keeps its font; a text whose string stays is laid out again for
// the face alone; a figure is not touched.
bool heldTextsLayOutOnce() {
  nameCjkFace(QStringLiteral("zh"));
  testing::QmlWindow window(kHeldTextsQml, {});
  const HeldText cases[] = {{"han", "会心ダメージ", 1, "Noto Sans CJK JP"},
                            {"latin", "ATK Lv. 80", 1, "Noto Sans CJK SC"},
                            {"figure", nullptr, 0, "Noto Sans CJK SC"},
                            {"kept", nullptr, 1, "Noto Sans CJK JP"}};
  std::vector<int> before;
  for (const HeldText& c : cases) {
    QQuickItem* item = window.item(QLatin1String(c.name));
    if (!item) return false;
    before.push_back(item->property("laidOut").toInt());
  }
  QQuickItem* sized = window.item(QStringLiteral("sized"));
  QQuickItem* after = window.item(QStringLiteral("after"));
  const qreal chineseWidth = sized->implicitWidth();
  nameCjkFaceInAppFont(QStringLiteral("ja"));
  holdTextsForCjkFace();
  for (const HeldText& c : cases)
    if (c.newText)
      window.item(QLatin1String(c.name))->setProperty("text", QString::fromUtf8(c.newText));
  sized->setProperty("text", QStringLiteral("会心ダメージ"));
  releaseTextsForCjkFace();
  bool once = QTest::qWaitFor([&] { return after->x() == sized->implicitWidth(); }) &&
              sized->implicitWidth() > chineseWidth;
  if (!once)
    std::fprintf(stderr, "placed at %g after a text %g wide, %g before\n", after->x(),
                 sized->implicitWidth(), chineseWidth);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const HeldText& c = cases[i];
    QQuickItem* item = window.item(QLatin1String(c.name));
    const int layouts = item->property("laidOut").toInt() - before[i];
    // Released: a later string is laid out as it is given.
    item->setProperty("text", QStringLiteral("Lv. 1"));
    const bool released = item->property("laidOut").toInt() - before[i] == c.layouts + 1;
    if (layouts == c.layouts && namedCjkFace(item) == QLatin1String(c.family) && released) continue;
    std::fprintf(stderr, "%s: laid out %d times, names %s, released %d\n", c.name, layouts,
                 qPrintable(namedCjkFace(item)), released);
    once = false;
  }
  return once;
}

TEST(CjkFace, ATextGivenItsStringAndFaceInOneSwitchIsLaidOutOnce) {
  for (const char* language : {"zh", "ja"})
    if (!QFontDatabase::hasFamily(cjkFamilyFor(QLatin1String(language))))
      GTEST_SKIP() << "no " << cjkFamilyFor(QLatin1String(language)).toStdString();
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(heldTextsLayOutOnce() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// Three texts with Han characters, two of them in one font.
constexpr char kFontSharingTextsQml[] = R"(
import QtQuick
Window {
    width: 300; height: 120; visible: true
    Column {
        Text { objectName: "first"; text: "暴击伤害" }
        Text { objectName: "alike"; text: "攻击力" }
        Text { objectName: "larger"; text: "暴击"; font.pixelSize: 24 }
    }
}
)";

// The texts that had one font are given one font (the same QFont, whose engines Qt then looks up
// once) for the face of another language; a text of another font gets one of its own, its size
// kept.
bool textsOfOneFontShareTheFontGiven() {
  nameCjkFace(QStringLiteral("zh"));
  testing::QmlWindow window(kFontSharingTextsQml, {});
  nameCjkFace(QStringLiteral("ja"));
  QFont fonts[3];  // first, alike, larger
  bool named = true;
  for (int i = 0; const char* name : {"first", "alike", "larger"}) {
    const QQuickItem* item = window.item(QLatin1String(name));
    if (!item) return false;
    named &= namedCjkFace(item) == QLatin1String("Noto Sans CJK JP");
    fonts[i++] = item->property("font").value<QFont>();
  }
  const bool shared =
      fonts[0].isCopyOf(fonts[1]) && !fonts[2].isCopyOf(fonts[0]) && fonts[2].pixelSize() == 24;
  if (!shared || !named) std::fprintf(stderr, "shared %d, all named %d\n", shared, named);
  return shared && named;
}

TEST(CjkFace, TextsOfOneFontShareTheFontTheFaceGivesThem) {
  for (const char* language : {"zh", "ja"})
    if (!QFontDatabase::hasFamily(cjkFamilyFor(QLatin1String(language))))
      GTEST_SKIP() << "no " << cjkFamilyFor(QLatin1String(language)).toStdString();
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::exit(textsOfOneFontShareTheFontGiven() ? 0 : 1), ::testing::ExitedWithCode(0),
              "");
}

}  // namespace
}  // namespace lumvarro
