// The input cards on the real window, offscreen: the weapon picker opened from the weapon card,
// the sub-stat dialog's switches, and screenshots of the columns and the dialogs.

#include <gtest/gtest.h>

#include <QQmlProperty>
#include <QTest>

#include "frame_harness.h"
#include "qstring_print.h"
#include "temp_preferences.h"
#include "wait_for.h"

namespace lumvarro {
namespace {

using testing::findIn;

// The items named `name` below `root`.
void collectItems(QQuickItem* root, const QString& name, QList<QQuickItem*>& found) {
  for (QQuickItem* child : root->childItems()) {
    if (child->objectName() == name) found.append(child);
    collectItems(child, name, found);
  }
}

class InputCardsQml : public ::testing::Test {
 protected:
  void show(int width, int height = 1000) {
    harness = std::make_unique<testing::FrameHarness>(temp.path());
    ASSERT_TRUE(harness->show(width, height));
  }
  QObject* popup(const char* name) const {
    return harness->engine.rootObjects().constLast()->findChild<QObject*>(
        QString::fromLatin1(name));
  }
  static bool opened(QObject* popup) { return QQmlProperty::read(popup, "opened").toBool(); }
  void click(QQuickItem* item) {
    ASSERT_NE(item, nullptr);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(harness->window, Qt::LeftButton, {}, centre.toPoint());
    harness->settle();
  }
  // Opens a dialog, lets it finish opening, saves a screenshot and closes it.
  void shootDialog(const char* name, void (InputCards::*opener)(), const QString& shot) {
    (harness->app.inputs()->*opener)();
    QTest::qWait(300);
    harness->settle();
    EXPECT_TRUE(opened(popup(name))) << name;
    harness->screenshot(shot);
    QMetaObject::invokeMethod(popup(name), "close");
    QTest::qWait(300);
    harness->settle();
  }

