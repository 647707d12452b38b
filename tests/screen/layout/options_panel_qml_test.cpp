// The options panel on the real window, offscreen: a tile opens, a chip and a slider store into
// the build and the engine's totals follow; screenshots of several characters' tiles.

#include <gtest/gtest.h>

#include <QQmlProperty>
#include <QTest>
#include <algorithm>
#include <functional>

#include "engine/tables/characters.h"
#include "frame_harness.h"
#include "qstring_print.h"
#include "screen/handlers/frame_controls.h"
#include "screen/layout/options/options_column.h"
#include "temp_preferences.h"

namespace lumvarro {
namespace {

using testing::findIn;

class OptionsPanelQml : public ::testing::Test {
 protected:
  void show(int width, int height = 1400) {
    harness = std::make_unique<testing::FrameHarness>(temp.path());
    ASSERT_TRUE(harness->show(width, height));
  }
  void select(std::string_view character) {
    handlers::selectCharacter(*harness->app.home(), character);
    harness->settle();
  }
  QQuickItem* tile(int index) const {
    return harness->item(QStringLiteral("optionTile%1").arg(index));
  }
  QQuickItem* option(int tileIndex, int row) const {
    return findIn(tile(tileIndex), QStringLiteral("optionRow%1").arg(row));
  }
  // The control an options row shows.
  static QQuickItem* controlOf(QQuickItem* row) {
    auto* shown = row ? row->property("shown").value<QQuickItem*>() : nullptr;
    return shown ? shown->property("item").value<QQuickItem*>() : nullptr;
  }
  // Scrolls the scroll views that hold `item` so that it stands near their top, then clicks it.
  void click(QQuickItem* item) {
    reveal(item);
    harness->click(item);
  }
  void reveal(QQuickItem* item) {
    ASSERT_NE(item, nullptr);
    for (QQuickItem* view = item->parentItem(); view; view = view->parentItem()) {
      if (!view->inherits("QQuickFlickable")) continue;
      auto* content = qvariant_cast<QQuickItem*>(view->property("contentItem"));
      const double top = item->mapToItem(content, QPointF(0, 0)).y() - 40;
      const double last = view->property("contentHeight").toDouble() - view->height();
      view->setProperty("contentY", std::max(0.0, std::min(top, last)));
      harness->settle();
    }
  }

  void typeKeys(const char* keys) {
    for (const char* key = keys; *key; ++key) QTest::keyClick(harness->window, *key);
  }

