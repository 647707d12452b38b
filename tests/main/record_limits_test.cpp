// Every value a control or the profile import can store is written by the auto-save and read back
// unchanged at the next start: each control is driven to both ends of what it takes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <variant>

#include "app/record/record_domains.h"
#include "app/record/record_reader.h"
#include "engine/state/record_keys.h"
#include "import/countdown/countdown_timer_button_state.h"
#include "import/profile_tables.h"
#include "qstring_print.h"
#include "record_app_fixture.h"
#include "screen/handlers/frame_controls.h"
#include "screen/handlers/input_card_handlers.h"
#include "screen/handlers/option_handlers.h"
#include "screen/layout/options/option_tables.h"
#include "screen/layout/options/option_tile.h"
#include "screen/layout/options/options_column.h"
#include "ui/gear/sub_stats.h"

namespace lumvarro::testing {
namespace {

enum class End { low, high };

// The record key whose value a whole-number member holds; nullptr for a member of no key.
const RecordKey* recordKeyOf(const handlers::Target& target) {
  const auto* member = std::get_if<handlers::IntVar>(&target);
  if (member == nullptr || *member == nullptr) return nullptr;
  for (const RecordKey& key : recordKeys) {
    const auto* held = std::get_if<int BuildInputs::*>(&key.member);
    if (held != nullptr && static_cast<int BuildState::*>(*held) == *member) return &key;
  }
  return nullptr;
}

QString nameOf(std::string_view name) {
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

std::vector<std::span<const handlers::HandlerDef>> handlerTables() {
  std::vector<std::span<const handlers::HandlerDef>> tables = handlers::optionHandlerTables();
  tables.push_back(handlers::inputCardHandlers());
  return tables;
}

// Every slider of a record value, moved as far as it goes.
int moveSliders(AppContext& app, End end) {
  int moved = 0;
  for (const auto table : handlerTables())
    for (const handlers::HandlerDef& handler : table) {
      const handlers::Store* slide = handlers::slideStore(handler);
      if (slide == nullptr || recordKeyOf(slide->target) == nullptr) continue;
      app.handlers()->invoke(nameOf(handler.name), end == End::high ? 1e9 : -1e9);
      ++moved;
    }
  return moved;
}

// Every drop-down of a record value, at its first or last item.
int pickEnds(AppContext& app, End end) {
  int picked = 0;
  for (const options::OptionTileDef& tile : options::optionTiles())
    for (const auto table : tile.tables)
      for (const options::OptionRow& row : table) {
        if (row.control != options::Control::dropDown || recordKeyOf(row.member) == nullptr)
          continue;
        app.handlers()->invoke(nameOf(row.handler),
                               end == End::high ? row.numbers.last : row.numbers.first);
        ++picked;
      }
  return picked;
}

// What a field keeps of many nines typed, then a point and more nines.
QString typedFarBeyond(const options::OptionRow& row) {
  const QString nines(20, u'9');
  return options::fieldText(row, options::fieldText(row, nines) + QStringLiteral(".") + nines);
}

// Every typed-in field of a record value, typed far beyond what it takes, or emptied.
int typeFields(AppContext& app, End end) {
  int typed = 0;
  for (const options::OptionTileDef& tile : options::optionTiles())
    for (const auto table : tile.tables)
      for (const options::OptionRow& row : table) {
        if (row.control != options::Control::field || row.recordKey.empty()) continue;
        const QString kept = end == End::high ? typedFarBeyond(row) : QString();
        app.home()->change([&] { app.home()->textControllers().*row.controller = kept; });
        app.handlers()->invoke(nameOf(row.handler), kept);
        ++typed;
      }
  return typed;
}

// Every sub stat of every artifact through the sub-stat dialog's slider and arrows.
void slideSubStats(AppContext& app, End end) {
  app.home()->change([&] {
    BuildState& s = app.home()->state();
    for (int slot = 1; slot <= stats::kSlotCount; ++slot)
      for (const stats::SubStat stat : stats::kDialogOrder) {
        stats::switchSubStat(s, slot, stat, end == End::high);
        stats::slideSubStat(s, slot, stat, end == End::high ? 1e9 : -1e9);
        if (end == End::high)
          stats::stepUp(s, slot, stat);
        else
          stats::stepDown(s, slot, stat);
      }
  });
}

// The record as the app holds it now, parsed; the whole of it is compared.
nlohmann::json recordOf(AppContext& app) {
  return nlohmann::json::parse(app.record()->channels()->exportText().toStdString());
}

// Saves as the auto-save does, starts the app again on the same preferences and gives the record
// it restored.
nlohmann::json savedAndRestarted(RecordAppFixture& f) {
  EXPECT_TRUE(f.channels().autoSave());
  f.app.reset();
  return recordOf(f.start());
}

TEST(RecordLimits, EveryControlAtItsEndsIsSavedAndRestoredUnchanged) {
  for (const End end : {End::high, End::low}) {
    SCOPED_TRACE(end == End::high ? "highest" : "lowest");
    RecordAppFixture f;
    AppContext& app = f.start();
    handlers::selectCharacter(*app.home(), "diy");
    EXPECT_EQ(moveSliders(app, end), 19);
    EXPECT_EQ(pickEnds(app, end), 12);
    EXPECT_EQ(typeFields(app, end), 22);
    slideSubStats(app, end);
    const nlohmann::json before = recordOf(app);
    ASSERT_FALSE(std::holds_alternative<record::RecordError>(record::readRecord(before.dump())))
        << std::get<record::RecordError>(record::readRecord(before.dump())).message;
    EXPECT_EQ(savedAndRestarted(f), before);
    EXPECT_EQ(f.home().messages()->shown(), false) << f.home().messages()->text().toStdString();
  }
}

TEST(RecordLimits, TheFieldsTakeWhatTheirDomainsAdmitAndNoMore) {
  for (const options::OptionTileDef& tile : options::optionTiles())
    for (const auto table : tile.tables)
      for (const options::OptionRow& row : table) {
        if (row.recordKey.empty()) continue;
        SCOPED_TRACE(std::string(row.recordKey));
        const record::NumberDomain domain = *record::numberDomain(row.recordKey);
        const QString longest = typedFarBeyond(row);
        EXPECT_EQ(longest.toDouble(), domain.high) << longest.toStdString();
        EXPECT_EQ(options::fieldText(row, longest + QStringLiteral("9")), longest);
        EXPECT_EQ(longest.size(), options::fieldLength(options::fieldShape(row)));
        EXPECT_TRUE(options::fieldPattern(options::fieldShape(row)).match(longest).hasMatch());
      }
}

const QString kProfilePath = QStringLiteral("/api/uid/812345678/");

// A profile answer showing Hu Tao with every sub stat of every artifact at `flat` or `percent`.
QByteArray profileWithEverySubStatAt(long long flat, double percent) {
  nlohmann::json subStats = nlohmann::json::array();
  for (const profile::SubStatRow& row : profile::subStatTable) {
    const bool whole = !stats::defOf(row.stat).real;
    subStats.push_back({{"appendPropId", std::string(row.appendPropId)},
                        {"statValue", whole ? nlohmann::json(flat) : nlohmann::json(percent)}});
  }
  nlohmann::json equipment = nlohmann::json::array();
  for (int n = 0; n < 5; ++n)
    equipment.push_back({{"flat",
                          {{"reliquaryMainstat", {{"mainPropId", "FIGHT_PROP_ATTACK_PERCENT"}}},
                           {"reliquarySubstats", subStats}}}});
  equipment.push_back({{"flat", {{"itemType", "ITEM_WEAPON"}}}});
  nlohmann::json answer = nlohmann::json::object();
  answer["avatarInfoList"] =
      nlohmann::json::array({nlohmann::json{{"avatarId", 10000046}, {"equipList", equipment}}});
  return QByteArray::fromStdString(answer.dump());
}

// Asks for the profile and taps its first character, as the import dialog does.
void importFirstCharacter(RecordAppFixture& f, const QByteArray& answer) {
  f.server.route(kProfilePath, {200, answer, {{"Content-Type", "application/json"}}, false, 0});
  CountdownTimerButtonState button;
  f.app->profileImport()->setUid(QStringLiteral("812345678"));
  f.app->profileImport()->importProfile(&button);
  ASSERT_TRUE(RecordAppFixture::waitFor([&] { return !f.home().messages()->shown(); }));
  f.app->profileImport()->setpanelfromuid(0);
  RecordAppFixture::settle();
}

TEST(RecordLimits, AProfileImportedAtTheEndsOfTheRecordIsSavedAndRestoredUnchanged) {
  for (const auto& [flat, percent] : {std::pair{99999LL, 1000.0}, std::pair{0LL, 0.0}}) {
    SCOPED_TRACE(flat);
    RecordAppFixture f;
    f.start();
    importFirstCharacter(f, profileWithEverySubStatAt(flat, percent));
    const nlohmann::json imported = recordOf(*f.app);
    EXPECT_EQ(imported["character"], "hutao");
    EXPECT_EQ(imported["stat5hp"], flat);
    EXPECT_EQ(imported["stat1CRpercent"], percent);
    EXPECT_EQ(savedAndRestarted(f), imported);
  }
}

TEST(RecordLimits, AProfileBeyondTheRecordsRangeIsRefusedAndChangesNothing) {
  for (const auto& [flat, percent] : {std::pair{100000LL, 5.0}, std::pair{5LL, 1000.1}}) {
    SCOPED_TRACE(flat);
    RecordAppFixture f;
    f.start();
    const nlohmann::json before = recordOf(*f.app);
    importFirstCharacter(f, profileWithEverySubStatAt(flat, percent));
    EXPECT_EQ(recordOf(*f.app), before);
    EXPECT_TRUE(f.home().messages()->shown());
    EXPECT_EQ(savedAndRestarted(f), before);
  }
}

}  // namespace
}  // namespace lumvarro::testing
