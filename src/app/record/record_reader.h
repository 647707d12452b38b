#pragma once
// Reads a build record: the whole text is parsed and checked before anything is applied, so a bad
// record changes nothing.

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/record/record_value.h"
#include "engine/state/build_state.h"
#include "engine/state/record_keys.h"

namespace record {

struct RecordEntry {
  const RecordKey* key;
  RecordValue value;
};

// A checked record: the keys it holds, in record order, each of its kind and in its domain.
struct ParsedRecord {
  std::vector<RecordEntry> entries;

  // The value of a key, or nullptr when the record lacks it.
  const RecordValue* find(std::string_view name) const;
};

// Why a record was refused; `key` is empty when the text as a whole is at fault.
struct RecordError {
  std::string key;
  std::string message;
};

inline constexpr std::size_t kMaxRecordBytes = 1 << 20;
inline constexpr int kMaxNesting = 8;

// Parses and checks a record text. Keys 2 to 124 are required; "character" and keys 125 to 209
// may be absent (records of earlier releases); keys beyond the 209 are ignored.
std::variant<ParsedRecord, RecordError> readRecord(std::string_view text);

// Stores every value of a checked record into the build. The record's weapon is equipped (its
// curves and passive defaults) and kept by the next computation; the set flags follow the two
// stored sets.
void applyRecord(const ParsedRecord& record, BuildState& s);

}  // namespace record
