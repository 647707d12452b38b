#pragma once
// Parsing JSON text that comes from outside the app (records, service answers). The text is read
// without recursion and refused past a nesting depth, so no answer can exhaust the stack of the
// code that reads the result; a NUL byte, which the parser would take for the end of the text, is
// refused too.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace outside_json {

// Deep enough for every answer and record the app reads (the profile answer nests about 8 levels).
inline constexpr int kMaxDepth = 64;

enum class Fault {
  none,
  notJson,         // a syntax error at `byte`
  tooDeep,         // nested deeper than allowed
  numberTooLarge,  // a number beyond what a double or a 64-bit integer holds
  nulCharacter,    // a NUL byte at `byte`
};

struct Parsed {
  nlohmann::json value;  // discarded unless `fault` is none
  Fault fault = Fault::none;
  std::size_t byte = 0;  // where the text was refused (from 0), for notJson and nulCharacter
  std::string topKey;    // the last key of the outermost object read before a refusal
};

// Parses `text`, refusing any object or list nested deeper than `maxDepth` levels.
Parsed parse(std::string_view text, int maxDepth = kMaxDepth);

// The fault as what the text does, to follow the text's name in a console sentence: "the text "
// + "holds a number that is too large".
std::string_view faultText(Fault fault);

// A member of an object by key, or nullptr when `value` is no object or lacks it. Reading through
// pointers never copies the subtree that is read.
const nlohmann::json* member(const nlohmann::json& value, std::string_view key);

// The member at a path of object keys, or nullptr.
const nlohmann::json* memberAt(const nlohmann::json& value,
                               std::initializer_list<std::string_view> path);

}  // namespace outside_json
