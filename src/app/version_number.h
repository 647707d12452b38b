#pragma once
// Versions as dot-separated whole numbers: "2.10" is newer than "2.6".

#include <optional>
#include <string_view>
#include <vector>

namespace lumvarro {

// The parts of "2.6" as {2, 6}; nullopt for a text that is not such a version.
std::optional<std::vector<int>> versionParts(std::string_view text);

// Whether `installed` is older than `latest`; missing parts count as 0 ("3" equals "3.0").
// nullopt when either is not a version.
std::optional<bool> isOlderVersion(std::string_view installed, std::string_view latest);

}  // namespace lumvarro