  testing::TempPreferences temp;
  std::unique_ptr<testing::FrameHarness> harness;
};

// The row of a tile whose text or caption starts with `start`, or -1.
int rowOf(options::OptionTileModel* tile, const QString& start) {
  for (int i = 0; i < tile->rows()->count(); ++i) {
    const QVariantMap row = tile->rows()->values(i);
    if (row.value("text").toString().startsWith(start) ||
        row.value("caption").toString().startsWith(start))
      return i;
  }
  return -1;
}

TEST_F(OptionsPanelQml, OpeningATileTogglingAChipAndMovingASliderChangeTheTotals) {
  show(1600);
  BuildState& state = harness->app.home()->state();
  options::OptionTileModel* character = harness->app.options()->tile(0);

  // A chip of the open "Character" tile: Ganyu's Cryo DMG bonus.
  select("ganyu");
  ASSERT_TRUE(findIn(tile(0), QStringLiteral("tileRows"))->isVisible());
  const double cryoBefore = state.cryoDMGbonus;
  const int harmony = rowOf(character, QStringLiteral("Harmony"));
  ASSERT_GE(harmony, 0);
  click(option(0, harmony));
  EXPECT_TRUE(state.ganyuharmonyOn);
  EXPECT_DOUBLE_EQ(state.cryoDMGbonus, cryoBefore + 20);
  EXPECT_TRUE(QQmlProperty::read(controlOf(option(0, harmony)), "selected").toBool());

  // A slider: Yoimiya's stacks, clicked at its middle, store 5 and add 10 % Pyro DMG.
  select("yoimiya");
  const double pyroBefore = state.pyroDMGbonus;
  QQuickItem* slider =
      findIn(option(0, rowOf(character, QStringLiteral("Tricks"))), QStringLiteral("slider"));
  ASSERT_NE(slider, nullptr);
  reveal(slider);
  const QPointF middle = slider->mapToScene(QPointF(slider->width() / 2, slider->height() / 2));
  QTest::mouseClick(harness->window, Qt::LeftButton, {}, middle.toPoint());
  harness->settle();
  EXPECT_EQ(state.yoimiyatricksstack, 5);
  EXPECT_DOUBLE_EQ(state.pyroDMGbonus, pyroBefore + 10);

  // "Manual Adjusts" starts closed; its header opens it. A typed amount counts once its switch
  // is on; a third digit in the two-digit Crit Rate field is refused.
  QQuickItem* manualRows = findIn(tile(4), QStringLiteral("tileRows"));
  EXPECT_FALSE(manualRows->isVisible());
  click(findIn(tile(4), QStringLiteral("tileHeader")));
  ASSERT_TRUE(manualRows->isVisible());
  const double atkBefore = state.atktotal;
  QQuickItem* atkField = findIn(option(4, 0), QStringLiteral("field"));
  click(atkField);
  QTest::keyClick(harness->window, Qt::Key_End);
  typeKeys("5x0");
  harness->settle();
  EXPECT_EQ(QQmlProperty::read(atkField, "text").toString(), "050");
  EXPECT_EQ(state.manualatk, 50);
  EXPECT_EQ(harness->app.home()->textControllers().manualatkController, "050");
  EXPECT_DOUBLE_EQ(state.atktotal, atkBefore);
  click(findIn(option(4, 0), QStringLiteral("chip")));
  EXPECT_TRUE(state.manualatkOn);
  EXPECT_DOUBLE_EQ(state.atktotal, atkBefore + 50);
  // A loaded build writes the controller; the typed-in field shows it.
  harness->app.home()->change(
      [&] { harness->app.home()->textControllers().manualatkController = QStringLiteral("311"); });
  harness->settle();
  EXPECT_EQ(QQmlProperty::read(atkField, "text").toString(), "311");

  QQuickItem* critField = findIn(option(4, 1), QStringLiteral("field"));
  click(critField);
  QTest::keyClick(harness->window, Qt::Key_A, Qt::ControlModifier);
  typeKeys("150");
  harness->settle();
  EXPECT_EQ(QQmlProperty::read(critField, "text").toString(), "15");
  EXPECT_EQ(state.manualCRpercent, 15);
}

// The field takes no more than the build record keeps: an eighth digit of a multiplier is
// refused, so what is typed is what the next start reads back.
TEST_F(OptionsPanelQml, AMultiplierFieldRefusesWhatTheRecordCannotKeep) {
  show(1600, 2400);
  BuildState& state = harness->app.home()->state();
  select("diy");
  QQuickItem* field = findIn(option(5, 0), QStringLiteral("field"));
  ASSERT_NE(field, nullptr);
  reveal(field);
  click(field);
  QTest::keyClick(harness->window, Qt::Key_A, Qt::ControlModifier);
  typeKeys("10000000");
  harness->settle();
  EXPECT_EQ(QQmlProperty::read(field, "text").toString(), "1000000");
  EXPECT_EQ(state.manualnormalatk, 1000000.0);
  typeKeys(".999");
  harness->settle();
  EXPECT_EQ(QQmlProperty::read(field, "text").toString(), "1000000.99");
  EXPECT_EQ(state.manualnormalatk, 1000000.99);
  // The keyboard it asks for: a number with a point; a field of whole numbers, digits only.
  EXPECT_EQ(QQmlProperty::read(field, "inputMethodHints").toInt(),
            static_cast<int>(Qt::ImhFormattedNumbersOnly));
  select("nahida");
  QQuickItem* whole =
      findIn(option(0, rowOf(harness->app.options()->tile(0), QStringLiteral("party highest EM"))),
             QStringLiteral("field"));
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(QQmlProperty::read(whole, "inputMethodHints").toInt(),
            static_cast<int>(Qt::ImhDigitsOnly));
}

TEST_F(OptionsPanelQml, ChoiceChipsDropDownsAndCheckBoxesReportToTheirHandlers) {
  show(1600, 2400);
  BuildState& state = harness->app.home()->state();
  options::OptionTileModel* character = harness->app.options()->tile(0);

  select("xiao");
  QQuickItem* bonuses = option(0, rowOf(character, QStringLiteral("Bane")) + 2);
  QQuickItem* chosen = findIn(bonuses, QStringLiteral("choice2"));
  click(chosen);
  EXPECT_EQ(state.xiaoconquerorbonus, 15);
  // The chips take the new selection in place.
  EXPECT_EQ(findIn(bonuses, QStringLiteral("choice2")), chosen);
  EXPECT_TRUE(chosen->property("selected").toBool());
  EXPECT_EQ(character->rows()->value(rowOf(character, QStringLiteral("Conqueror")), "text"),
            "Conqueror of Evil: DMG + 15%");

  // A chip shows its label whole and no tooltip that would repeat it over the line above.
  select("eula");
  QQuickItem* chip = nullptr;
  std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
    if (!item->isVisible() || chip) return;
    if (QString::fromLatin1(item->metaObject()->className()).startsWith(u"OptionChip")) chip = item;
    for (QQuickItem* child : item->childItems()) find(child);
  };
  find(tile(0));
  ASSERT_NE(chip, nullptr);
  reveal(chip);
  QTest::mouseMove(harness->window, chip->mapToScene(QPointF(5, 5)).toPoint());
  QTest::qWait(1500);  // longer than any tooltip's delay
  EXPECT_TRUE(chip->property("hovered").toBool());
  for (auto* tip : harness->window->findChildren<QObject*>())
    EXPECT_FALSE(tip->inherits("QQuickToolTip") && tip->property("visible").toBool());
  QTest::mouseMove(harness->window, QPoint(2, 2));

