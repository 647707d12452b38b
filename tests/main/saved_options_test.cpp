/*
 * Checks that the options of a build are stored beside the saved record and come back with it at
 * the next start, and only then. The options travel from BuildState into a JSON text with a
 * "build" part, which ties them to one saved record, and an "options" part. A restart is played by
 * resetting f.app and calling start() again on the same fixture, whose preferences persist.
 * Results are compared twice: as option text and as the figures in the damage column.
 */
#include "app/record/saved_options.h"

#include <gtest/gtest.h>

#include <QFile>
#include <nlohmann/json.hpp>

#include "app/record/record_writer.h"
#include "app/saved_options_store.h"
#include "qstring_print.h"
#include "record_app_fixture.h"
#include "screen/layout/damage/damage_panels.h"
#include "ui/damage/damage_panel_model.h"
#include "ui/results/row_list_model.h"

namespace lumvarro::testing {
namespace saved_options_tests {

using Json = nlohmann::ordered_json;

// Hu Tao at level 90 with the Crimson Witch set on both slots.
QString hutaoWitchRecord() {
  // Starting from the export of a default BuildState gives the record its full set of keys, and
  // ordered_json keeps them in the order they were written.
  Json record = record::exportdata(BuildState{});
  record["character"] = "hutao";
  record["weapon"] = "homa";
  record["level"] = 90;
  record["artifactAselect"] = "witch";
  record["artifactBselect"] = "witch";
  return QString::fromStdString(record.dump());
}

// Every text and number of a list and of the lists its rows hold.
void collectCells(results::RowListModel& list, QStringList& cells) {
  for (int i = 0; i < list.count(); ++i)
    for (const QVariant& cell : list.row(i)) {
      // A cell that holds no object yields null here and falls through to the text branch. A
      // nested list is walked in place, so the cells keep the order of the rows, and a value with
      // no text form is left out.
      if (auto* inner = qobject_cast<results::RowListModel*>(cell.value<QObject*>()))
        collectCells(*inner, cells);
      else if (cell.canConvert<QString>())
        cells << cell.toString();
    }
}

// What the damage column shows: every row of its four panels.
QStringList damageFigures(AppContext& app) {
  // The panels are filled by a redraw, so a pending one has to finish first or the figures would
  // belong to the state before the last change.
  app.home()->finishPendingRedraw();
  QStringList cells;
  DamagePanels& panels = *app.damage();
  for (damage::DamagePanelModel* panel :
       {panels.normalAtk(), panels.skill(), panels.burst(), panels.reactions()})
    collectCells(*panel->sections(), cells);
  return cells;
}

// The options of the build as the saved options write them, tied to nothing.
std::string optionsOf(const BuildState& s) {
  return record::savedOptionsText(s, "");
}

TEST(SavedOptions, TheOptionsOfTheSavedBuildComeBackAfterARestart) {
  RecordAppFixture f;
  QStringList shown;
  std::string options;
  {
    AppContext& first = f.start();
    ASSERT_FALSE(f.channels().setbuild(hutaoWitchRecord()));
    RecordAppFixture::settle();
    HandlerRegistry& handlers = *first.handlers();
    ASSERT_TRUE(handlers.invoke(QStringLiteral("setHutaoparamitaOn"), true));
    ASSERT_TRUE(handlers.invoke(QStringLiteral("chooseWitch4pstack3")));
    ASSERT_TRUE(handlers.invoke(QStringLiteral("setLowHPOnOption2"), true));
    // A set's switch and an option with a typed-in field, too.
    f.home().change([&] {
      f.home().state().witch2pOn = false;
      f.home().state().nahidapartyhighestEM = 812;
    });
    // Figures and options are taken before the app is torn down, as the references into it are
    // invalid after the reset.
    shown = damageFigures(first);
    options = optionsOf(f.home().state());
    ASSERT_TRUE(f.channels().autoSave());
    f.app.reset();
  }
  AppContext& second = f.start();
  EXPECT_TRUE(second.home()->state().hutaoparamitaOn);
  EXPECT_EQ(second.home()->state().witch4pstack, 3);
  EXPECT_EQ(optionsOf(second.home()->state()), options);
  // The text field has to be refilled along with the number, or it would no longer match the
  // state.
  EXPECT_EQ(second.home()->textControllers().nahidapartyhighestEMController, "812");
  EXPECT_EQ(damageFigures(second), shown);

  // The same record with the options' defaults shows other figures: the options made them.
  RecordAppFixture plain;
  AppContext& third = plain.start();
  ASSERT_FALSE(plain.channels().setbuild(hutaoWitchRecord()));
  // Guards the comparison above: if the options had no effect on the figures, equal figures after
  // the restart would prove nothing.
  EXPECT_NE(damageFigures(third), shown);
}

// Saved options tied to the record, and nothing restored at start.
struct OptionsWithoutSavedBuild : ::testing::Test {
  RecordAppFixture f;
  void SetUp() override {
    {
      AppContext& first = f.start();
      ASSERT_FALSE(f.channels().setbuild(hutaoWitchRecord()));
      RecordAppFixture::settle();
      f.home().change([&] { f.home().state().hutaoparamitaOn = true; });
      ASSERT_TRUE(f.channels().autoSave());
      // Removes only the record and leaves the options stored, so the next start finds options
      // without the build they belong to. The sync writes the removal out before that start.
      first.preferences().remove(RecordChannels::kSavedStateKey);
      ASSERT_TRUE(first.preferences().sync());
      f.app.reset();
    }
    f.start();
  }
};

TEST_F(OptionsWithoutSavedBuild, APastedOrImportedBuildKeepsTheDefaultOptions) {
  const QString record = f.channels().exportText();
  // This is the very record the stored options were saved with. The switch staying off therefore
  // shows that pasting does not bring options back even when the build matches.
  f.clipboard->content = hutaoWitchRecord();
  f.channels().pasteBuild();
  RecordAppFixture::settle();
  ASSERT_EQ(f.home().state().character, "hutao");
  EXPECT_FALSE(f.home().state().hutaoparamitaOn);

  QFile file(f.dir.filePath(QStringLiteral("hutao.txt")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(hutaoWitchRecord().toUtf8());
  file.close();
  // Set before the import, which takes its file name from here.
  f.files->answer = file.fileName();
  f.channels().importBuildFile();
  RecordAppFixture::settle();
  EXPECT_FALSE(f.home().state().hutaoparamitaOn);
}

TEST(SavedOptions, StoredOptionsThatCannotBeUsedLeaveEveryOptionAtItsDefault) {
  const QString saved = hutaoWitchRecord();
  // The yardstick for the cases: the state that the record gives with no options stored.
  BuildState recordOnly;
  {
    RecordAppFixture f;
    f.start();
    ASSERT_FALSE(f.channels().setbuild(saved));
    f.home().finishPendingRedraw();
    recordOnly = f.home().state();
  }
  // Valid options, each case spoiling one part of them.
  const auto optionsWith = [&](const std::function<void(Json&)>& spoil) {
    RecordAppFixture f;
    AppContext& app = f.start();
    EXPECT_FALSE(f.channels().setbuild(saved));
    f.home().change([&] { f.home().state().hutaoparamitaOn = true; });
    saved_options::store(app.preferences(), saved, f.home());
    Json stored = Json::parse(app.preferences().string(saved_options::kKey)->toStdString());
    spoil(stored);
    return QString::fromStdString(stored.dump());
  };
  // Most cases spoil a type or a range. 1ULL << 40 is 1,099,511,627,776, far above the
  // 2,147,483,647 of a 32-bit int, and cutting it to 32 bits would leave a harmless-looking 0.
  const struct {
    const char* what;
    QString stored;
  } cases[] = {
      {"a number for a switch", optionsWith([](Json& o) { o["options"]["lowHPOn"] = 1; })},
      {"a stack beyond the most", optionsWith([](Json& o) { o["options"]["witch4pstack"] = 4; })},
      {"a count below the least", optionsWith([](Json& o) { o["options"]["amosstack"] = 0; })},
      {"a value off the chips",
       optionsWith([](Json& o) { o["options"]["xiaoconquerorbonus"] = 7; })},
      {"a number beyond an int",
       optionsWith([](Json& o) { o["options"]["serpentstack"] = 1ULL << 40; })},
      {"a real for a count", optionsWith([](Json& o) { o["options"]["kagurastack"] = 2.5; })},
      {"another saved build", optionsWith([](Json& o) { o["build"] = "0"; })},
      {"no options object", optionsWith([](Json& o) { o["options"] = Json::array(); })},
      {"nested too deeply",
       optionsWith([](Json& o) { o["options"]["lowHPOn"] = Json::parse("[[[[true]]]]"); })},
      {"not JSON", QStringLiteral("{\"build\":")},
      {"too large", QString(static_cast<qsizetype>(record::kMaxSavedOptionsBytes) + 1, u' ')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordAppFixture f;
    {
      // Written and synced in a scope of its own, so this preferences object is gone before the
      // app opens the file.
      auto preferences = f.preferences.open();
      preferences->setString(RecordChannels::kSavedStateKey, saved);
      preferences->setString(saved_options::kKey, c.stored);
      ASSERT_TRUE(preferences->sync());
    }
    AppContext& app = f.start();
    app.home()->finishPendingRedraw();
    // Unusable options must not keep the record itself from being restored.
    EXPECT_EQ(app.home()->state().character, "hutao");
    EXPECT_EQ(optionsOf(app.home()->state()), optionsOf(recordOnly));
  }
}

}  // namespace saved_options_tests
}  // namespace lumvarro::testing
