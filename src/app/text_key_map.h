#pragma once
// A hash map keyed by UTF-8 texts that is searched with a std::string_view, so a look-up makes
// no string.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace lumvarro {

struct TextKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};

template <class Value>
using TextKeyMap = std::unordered_map<std::string, Value, TextKeyHash, std::equal_to<>>;

}  // namespace lumvarro
