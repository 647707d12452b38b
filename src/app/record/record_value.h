#pragma once
// One value of the build record, of the kind its key holds.

#include <string>
#include <variant>

namespace record {

using RecordValue = std::variant<int, double, std::string, bool>;

// The text a typed-in field shows for a value: an integer's digits, a real's shortest form with
// a fraction ("100.0"), a text as it stands, "true"/"false".
std::string valueText(const RecordValue& value);

}  // namespace record
