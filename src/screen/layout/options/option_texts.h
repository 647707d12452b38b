#pragma once
// The English texts of the options column, gathered from its tiles and tables.

#include <string_view>
#include <vector>

namespace lumvarro::option_texts {

std::vector<std::string_view> all();

}  // namespace lumvarro::option_texts
