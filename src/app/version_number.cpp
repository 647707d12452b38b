/*
 * Splits version texts into whole numbers and compares them part by part.
 */
#include "app/version_number.h"

#include <algorithm>
#include <charconv>

namespace lumvarro {

std::optional<std::vector<int>> versionParts(std::string_view text) {
  std::vector<int> parts;
  while (true) {
    const std::size_t dot = text.find('.');
    const std::string_view part = text.substr(0, dot);
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars accepts a minus sign, hence the test for negatives. "2.", "1..2", "2.6b" and
    // numbers too large for int are refused.
    if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0)
      return std::nullopt;
    parts.push_back(value);
    if (dot == std::string_view::npos) return parts;
    text.remove_prefix(dot + 1);
  }
}

std::optional<bool> isOlderVersion(std::string_view installed, std::string_view latest) {
  auto a = versionParts(installed);
  auto b = versionParts(latest);
  if (!a || !b) return std::nullopt;
  const std::size_t size = std::max(a->size(), b->size());
  // Without the padding {3} would compare as less than {3, 0}.
  a->resize(size, 0);
  b->resize(size, 0);
  return *a < *b;
}

}  // namespace lumvarro
