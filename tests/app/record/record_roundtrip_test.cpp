/*
 * Writes builds as record text and reads them back, and pins the exact form of that text. The
 * round trip walks recordKeys, giving each key a value other than its default, then compares the
 * restored build with the written one key by key. The other tests fix the key order, the compact
 * layout and the way numbers are spelled.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "app/record/record_domains.h"
#include "app/record/record_reader.h"
#include "app/record/record_writer.h"
#include "engine/state/record_keys.h"

namespace record {
namespace {

// Reads the field through the key's member pointer, whatever its type, and wraps it so that all
// kinds compare alike.
RecordValue valueOf(const BuildState& s, const RecordKey& key) {
  const BuildInputs& inputs = s;
  return std::visit([&](auto member) { return RecordValue(inputs.*member); }, key.member);
}

// A value of the key's kind that differs from the default and lies in the key's domain.
RecordValue changedValue(const RecordKey& key, std::size_t position) {
  switch (key.kind) {
    case RecordKind::Int:
      // The first candidate depends on the position, so keys with a wide range get distinct values
      // and a mix-up shows. Narrow keys fall through to the rest: the level, at position 1,
      // refuses 1001 and takes 90.
      for (int candidate : {static_cast<int>(position) + 1000, 90, 20, 15, 12, 7, 5, 4, 3, 2})
        if (!domainError(key.name, candidate) && RecordValue(candidate) != valueOf({}, key))
          return candidate;
      break;
    case RecordKind::Real:
      // Reals with awkward shortest forms inside the keys' domains: a tenth, a third, a tiny one.
      if (position % 3 == 0) return 0.1 + static_cast<double>(position % 500);
      if (position % 3 == 1) return static_cast<double>(position % 7 + 1) / 3.0;
      // Position 2 would give 3e-7, which is written with an exponent; the position is not 0 here,
      // so neither is the value.
      return 1.5e-7 * static_cast<double>(position);
    case RecordKind::Bool:
      return true;
    case RecordKind::Text:
      if (key.name == "character") return std::string("hutao");
      if (key.name == "weapon") return std::string("deathmatch");
      // The two set keys get different sets, so swapping them would be noticed.
      return std::string(key.name == "artifactAselect" ? "witch" : "tsuba");
  }
  // Reached when no candidate fits an integer key, for instance one with a new narrow domain; add
  // a candidate then.
  ADD_FAILURE() << "no value for " << key.name;
  return 0;
}

TEST(RecordRoundTrip, EveryKeyComesBackAsWritten) {
  BuildState written;
  for (std::size_t i = 0; i < recordKeys.size(); ++i) {
    const RecordValue value = changedValue(recordKeys[i], i);
    std::visit(
        [&](auto member) {
          BuildInputs& inputs = written;
          using Value = std::remove_reference_t<decltype(inputs.*member)>;
          // std::get throws if the value's type is not the member's, so a key whose kind and
          // member disagree fails here.
          inputs.*member = std::get<Value>(value);
        },
        recordKeys[i].member);
  }

  const std::string text = recordText(written);
  const auto read = readRecord(text);
  ASSERT_TRUE(std::holds_alternative<ParsedRecord>(read)) << std::get<RecordError>(read).message;
  EXPECT_EQ(std::get<ParsedRecord>(read).entries.size(), recordKeys.size());

  BuildState restored;
  applyRecord(std::get<ParsedRecord>(read), restored);
  for (const RecordKey& key : recordKeys) {
    EXPECT_EQ(valueOf(restored, key), valueOf(written, key)) << key.name;
    // Without this check, a key left at its default would pass even if it were not written at all.
    EXPECT_NE(valueOf(restored, key), valueOf(BuildState{}, key)) << key.name;
  }
}

TEST(RecordWriter, CompactTextInRecordOrderWithRealsKeepingTheirFraction) {
  const std::string text = recordText(BuildState{});
  EXPECT_EQ(text.find_first_of(" \n\t"), std::string::npos);
  EXPECT_EQ(text.rfind(R"({"character":"ganyu","level":80,"normalatklv":8,)", 0), 0u);
  EXPECT_NE(text.find(R"("stat1atkpercent":0.0,)"), std::string::npos);
  EXPECT_NE(text.find(R"("manualnormalatk":100.0,"manualchargedatk":200.0,)"), std::string::npos);
  EXPECT_TRUE(text.ends_with(R"("manualelementalburst":500.0})"));

  const auto map = exportdata(BuildState{});
  ASSERT_EQ(map.size(), recordKeys.size());
  std::size_t i = 0;
  // Goes by position, so the order of the table is the order of the text.
  for (const auto& [name, value] : map.items()) EXPECT_EQ(name, recordKeys[i++].name);
}

// The shortest digits that read back to the same double: 0.1 + 0.2 needs all seventeen, while 100
// only gains ".0" to stay a real.
TEST(RecordWriter, RealTextIsShortestRoundTripWithFraction) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{100.0, "100.0"}, {0.0, "0.0"},  {46.6, "46.6"}, {0.1 + 0.2, "0.30000000000000004"},
               {1e21, "1e+21"},  {-3.5, "-3.5"}};
  for (const auto& c : cases) EXPECT_EQ(realText(c.value), c.text);
}

TEST(RecordValueText, FieldTextsOfEachKind) {
  EXPECT_EQ(valueText(RecordValue(800)), "800");
  EXPECT_EQ(valueText(RecordValue(100.0)), "100.0");
  EXPECT_EQ(valueText(RecordValue(12.25)), "12.25");
}

}  // namespace
}  // namespace record
