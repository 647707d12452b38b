/*
 * Each reader parses the whole body, follows a fixed path to its value and returns a copied text,
 * so no result depends on the parsed tree, which dies with the call.
 */
#include "app/backend_answers.h"

#include "app/record/outside_json.h"

namespace lumvarro::backend {
namespace {

using nlohmann::json;

// Accepts null attributes, so noticesIn need not check its own lookup.
std::string textAt(const json* attributes, std::string_view key) {
  const json* text = attributes ? outside_json::member(*attributes, key) : nullptr;
  return text && text->is_string() ? text->get<std::string>() : std::string();
}

}  // namespace

std::optional<std::string> versionIn(std::string_view body) {
  const outside_json::Parsed parsed = outside_json::parse(body);
  const json* version = outside_json::memberAt(parsed.value, {"data", "attributes", "version"});
  if (!version || !version->is_string()) return std::nullopt;
  return version->get<std::string>();
}

std::optional<Notices> noticesIn(std::string_view body) {
  const outside_json::Parsed parsed = outside_json::parse(body);
  // Only the top level decides on nullopt: the body {} passes and gives six empty texts.
  if (!parsed.value.is_object()) return std::nullopt;
  const json* attributes = outside_json::memberAt(parsed.value, {"data", "attributes"});
  // The suffix completes both keys: "cn" reads "emergencycn" and "historycn".
  const auto language = [attributes](std::string_view suffix) {
    const std::string s(suffix);
    return NoticeTexts{textAt(attributes, "emergency" + s), textAt(attributes, "history" + s)};
  };
  return Notices{language("cn"), language("en"), language("jp")};
}

std::optional<std::string> uploadedIdIn(std::string_view body) {
  const outside_json::Parsed parsed = outside_json::parse(body);
  const json* id = outside_json::memberAt(parsed.value, {"data", "id"});
  if (!id) return std::nullopt;
  if (id->is_string()) return id->get<std::string>();
  // dump writes the digits, so 42 becomes "42"; 42.0 is a float and gives nullopt.
  if (id->is_number_integer()) return id->dump();
  return std::nullopt;
}

}  // namespace lumvarro::backend
