// The "Weapon", "Artifact" and "Usual Buffs" tiles on the real window, offscreen: a weapon picked
// from the weapon card brings its options, toggling one changes the totals; screenshots of the
// three tiles for several weapons and sets.

#include <gtest/gtest.h>

#include <QQmlProperty>
#include <QTest>

#include "engine/buildcalc/weapon_selection.h"
#include "engine/sets/artifact_sets.h"
#include "frame_harness.h"
#include "qstring_print.h"
#include "screen/handlers/frame_controls.h"
#include "temp_preferences.h"
#include "ui/gear/weapon_options.h"

namespace lumvarro {
namespace {

using testing::findIn;

constexpr int kWeaponTile = 1;
constexpr int kArtifactTile = 2;
constexpr int kBuffTile = 3;

// Runs the real window through a FrameHarness: show() opens it, click() acts on its items, and the
// tests compare the BuildState behind it before and after. show() has to come first, since every
// other helper that reaches the window goes through `harness`.
class WeaponSetTeamQml : public ::testing::Test {
 protected:
  void show(int width, int height = 3600) {
    // Each call replaces the whole application, so references to the earlier state and pointers to
    // its items must not be used after it.
    harness = std::make_unique<testing::FrameHarness>(temp.path());
    ASSERT_TRUE(harness->show(width, height));
  }
  QObject* popup(const char* name) const {
    return harness->engine.rootObjects().constLast()->findChild<QObject*>(
        QString::fromLatin1(name));
  }
  QQuickItem* tile(int index) const {
    return harness->item(QStringLiteral("optionTile%1").arg(index));
  }
  // Rows count gaps as well as visible options, so the first switch below a heading and a gap is
  // row 2.
  QQuickItem* option(int tileIndex, int row) const {
    return findIn(tile(tileIndex), QStringLiteral("optionRow%1").arg(row));
  }
  void click(QQuickItem* item) { harness->click(item); }
  // Saves the given tiles, one above the other, in pictures of at most 1000 pixels' height.
  void shootTiles(std::initializer_list<int> tiles, const QString& name) {
    const QString folder = qEnvironmentVariable("LUMVARRO_SCREENSHOTS");
    // Pictures are taken only when the variable names a folder; an ordinary run stops here and the
    // test still exercises the drawing.
    if (folder.isEmpty()) return;
    QRectF area;
    for (const int index : tiles) {
      QQuickItem* t = tile(index);
      ASSERT_NE(t, nullptr);
      area = area.united(t->mapRectToScene(QRectF(0, 0, t->width(), t->height())));
    }
    const QImage window = harness->window->grabWindow();
    QDir().mkpath(folder);
    const QRect whole = area.toAlignedRect();
    // A 2300 pixel area gives three pictures, numbered 1 to 3, with the last one shorter.
    for (int top = whole.top(), part = 1; top < whole.bottom(); top += 1000, ++part) {
      const QRect slice(whole.left(), top, whole.width(), std::min(1000, whole.bottom() - top));
      EXPECT_TRUE(window.copy(slice).save(
          QDir(folder).filePath(QStringLiteral("%1_%2.png").arg(name).arg(part))));
    }
  }
  // The position in the picker's own list of bows, which is also the number in the name of its
  // "option" item; -1 if the key is not offered.
  int bowIndex(std::string_view key) const {
    const std::vector<stats::WeaponOption> bows = stats::weaponPickerOptions("bow");
    for (std::size_t i = 0; i < bows.size(); ++i)
      if (bows[i].key == key) return static_cast<int>(i);
    return -1;
  }

