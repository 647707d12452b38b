// The card's boxes on screen, offscreen: every box file loads its content without a QML warning,
// in the three languages, with no buff and with every buff, every sub stat and a note; a long
// label shrinks into its slot. Screenshots show the whole card (but the damage rows).

#include <gtest/gtest.h>

#include <QQmlProperty>
#include <QTest>

#include "app/i18n/translator.h"
#include "dialogs/card/card_boxes.h"
#include "engine/buildcalc/buildcalc.h"
#include "qml_window.h"
#include "qstring_print.h"

namespace lumvarro::card {
namespace {

// The card as the dialog places it: each box loaded from its file, given its entry once loaded.
constexpr char kCardWindow[] = R"(
import QtQuick

Window {
    required property var boxes
    required property color fill

    width: 1090
    height: 800
    visible: true
    color: fill

    Repeater {
        model: boxes

        Loader {
            required property var modelData

            objectName: "cardBox"
            x: modelData.left
            y: modelData.top
            source: "qrc:/qt/qml/Lumvarro/dialogs/card/" + modelData.view
            onLoaded: item.box = modelData
        }
    }
}
)";

const CardColours kColours{QColor(0x03a9f4), QColor(0x01579b)};

class CardBoxesQml : public ::testing::Test {
 protected:
  void show(const QString& note = {}) {
    buildcalc::buildcalc(s);
    QVariantList boxes;
    // The damage rows draw themselves; their box is left out here.
    for (const CardBox& box :
         cardBoxes(s, tr, kColours, note, QStringLiteral("https://maker.example")))
      if (box.view != QLatin1String(kDamageBoxView)) boxes.append(toVariant(box));
    window = std::make_unique<testing::QmlWindow>(
        kCardWindow, QVariantMap{{"boxes", boxes}, {"fill", kColours.darkPrimary}});
    ASSERT_NE(window->window(), nullptr);
    QTest::qWait(50);
  }
  void everyBuffAndSubStat() {
    for (bool BuildState::*on : {&BuildState::pyro2On,           &BuildState::geo2On,
                                 &BuildState::zhonglieOn,        &BuildState::vsetOn,
                                 &BuildState::bennetqOn,         &BuildState::kujoeOn,
                                 &BuildState::yunjinqOn,         &BuildState::shenheepressOn,
                                 &BuildState::shenheeholdOn,     &BuildState::faruzantalentOn,
                                 &BuildState::dragonslayerOn,    &BuildState::elegyfortheendbuffOn,
                                 &BuildState::manualCRpercentOn, &BuildState::manualERpercentOn,
                                 &BuildState::tena4pOn,          &BuildState::nob4pOn,
                                 &BuildState::deepwood4On,       &BuildState::superconductOn,
                                 &BuildState::kazuhatOn,         &BuildState::monaqOn,
                                 &BuildState::raideneOn})
      s.*on = true;
    // Five sub stats on the flower: more than fit, the last run past the box.
    s.stat1atkpercentOn = s.stat1CRpercentOn = s.stat1CDpercentOn = s.stat1EMOn = true;
    s.stat1ERpercentOn = true;
    s.stat1CDpercent = 21.8;
    s.stat3CRpercentOn = s.stat3CDpercentOn = s.stat3atkOn = s.stat3hpOn = true;
  }
  int loadedBoxes() const {
    int loaded = 0;
    for (QQuickItem* loader : window->items(QStringLiteral("cardBox")))
      if (QQmlProperty::read(loader, "status").toInt() == 1) ++loaded;  // Loader.Ready
    return loaded;
  }

  BuildState s;
  Translator tr;
  std::unique_ptr<testing::QmlWindow> window;
};

TEST_F(CardBoxesQml, EveryBoxLoadsInEachLanguageWithAndWithoutBuffs) {
  const QStringList characters{"ganyu", "raiden", "hutao"};
  for (const QString& language : Translator::supportedLanguages()) {
    ASSERT_TRUE(tr.setLanguage(language));
    s = BuildState{};
    s.character =
        characters.value(Translator::supportedLanguages().indexOf(language)).toStdString();
    show();
    EXPECT_EQ(loadedBoxes(), 29) << language.toStdString();  // 30 less the damage rows
    EXPECT_TRUE(window->items(QStringLiteral("buffChip")).isEmpty());
    window->screenshot(QStringLiteral("card_boxes_quiet_") + language);

    everyBuffAndSubStat();
    show(QStringLiteral("C2 R5, <b>not bold</b>"));
    EXPECT_EQ(loadedBoxes(), 28) << language.toStdString();
    // Every buff has its chip, but Raiden's own skill while she is shown.
    EXPECT_EQ(window->items(QStringLiteral("buffChip")).size(), s.character == "raiden" ? 20 : 21);
    EXPECT_EQ(window->items(QStringLiteral("enemyChip")).size(), 2);
    QQuickItem* note = window->item(QStringLiteral("noteLine"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(QQmlProperty::read(note, "text").toString().endsWith("<b>not bold</b>"));
    window->screenshot(QStringLiteral("card_boxes_buffed_") + language);
  }
}

// Long labels (English main stats, Japanese stat names) shrink into their slots and never reach
// into the values beside them; values stand at the right edge.
TEST_F(CardBoxesQml, LabelsWiderThanTheirSlotShrinkAndValuesStayWhole) {
  for (const char* language : {"en", "ja"}) {
    ASSERT_TRUE(tr.setLanguage(QString::fromLatin1(language)));
    s = BuildState{};
    s.artifact4mainstatcat = 10;  // "Anemo Damage" is wider than 90 at size 18
    s.stat1ERpercentOn = s.stat1CRpercentOn = true;
    show();
    const auto scene = [](QQuickItem* item) {
      return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    struct Slot {
      const char* line;
      const char* label;
      const char* value;
      double width;
    };
    for (const Slot& slot : {Slot{"artifactLine", "artifactLabel", "artifactValue", 90},
                             Slot{"statRow", "statLabel", "statValue", 170}}) {
      const QList<QQuickItem*> lines = window->items(QString::fromLatin1(slot.line));
      ASSERT_FALSE(lines.isEmpty());
      for (QQuickItem* line : lines) {
        const QRectF label = scene(window->item(QString::fromLatin1(slot.label), line));
        const QRectF value = scene(window->item(QString::fromLatin1(slot.value), line));
        EXPECT_LT(label.right(), value.left()) << language << " " << slot.line;
        EXPECT_NEAR(value.right(), scene(line).right(), 0.5) << language << " " << slot.line;
        EXPECT_LE(label.width(), slot.width + 0.5) << language << " " << slot.line;
      }
    }
  }
}

}  // namespace
}  // namespace lumvarro::card