  select("yelan");
  const double hpBefore = state.hptotal;
  QQuickItem* dropDown =
      findIn(option(0, rowOf(character, QStringLiteral("Party Elemental"))), "dropDown");
  ASSERT_NE(dropDown, nullptr);
  QMetaObject::invokeMethod(dropDown, "activated", Q_ARG(int, 3));
  harness->settle();
  EXPECT_EQ(state.yelanpartytypes, 4);
  EXPECT_GT(state.hptotal, hpBefore);
  EXPECT_EQ(QQmlProperty::read(dropDown, "displayText").toString(), "4");

  select("nahida");
  click(option(0, rowOf(character, QStringLiteral("use Nahida"))));
  EXPECT_FALSE(state.nahidaownEMOn);
  EXPECT_FALSE(QQmlProperty::read(
                   controlOf(option(0, rowOf(character, QStringLiteral("use Nahida")))), "checked")
                   .toBool());
}

// A drop-down of an options row is made without its open list: the first press makes the list
// and opens it, by the pointer or by the space key, with every item of the drop-down.
TEST_F(OptionsPanelQml, ADropDownMakesItsListAsItIsFirstPressed) {
  show(1600);
  options::OptionTileModel* character = harness->app.options()->tile(0);
  select("nahida");
  QQuickItem* byPointer =
      findIn(option(0, rowOf(character, QStringLiteral("party Pyro Chara count"))), "dropDown");
  QQuickItem* byKey =
      findIn(option(0, rowOf(character, QStringLiteral("Seeds of Skandha count"))), "dropDown");
  ASSERT_NE(byPointer, nullptr);
  ASSERT_NE(byKey, nullptr);
  const auto list = [](QQuickItem* dropDown) {
    return QQmlProperty::read(dropDown, "popup").value<QObject*>();
  };
  const auto listsMade = [](QQuickItem* dropDown) {
    const QList<QObject*> children = dropDown->findChildren<QObject*>();
    return std::count_if(children.begin(), children.end(),
                         [](QObject* child) { return child->inherits("QQuickPopup"); });
  };
  EXPECT_EQ(list(byPointer), nullptr);
  EXPECT_EQ(listsMade(byPointer), 0);
  EXPECT_EQ(list(byKey), nullptr);
  EXPECT_EQ(listsMade(byKey), 0);

  click(byPointer);
  QTest::qWait(300);  // the list's opening transition
  ASSERT_NE(list(byPointer), nullptr);
  EXPECT_TRUE(QQmlProperty::read(list(byPointer), "opened").toBool());
  auto* items = QQmlProperty::read(list(byPointer), "contentItem").value<QQuickItem*>();
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(QQmlProperty::read(items, "count").toInt(), 3);  // 0 to 2
  QTest::keyClick(harness->window, Qt::Key_Escape);
  QTest::qWait(300);
  EXPECT_FALSE(QQmlProperty::read(list(byPointer), "visible").toBool());
  EXPECT_EQ(list(byKey), nullptr);

  reveal(byKey);
  byKey->forceActiveFocus(Qt::TabFocusReason);
  QTest::keyClick(harness->window, Qt::Key_Space);
  QTest::qWait(300);
  ASSERT_NE(list(byKey), nullptr);
  EXPECT_EQ(listsMade(byKey), 1);
  EXPECT_TRUE(QQmlProperty::read(list(byKey), "opened").toBool());
  // The next item, chosen in the open list, is stored and shown.
  const int before = harness->app.home()->state().nahidaskandhacount;
  QTest::keyClick(harness->window, Qt::Key_Down);
  QTest::keyClick(harness->window, Qt::Key_Return);
  harness->settle();
  QTest::qWait(300);
  EXPECT_EQ(harness->app.home()->state().nahidaskandhacount, before + 1);
  EXPECT_EQ(QQmlProperty::read(byKey, "displayText").toInt(), before + 1);
  EXPECT_FALSE(QQmlProperty::read(list(byKey), "visible").toBool());
}

// Switching through every character hands the kept delegates rows of other ranges and other
// numbers of choices: each slider shows its own row's range and value (never one clamped by the
// range it had) and each row of choices as many chips as it has choices, with their texts.
TEST_F(OptionsPanelQml, AfterEverySwitchEachSliderAndChoiceShowsItsOwnRow) {
  show(1600, 2400);
  click(findIn(tile(3), QStringLiteral("tileHeader")));
  int sliders = 0;
  int choiceRows = 0;
  for (const CharacterRow& character : characterTable) {
    select(character.key);
    for (int t = 0; t < 6; ++t) {
      options::OptionTileModel* model = harness->app.options()->tile(t);
      if (!findIn(tile(t), QStringLiteral("tileRows"))->isVisible()) continue;
      for (int r = 0; r < model->rows()->count(); ++r) {
        const QString control = model->rows()->value(r, "control").toString();
        const QVariantMap row = model->rows()->values(r);
        const std::string where =
            std::string(character.key) + " tile " + std::to_string(t) + " row " + std::to_string(r);
        if (control == QStringLiteral("slider")) {
          QQuickItem* slider = findIn(option(t, r), QStringLiteral("slider"));
          ASSERT_NE(slider, nullptr) << where;
          EXPECT_EQ(slider->property("from"), row.value("from")) << where;
          EXPECT_EQ(slider->property("to"), row.value("to")) << where;
          EXPECT_EQ(slider->property("value").toDouble(), row.value("value").toDouble()) << where;
          ++sliders;
        } else if (control == QStringLiteral("choices")) {
          const QVariantList choices = row.value("choices").toList();
          for (int c = 0; c < choices.size(); ++c) {
            QQuickItem* chip = findIn(option(t, r), QStringLiteral("choice%1").arg(c));
            ASSERT_NE(chip, nullptr) << where;
            EXPECT_EQ(chip->property("text"), choices[c].toMap().value("text")) << where;
          }
          // A chip past the row's choices, kept for a longer row, hides.
          const QQuickItem* past =
              findIn(option(t, r), QStringLiteral("choice%1").arg(choices.size()));
          EXPECT_TRUE(past == nullptr || !past->isVisible()) << where;
          ++choiceRows;
        }
      }
    }
  }
  EXPECT_GE(sliders, 8);
  EXPECT_GE(choiceRows, 5);
}

TEST_F(OptionsPanelQml, EveryCharactersOptionsDrawWithoutQmlWarnings) {
  for (const char* language : {"en", "zh", "ja"}) {
    for (const int width : {1000, 1600}) {
      show(width, 2400);
      harness->app.translator()->setLanguage(QString::fromLatin1(language));
      click(findIn(tile(4), QStringLiteral("tileHeader")));
      for (const char* character : {"nahida", "yelan", "eula", "xiao", "alhaitham", "diy"}) {
        select(character);
        reveal(tile(0));
        harness->screenshot(QStringLiteral("options_%1_%2_%3")
                                .arg(language)
                                .arg(width)
                                .arg(QString::fromLatin1(character)));
      }
      harness.reset();
    }
  }
}

// A chip with room for its label shows it on one line, also where its last letter reaches past
// its advance (the "K" of "ATK" once wrapped alone onto a second line).
TEST_F(OptionsPanelQml, ChipsWithRoomKeepTheirLabelOnOneLine) {
  show(1600);
  click(findIn(tile(4), QStringLiteral("tileHeader")));
  int labels = 0;
  std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
    if (item->objectName() == QStringLiteral("label") && item->isVisible()) {
      EXPECT_EQ(item->property("lineCount").toInt(), 1)
          << item->property("text").toString().toStdString();
      ++labels;
    }
    for (QQuickItem* child : item->childItems()) visit(child);
  };
  visit(tile(4));
  EXPECT_GE(labels, 8);
}

// Chips whose labels wrap in a narrow window keep one width: the test main fails on the binding
// loop a chip measured by its wrapping label would report.
TEST_F(OptionsPanelQml, NarrowWindowsLayTheChipsOutWithoutABindingLoop) {
  show(1000);
  for (const char* character : {"ganyu", "yelan", "nahida", "wanderer"}) {
    select(character);
    for (int width = 400; width <= 620; width += 20) harness->resize(width, 1400);
    harness->resize(1000, 1400);
  }
}

}  // namespace
}  // namespace lumvarro
