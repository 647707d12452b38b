#pragma once
// The values each record key admits beyond its kind: table keys, level lists and number ranges.
// This is the one table of them: the record reader refuses what lies outside, and every control
// and import that stores a record value takes its limits from here (a field's digits, a slider's
// ends, a drop-down's items, an imported value's range), so whatever they store reads back.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/record/record_value.h"

namespace record {

// The numbers a number key admits: `low` to `high`; whole numbers only when `whole`; and, when
// `only` is not empty, just the values it lists (the level steps).
struct NumberDomain {
  double low = 0;
  double high = 0;
  bool whole = true;
  int decimals = 0;  // digits after the point a typed-in value may have
  std::span<const int> only{};

  bool admits(double value) const;
  // The digits of `high` before the point: as many as a typed-in value may have.
  int wholeDigits() const;
};

// The domain of a number key; nullopt for a text, truth-value or table key.
std::optional<NumberDomain> numberDomain(std::string_view key);

// nullopt when the value lies in the key's domain, else the description of the domain.
std::optional<std::string> domainError(std::string_view key, const RecordValue& value);

// Whether the key's values are limited beyond their kind (every number key is).
bool hasDomain(std::string_view key);

}  // namespace record
