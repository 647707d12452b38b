/*
 * Checks the options of a build that are saved apart from its record. Their text carries a tie,
 * and readSavedOptions refuses it when the caller's tie differs. The tests walk optionKeys, so a
 * new option is covered once it is in that table.
 */
#include "app/record/saved_options.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/buildcalc/talent_extras.h"

namespace record {
namespace {

// Every option takes another value than its default: a switch its negation, a count its other
// end of the domain.
BuildState everyOptionChanged() {
  BuildState s;
  for (const OptionKey& key : optionKeys())
    std::visit(
        [&](auto member) {
          // The member's type picks the branch at compile time, as only a switch can be negated;
          // the others are counts.
          if constexpr (std::is_same_v<decltype(member), bool BuildState::*>) {
            s.*member = !(s.*member);
          } else {
            const NumberDomain& d = key.domain;
            // A domain is a list of values or a range. With a range of 1 to 5, a count at 1 goes
            // to 5 and one at 3 goes to 1.
            const int low = d.only.empty() ? static_cast<int>(d.low) : d.only.front();
            const int high = d.only.empty() ? static_cast<int>(d.high) : d.only.back();
            s.*member = s.*member == low ? high : low;
          }
        },
        key.member);
  return s;
}

TEST(SavedOptions, EveryOptionReadsBackIntoAFreshBuild) {
  const BuildState changed = everyOptionChanged();
  const std::string text = savedOptionsText(changed, "tie");
  const auto read = readSavedOptions(text, "tie");
  ASSERT_TRUE(std::holds_alternative<SavedOptions>(read)) << std::get<RecordError>(read).message;
  BuildState restored;
  applySavedOptions(std::get<SavedOptions>(read), restored);
  // Comparing the texts covers all options at once; the next check proves that the changed text
  // differs from the default one.
  EXPECT_EQ(savedOptionsText(restored, "tie"), text);
  EXPECT_NE(savedOptionsText(BuildState{}, "tie"), text);
  // The bonus follows from the seconds, so applying must bring it up to date without a buildcalc
  // run.
  EXPECT_EQ(restored.yelanadaptDMGbonus, buildcalc::yelanAdaptBonusAt(restored.yelanadaptseconds));
}

TEST(SavedOptions, EveryOptionHasItsOwnNameAndMemberAndADefaultInItsDomain) {
  std::set<std::string_view> names;
  const BuildState defaults;
  for (const OptionKey& key : optionKeys()) {
    SCOPED_TRACE(std::string(key.name));
    // The insertion reports false for a name already present, which catches duplicates.
    EXPECT_TRUE(names.insert(key.name).second);
    EXPECT_EQ(findRecordKey(key.name), nullptr);  // the record holds it not
    if (const auto* count = std::get_if<int BuildState::*>(&key.member)) {
      // A default outside its domain would make a freshly saved build unreadable.
      EXPECT_TRUE(key.domain.admits(defaults.**count));
    }
  }
}

TEST(SavedOptions, OptionsTiedToAnotherBuildAreRefused) {
  const auto read = readSavedOptions(savedOptionsText(BuildState{}, "one"), "other");
  EXPECT_TRUE(std::holds_alternative<RecordError>(read));
}

// Why a text is refused reads as a sentence in the console.
TEST(SavedOptions, TheReasonATextIsRefusedReadsAsASentence) {
  // The last text holds a raw NUL, so its length of 15 is given to keep the literal from ending
  // there.
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {R"({"build":1e999})", "the text of the saved options holds a number that is too large"},
      {R"({"build":)", "the text of the saved options is not JSON"},
      {std::string("{\"build\":\"a\0b\"}", 15),
       "the text of the saved options holds a NUL character"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const auto read = readSavedOptions(c.text, "tie");
    ASSERT_TRUE(std::holds_alternative<RecordError>(read));
    EXPECT_EQ(std::get<RecordError>(read).message, c.message);
  }
}

}  // namespace
}  // namespace record
