// The panel analysis on the real window, offscreen: opened from the speed dial for three
// characters, closed by a tap on a card; screenshots in English and Japanese.

#include <gtest/gtest.h>

#include <QQmlProperty>
#include <QTest>
#include <algorithm>
#include <functional>

#include "frame_harness.h"
#include "qstring_print.h"
#include "temp_preferences.h"

namespace lumvarro {
namespace {

// Drives the window through mouse clicks and named control actions, then reads the QML items back
// by their objectName. Each test selects a character, opens the dialog from the speed dial and
// checks geometry, texts or labels found through dialog() and named(). Input is followed by a wait
// and settle(), so that the checks read the scene after it has reacted. Tests that loop close the
// dialog at the end of each pass, because the next pass starts from the speed dial button again.
class PanelAnalysisQml : public ::testing::Test {
 protected:
  void SetUp() override {
    harness = std::make_unique<testing::FrameHarness>(temp.path());
    ASSERT_TRUE(harness->show(1400, 900));
  }
  QObject* dialog() const {
    // findChild searches the whole object tree under the root loaded last and gives null when no
    // object has the name.
    return harness->engine.rootObjects().constLast()->findChild<QObject*>(
        QStringLiteral("panelAnalysisDialog"));
  }
  // A property that can't be read gives an invalid QVariant, which toBool turns into false. The
  // tests therefore assert true after opening before they expect false after closing.
  bool opened() const { return QQmlProperty::read(dialog(), "opened").toBool(); }
  void click(QQuickItem* item) {
    // A fatal assertion leaves only this helper; the calling test records the failure and runs on.
    ASSERT_NE(item, nullptr);
    // Mapping the centre to the scene takes the item's position and scale into account, so a
    // shrunken card is still hit in its middle.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(harness->window, Qt::LeftButton, {}, centre.toPoint());
    QTest::qWait(300);
    harness->settle();
  }
  QList<QQuickItem*> named(const QString& name) const {
    QList<QQuickItem*> found;
    // Walks the visual tree by childItems, parents before children, since items made by delegates
    // need not be QObject children of the item they appear in. The std::function lets the lambda
    // call itself.
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
      if (item->objectName() == name) found.append(item);
      for (QQuickItem* child : item->childItems()) visit(child);
    };
    visit(harness->window->contentItem());
    return found;
  }
  // Opens the speed dial and taps its "Panel Analysis" entry.
  void openFromSpeedDial() {
    click(harness->item(QStringLiteral("speedDialButton")));
    for (QQuickItem* entry : named(QStringLiteral("speedDialEntry"))) {
      const QVariantMap data = QQmlProperty::read(entry, "modelData").toMap();
      // Matched by action rather than by label, so the entry is found in each of the languages the
      // tests switch to.
      if (data.value(QStringLiteral("action")).toString() == u"showSimpleDialogC") {
        // value(0) is null for an entry without children, which click reports as a failure.
        click(entry->childItems().value(0));
        return;
      }
    }
    ADD_FAILURE() << "no Panel Analysis entry in the speed dial";
  }
  void select(const char* character) {
    harness->app.controls()->activate(QStringLiteral("selectCharacter"),
                                      QString::fromLatin1(character));
    harness->settle();
  }

