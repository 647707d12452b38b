#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "app/record/option_keys.h"
#include "app/record/record_domains.h"
#include "engine/state/record_keys.h"
#include "screen/layout/options/option_tables.h"

namespace lumvarro::options {
namespace {

// The domain that keeps `member` across a restart: the build record's, or the saved options'.
std::optional<record::NumberDomain> keptDomainOf(int BuildState::*member) {
  for (const RecordKey& key : recordKeys) {
    const auto* count = std::get_if<int BuildInputs::*>(&key.member);
    if (count && static_cast<int BuildState::*>(*count) == member)
      return record::numberDomain(key.name);
  }
  for (const record::OptionKey& key : record::optionKeys()) {
    const auto* count = std::get_if<int BuildState::*>(&key.member);
    if (count && *count == member) return key.domain;
  }
  return std::nullopt;
}

// The values a choice row or a drop-down stores.
std::vector<int> storedValues(const OptionRow& row) {
  std::vector<int> values;
  for (const ChoiceChip& chip : row.chips) values.push_back(chip.value);
  if (row.chips.empty())
    for (int n = row.numbers.first; n <= row.numbers.last; n += row.numbers.step)
      values.push_back(n);
  return values;
}

// Every value a choice row or a drop-down of the options column can store is one the build record
// or the saved options read back after a restart, so no choice of the player is dropped as out of
// range.
TEST(OptionDomains, EveryStoredChoiceReadsBackFromTheSavedOptions) {
  int checked = 0;
  for (const auto& table : {talentOptionRows(), constellationOptionRows(), weaponOptionRows(),
                            setOptionRows(), teamBuffRows()}) {
    for (const OptionRow& row : table) {
      if (row.control != Control::choices && row.control != Control::dropDown) continue;
      const auto* member = std::get_if<handlers::IntVar>(&row.member);
      if (!member) continue;
      const std::optional<record::NumberDomain> domain = keptDomainOf(*member);
      ASSERT_TRUE(domain) << "a choice row's member is not kept: " << row.handler;
      for (const int value : storedValues(row)) {
        EXPECT_TRUE(domain->admits(value)) << row.handler << " stores " << value;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 50);
}

}  // namespace
}  // namespace lumvarro::options
