// The damage-rows box on screen: the rows of many-row characters, of a very long critical bar and
// of Nilou's drawn rows stay inside the box's 640 x 118 area, centred, with no QML warning; texts
// are plain. Screenshots on the character's dark colour are written for a person to look at.

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>
#include <algorithm>

#include "app/i18n/translator.h"
#include "app/theme/character_themes.h"
#include "dialogs/card/card_damage_rows.h"
#include "engine/buildcalc/buildcalc.h"
#include "qml_window.h"

namespace lumvarro::card {
namespace {

constexpr char kBoxWindow[] = R"(
import QtQuick
import Lumvarro

Window {
    required property var entry
    required property color darkPrimary

    width: 700
    height: 150
    visible: true
    color: darkPrimary

    CardDamageBox {
        objectName: "damageBox"
        x: 20
        y: 10
        box: entry
    }
}
)";

QColor darkPrimaryOf(const std::string& character) {
  for (const CharacterTheme& theme : characterThemes)
    if (theme.character == character) return material::darkPrimary(theme.swatch);
  return Qt::black;
}

struct Shown {
  std::unique_ptr<testing::QmlWindow> window;
  QQuickItem* box = nullptr;
  QQuickItem* rows = nullptr;
};

Shown show(const BuildState& s, const Translator& tr) {
  const QVariantMap entry{{"view", "CardDamageBox.qml"},
                          {"top", 560},
                          {"left", 420},
                          {"width", 660},
                          {"height", 130},
                          {"content", cardDamageContent(s, tr)}};
  Shown shown;
  shown.window = std::make_unique<testing::QmlWindow>(
      kBoxWindow, QVariantMap{{"entry", entry}, {"darkPrimary", darkPrimaryOf(s.character)}});
  shown.box = shown.window->item("damageBox");
  shown.rows = shown.window->item("cardDamageRows");
  return shown;
}

// The rows as drawn, in the box's coordinates.
QRectF drawnRect(const Shown& shown) {
  return shown.rows->mapRectToItem(shown.box,
                                   QRectF(0, 0, shown.rows->width(), shown.rows->height()));
}

void expectInsideAndCentred(const Shown& shown, const std::string& where) {
  ASSERT_NE(shown.box, nullptr) << where;
  ASSERT_NE(shown.rows, nullptr) << where;
  EXPECT_EQ(shown.box->width(), 660) << where;
  EXPECT_EQ(shown.box->height(), 130) << where;
  const QRectF drawn = drawnRect(shown);
  const QRectF area(10, 10, 640, 118);
  constexpr double kSlack = 0.01;
  EXPECT_GE(drawn.left(), area.left() - kSlack) << where;
  EXPECT_GE(drawn.top(), area.top() - kSlack) << where;
  EXPECT_LE(drawn.right(), area.right() + kSlack) << where;
  EXPECT_LE(drawn.bottom(), area.bottom() + kSlack) << where;
  EXPECT_NEAR(drawn.left() - area.left(), area.right() - drawn.right(), kSlack) << where;
  EXPECT_NEAR(drawn.top() - area.top(), area.bottom() - drawn.bottom(), kSlack) << where;
  EXPECT_LE(shown.rows->scale(), 1.0) << where;
  // Scaled down, the drawing fills the area one way.
  if (shown.rows->scale() < 1.0) {
    EXPECT_TRUE(std::abs(drawn.width() - 640) < kSlack || std::abs(drawn.height() - 118) < kSlack)
        << where;
  }
}

BuildState computed(const char* character) {
  BuildState s;
  s.character = character;
  s.level = 90;
  buildcalc::buildcalc(s);
  return s;
}

TEST(CardDamageBoxQml, RowsOfEveryKindStayInsideTheArea) {
  Translator tr;
  for (const char* language : {"en", "zh", "ja"}) {
    ASSERT_TRUE(tr.setLanguage(QString::fromLatin1(language)));
    for (const char* character : {"keqing", "wanderer", "alhaitham", "dehya", "kokomi", "yoimiya",
                                  "raiden", "nilou", "hutao", "ganyu", "yelan"}) {
      BuildState s = computed(character);
      const Shown shown = show(s, tr);
      const std::string where = std::string(character) + " " + language;
      expectInsideAndCentred(shown, where);
      shown.window->screenshot(QStringLiteral("card_damage_box_%1_%2")
                                   .arg(QString::fromLatin1(character), tr.language()));
    }
  }
}

// A critical damage of 1000 % draws a critical bar 4400 wide: the drawing shrinks to fit.
TEST(CardDamageBoxQml, AVeryLongCriticalBarShrinksTheDrawing) {
  BuildState s = computed("xingqiu");
  s.CDtotal = 1000;
  const Translator tr;
  const Shown shown = show(s, tr);
  expectInsideAndCentred(shown, "long bar");
  const QList<QQuickItem*> bars = shown.window->items("cardDamageBar");
  ASSERT_EQ(bars.size(), 3);
  EXPECT_DOUBLE_EQ(bars[0]->width(), 4400);
  EXPECT_NEAR(drawnRect(shown).width(), 640, 0.01);
  shown.window->screenshot(QStringLiteral("card_damage_box_long_bar"));
}

// Nilou's critical blooms: the figures line under the gap, centred under the bars.
TEST(CardDamageBoxQml, NilouCriticalBloomsAndPlainTexts) {
  BuildState s = computed("nilou");
  s.nahidaconstellation2On2 = true;
  const Translator tr;
  const Shown shown = show(s, tr);
  expectInsideAndCentred(shown, "nilou");
  QQuickItem* title = shown.window->item("cardDamageTitle");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->property("textFormat").toInt(), Qt::PlainText);
  const QList<QQuickItem*> bars = shown.window->items("cardDamageBar");
  ASSERT_EQ(bars.size(), 3);
  // Critical, expected, non-critical: the later ones over the earlier ones.
  EXPECT_EQ(bars[0]->width(), 800);
  EXPECT_EQ(bars[2]->width(), 400);
  EXPECT_LT(bars[0]->z() + bars[0]->parentItem()->childItems().indexOf(bars[0]),
            bars[2]->z() + bars[2]->parentItem()->childItems().indexOf(bars[2]));
  shown.window->screenshot(QStringLiteral("card_damage_box_nilou_crit"));
}

TEST(CardDamageBoxQml, DiyShowsAnEmptyPanel) {
  const Translator tr;
  const Shown shown = show(computed("diy"), tr);
  ASSERT_NE(shown.box, nullptr);
  EXPECT_TRUE(shown.window->items("cardDamageTitle").isEmpty());
}

}  // namespace
}  // namespace lumvarro::card
