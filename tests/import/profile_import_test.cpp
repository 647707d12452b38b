/*
 * Runs a profile import end to end against a loopback HTTP server and checks what the app shows
 * and keeps. Most tests route an answer for the profile path, call importUid, then read the slots,
 * the message, the button and the stored uid. Importing only fills slots; a later setpanelfromuid
 * maps one slot's entry into the build, so tests of the mapping import first, fill the build with
 * other values, tap, and let a frame pass before reading the state. Build snapshots taken before
 * and after a step show that a refusal or an empty slot left the build alone. A few tests call the
 * answer reader or the address builder directly, without a server.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <nlohmann/json.hpp>

#include "app/messages/message_host.h"
#include "import/profile_request.h"
#include "import_fixture.h"
#include "qstring_print.h"
#include "refused_port.h"

namespace lumvarro::testing {
namespace {

using stats::SubStat;
using Slots = std::array<std::string, 8>;

// An empty slot becomes "", so the eight slots can be compared in one go and a gap keeps its
// position.
Slots slotKeys(const ProfileImport& import) {
  Slots keys;
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (const auto& slot = import.profileCharacters()[i]) keys[i] = slot->character;
  // keys starts as eight empty strings, and the loop writes only where a slot holds a character.
  return keys;
}

// The index is the slot number that setpanelfromuid takes: 0 is Hu Tao, 1 the gap, 7 Nahida.
const Slots kRealisticSlots{"hutao", "", "diy", "kokomi", "ganyu", "xiao", "yelan", "nahida"};

// The last member is false so that the server does answer; the timeout test sets it to true to
// keep the server silent.
LoopbackHttpServer::Response json200(const QByteArray& body) {
  return {200, body, {{"Content-Type", "application/json"}}, false};
}

// A fully equipped character whose five artifacts each carry `subStats` and whose fifth
// equipment entry (circlet) is `circletFlat` when given.
nlohmann::json equippedAvatar(int avatarId, const nlohmann::json& subStats,
                              const nlohmann::json& circletFlat = nullptr) {
  nlohmann::json equipment = nlohmann::json::array();
  // The position gives the artifact: entries 0 to 4 are read as artifacts 1 to 5, so the fifth
  // main stat belongs to the circlet.
  const char* mains[] = {"FIGHT_PROP_HP", "FIGHT_PROP_ATTACK", "FIGHT_PROP_ATTACK_PERCENT",
                         "FIGHT_PROP_ATTACK_PERCENT", "FIGHT_PROP_CRITICAL"};
  for (const char* main : mains)
    equipment.push_back({{"flat",
                          {{"reliquaryMainstat", {{"mainPropId", main}, {"statValue", 46.6}}},
                           {"reliquarySubstats", subStats}}}});
  // JSON null stands for "not given", so a test that wants a broken circlet passes some other
  // value, such as 7. This must come before the weapon is appended only in the sense that index 4
  // is the fifth artifact either way; the whole entry is replaced, not merged.
  if (!circletFlat.is_null()) equipment[4] = {{"flat", circletFlat}};
  // The weapon has neither a main stat nor a sub-stat list, and the entry still maps, so a weapon
  // is not held to the checks for artifacts.
  equipment.push_back({{"flat", {{"itemType", "ITEM_WEAPON"}}}});
  return {{"avatarId", avatarId}, {"equipList", equipment}};
}

// Takes the list of characters and wraps it as the server would; the list is not checked, so
// broken entries can be sent as well.
QByteArray answerOf(const nlohmann::json& avatars) {
  return QByteArray::fromStdString(nlohmann::json{{"avatarInfoList", avatars}}.dump());
}

TEST(ProfileImport, RealisticAnswerFillsSlotsInProfileOrder) {
  ImportFixture t;
  t.server.route(kProfilePath, json200(realisticAnswer()));
  // Taken before the import, because the comparison at the end is to show that filling slots alone
  // leaves the build untouched.
  const std::string before = t.buildSnapshot();
  ASSERT_TRUE(t.importUid(kUid));

  ASSERT_EQ(t.server.requests().size(), 1);
  const auto& request = t.server.requests().first();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.pathAndQuery, kProfilePath);
  EXPECT_EQ(request.headers.value("user-agent"), "Lumvarro2.6linux");
  // Comparing with a filled optional tells a missing preference from one stored as empty text.
  EXPECT_EQ(t.f.preferences.string("uid"), std::optional<QString>(kUid));
  EXPECT_FALSE(t.messages().shown()) << t.messages().text().toStdString();  // no message

  // Raiden wears four artifacts (a gap at 1); the unknown avatar is "diy"; the ninth and tenth
  // characters are ignored.
  EXPECT_EQ(slotKeys(*t.import), kRealisticSlots);
  EXPECT_TRUE(t.import->hintShown());
  QList<int> iconSlots;
  // Each icon names its own slot, so the gap shows as a missing number 1 and the later icons do
  // not move up.
  for (const QVariant& icon : t.import->icons()) iconSlots << icon.toMap()["slot"].toInt();
  EXPECT_EQ(iconSlots, QList<int>({0, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(t.buildSnapshot(), before);  // filling slots changes no build value

  // The button stays busy after the answer has arrived: the count-down from 100 runs on its own,
  // not for the length of the request.
  EXPECT_EQ(t.button.buttonState(), CountdownTimerButtonState::ButtonState::Busy);
  EXPECT_EQ(t.button.secondsLeft(), 100);
}

// One sub stat that must be on after the tap. Here slot is the artifact, counted from 1, not the
// profile slot counted from 0. A pair of slot and stat without a row must be off with the value 0.
struct Expected {
  int slot;
  SubStat stat;
  double value;
};

// Hu Tao's five artifacts as the realistic answer shows them.
const std::vector<Expected> kHutaoSubStats{
    {1, SubStat::critRate, 3.9}, {1, SubStat::critDmg, 21.8},   {1, SubStat::atkPercent, 5.8},
    {1, SubStat::em, 40},        {2, SubStat::hpPercent, 9.3},  {2, SubStat::critRate, 10.5},
    {2, SubStat::er, 5.2},       {3, SubStat::atk, 19},         {3, SubStat::critDmg, 14.0},
    {3, SubStat::def, 23},       {3, SubStat::critRate, 7.4},   {4, SubStat::hp, 269},
    {4, SubStat::critRate, 6.6}, {4, SubStat::em, 16},          {4, SubStat::defPercent, 5.1},
    {5, SubStat::critRate, 8.2}, {5, SubStat::hpPercent, 5.44}, {5, SubStat::atk, 33},
    {5, SubStat::er, 11.0},
};

// The build is filled with other values before the tap, so a field that the mapping forgets to
// clear shows up as a leftover. The sub stats are checked one by one first, for a readable
// failure, and then the whole record is compared.
TEST(ProfileImport, TapMapsTheWholeEntryAndNothingElse) {
  ImportFixture t;
  t.server.route(kProfilePath, json200(realisticAnswer()));
  ASSERT_TRUE(t.importUid(kUid));
  t.fillBuildWithOtherValues();
  // A copy from before the tap; the permitted changes are applied to it below, and whatever else
  // differs is a failure.
  BuildState expected = t.state();

  t.import->setpanelfromuid(0);
  // The default weapon is chosen by the redraw, so the state is complete only after a frame has
  // passed.
  HomeFixture::nextFrame();

  const BuildState& s = t.state();
  EXPECT_EQ(s.character, "hutao");
  EXPECT_EQ(t.f.theme.themeId(), 4);
  EXPECT_EQ(s.artifact3mainstatcat, 1);      // HP%
  EXPECT_EQ(s.artifact4mainstatcat, 6);      // pyro DMG bonus
  EXPECT_EQ(s.artifact5mainstatcat, 6);      // CRIT DMG
  EXPECT_DOUBLE_EQ(s.stat3CDpercent, 14.0);  // an integer for a percentage becomes a real
  EXPECT_EQ(s.stat3atk, 19);
  EXPECT_DOUBLE_EQ(s.stat5hppercent, 5.44);
  EXPECT_FALSE(s.stat2atkpercentOn);  // three sub stats: the other seven off and zero
  EXPECT_DOUBLE_EQ(s.stat2atkpercent, 0.0);
  for (int slot = 1; slot <= stats::kSlotCount; ++slot) {
    for (SubStat stat : stats::kDialogOrder) {
      // Looks the pair up in the table. Artifact 2 with er finds 5.2 and must be on; artifact 2
      // with atkPercent finds nothing and must be off and zero.
      const auto found = std::ranges::find_if(
          kHutaoSubStats, [&](const Expected& e) { return e.slot == slot && e.stat == stat; });
      const bool on = found != kHutaoSubStats.end();
      SCOPED_TRACE(::testing::Message() << "slot " << slot << " stat " << static_cast<int>(stat));
      EXPECT_EQ(stats::isOn(s, slot, stat), on);
      EXPECT_DOUBLE_EQ(stats::valueOf(s, slot, stat), on ? found->value : 0.0);
    }
  }

  // Nothing beyond the character, the three codes and the fifty sub stats changed, and the
  // weapon that the redraw chooses by default for a character of another weapon type.
  EXPECT_EQ(s.weapon, "homa");
  // The weapon has just been checked by name, so it is taken over to keep it from failing the
  // comparison of the whole record.
  expected.weapon = s.weapon;
  expected.character = "hutao";
  expected.artifact3mainstatcat = 1;
  expected.artifact4mainstatcat = 6;
  expected.artifact5mainstatcat = 6;
  // Clears the filler values in all sub stats before the 19 listed ones are set. In the other
  // order the expected values would be wiped again.
  for (int slot = 1; slot <= stats::kSlotCount; ++slot)
    for (SubStat stat : stats::kDialogOrder) stats::setSubStat(expected, slot, stat, false, 0);
  for (const Expected& e : kHutaoSubStats)
    stats::setSubStat(expected, e.slot, e.stat, true, e.value);
  // Compares the record text instead of single fields, so a change to any field that the record
  // carries is noticed, even one this test does not name.
  EXPECT_EQ(record::recordText(s), record::recordText(expected));
}

// Covers the slots whose mapping has a special case: an unknown avatar, a main stat without a
// code, an unknown sub stat and an empty slot.
TEST(ProfileImport, TapsOfOtherSlots) {
  // The last three numbers are the main stat codes expected for artifacts 3, 4 and 5.
  struct Case {
    int slot;
    const char* character;
    int theme;
    int sands, goblet, circlet;
  };
  // Kokomi: healing circlet, hydro goblet; her unknown sub-stat id is skipped. Ganyu: a sands id
  // that the sands table lacks keeps the code (3, set before).
  const Case cases[] = {
      {2, "diy", 17, 2, 2, 5},
      {3, "kokomi", 15, 1, 7, 7},
      {4, "ganyu", 0, 3, 8, 5},
      {7, "nahida", 20, 4, 12, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.character);
    // A fresh fixture for every case, so that the sands code Ganyu keeps is the one from
    // fillBuildWithOtherValues and not one left by the case before.
    ImportFixture t;
    t.server.route(kProfilePath, json200(realisticAnswer()));
    ASSERT_TRUE(t.importUid(kUid));
    t.fillBuildWithOtherValues();
    t.import->setpanelfromuid(c.slot);
    HomeFixture::nextFrame();
    EXPECT_EQ(t.state().character, c.character);
    EXPECT_EQ(t.f.theme.themeId(), c.theme);
    EXPECT_EQ(t.state().artifact3mainstatcat, c.sands);
    EXPECT_EQ(t.state().artifact4mainstatcat, c.goblet);
    EXPECT_EQ(t.state().artifact5mainstatcat, c.circlet);
    EXPECT_FALSE(t.messages().shown());
  }
  // Looks at Kokomi's first artifact in detail: only two sub stats are on, which also shows that
  // the filler values there were cleared.
  ImportFixture t;
  t.server.route(kProfilePath, json200(realisticAnswer()));
  ASSERT_TRUE(t.importUid(kUid));
  t.fillBuildWithOtherValues();
  t.import->setpanelfromuid(3);
  HomeFixture::nextFrame();
  EXPECT_EQ(stats::countOn(t.state(), 1), 2);
  EXPECT_DOUBLE_EQ(t.state().stat1hppercent, 10.5);
  EXPECT_EQ(t.state().stat1def, 42);
  // Taken after Kokomi was mapped, so the tap on the gap must leave her values standing and not
  // clear them.
  const std::string mapped = t.buildSnapshot();
  t.import->setpanelfromuid(1);  // the gap: nothing to map
  EXPECT_EQ(t.buildSnapshot(), mapped);
}

// An answer without a character list is a valid answer, not an error. The newer profile data
// replaces the old, yet the slots of the first import stay and no message appears.
TEST(ProfileImport, ProfileWithoutCharactersFillsNoSlot) {
  ImportFixture t;
  t.server.route(kProfilePath, json200(realisticAnswer()));
  ASSERT_TRUE(t.importUid(kUid));
  // Routes the same path again, so the second import gets this answer in place of the first.
  t.server.route(kProfilePath, json200(R"({"playerInfo":{"nickname":"Traveller","level":60}})"));
  const std::string before = t.buildSnapshot();
  ASSERT_TRUE(t.importUid(kUid));
  EXPECT_EQ(slotKeys(*t.import), kRealisticSlots);
  EXPECT_FALSE(t.import->profileData()->hasAvatarInfoList);
  EXPECT_FALSE(t.messages().shown());
  EXPECT_EQ(t.buildSnapshot(), before);
}

// A status other than 200 is reported with its number; a body that cannot be used gives one common
// sentence, whether it is not JSON, has the wrong shape or goes on after the JSON.
TEST(ProfileImport, RefusedAnswersChangeNothingAndSayWhy) {
  struct Case {
    const char* name;
    LoopbackHttpServer::Response response;
    QString message;
    QColor color;
  };
  const QColor red = messageColor(MessageKind::error);
  // In "JSON and more" the NUL is appended as a single char, which QByteArray keeps. A reader that
  // stopped at the NUL would see a complete, valid answer and miss the tail.
  const Case cases[] = {
      {"404", {404, "not found", {}, false}, "Failed to get 404", red},
      {"500", {500, "{}", {}, false}, "Failed to get 500", red},
      {"not JSON", json200("<html>busy</html>"), "Error: The server's answer could not be read.",
       red},
      {"a list", json200("[1,2]"), "Error: The server's answer could not be read.", red},
      {"list of another kind", json200(R"({"avatarInfoList":{"avatarId":1}})"),
       "Error: The server's answer could not be read.", red},
      {"JSON and more", json200(QByteArray(R"({"avatarInfoList":[]})") + '\0' + "tail"),
       "Error: The server's answer could not be read.", red},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImportFixture t;
    t.server.route(kProfilePath, c.response);
    const std::string before = t.buildSnapshot();
    // importUid returns true for a refused answer too, so its result says nothing about success;
    // the message and the profile data do.
    ASSERT_TRUE(t.importUid(kUid));
    EXPECT_TRUE(t.messages().shown());
    EXPECT_EQ(t.messages().text(), c.message);
    EXPECT_EQ(t.messages().color(), c.color);
    EXPECT_FALSE(t.import->profileData().has_value());
    EXPECT_FALSE(t.import->hintShown());
    // Slots{} is eight empty strings: with no earlier import there is nothing to keep.
    EXPECT_EQ(slotKeys(*t.import), Slots{});
    EXPECT_EQ(t.buildSnapshot(), before);
  }
}

// The language changes between the two imports, so the message must be translated when the failure
// happens. Only the words are translated; the status number follows them unchanged.
TEST(ProfileImport, FailedStatusKeepsEarlierSlotsAndTranslatesItsWords) {
  ImportFixture t;
  t.server.route(kProfilePath, json200(realisticAnswer()));
  ASSERT_TRUE(t.importUid(kUid));
  t.server.route(kProfilePath, {404, {}, {}, false});
  t.f.translator.setLanguage(QStringLiteral("zh"));
  ASSERT_TRUE(t.importUid(kUid));
  EXPECT_EQ(t.messages().text(), QStringLiteral("获取失败 404"));
  EXPECT_EQ(slotKeys(*t.import), kRealisticSlots);
  EXPECT_TRUE(t.import->hintShown());
}

// Two ways to get no answer, each with its own sentence: a server that accepts but stays silent,
// and a port that refuses. The blocks end the first fixture before the second one starts.
TEST(ProfileImport, NoAnswerHidesLoadingAndNamesTheReason) {
  {
    ImportFixture t(300);
    t.server.route(kProfilePath, {200, {}, {}, true});  // never answers
    const std::string before = t.buildSnapshot();
    ASSERT_TRUE(t.importUid(kUid));
    EXPECT_EQ(t.messages().text(),
              "Error: The server did not answer in time. Please try again later.");
    EXPECT_EQ(t.buildSnapshot(), before);
  }
  {
    // Declared before the fixture, so it is destroyed after it and holds the port for as long as
    // the import may use it.
    RefusedPort closed;
    // Without a bound port the address below would point nowhere in particular, and the refusal
    // would prove nothing.
    ASSERT_TRUE(closed.bound());
    const QUrl base(QStringLiteral("http://127.0.0.1:%1").arg(closed.port()));
    ImportFixture t(3000, base);
    const std::string before = t.buildSnapshot();
    ASSERT_TRUE(t.importUid(kUid));
    EXPECT_EQ(t.messages().text(),
              "Error: The server could not be reached. Please check your connection.");
    EXPECT_EQ(t.messages().color(), messageColor(MessageKind::error));
    EXPECT_EQ(t.buildSnapshot(), before);
  }
}

// The answer is well-formed JSON with an acceptable character list, so its size is the only ground
// for refusing it, and the message must say so.
TEST(ProfileImport, OversizedAnswerIsRefused) {
  ImportFixture t;
  // The raw string ends inside the quotes of "pad"; 3,145,728 letters follow, and the last piece
  // closes the string and the object.
  QByteArray huge = R"({"avatarInfoList":[],"pad":")";
  huge += QByteArray(3 * 1024 * 1024, 'x');
  huge += R"("})";
  t.server.route(kProfilePath, json200(huge));
  ASSERT_TRUE(t.importUid(kUid));
  EXPECT_EQ(t.messages().text(), "Error: The server's answer was too large, so it was not read.");
  EXPECT_FALSE(t.import->profileData().has_value());
}

// A shorter second answer overwrites only the slots it fills: 0 and 1 are new, 2 to 7 stay from
// the first. Each slot must hold on to its own entry, since looking up slot 3 by position in the
// newest list of two would find nothing.
TEST(ProfileImport, SlotsKeptFromAnEarlierAnswerMapTheirOwnEntry) {
  ImportFixture t;
  t.server.route(kProfilePath, json200(realisticAnswer()));
  ASSERT_TRUE(t.importUid(kUid));
  // The braces around the first sub stat make a list with one object in it; the second character
  // has an empty list.
  const nlohmann::json fewer = nlohmann::json::array(
      {equippedAvatar(10000025, {{{"appendPropId", "FIGHT_PROP_CRITICAL"}, {"statValue", 3.1}}}),
       equippedAvatar(10000049, nlohmann::json::array())});
  t.server.route(kProfilePath, json200(answerOf(fewer)));
  ASSERT_TRUE(t.importUid(kUid));
  EXPECT_EQ(slotKeys(*t.import),
            (Slots{"xingqiu", "yoimiya", "diy", "kokomi", "ganyu", "xiao", "yelan", "nahida"}));

  t.import->setpanelfromuid(3);  // Kokomi, from the first answer
  HomeFixture::nextFrame();
  EXPECT_EQ(t.state().character, "kokomi");
  EXPECT_EQ(t.state().artifact5mainstatcat, 7);
  EXPECT_DOUBLE_EQ(t.state().stat5hppercent, 14.0);

  t.import->setpanelfromuid(0);  // Xingqiu, from the second
  HomeFixture::nextFrame();
  EXPECT_EQ(t.state().character, "xingqiu");
  EXPECT_EQ(t.f.theme.themeId(), 11);
  // equippedAvatar puts the same list on all five artifacts, so each has just this one sub stat. A
  // count of 1 also shows that Kokomi's values from the tap before are gone.
  for (int slot = 1; slot <= stats::kSlotCount; ++slot) {
    EXPECT_EQ(stats::countOn(t.state(), slot), 1);
    EXPECT_DOUBLE_EQ(stats::valueOf(t.state(), slot, SubStat::critRate), 3.1);
  }
}

// The whole entry is checked before anything is written: in the circlet cases artifacts 1 to 4 are
// usable, and still the build does not change. The player reads one sentence, while entryError
// names the exact place.
TEST(ProfileImport, EntryThatFailsTheCheckLeavesTheBuildAsItWasAndSaysSo) {
  using nlohmann::json;
  struct Case {
    const char* name;
    json avatar;
    const char* detail;  // for the console; the player reads one sentence
  };
  // Makes a list of one sub stat. It lands on all five artifacts, so a bad value is reported for
  // the first one.
  const auto sub = [](const char* id, json value) {
    return json::array({{{"appendPropId", id}, {"statValue", value}}});
  };
  // Flat values must be written as whole numbers from 0 to 99999, so even 19.0 is refused;
  // percentages run from 0.0 to 1000.0. The value 4294967296 is 2 to the power of 32 and would
  // turn into 0 if cut to 32 bits, so the range must be checked before the number is narrowed.
  const Case cases[] = {
      {"flat 19.0", equippedAvatar(10000046, sub("FIGHT_PROP_ATTACK", 19.0)),
       "artifact 1: the sub stat FIGHT_PROP_ATTACK is not a whole number"},
      {"flat 19.5", equippedAvatar(10000046, sub("FIGHT_PROP_HP", 19.5)),
       "artifact 1: the sub stat FIGHT_PROP_HP is not a whole number"},
      {"huge percent", equippedAvatar(10000046, sub("FIGHT_PROP_CRITICAL", 1e300)),
       "artifact 1: the sub stat FIGHT_PROP_CRITICAL lies outside 0.0 to 1000.0"},
      {"huge flat", equippedAvatar(10000046, sub("FIGHT_PROP_ATTACK", 4294967296LL)),
       "artifact 1: the sub stat FIGHT_PROP_ATTACK lies outside 0 to 99999"},
      {"flat one past what a build record takes",
       equippedAvatar(10000046, sub("FIGHT_PROP_HP", 100000)),
       "artifact 1: the sub stat FIGHT_PROP_HP lies outside 0 to 99999"},
      {"percent past what a build record takes",
       equippedAvatar(10000046, sub("FIGHT_PROP_CRITICAL", 1000.1)),
       "artifact 1: the sub stat FIGHT_PROP_CRITICAL lies outside 0.0 to 1000.0"},
      {"negative", equippedAvatar(10000046, sub("FIGHT_PROP_DEFENSE", -5)),
       "artifact 1: the sub stat FIGHT_PROP_DEFENSE lies outside 0 to 99999"},
      {"value as text", equippedAvatar(10000046, sub("FIGHT_PROP_CRITICAL", "5.8")),
       "equipment entry 1 has a sub stat without a number"},
      {"circlet without flat data", equippedAvatar(10000046, sub("FIGHT_PROP_CRITICAL", 5.8), 7),
       "equipment entry 5 has no \"flat\" object"},
      {"circlet without main stat",
       equippedAvatar(10000046, sub("FIGHT_PROP_CRITICAL", 5.8),
                      {{"reliquarySubstats", json::array()}}),
       "equipment entry 5 has no main stat id"},
      {"circlet without sub stats",
       equippedAvatar(10000046, sub("FIGHT_PROP_CRITICAL", 5.8),
                      {{"reliquaryMainstat", {{"mainPropId", "FIGHT_PROP_CRITICAL"}}}}),
       "equipment entry 5 has no sub-stat list"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ImportFixture t;
    // An entry without an avatar id fills no slot; the next still goes to its own position.
    t.server.route(kProfilePath,
                   json200(answerOf(json::array({{{"equipList", json::array()}}, c.avatar}))));
    ASSERT_TRUE(t.importUid(kUid));
    // The entry without an id still uses up position 0, which is why the tap below goes to slot 1.
    EXPECT_EQ(slotKeys(*t.import), (Slots{"", "hutao"}));
    t.fillBuildWithOtherValues();
    const std::string before = t.buildSnapshot();
    t.import->setpanelfromuid(1);
    EXPECT_EQ(t.buildSnapshot(), before);
    EXPECT_EQ(t.messages().text(),
              "Error: This character's artifacts hold values that cannot be "
              "used, so nothing was changed.");
    // Reads the same character again, alone in its list and so at index 0. The answer as a whole
    // is accepted; only the check of the entry fails, which is why the slot was filled and the
    // error came with the tap.
    const profile::ProfileReading reading =
        profile::readProfileAnswer(answerOf(json::array({c.avatar})).toStdString());
    ASSERT_TRUE(reading.answer && !reading.answer->avatarInfoList.empty());
    EXPECT_EQ(profile::entryError(*reading.answer->avatarInfoList[0]), c.detail);
  }
}

// Only the entries a profile shows are read: a list of thousands costs no more than eight.
TEST(ProfileAnswer, ReadsNoMoreEntriesThanTheSlotsShow) {
  const nlohmann::json avatar = {{"avatarId", 10000046}, {"equipList", nlohmann::json::array()}};
  const profile::ProfileReading reading = profile::readProfileAnswer(
      answerOf(nlohmann::json(std::vector<nlohmann::json>(5000, avatar))).toStdString());
  ASSERT_TRUE(reading.answer) << reading.error;
  EXPECT_EQ(reading.answer->avatarInfoList.size(), profile::kSlotCount);
}

// The request goes out even without a uid, and the empty segment shows as two slashes in a row.
// Nothing is stored, so the preference stays missing instead of becoming empty text.
TEST(ProfileImport, EmptyUidIsSentAsAnEmptySegmentAndNotStored) {
  ImportFixture t;
  t.server.route(QStringLiteral("/api/uid//"), json200(R"({})"));
  ASSERT_TRUE(t.importUid(QString()));
  ASSERT_EQ(t.server.requests().size(), 1);
  EXPECT_EQ(t.server.requests().first().pathAndQuery, "/api/uid//");
  EXPECT_FALSE(t.f.preferences.string("uid").has_value());
}

// A base address with or without a final slash gives the same path. In "a/b c?d" the slash, the
// space and the question mark are encoded; left as they are, the slash would split the segment and
// the question mark would start a query.
TEST(ProfileImport, UidGoesIntoThePathAsOneEncodedSegment) {
  EXPECT_EQ(profile::profileAddress(QUrl("https://profile.example/"), "812345678").toString(),
            "https://profile.example/api/uid/812345678/");
  // Compared in encoded form, because QUrl::toString would show %20 as a space again.
  EXPECT_EQ(profile::profileAddress(QUrl("https://profile.example"), "a/b c?d").toEncoded(),
            "https://profile.example/api/uid/a%2Fb%20c%3Fd/");
}

TEST(ProfileImport, PressWhileBusySendsAgainWithoutANewCountDown) {
  ImportFixture t;
  t.server.route(kProfilePath, json200(realisticAnswer()));
  ASSERT_TRUE(t.importUid(kUid));
  // Waits for the first tick, because at 100 a restarted count-down could not be told from one
  // that went on.
  ASSERT_TRUE(ImportFixture::waitFor([&] { return t.button.secondsLeft() == 99; }, 3000));
  ASSERT_TRUE(t.importUid(kUid));
  EXPECT_EQ(t.server.requests().size(), 2);
  EXPECT_EQ(t.button.secondsLeft(), 99);
  EXPECT_TRUE(t.button.busy());
}

// Text typed in this run comes first, then the stored uid, and a stored text that is not a uid is
// not shown at all.
TEST(ProfileImport, OpenerShowsTheStoredUidUntilOneIsTyped) {
  ImportFixture t;
  QSignalSpy opened(t.import.get(), &ProfileImport::openRequested);
  t.import->showSimpleDialogu();
  EXPECT_EQ(t.import->uidText(), "");  // nothing stored
  t.f.preferences.setString("uid", "700000001");
  t.import->showSimpleDialogu();
  EXPECT_EQ(t.import->uidText(), "700000001");
  EXPECT_EQ(t.import->importuid(), "700000001");
  t.import->setUid("812");
  t.import->showSimpleDialogu();
  EXPECT_EQ(t.import->uidText(), "812");  // typed in this run
  t.import->setUid("");
  t.import->showSimpleDialogu();
  EXPECT_EQ(t.import->uidText(), "700000001");  // cleared: the stored one again
  EXPECT_EQ(opened.count(), 4);
  EXPECT_EQ(t.f.home.textControllers().uidController, "700000001");

  // Clears the typed text again, so that the opener has to turn to the stored one.
  t.import->setUid("");
  t.f.preferences.setString("uid", "<b>not a uid</b>");  // an edited preferences file
  t.import->showSimpleDialogu();
  EXPECT_EQ(t.import->uidText(), "");
}

// Refused are a missing uid, an empty one, letters, eleven digits, and the escaped forms of "../1"
// and "<b>1". A refused link neither opens the dialog nor calls up the main screen.
TEST(ProfileImport, DeepLinkWithAUidOfOneToTenDigitsOpensTheDialog) {
  ImportFixture t;
  QSignalSpy opened(t.import.get(), &ProfileImport::openRequested);
  QSignalSpy backHome(&t.f.home, &MyHomePageState::mainScreenRequested);
  for (const char* link :
       {"brenwick://app/import", "brenwick://app/import?uid=", "brenwick://app/import?uid=12ab",
        "brenwick://app/import?uid=12345678901", "brenwick://app/import?uid=%2e%2e%2f1",
        "brenwick://app/import?uid=%3cb%3e1"}) {
    t.import->openAppImportUIDPage(QString::fromLatin1(link));
  }
  EXPECT_EQ(opened.count(), 0);
  EXPECT_EQ(backHome.count(), 0);

  // A uid from a link replaces typed text, unlike the stored uid, which gives way to it.
  t.import->setUid("111");
  // Ten digits, the longest form accepted. The number is larger than 32 bits can hold, so a uid
  // has to stay text.
  t.import->openAppImportUIDPage("brenwick://app/import?uid=6000000020");
  EXPECT_EQ(backHome.count(), 1);
  EXPECT_EQ(opened.count(), 1);
  EXPECT_EQ(t.import->uidText(), "6000000020");
  EXPECT_EQ(t.import->importuid(), "6000000020");
}

}  // namespace
}  // namespace lumvarro::testing

namespace lumvarro::testing {
namespace {

// A UID decoded from a link reaches the console escaped, on one line, however it was written.
TEST(ProfileImport, AnUnusableUidFromALinkIsLoggedOnOneLine) {
  // Static, because a Qt message handler is a plain function pointer and its lambda cannot capture
  // a local. It is cleared for the case that the test runs again in the same process.
  static QStringList logged;
  logged.clear();
  // Installed before the fixture is made, so lines logged during its setup are collected and
  // checked as well.
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& text) { logged.append(text); });
  ImportFixture t;
  t.import->openAppImportUIDPage(QStringLiteral("brenwick://app/import?uid=1%0D%0A%5Bforged%5D"));
  // Put back before the first ASSERT, which returns from the test on failure and would leave the
  // handler in place for later tests.
  qInstallMessageHandler(previous);
  ASSERT_FALSE(logged.isEmpty());
  for (const QString& line : logged) {
    EXPECT_FALSE(line.contains(u'\n')) << line.toStdString();
    EXPECT_FALSE(line.contains(u'\r')) << line.toStdString();
  }
  EXPECT_TRUE(logged.last().contains(QStringLiteral("\\u000d\\u000a")))
      << logged.last().toStdString();
}

}  // namespace
}  // namespace lumvarro::testing
