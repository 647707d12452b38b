// The app's texts draw in the family LanguageFont holds and follow it as it changes, in every
// engine of the process; figures hold theirs. An engine that goes away leaves the one object to
// the engines made after it.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <memory>

#include "qml_window.h"
#include "ui/common/language_font.h"

namespace lumvarro {
namespace {

constexpr char kTexts[] = R"(
import QtQuick
import Lumvarro

Window {
    width: 300
    height: 100
    visible: true

    Column {
        PlainText {
            objectName: "plain"
            text: "攻撃力"
        }
        SelectableText {
            objectName: "selectable"
            text: "会心ダメージ"
        }
        PlainText {
            objectName: "figure"
            text: "1234.5"
            font.family: LanguageFont.figureFamily
        }
    }
}
)";

QString familyOf(const testing::QmlWindow& window, const char* name) {
  QQuickItem* item = window.item(QString::fromLatin1(name));
  return item ? item->property("font").value<QFont>().family() : QString();
}

// Puts the families back as they were, for the tests that run after.
struct KeptFamilies {
  QString family = LanguageFont::instance().family();
  QString figureFamily = LanguageFont::instance().figureFamily();
  ~KeptFamilies() {
    LanguageFont::instance().setFamily(family);
    LanguageFont::instance().setFigureFamily(figureFamily);
  }
};

TEST(LanguageFont, TextsOfEveryEngineFollowTheFamilyAndFiguresKeepTheirs) {
  const KeptFamilies kept;
  LanguageFont::instance().setFamily(QStringLiteral("Family One"));
  LanguageFont::instance().setFigureFamily(QStringLiteral("Figures"));
  auto first = std::make_unique<testing::QmlWindow>(kTexts, QVariantMap{});
  ASSERT_NE(first->window(), nullptr);
  EXPECT_EQ(familyOf(*first, "plain"), QStringLiteral("Family One"));
  EXPECT_EQ(familyOf(*first, "selectable"), QStringLiteral("Family One"));
  EXPECT_EQ(familyOf(*first, "figure"), QStringLiteral("Figures"));

  LanguageFont::instance().setFamily(QStringLiteral("Family Two"));
  EXPECT_EQ(familyOf(*first, "plain"), QStringLiteral("Family Two"));
  EXPECT_EQ(familyOf(*first, "selectable"), QStringLiteral("Family Two"));
  EXPECT_EQ(familyOf(*first, "figure"), QStringLiteral("Figures"));

  // The engine goes with its window; the object stays for the next one.
  first.reset();
  LanguageFont::instance().setFamily(QStringLiteral("Family Three"));
  const testing::QmlWindow second(kTexts, QVariantMap{});
  ASSERT_NE(second.window(), nullptr);
  EXPECT_EQ(familyOf(second, "plain"), QStringLiteral("Family Three"));
  EXPECT_EQ(familyOf(second, "figure"), QStringLiteral("Figures"));
}

}  // namespace
}  // namespace lumvarro
