#include "app/record/outside_json.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "app/record/record_reader.h"
#include "parse_cost.h"

namespace outside_json {
namespace {

// A list of many small objects costs what the plain parse of it costs, at any length: the depth
// limit looks at each object once.
TEST(OutsideJson, ManyObjectsAreReadInTimeLinearInTheirNumber) {
  const std::string text = parse_cost::emptyObjects(R"({"items":[)", 200000);
  const Parsed parsed = parse(text);
  ASSERT_EQ(parsed.fault, Fault::none);
  EXPECT_EQ(parsed.value, nlohmann::json::parse(text));
  EXPECT_LE(parse_cost::overPlainParse(text, [](const std::string& t) { return parse(t); }),
            parse_cost::kMostPlainParses);
}

TEST(OutsideJson, ARecordAtItsSizeCapIsReadInTimeLinearInItsLength) {
  constexpr std::string_view head = R"({"character":[)";
  const std::string text =
      parse_cost::emptyObjects(head, parse_cost::objectsWithin(record::kMaxRecordBytes, head));
  ASSERT_LE(text.size(), record::kMaxRecordBytes);
  const auto read = [](const std::string& t) { return record::readRecord(t); };
  EXPECT_TRUE(std::holds_alternative<record::RecordError>(read(text)));
  EXPECT_LE(parse_cost::overPlainParse(text, read), parse_cost::kMostPlainParses);
}

// What the depth limit refuses, and where: the outermost key read before the refusal is named.
TEST(OutsideJson, NestingPastTheLimitIsRefusedUnderItsOutermostKey) {
  const struct {
    std::string text;
    int maxDepth;
    Fault fault;
    std::string topKey;
  } cases[] = {
      {"[[[1]]]", 3, Fault::none, ""},
      {"[[[[1]]]]", 3, Fault::tooDeep, ""},
      {R"({"a":1,"b":{"c":[[0]]}})", 3, Fault::tooDeep, "b"},
      {R"({"a":{"c":[0]},"b":2})", 3, Fault::none, "b"},
      {R"({"a":[{},{}],"n":1e999})", 8, Fault::numberTooLarge, "n"},
      {R"({"a":[{},{})", 8, Fault::notJson, "a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Parsed parsed = parse(c.text, c.maxDepth);
    EXPECT_EQ(parsed.fault, c.fault);
    EXPECT_EQ(parsed.topKey, c.topKey);
    EXPECT_EQ(parsed.value.is_discarded(), c.fault != Fault::none);
  }
}

}  // namespace
}  // namespace outside_json
