// Chinese and Japanese text is drawn in the face of the language the app names, and every other
// text in the app's own face, as before.

#include "ui/common/cjk_face.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace lumvarro