  testing::TempPreferences temp;
  std::unique_ptr<testing::FrameHarness> harness;
};

TEST_F(InputCardsQml, PickingAWeaponFromTheWeaponCardChangesTheGearColumnAndTheTotals) {
  show(1400);
  BuildState& state = harness->app.home()->state();
  const double atkBefore = state.atktotal;
  QQuickItem* name = harness->item(QStringLiteral("weaponName"));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(QQmlProperty::read(name, "text").toString(), "Amos' Bow");

  click(harness->item(QStringLiteral("weaponPicture")));
  QTest::qWait(300);
  ASSERT_TRUE(opened(popup("weaponPicker")));
  click(harness->item(QStringLiteral("option1")));  // Skyward Harp
  QTest::qWait(300);
  harness->settle();

  EXPECT_FALSE(opened(popup("weaponPicker")));
  EXPECT_EQ(state.weapon, "skywardharp");
  EXPECT_EQ(harness->app.home()->labelText(), "user1");
  EXPECT_EQ(QQmlProperty::read(name, "text").toString(), "Skyward Harp");
  EXPECT_NE(state.atktotal, atkBefore);
}

// The weapon card holds every weapon type's picture decoded at the size the shown picture draws
// at (another size would be another decoded copy): a weapon of another type finds its picture
// decoded instead of decoding it again.
TEST_F(InputCardsQml, TheWeaponCardHoldsEveryWeaponTypesPictureAtTheShownSize) {
  for (const int width : {1000, 1400}) {
    show(width);
    QQuickItem* shown = harness->item(QStringLiteral("weaponPicture"));
    ASSERT_NE(shown, nullptr);
    auto* shownImage = shown->findChild<QQuickItem*>(QStringLiteral("image"));
    ASSERT_NE(shownImage, nullptr);
    QList<QQuickItem*> held;
    ASSERT_TRUE(testing::waitFor([&] {
      held.clear();
      collectItems(harness->window->contentItem(), QStringLiteral("heldWeaponSilhouette"), held);
      return held.size() == 5;
    }));
    QStringList sources;
    for (QQuickItem* image : held) {
      sources.append(QQmlProperty::read(image, "source").toUrl().toString());
      EXPECT_EQ(QQmlProperty::read(image, "sourceSize"),
                QQmlProperty::read(shownImage, "sourceSize"));
      EXPECT_EQ(QQmlProperty::read(image, "status").toInt(), 1);  // Image.Ready
    }
    sources.sort();
    EXPECT_EQ(sources, QStringList({"qrc:/assets/images/weapons/bow.svg",
                                    "qrc:/assets/images/weapons/catalyst.svg",
                                    "qrc:/assets/images/weapons/claymore.svg",
                                    "qrc:/assets/images/weapons/polearm.svg",
                                    "qrc:/assets/images/weapons/sword.svg"}));
    EXPECT_TRUE(sources.contains(QQmlProperty::read(shownImage, "source").toUrl().toString()));
  }
}

TEST_F(InputCardsQml, TheSubStatDialogsFifthSwitchStaysOffAndTheSummaryFollows) {
  show(1400);
  BuildState& state = harness->app.home()->state();
  harness->app.home()->change([&] {
    state.stat1atkpercentOn = state.stat1hppercentOn = state.stat1defpercentOn = true;
    state.stat1CDpercent = 6.2;
  });
  harness->app.inputs()->showSimpleDialog();
  QTest::qWait(300);
  harness->settle();
  QObject* dialog = popup("subStatDialog");
  ASSERT_TRUE(opened(dialog));
  QQuickItem* rows = harness->item(QStringLiteral("rows"));

  QQuickItem* critDmg = findIn(findIn(rows, QStringLiteral("row4")), QStringLiteral("switch"));
  click(critDmg);
  EXPECT_TRUE(state.stat1CDpercentOn);
  EXPECT_TRUE(QQmlProperty::read(critDmg, "checked").toBool());
  QQuickItem* summary =
      findIn(harness->item(QStringLiteral("artifactRow1")), QStringLiteral("summary"));
  EXPECT_EQ(QQmlProperty::read(summary, "text").toString(),
            "ATK%:0.0\nHP%:0.0\nDEF%:0.0\nCritical Damage%:6.2");

  QQuickItem* em = findIn(findIn(rows, QStringLiteral("row5")), QStringLiteral("switch"));
  click(em);
  EXPECT_FALSE(state.stat1EMOn);
  EXPECT_FALSE(QQmlProperty::read(em, "checked").toBool());

  click(findIn(findIn(rows, QStringLiteral("row4")), QStringLiteral("stepUp")));
  EXPECT_EQ(state.stat1CDpercent, 6.3);
  EXPECT_TRUE(opened(dialog));
}

TEST_F(InputCardsQml, ColumnsAndDialogsDrawWithoutQmlWarnings) {
  for (const char* language : {"en", "zh"}) {
    for (const int width : {1000, 1400}) {
      show(width);
      harness->app.translator()->setLanguage(QString::fromLatin1(language));
      BuildState& state = harness->app.home()->state();
      harness->app.home()->change([&] {
        state.stat1CRpercentOn = state.stat1CDpercentOn = state.stat1atkpercentOn = true;
        state.stat1CRpercent = 3.9;
        state.stat1CDpercent = 7.8;
        state.stat1atkpercent = 5.8;
        state.stat1EM = 23;
      });
      harness->settle();
      const QString prefix = QStringLiteral("gear_%1_%2_").arg(language).arg(width);
      harness->screenshot(prefix + QStringLiteral("columns"));
      shootDialog("weaponPicker", &InputCards::showSimpleDialogw, prefix + "weapon_picker");
      shootDialog("setPickerA", &InputCards::showSimpleDialogasA, prefix + "set_picker_a");
      shootDialog("setPickerB", &InputCards::showSimpleDialogasB, prefix + "set_picker_b");
      shootDialog("subStatDialog", &InputCards::showSimpleDialog, prefix + "sub_stats_flower");
      shootDialog("subStatDialog", &InputCards::showSimpleDialog5, prefix + "sub_stats_circlet");
      harness.reset();
    }
  }
}

}  // namespace
}  // namespace lumvarro
