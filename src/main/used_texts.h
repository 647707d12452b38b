#pragma once
// Every text the app looks up in the language tables, gathered from each module's own list.

#include <string_view>
#include <vector>

namespace lumvarro {

// The English keys of all texts the app shows; each module's list is added in used_texts.cpp.
std::vector<std::string_view> usedTexts();

}  // namespace lumvarro
