#pragma once
// The values each record key admits beyond its kind: table keys and level domains.

#include <optional>
#include <string>
#include <string_view>

#include "app/record/record_value.h"

namespace record {

// nullopt when the value lies in the key's domain, else the description of the domain.
std::optional<std::string> domainError(std::string_view key, const RecordValue& value);

// Whether the key's values are limited beyond their kind (every number key is).
bool hasDomain(std::string_view key);

}  // namespace record
