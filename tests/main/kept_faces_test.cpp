// Models that build nothing while what they read stands (the gear column, the enemy panels, the
// frame, the damage rows' titles) and damage panels that make a folded group's rows as it opens
// show, after changes of every kind, what is built afresh from the same build.

#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "app/server_notices.h"
#include "frame_harness.h"
#include "screen/layout/damage/damage_panels.h"
#include "screen/layout/damage/elemental_tables.h"
#include "screen/layout/damage/normal_atk_table.h"
#include "screen/layout/gear_column_model.h"
#include "screen/layout/input_cards.h"
#include "temp_preferences.h"
#include "ui/damage/damage_rows.h"

namespace lumvarro {
namespace {

// Drives one running app through a sequence of changes and, after each, compares what its
// long-lived models show with models built on the spot from the same build state. A table of named
// changes supplies the steps; the fixture owns the app, lets its events run out and does the
// comparison. The steps share one app and one build, so they add up, and a model that missed an
// earlier change can still fail at a later step. After the table come a language switch, a level
// change in that language and a theme switch.
struct Change {
  const char* name;
  // Writes straight into the state it is given, so it has to run inside a change step for the
  // app's models to hear of it.
  std::function<void(BuildState&)> stores;
};

// Changes of every kind a player or a loaded build makes, each stored in one change step.
const std::vector<Change>& changes() {
  // Order matters, as each entry starts from the state the ones before it left. The sub-stat value
  // 7.8 is stored with its switch already on, and the last entry takes the level from 50 back up
  // to 90.
  static const std::vector<Change> list{
      {"level", [](BuildState& s) { s.level = 50; }},
      {"talent level", [](BuildState& s) { s.normalatklv = 3; }},
      {"character", [](BuildState& s) { s.character = "hutao"; }},
      {"weapon level", [](BuildState& s) { s.weaponlv = 40; }},
      {"refinement", [](BuildState& s) { s.weaponref = 5; }},
      {"weapon", [](BuildState& s) { s.weapon = "homa"; }},
      {"set", [](BuildState& s) { s.artifactBselect = "crimson"; }},
      {"artifact star", [](BuildState& s) { s.gstar = 4; }},
      {"artifact level", [](BuildState& s) { s.clv = 12; }},
      {"main stat", [](BuildState& s) { s.artifact4mainstatcat = 6; }},
      {"sub-stat switch", [](BuildState& s) { s.stat3CRpercentOn = true; }},
      {"sub-stat value", [](BuildState& s) { s.stat3CRpercent = 7.8; }},
      {"whole sub stat", [](BuildState& s) { s.stat5EMOn = true, s.stat5EM = 40; }},
      {"enemy type", [](BuildState& s) { s.enemytype = 3; }},
      {"enemy level", [](BuildState& s) { s.enemylv = 93; }},
      {"DEF input", [](BuildState& s) { s.enemydefinput = 30; }},
      {"resistance buff", [](BuildState& s) { s.superconductOn = true; }},
      {"team buff", [](BuildState& s) { s.pyro2On = true; }},
      {"spoilers", [](BuildState& s) { s.spoilermode = true; }},
      {"notice", [](BuildState& s) { s.emergencytext = "Maintenance"; }},
      {"update", [](BuildState& s) { s.updateavailable = true, s.serverversion = "9.9"; }},
      {"another character", [](BuildState& s) { s.character = "nahida"; }},
      {"level again", [](BuildState& s) { s.level = 90; }},
  };
  return list;
}

class KeptFaces : public ::testing::Test {
 protected:
  KeptFaces() {
    // The version check ends in its own time. Waiting up to 20 seconds for it to fail keeps its
    // result from arriving between two comparisons. EXPECT is used because a constructor cannot
    // hold a fatal ASSERT.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return harness.app.record()->notices()->versionCheckFailed(); }, 20000));
    settle();
  }

  MyHomePageState& home() { return *harness.app.home(); }
  const Translator& tr() { return *harness.app.translator(); }
  void settle() {
    // Handling one event may post another, so a single pass could leave follow-up work undone. No
    // pass waits for a timer that is not yet due.
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }

  // What each kept model shows against the same model built afresh.
  void expectFresh(const std::string& step) {
    const BuildState& s = home().state();
    InputCards& inputs = *harness.app.inputs();
    const layout::GearColumn gear{layout::buildWeaponCard(s, tr()), layout::buildSetCards(s, tr()),
                                  layout::buildArtifactCards(s, tr())};
    EXPECT_TRUE(inputs.gear()->column() == gear) << step;
    EXPECT_TRUE(inputs.enemy()->panels() == layout::buildEnemyPanels(s, tr())) << step;

    FrameViewModel& frame = *harness.app.frame();
    // The fresh frame shares the controls, theme and notices of the kept one, so a difference
    // comes from what the kept one holds on to, not from other inputs.
    FrameViewModel freshFrame(*harness.app.controls(), *harness.app.theme());
    freshFrame.setNotices(harness.app.record()->notices());
    freshFrame.refresh(s, tr());
    EXPECT_EQ(frame.versionText(), freshFrame.versionText()) << step;
    EXPECT_EQ(frame.accountName(), freshFrame.accountName()) << step;
    EXPECT_EQ(frame.accountIcon(), freshFrame.accountIcon()) << step;
    EXPECT_EQ(frame.splashImage(), freshFrame.splashImage()) << step;
    EXPECT_EQ(frame.title(), freshFrame.title()) << step;
    EXPECT_EQ(frame.drawerEntries(), freshFrame.drawerEntries()) << step;
    EXPECT_EQ(frame.speedDialEntries(), freshFrame.speedDialEntries()) << step;
    EXPECT_EQ(frame.columns(), freshFrame.columns()) << step;

    // Every group opened, the kept panels show the rows of the panels as built afresh, then fold
    // back as they were.
    DamagePanels& kept = *harness.app.damage();
    // Each kept panel is paired with a fresh one built from the same state, translator and damage
    // scale. Only the normal attack panel has both blocks and extra rows; reactions have rows
    // alone.
    const std::pair<damage::DamagePanelModel*, damage::DamagePanel> panels[]{
        {kept.normalAtk(),
         damage::buildDamagePanel(s, tr(), "", layout::normal_atk::normalAtkBlocks(),
                                  layout::normal_atk::weaponProcRows(), home().dmgScale())},
        {kept.skill(), damage::buildDamagePanel(s, tr(), "", layout::elemental::skillBlocks(), {},
                                                home().dmgScale())},
        {kept.burst(), damage::buildDamagePanel(s, tr(), "", layout::elemental::burstBlocks(), {},
                                                home().dmgScale())},
        {kept.reactions(),
         damage::buildDamagePanel(s, tr(), "", {}, layout::elemental::reactionRows(),
                                  home().dmgScale())}};
    for (const auto& [panel, fresh] : panels) {
      // Guards the indexing below. A mismatch leaves this function, skipping the remaining panels
      // of the step, but the test goes on to the next change.
      ASSERT_EQ(panel->panel().sections.size(), fresh.sections.size()) << step;
      for (std::size_t i = 0; i < fresh.sections.size(); ++i) {
        const int section = static_cast<int>(i);
        // Remembered for each section, so the next change again meets folded groups as well as
        // open ones.
        const bool open = panel->sections()->value(section, "expanded").toBool();
        panel->setExpanded(section, true);
        const damage::PanelSection& shown = panel->panel().sections[i];
        EXPECT_TRUE(shown.header == fresh.sections[i].header) << step << " section " << i;
        EXPECT_TRUE(shown.body == fresh.sections[i].body) << step << " section " << i;
        panel->setExpanded(section, open);
      }
    }
  }

  testing::TempPreferences temp;
  // Declared after the temporary preferences because it takes their path: members are built in
  // this order and destroyed in reverse.
  testing::FrameHarness harness{temp.path()};
};

TEST_F(KeptFaces, AfterChangesOfEveryKindTheModelsShowWhatFreshOnesShow) {
  for (const Change& change : changes()) {
    home().change([&] { change.stores(home().state()); });
    settle();
    expectFresh(change.name);
  }
  harness.app.translator()->setLanguage(QStringLiteral("ja"));
  settle();
  expectFresh("language");
  home().change([&] { home().state().level = 70; });
  settle();
  expectFresh("level in another language");
  const int theme = harness.app.theme()->themeId();
  // Picks an id that differs from the current one: 3 becomes 4, anything else becomes 3. Otherwise
  // the step might change nothing.
  harness.app.theme()->setThemeId(theme == 3 ? 4 : 3);
  settle();
  expectFresh("theme");
}

}  // namespace
}  // namespace lumvarro
