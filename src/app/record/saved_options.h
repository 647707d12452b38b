#pragma once
// The saved options: the options and switches of the build that the record does not hold, kept
// by the auto-save beside the saved record and tied to it, so that a start restores them only
// with the very build they were set on. Read as outside text: the whole text is checked before
// anything is applied.
//
// Form: {"build":"<tie>","options":{"<option key>":<value>,...}}, where the tie names the saved
// record's text (its hash) and each option key holds a truth value or a whole number.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/record/option_keys.h"
#include "app/record/record_reader.h"

namespace record {

struct SavedOptions {
  struct Entry {
    const OptionKey* key;
    std::variant<bool, int> value;
  };
  std::vector<Entry> entries;
};

inline constexpr std::size_t kMaxSavedOptionsBytes = 64 * 1024;

// The build's options as compact JSON, tied to the saved record named by `tie`.
std::string savedOptionsText(const BuildState& s, std::string_view tie);

// Checks saved options: they must be tied to `tie` and every option they hold must be of its kind
// and in its domain. Options they lack keep their values; keys they have beyond the list are
// ignored.
std::variant<SavedOptions, RecordError> readSavedOptions(std::string_view text,
                                                         std::string_view tie);

// Stores every checked option into the build, with what follows from them (Yelan's bonus from
// her seconds).
void applySavedOptions(const SavedOptions& options, BuildState& s);

}  // namespace record