  // Declared before the harness so that it is destroyed after it: the application works on this
  // path until it is gone.
  testing::TempPreferences temp;
  std::unique_ptr<testing::FrameHarness> harness;
};

TEST_F(WeaponSetTeamQml, PickingAWeaponBringsItsOptionsAndASwitchChangesTheTotals) {
  show(1600);
  BuildState& state = harness->app.home()->state();
  ASSERT_EQ(state.character, "ganyu");

  click(harness->item(QStringLiteral("weaponPicture")));
  // Gives the popup time to open fully, since the next line reads "opened" and the entries are
  // clicked inside it.
  QTest::qWait(300);
  ASSERT_TRUE(QQmlProperty::read(popup("weaponPicker"), "opened").toBool());
  const int index = bowIndex("prototypecrescent");
  ASSERT_GE(index, 0);
  auto* list = qvariant_cast<QQuickItem*>(QQmlProperty::read(popup("weaponPicker"), "contentItem"));
  QQuickItem* entry = findIn(list, QStringLiteral("option%1").arg(index));
  ASSERT_NE(entry, nullptr);
  // The list shows the top of this option; the picture below it scrolls.
  harness->click(entry, QPointF(entry->width() / 2, 20));
  QTest::qWait(300);
  harness->settle();
  ASSERT_EQ(state.weapon, "prototypecrescent");
  ASSERT_TRUE(state.prototypecrescentpassiveOn);

  // The block: the heading, a gap, the switch of the passive.
  QQuickItem* chip = option(kWeaponTile, 2);
  ASSERT_NE(chip, nullptr);
  QQuickItem* label = findIn(chip, QStringLiteral("label"));
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(QQmlProperty::read(label, "text").toString().startsWith("Unreturning"));
  // Taken while the passive is on, as the baseline for both taps below.
  const double atkOn = state.atktotal;
  click(chip);
  EXPECT_FALSE(state.prototypecrescentpassiveOn);
  EXPECT_LT(state.atktotal, atkOn);
  click(chip);
  EXPECT_TRUE(state.prototypecrescentpassiveOn);
  // Exact equality is meant: switching off and on again must bring back the very same total, with
  // no remainder from the tap in between.
  EXPECT_EQ(state.atktotal, atkOn);
}

TEST_F(WeaponSetTeamQml, AStackChipAndATeamBuffChangeTheTotals) {
  show(1600);
  BuildState& state = harness->app.home()->state();
  handlers::selectCharacter(*harness->app.home(), "eula");
  // The sets are put on inside change(), and the total read below must already include them.
  harness->app.home()->change([&] {
    artifactstatcontrol(state, "A", "vermillion");
    artifactstatcontrol(state, "B", "vermillion");
  });
  harness->settle();
  // Artifact tile: heading, gap, the 2-piece chip, the 4-piece chip, its stack row.
  QQuickItem* stacks = option(kArtifactTile, 4);
  ASSERT_NE(stacks, nullptr);
  const double atkFull = state.atktotal;
  click(findIn(stacks, QStringLiteral("choice3")));  // "4", selected: clears the count
  EXPECT_EQ(state.vermillion4pstack, 0);
  EXPECT_LT(state.atktotal, atkFull);

  // Usual Buffs starts closed; its header opens it. Its first chip is "2 Pyro".
  click(findIn(tile(kBuffTile), QStringLiteral("tileHeader")));
  // Read again here because clearing the stack has lowered the total since atkFull was taken.
  const double atkBefore = state.atktotal;
  click(option(kBuffTile, 1));
  EXPECT_TRUE(state.pyro2On);
  EXPECT_GT(state.atktotal, atkBefore);
}

TEST_F(WeaponSetTeamQml, EveryWeaponSetAndTeamDrawsWithoutQmlWarnings) {
  struct Shot {
    const char* character;
    const char* weapon;
    const char* set;
  };
  const std::array<Shot, 3> shots{{
      {"ganyu", "amos", "blizzard"},
      {"eula", "whiteblind", "pale"},
      {"nahida", "tulaytullah", "witch"},
  }};
  for (const char* language : {"en", "zh", "ja"}) {
    for (const int width : {1000, 1600}) {
      // Every language and width gets a new window, in which Usual Buffs is closed again. That is
      // why its header is clicked once here and not for each shot, where a second click would
      // close it.
      show(width, 7000);
      harness->app.translator()->setLanguage(QString::fromLatin1(language));
      click(findIn(tile(kBuffTile), QStringLiteral("tileHeader")));
      for (const Shot& shot : shots) {
        handlers::selectCharacter(*harness->app.home(), shot.character);
        harness->settle();  // the character's default weapon comes first
        BuildState& state = harness->app.home()->state();
        harness->app.home()->change([&] {
          buildcalc::weaponstatcontrol(state, shot.weapon);
          artifactstatcontrol(state, "A", shot.set);
          artifactstatcontrol(state, "B", shot.set);
          // Matters for the shot that wears the witch set, whose stack row then has a selected
          // chip.
          state.witch4pstack = 2;
          state.bennetqOn = state.dendro2On = state.elegyfortheendbuffOn = true;
        });
        harness->settle();
        // The three-string arg() fills %1 to %3 in one go and the second call puts the width in
        // %4, giving names like options_amos_blizzard_en_1000.
        shootTiles({kWeaponTile, kArtifactTile, kBuffTile},
                   QStringLiteral("options_%1_%2_%3_%4")
                       .arg(QString::fromLatin1(shot.weapon), QString::fromLatin1(shot.set),
                            QString::fromLatin1(language))
                       .arg(width));
      }
    }
  }
}

}  // namespace
}  // namespace lumvarro