  // Declared before the harness: members are destroyed in reverse order, so the harness goes first
  // and the object that supplied its path outlives it.
  testing::TempPreferences temp;
  std::unique_ptr<testing::FrameHarness> harness;
};

TEST_F(PanelAnalysisQml, OpensFromTheSpeedDialForThreeCharactersAndClosesOnACard) {
  // The number is the count of cards expected: tartaglia has two, and diy still gets one.
  const std::vector<std::pair<const char*, int>> characters{
      {"ganyu", 1}, {"tartaglia", 2}, {"diy", 1}};
  for (const char* language : {"selectEnglish", "selectSimplifiedChinese", "selectJapanese"}) {
    harness->app.controls()->activate(QString::fromLatin1(language));
    harness->settle();
    for (const auto& [character, cards] : characters) {
      select(character);
      openFromSpeedDial();
      ASSERT_NE(dialog(), nullptr);
      ASSERT_TRUE(opened()) << character;
      // With a single card the second list is empty, so the sum is 1 + 0; for tartaglia it is 1 +
      // 1.
      EXPECT_EQ(named(QStringLiteral("analysisCard0")).size() +
                    named(QStringLiteral("analysisCard1")).size(),
                static_cast<qsizetype>(cards))
          << character;
      harness->screenshot(
          QStringLiteral("panel_analysis_%1_%2")
              .arg(QString::fromLatin1(character), harness->app.translator()->language()));
      // A marker text: finding "user1" in its place afterwards shows that the tap on the card
      // wrote the label anew, not merely that the dialog closed.
      harness->app.home()->setLabel(QStringLiteral("before"));
      harness->settle();
      click(named(QStringLiteral("analysisCard0")).value(0));
      EXPECT_FALSE(opened()) << character;
      EXPECT_EQ(harness->app.home()->labelText(), "user1");
    }
  }
}

// The longest target line, at two window widths in the three languages.
TEST_F(PanelAnalysisQml, ScreenshotsOfTheWidestCard) {
  select("alhaitham");
  for (const char* language : {"selectEnglish", "selectSimplifiedChinese", "selectJapanese"}) {
    harness->app.controls()->activate(QString::fromLatin1(language));
    for (const int width : {1000, 1600}) {
      harness->resize(width, 900);
      openFromSpeedDial();
      ASSERT_TRUE(opened());
      harness->screenshot(QStringLiteral("panel_analysis_alhaitham_%1_%2")
                              .arg(harness->app.translator()->language())
                              .arg(width));
      // Closed by name through the meta-object, as the test knows the dialog only as a QObject.
      // The wait lets the closing finish before the next pass clicks the speed dial.
      QMetaObject::invokeMethod(dialog(), "close");
      QTest::qWait(300);
      harness->settle();
    }
  }
}

TEST_F(PanelAnalysisQml, ATapOutsideClosesWithoutARedraw) {
  select("raiden");
  openFromSpeedDial();
  ASSERT_TRUE(opened());
  harness->app.home()->setLabel(QStringLiteral("before"));
  harness->settle();
  // A raw click near the window's top left corner, as there is no item to aim at. The "before"
  // marker must survive it, unlike after a tap on a card.
  QTest::mouseClick(harness->window, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::qWait(300);
  harness->settle();
  EXPECT_FALSE(opened());
  EXPECT_EQ(harness->app.home()->labelText(), "before");
  // The C++ side keeps its own shown flag, which has to follow a close that began in QML.
  EXPECT_FALSE(harness->app.analysis()->dialog()->shown());
}

// Every row keeps inside its card, its second pair under the first where both do not fit, and the
// legend above the cards says what the black and the coloured figures are.
TEST_F(PanelAnalysisQml, RowsKeepInsideTheirCardUnderALegend) {
  for (const char* language : {"selectEnglish", "selectSimplifiedChinese", "selectJapanese"}) {
    harness->app.controls()->activate(QString::fromLatin1(language));
    for (const char* character : {"hutao", "raiden", "yelan", "alhaitham", "tartaglia"}) {
      SCOPED_TRACE(character);
      select(character);
      openFromSpeedDial();
      ASSERT_TRUE(opened());
      QQuickItem* legend = named(QStringLiteral("analysisLegend")).value(0);
      ASSERT_NE(legend, nullptr);
      const QList<QQuickItem*> lines = legend->childItems();
      // Counts only visible text items with content, one for the black and one for the coloured
      // figures. Comparing the class by name avoids Qt's private QQuickText header.
      EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                              [](QQuickItem* line) {
                                return line->inherits("QQuickText") && line->isVisible() &&
                                       !line->property("text").toString().isEmpty();
                              }),
                2);
      for (const char* card : {"analysisCard0", "analysisCard1"}) {
        QQuickItem* frame = named(QString::fromLatin1(card)).value(0);
        // Characters with one card have no analysisCard1.
        if (frame == nullptr) continue;
        const QRectF box = frame->mapRectToScene({0, 0, frame->width(), frame->height()});
        QList<QQuickItem*> rows;
        // Searches from this card's frame, since named() would also collect the rows of the other
        // card.
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
          if (item->objectName() == u"gainText") rows.append(item);
          for (QQuickItem* child : item->childItems()) visit(child);
        };
        visit(frame);
        EXPECT_GE(rows.size(), 5);
        for (QQuickItem* gain : rows) {
          // contentWidth is the width the text really paints. A text item 100 wide that paints 130
          // would pass on its own width, but is measured as 130 here.
          const QRectF drawn =
              gain->mapRectToScene({0, 0, gain->property("contentWidth").toReal(), gain->height()});
          EXPECT_TRUE(box.contains(drawn)) << gain->property("text").toString().toStdString();
        }
      }
      QMetaObject::invokeMethod(dialog(), "close");
      QTest::qWait(300);
      harness->settle();
    }
  }
}

