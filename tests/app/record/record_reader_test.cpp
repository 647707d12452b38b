/*
 * Checks which record texts the reader takes, which it refuses and how it words the refusal. Most
 * tests dump a default record after changing a key or two, then pass the text through readOk or
 * readError, which unwrap the variant that readRecord returns. Accepted records go on to
 * applyRecord, which writes the keys they hold into a BuildState and leaves the others as they
 * were. Reading comes first and applying second, so a refusal is known before a build is touched.
 */
#include "app/record/record_reader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "app/record/record_domains.h"
#include "app/record/record_writer.h"
#include "engine/buildcalc/buildcalc.h"
#include "engine/state/record_keys.h"

namespace record {
namespace {

using Json = nlohmann::ordered_json;

// The JSON type is the ordered one, so keys stay in the writer's order; the test of an earlier
// release cuts the record by position and depends on that.
Json defaultRecord() {
  return exportdata(BuildState{});
}

// A refusal is reported as a test failure with the reader's own message, and an empty record is
// returned so that std::get does not throw on the wrong alternative.
ParsedRecord readOk(const std::string& text) {
  auto read = readRecord(text);
  if (auto* error = std::get_if<RecordError>(&read)) {
    ADD_FAILURE() << error->message;
    return {};
  }
  return std::get<ParsedRecord>(std::move(read));
}

// The counterpart of readOk for texts that must be refused. Only the first 200 characters of an
// accepted text are printed, since some cases are far longer.
RecordError readError(const std::string& text) {
  auto read = readRecord(text);
  if (!std::holds_alternative<RecordError>(read)) {
    ADD_FAILURE() << "accepted: " << text.substr(0, 200);
    return {};
  }
  return std::get<RecordError>(std::move(read));
}

// The JSON holds the integer 5, yet the entry must be a double: variants compare equal only when
// they hold the same alternative, so an int 5 would fail. This leniency is for sub stats; badCases
// has a multiplier, manualnormalatk, that refuses the integer 100.
TEST(RecordReader, IntegerInSubStatBecomesReal) {
  Json record = defaultRecord();
  record["stat1atkpercent"] = 5;
  const ParsedRecord parsed = readOk(record.dump());
  BuildState s;
  applyRecord(parsed, s);
  EXPECT_EQ(*parsed.find("stat1atkpercent"), RecordValue(5.0));
  EXPECT_EQ(s.stat1atkpercent, 5.0);
}

// Keeps the first 124 keys of the record and drops the rest, as a shorter, older record would. The
// level lies inside the cut and must change.
TEST(RecordReader, RecordOfEarlierReleaseAppliesTheKeysItHas) {
  Json record = defaultRecord();
  record["level"] = 90;
  Json older = Json::object();
  std::size_t position = 0;
  for (const auto& [key, value] : record.items())
    if (position++ < 124) older[key] = value;

  // These three fields belong to keys past the cut, so the values set here have to survive the
  // applying.
  BuildState s;
  s.enemylv = 95;
  s.manualatk = 42;
  s.manualnormalatk = 150.0;
  applyRecord(readOk(older.dump()), s);
  EXPECT_EQ(s.level, 90);
  EXPECT_EQ(s.enemylv, 95);
  EXPECT_EQ(s.manualatk, 42);
  EXPECT_EQ(s.manualnormalatk, 150.0);
}

// A missing optional key gives a null pointer from find, not a default value. That lets
// applyRecord keep the 77 while the toggle from the same record still comes through.
TEST(RecordReader, AbsentOptionalKeyKeepsItsValueAndTheRestApplies) {
  Json record = defaultRecord();
  record.erase("manualEM");
  record["manualDMGpercentOn"] = true;
  const ParsedRecord parsed = readOk(record.dump());
  EXPECT_EQ(parsed.find("manualEM"), nullptr);

  BuildState s;
  s.manualEM = 77;
  applyRecord(parsed, s);
  EXPECT_EQ(s.manualEM, 77);
  EXPECT_TRUE(s.manualDMGpercentOn);
}

// Unlike the level, the character may be missing. The state starts from "raiden" and not from the
// default, so a silent reset to the default would be seen.
TEST(RecordReader, AbsentCharacterKeepsTheCurrentOne) {
  Json record = defaultRecord();
  record.erase("character");
  BuildState s;
  s.character = "raiden";
  applyRecord(readOk(record.dump()), s);
  EXPECT_EQ(s.character, "raiden");
}

// A loaded weapon has to outlast the computation that first sees the new character. applyRecord
// raises keepweapononce for this, and buildcalc keeps the weapon and lowers the flag again, so the
// protection covers one computation.
TEST(RecordReader, RecordWeaponSurvivesTheNextComputation) {
  Json record = defaultRecord();
  record["character"] = "hutao";
  record["weapon"] = "deathmatch";
  BuildState s;
  // Computes once for the default character first, so that the record brings a real change of
  // character.
  buildcalc::buildcalc(s);
  applyRecord(readOk(record.dump()), s);
  EXPECT_TRUE(s.keepweapononce);
  buildcalc::buildcalc(s);
  EXPECT_EQ(s.character, "hutao");
  EXPECT_EQ(s.weapon, "deathmatch");
  EXPECT_FALSE(s.keepweapononce);
}

// The same set in both selections gives the four-piece flag. The flags must be right straight
// after applyRecord, with no buildcalc run in between.
TEST(RecordReader, SetFlagsFollowTheStoredSets) {
  Json record = defaultRecord();
  record["artifactAselect"] = "witch";
  record["artifactBselect"] = "witch";
  BuildState s;
  applyRecord(readOk(record.dump()), s);
  EXPECT_TRUE(s.witch4pOn);
  EXPECT_FALSE(s.blizzard2pOn);
}

// The unknown key holds a list, a kind that no record key has, and still does no harm. The weapon
// key takes "catalyst" as it stands, whereas badCases shows an unknown name refused.
TEST(RecordReader, ExtraKeysAreIgnoredAndWeaponTypeIsAWeapon) {
  Json record = defaultRecord();
  record["somethingNew"] = Json::array({1, 2});
  record["weapon"] = "catalyst";
  BuildState s;
  applyRecord(readOk(record.dump()), s);
  EXPECT_EQ(s.weapon, "catalyst");
}

// One text that the reader must refuse; the first field only labels the case in the test output.
struct BadCase {
  const char* what;
  std::string text;
  std::string key;  // the key the message must name; "" for the text as a whole
};

// Sets a key to a value of any JSON kind, so the text stays valid JSON and only its meaning is
// wrong.
std::string withValue(const std::string& key, const Json& value) {
  Json record = defaultRecord();
  record[key] = value;
  return record.dump();
}

// Puts raw text in place of a value, for numbers that the JSON type cannot hold as written and for
// very deep nesting. The key is first set to 0 to have a known text to look for:
// "stat1CRpercent":0 becomes "stat1CRpercent":1e400. The quotes in the needle keep a key from
// matching the tail of a longer one.
std::string withValueText(const std::string& key, const std::string& jsonValue) {
  Json record = defaultRecord();
  record[key] = 0;
  std::string text = record.dump();
  const std::string needle = "\"" + key + "\":0";
  return text.replace(text.find(needle), needle.size(), "\"" + key + "\":" + jsonValue);
}

// Leaves out one key and keeps the order of the others.
std::string without(const std::string& key) {
  Json record = defaultRecord();
  record.erase(key);
  return record.dump();
}

// The cases with a key change a single thing in a good record, so the key that the refusal must
// name is beyond doubt.
std::vector<BadCase> badCases() {
  const std::string good = defaultRecord().dump();
  // A hundred thousand open lists: the reader has to stop at its depth limit, not follow them down
  // with its own stack.
  std::string nested = std::string(100000, '[') + std::string(100000, ']');
  // Many values sit just outside what a key takes: 100000 for stat4def, where 99999 is still read,
  // or 85 between the levels 80 and 90. 18446744073709551616 is one more than an unsigned 64-bit
  // integer holds.
  return {
      {"empty text", "", ""},
      {"not JSON", "hello", ""},
      {"truncated", good.substr(0, good.size() / 2), ""},
      {"a list", "[1,2,3]", ""},
      {"a number", "80", ""},
      {"a text", "\"ganyu\"", ""},
      {"too large", std::string(kMaxRecordBytes + 1, ' '), ""},
      {"deep nesting at top", nested, ""},
      {"deep nesting in a key", withValueText("level", nested), "level"},
      {"level as text", withValue("level", "80"), "level"},
      {"level as real", withValue("level", 80.0), "level"},
      {"level null", withValue("level", nullptr), "level"},
      {"level object", withValue("level", Json::object({{"a", 1}})), "level"},
      {"toggle as number", withValue("stat2CRpercentOn", 1), "stat2CRpercentOn"},
      {"sub stat as text", withValue("stat4CDpercent", "7.8"), "stat4CDpercent"},
      {"weapon as number", withValue("weapon", 3), "weapon"},
      {"optional of wrong kind", withValue("vsetOn", "yes"), "vsetOn"},
      {"integer in a diy multiplier", withValue("manualnormalatk", 100), "manualnormalatk"},
      {"missing level", without("level"), "level"},
      {"missing last required key", without("stat5def"), "stat5def"},
      {"unknown character", withValue("character", "paimon"), "character"},
      {"character level 85", withValue("level", 85), "level"},
      {"talent level 0", withValue("eskilllv", 0), "eskilllv"},
      {"talent level 16", withValue("eburstlv", 16), "eburstlv"},
      {"constellation 7", withValue("Constellation", 7), "Constellation"},
      {"unknown weapon", withValue("weapon", "excalibur"), "weapon"},
      {"weapon level 83", withValue("weaponlv", 83), "weaponlv"},
      {"refinement 6", withValue("weaponref", 6), "weaponref"},
      {"unknown set", withValue("artifactBselect", "none"), "artifactBselect"},
      {"rarity 3", withValue("gstar", 3), "gstar"},
      {"artifact level 19", withValue("clv", 19), "clv"},
      {"sands code 6", withValue("artifact3mainstatcat", 6), "artifact3mainstatcat"},
      {"goblet code 13", withValue("artifact4mainstatcat", 13), "artifact4mainstatcat"},
      {"circlet code 0", withValue("artifact5mainstatcat", 0), "artifact5mainstatcat"},
      {"enemy type 151", withValue("enemytype", 151), "enemytype"},
      {"enemy type 0", withValue("enemytype", 0), "enemytype"},
      {"team refinement 0", withValue("elegyfortheendref", 0), "elegyfortheendref"},
      {"team talent level 99", withValue("bennetqlv", 99), "bennetqlv"},
      {"party of 5", withValue("yunjinpartynum", 5), "yunjinpartynum"},
      {"huge integer", withValueText("stat1EM", "99999999999999999999999"), "stat1EM"},
      {"integer above int", withValueText("manualatk", "3000000000"), "manualatk"},
      {"integer below int", withValueText("stat2hp", "-3000000000"), "stat2hp"},
      {"real overflowing", withValueText("stat1CRpercent", "1e400"), "stat1CRpercent"},
      {"sub stat far above any artifact", withValue("stat1atkpercent", 1e300), "stat1atkpercent"},
      {"negative sub stat", withValue("stat3CDpercent", -5.0), "stat3CDpercent"},
      {"flat sub stat of int max", withValue("stat2atk", 2147483647), "stat2atk"},
      {"typed field of int max", withValue("manualatk", 2147483647), "manualatk"},
      {"typed field beyond 4 digits", withValue("shenheatk", 10000), "shenheatk"},
      {"typed field beyond 3 digits", withValue("bennetbasicatk", 1000), "bennetbasicatk"},
      {"typed field beyond 2 digits", withValue("manualCRpercent", 100), "manualCRpercent"},
      {"negative typed field", withValue("manualEM", -1), "manualEM"},
      {"diy multiplier far too large", withValue("manualelementalburst", 1e300),
       "manualelementalburst"},
      {"diy multiplier of eight digits", withValue("manualnormalatk", 10000000.0),
       "manualnormalatk"},
      {"flat sub stat one past the range", withValue("stat4def", 100000), "stat4def"},
      {"integer of 2^64", withValueText("stat1EM", "18446744073709551616"), "stat1EM"},
      {"text after a NUL byte", good + std::string(1, '\0') + "anything", ""},
      {"NUL byte inside", good.substr(0, 20) + std::string(1, '\0') + good.substr(20), ""},
  };
}

TEST(RecordReader, BadRecordsAreRefusedNamingTheKey) {
  for (const BadCase& c : badCases()) {
    SCOPED_TRACE(c.what);
    const RecordError error = readError(c.text);
    EXPECT_EQ(error.key, c.key);
    EXPECT_FALSE(error.message.empty());
    // Searching backwards from position 0 can match only at the start, so the message must open
    // with the quoted key.
    if (!c.key.empty()) {
      EXPECT_EQ(error.message.rfind("\"" + c.key + "\"", 0), 0u) << error.message;
    }
    // Texts of the list run to many thousands of characters, but a message must stay short enough
    // to show.
    EXPECT_LT(error.message.size(), 400u);
  }
}

// A number key added to the table without a domain fails here, before a record with a wild value
// for it could be read unchecked.
TEST(RecordReader, EveryNumberKeyHasADomain) {
  for (const RecordKey& key : recordKeys) {
    if (key.kind == RecordKind::Int || key.kind == RecordKind::Real) {
      EXPECT_TRUE(hasDomain(key.name)) << key.name;
    }
  }
}

TEST(RecordReader, MessagesSpeakTheUsersWords) {
  // Lines and columns count from 1: the brace is column 1, the quoted key takes 2 to 8, and the
  // semicolon is 9.
  EXPECT_EQ(readError("{\"level\"; 80}").message,
            "not a build record: unexpected text at line 1, column 9");
  EXPECT_EQ(readError("{\n  \"level\": 80,\n  x}").message,
            "not a build record: unexpected text at line 3, column 3");
  EXPECT_EQ(readError("{\"level\": 8").message,
            "not a build record: the text ends before the record is complete");
  EXPECT_EQ(readError(withValueText("stat1EM", "18446744073709551616")).message,
            "\"stat1EM\": the number is too large");
  EXPECT_EQ(readError(withValue("manualatk", 10000)).message,
            "\"manualatk\": the value 10000 is not a whole number from 0 to 9999");
  // Text from the record is cut to 40 characters and three dots, both as a value and as a key,
  // which bounds the message.
  const std::string longName(300, 'x');
  const RecordError unknown = readError(withValue("character", longName));
  EXPECT_EQ(unknown.message, "\"character\": the value \"" + std::string(40, 'x') +
                                 "...\" is not a character key of the character table");
  // The 20 lists are not closed, so the text is not JSON either; the depth is refused first
  // because it is met first.
  const RecordError nested = readError("{\"" + longName + "\":" + std::string(20, '[') + "}");
  EXPECT_EQ(nested.message, "\"" + std::string(40, 'x') + "...\": the value is nested too deeply");
}

// These are upper ends that must still be read. badCases has the values just past several of them:
// 10000 for a four-digit field, 1000 for a three-digit one, 100 for a two-digit one.
TEST(RecordReader, LargestValuesOfTheFieldsAreTaken) {
  Json record = defaultRecord();
  record["stat1CDpercent"] = 1000.0;
  record["manualatk"] = 9999;
  record["bennetbasicatk"] = 999;
  record["manualCRpercent"] = 99;
  record["manualnormalatk"] = 9999999.99;  // seven digits and two decimals, as the field takes
  record["manualchargedatk"] = 100000.0;   // the largest an earlier release wrote
  record["stat2hp"] = 99999;
  BuildState s;
  applyRecord(readOk(record.dump()), s);
  EXPECT_EQ(s.stat1CDpercent, 1000.0);
  EXPECT_EQ(s.manualatk, 9999);
  EXPECT_EQ(s.manualnormalatk, 9999999.99);
  EXPECT_EQ(s.manualchargedatk, 100000.0);
  EXPECT_EQ(s.stat2hp, 99999);
}

TEST(RecordReader, NumberDomainsSayWhatAFieldTakes) {
  const struct {
    std::string_view key;
    int wholeDigits;
    int decimals;
    bool whole;
  } cases[] = {
      {"manualatk", 4, 0, true},      {"manualCRpercent", 2, 0, true},
      {"bennetbasicatk", 3, 0, true}, {"manualnormalatk", 7, 2, false},
      {"stat3hp", 5, 0, true},        {"stat3CRpercent", 4, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const auto domain = numberDomain(c.key);
    ASSERT_TRUE(domain.has_value());
    EXPECT_EQ(domain->wholeDigits(), c.wholeDigits);
    EXPECT_EQ(domain->decimals, c.decimals);
    EXPECT_EQ(domain->whole, c.whole);
  }
  // A text key has no number domain, so the result is empty and must not be dereferenced.
  EXPECT_FALSE(numberDomain("character").has_value());
  EXPECT_TRUE(numberDomain("level")->admits(90));
  // 85 lies between two levels, so the domain has to check its listed values and not just the
  // ends.
  EXPECT_FALSE(numberDomain("level")->admits(85));
  EXPECT_FALSE(numberDomain("stat1EM")->admits(12.5));
}

// The kind is checked before the domain: 80 would be a proper level, but as a text it is refused
// for its kind.
TEST(RecordReader, DomainMessageTellsValueAndAllowedRange) {
  EXPECT_EQ(readError(withValue("level", 85)).message,
            "\"level\": the value 85 is not a character level: 1, 10, 20, ..., 90");
  EXPECT_EQ(readError(withValue("level", "80")).message,
            "\"level\": expected an integer, got a text");
  EXPECT_EQ(readError(without("fstar")).message, "\"fstar\": the key is missing");
}

}  // namespace
}  // namespace record

namespace record {
namespace {

// A NUL or a line break from the record is shown escaped in the refusal, never copied into it.
TEST(RecordReader, ControlCharactersOfTheRecordAreShownEscaped) {
  // The length is given because a plain literal would end at the NUL: eight characters here, seven
  // in the key below. The dump escapes them, and the reader's parse turns them back into raw
  // characters before a message is made.
  Json badValue = defaultRecord();
  badValue["weapon"] = std::string("am\0os\r\nX", 8);
  Json badKey = defaultRecord();  // a key nested too deeply is named in the refusal
  badKey[std::string("le\0vel\n", 7)] = Json::parse("[[[[[[[[[[1]]]]]]]]]]");
  for (const Json& record : {badValue, badKey}) {
    const RecordError error = readError(record.dump());
    EXPECT_EQ(error.message.find('\0'), std::string::npos) << error.message;
    EXPECT_EQ(error.message.find('\n'), std::string::npos) << error.message;
    EXPECT_EQ(error.message.find('\r'), std::string::npos) << error.message;
  }
  EXPECT_NE(readError(badValue.dump()).message.find("am\\u0000os\\u000d\\u000aX"),
            std::string::npos)
      << readError(badValue.dump()).message;
}

}  // namespace
}  // namespace record
