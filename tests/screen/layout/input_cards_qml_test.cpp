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
  // childItems() follows the visual tree, so delegates made by a repeater are found wherever they
  // hang on screen. The root itself isn't tested, and matches are appended, so a caller that
  // searches twice must clear the list first.
  for (QQuickItem* child : root->childItems()) {
    if (child->objectName() == name) found.append(child);
    collectItems(child, name, found);
  }
}

// A test calls show() before anything else: until then the harness is null, and popup() and
// click() dereference it.
class InputCardsQml : public ::testing::Test {
 protected:
  void show(int width, int height = 1000) {
    // A second call in one test builds the new harness before the assignment destroys the old one,
    // unless the test has reset the pointer itself.
    harness = std::make_unique<testing::FrameHarness>(temp.path());
    ASSERT_TRUE(harness->show(width, height));
  }
  // Dialogs are looked up in the QObject tree of the last loaded root object, because a popup is
  // no visual item that a walk over childItems() would meet.
  QObject* popup(const char* name) const {
    return harness->engine.rootObjects().constLast()->findChild<QObject*>(
        QString::fromLatin1(name));
  }
  // In Qt Quick Controls "opened" stays false while a popup's enter or exit transition runs, which
  // is why the tests wait before they read it.
  static bool opened(QObject* popup) { return QQmlProperty::read(popup, "opened").toBool(); }
  void click(QQuickItem* item) {
    ASSERT_NE(item, nullptr);
    // The click goes to the window at the item's centre in scene coordinates, so whatever lies on
    // top there receives it, as with a real mouse. An item covered by a dialog would not get the
    // click.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(harness->window, Qt::LeftButton, {}, centre.toPoint());
    harness->settle();
  }
  // Opens a dialog, lets it finish opening, saves a screenshot and closes it.
  void shootDialog(const char* name, void (InputCards::*opener)(), const QString& shot) {
    (harness->app.inputs()->*opener)();
    // Gives the enter transition time to end; a shot taken earlier could catch the dialog half
    // faded in, and the check on "opened" would fail.
    QTest::qWait(300);
    harness->settle();
    EXPECT_TRUE(opened(popup(name))) << name;
    harness->screenshot(shot);
    QMetaObject::invokeMethod(popup(name), "close");
    // The closing is waited out as well, so that the next dialog opens over a clear window and its
    // screenshot shows no trace of this one.
    QTest::qWait(300);
    harness->settle();
  }

  // Declared before the harness so that it is destroyed after it: the harness is given this
  // object's path and goes first.
  testing::TempPreferences temp;
  std::unique_ptr<testing::FrameHarness> harness;
};

TEST_F(InputCardsQml, PickingAWeaponFromTheWeaponCardChangesTheGearColumnAndTheTotals) {
  show(1400);
  // A reference to the live state, so the checks after the pick read the new values; the attack
  // total is copied for the comparison at the end.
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
  // Asks for a difference and no exact total, so retuned weapon figures don't break the test.
  EXPECT_NE(state.atktotal, atkBefore);
}

// The weapon card holds every weapon type's picture, and the character card every element's
// emblem, decoded at the size the shown picture draws at (another size would be another decoded
// copy): a weapon of another type or a character of another element finds its picture decoded
// instead of decoding it again.
struct HeldPictures {
  const char* shown;    // the shown picture's item
  const char* image;    // its image item within, or nullptr where the shown item is the image
  const char* held;     // the held pictures' items
  // Written in alphabetical order, because the test sorts the URLs it finds before comparing the
  // two lists.
  QStringList sources;  // every picture the card may show
};

TEST_F(InputCardsQml, CardsHoldEveryPictureTheyMayShowAtTheShownSize) {
  const QString weapons = QStringLiteral("qrc:/assets/images/weapons/%1.svg");
  const QString elements = QStringLiteral("qrc:/assets/images/elements/%1.svg");
  const std::vector<HeldPictures> cards{
      {"weaponPicture",
       "image",
       "heldWeaponSilhouette",
       {weapons.arg("bow"), weapons.arg("catalyst"), weapons.arg("claymore"),
        weapons.arg("polearm"), weapons.arg("sword")}},
      {"emblem",
       nullptr,
       "heldEmblem",
       {elements.arg("anemo"), elements.arg("cryo"), elements.arg("dendro"), elements.arg("diy"),
        elements.arg("electro"), elements.arg("geo"), elements.arg("hydro"), elements.arg("pyro")}},
  };
  // Two window widths, since the shown size may depend on the layout. The expected size is read
  // from the shown picture, never written down here.
  for (const int width : {1000, 1400}) {
    show(width);
    for (const HeldPictures& card : cards) {
      SCOPED_TRACE(std::string(card.held) + " at " + std::to_string(width));
      QQuickItem* shown = harness->item(QString::fromLatin1(card.shown));
      ASSERT_NE(shown, nullptr);
      QQuickItem* shownImage =
          card.image ? shown->findChild<QQuickItem*>(QString::fromLatin1(card.image)) : shown;
      ASSERT_NE(shownImage, nullptr);
      QList<QQuickItem*> held;
      // Polls until the count is right, 5 weapon pictures or 8 emblems. The list is emptied on
      // each try, or the items of earlier tries would be counted again.
      ASSERT_TRUE(testing::waitFor([&] {
        held.clear();
        collectItems(harness->window->contentItem(), QString::fromLatin1(card.held), held);
        return held.size() == card.sources.size();
      }));
      QStringList sources;
      for (QQuickItem* image : held) {
        sources.append(QQmlProperty::read(image, "source").toUrl().toString());
        EXPECT_EQ(QQmlProperty::read(image, "sourceSize"),
                  QQmlProperty::read(shownImage, "sourceSize"));
        EXPECT_EQ(QQmlProperty::read(image, "status").toInt(), 1);  // Image.Ready
      }
      sources.sort();
      EXPECT_EQ(sources, card.sources);
      // Ties the shown picture to the held ones: its URL has to be among theirs, and with the
      // equal size checked above both ask for the same decoded picture.
      EXPECT_TRUE(sources.contains(QQmlProperty::read(shownImage, "source").toUrl().toString()));
    }
  }
}