// The dialog is as tall as its legend and cards, with no empty band below them, up to the
// window's height, where the cards scroll.
TEST_F(PanelAnalysisQml, TheDialogIsAsTallAsItsCards) {
  for (const char* character : {"raiden", "alhaitham", "hutao"}) {
    select(character);
    for (const QSize size : {QSize(800, 600), QSize(1280, 800), QSize(1920, 1080)}) {
      SCOPED_TRACE(std::string(character) + " " + std::to_string(size.width()));
      harness->resize(size.width(), size.height());
      openFromSpeedDial();
      ASSERT_TRUE(opened());
      QTest::qWait(100);
      harness->settle();
      // A popup is not an item itself, so its background stands for its outline.
      auto* frame = QQmlProperty::read(dialog(), "background").value<QQuickItem*>();
      const QRectF box = frame->mapRectToScene({0, 0, frame->width(), frame->height()});
      QQuickItem* cards = named(QStringLiteral("analysisCards")).value(0);
      ASSERT_NE(cards, nullptr);
      EXPECT_LE(box.bottom(), size.height());
      // Content taller than the view means that the cards scroll; the half pixel absorbs
      // fractional layout. In a window 600 high the dialog must then be 568 high, within 1.
      if (cards->property("contentHeight").toReal() > cards->height() + 0.5) {
        EXPECT_NEAR(box.height(), size.height() - 32, 1);  // all the window gives
      } else {
        // Tries analysisCard0, analysisCard1 and so on until named() finds none, which leaves last
        // on the lowest card.
        QQuickItem* last = nullptr;
        for (int index = 0;
             QQuickItem* card = named(QStringLiteral("analysisCard%1").arg(index)).value(0);
             ++index)
          last = card;
        ASSERT_NE(last, nullptr);
        // The gap between the last card and the dialog's lower edge may be the bottom padding and
        // one pixel of rounding, no more.
        const qreal below =
            box.bottom() - last->mapRectToScene({0, 0, last->width(), last->height()}).bottom();
        EXPECT_LE(below, QQmlProperty::read(dialog(), "bottomPadding").toReal() + 1);
      }
      QMetaObject::invokeMethod(dialog(), "close");
      QTest::qWait(300);
      harness->settle();
    }
  }
}

// A dialog narrower than a card (as in a narrow window) shrinks the card as a whole.
TEST_F(PanelAnalysisQml, ANarrowDialogShrinksTheCardWhole) {
  select("yae");
  openFromSpeedDial();
  ASSERT_TRUE(opened());
  QQmlProperty::write(dialog(), "width", 400);
  QTest::qWait(100);
  harness->settle();
  QQuickItem* card = named(QStringLiteral("analysisCard0")).value(0);
  ASSERT_NE(card, nullptr);
  // The card keeps its own layout width of 560, while its width in the scene includes the scale.
  // To come out under 400 the scale must be below 400/560, about 0.71.
  EXPECT_EQ(card->width(), 560);
  EXPECT_LT(card->mapRectToScene(QRectF(0, 0, card->width(), card->height())).width(), 400);
  harness->screenshot(QStringLiteral("panel_analysis_narrow"));
}

}  // namespace
}  // namespace lumvarro