TEST_F(InputCardsQml, TheSubStatDialogsFifthSwitchStaysOffAndTheSummaryFollows) {
  show(1400);
  BuildState& state = harness->app.home()->state();
  harness->app.home()->change([&] {
    // Three sub-stats on leave one place free: Critical Damage below takes it as the fourth, and
    // the next switch would be the fifth.
    state.stat1atkpercentOn = state.stat1hppercentOn = state.stat1defpercentOn = true;
    // The value is set while its switch is still off, so 6.2 can appear in the summary once the
    // click turns the switch on.
    state.stat1CDpercent = 6.2;
  });
  harness->app.inputs()->showSimpleDialog();
  QTest::qWait(300);
  harness->settle();
  QObject* dialog = popup("subStatDialog");
  ASSERT_TRUE(opened(dialog));
  QQuickItem* rows = harness->item(QStringLiteral("rows"));

  // Searched in two steps because the rows name their parts alike: "switch" is found within its
  // own row, not in the whole dialog.
  QQuickItem* critDmg = findIn(findIn(rows, QStringLiteral("row4")), QStringLiteral("switch"));
  click(critDmg);
  EXPECT_TRUE(state.stat1CDpercentOn);
  EXPECT_TRUE(QQmlProperty::read(critDmg, "checked").toBool());
  QQuickItem* summary =
      findIn(harness->item(QStringLiteral("artifactRow1")), QStringLiteral("summary"));
  // The summary goes by the switches, not by the values: the three stats without a value are
  // listed with 0.0.
  EXPECT_EQ(QQmlProperty::read(summary, "text").toString(),
            "ATK%:0.0\nHP%:0.0\nDEF%:0.0\nCritical Damage%:6.2");

  QQuickItem* em = findIn(findIn(rows, QStringLiteral("row5")), QStringLiteral("switch"));
  click(em);
  EXPECT_FALSE(state.stat1EMOn);
  // The control is checked besides the state, since a switch can flip itself on a click even when
  // the state refuses the change.
  EXPECT_FALSE(QQmlProperty::read(em, "checked").toBool());

  click(findIn(findIn(rows, QStringLiteral("row4")), QStringLiteral("stepUp")));
  // One step adds 0.1, and 6.2 becomes 6.3. The comparison is exact, so a result with stray binary
  // digits would fail.
  EXPECT_EQ(state.stat1CDpercent, 6.3);
  EXPECT_TRUE(opened(dialog));
}

// Two languages at two widths make four rounds, and a round saves the columns and five dialogs: 24
// screenshots.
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
        // Given a value but not switched on here, unlike the three stats above.
        state.stat1EM = 23;
      });
      harness->settle();
      const QString prefix = QStringLiteral("gear_%1_%2_").arg(language).arg(width);
      harness->screenshot(prefix + QStringLiteral("columns"));
      shootDialog("weaponPicker", &InputCards::showSimpleDialogw, prefix + "weapon_picker");
      shootDialog("setPickerA", &InputCards::showSimpleDialogasA, prefix + "set_picker_a");
      shootDialog("setPickerB", &InputCards::showSimpleDialogasB, prefix + "set_picker_b");
      shootDialog("subStatDialog", &InputCards::showSimpleDialog, prefix + "sub_stats_flower");
      // The same popup as in the line before, opened for another artifact, so it has to be closed
      // in between, as shootDialog does.
      shootDialog("subStatDialog", &InputCards::showSimpleDialog5, prefix + "sub_stats_circlet");
      // Destroys this round's window before show() builds the next, so that two harnesses never
      // share the preferences directory.
      harness.reset();
    }
  }
}

}  // namespace
}  // namespace lumvarro
