#include "app/record/outside_json.h"

namespace outside_json {
namespace {

using nlohmann::json;

struct NestedTooDeep {};

}  // namespace

Parsed parse(std::string_view text, int maxDepth) {
  Parsed result;
  result.value = json(json::value_t::discarded);
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    result.fault = Fault::nulCharacter;
    result.byte = nul;
    return result;
  }
  const json::parser_callback_t limitNesting = [&](int depth, json::parse_event_t event,
                                                   json& parsed) {
    if (depth == 1 && event == json::parse_event_t::key) result.topKey = parsed.get<std::string>();
    if (depth >= maxDepth &&
        (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start))
      throw NestedTooDeep{};
    return true;
  };
  try {
    result.value = json::parse(text.begin(), text.end(), limitNesting);
  } catch (const NestedTooDeep&) {
    result.fault = Fault::tooDeep;
  } catch (const json::out_of_range&) {
    result.fault = Fault::numberTooLarge;
  } catch (const json::parse_error& e) {
    result.fault = Fault::notJson;
    result.byte = e.byte > 0 ? e.byte - 1 : 0;  // the parser counts from 1
  } catch (const json::exception&) {
    result.fault = Fault::notJson;
    result.byte = text.size();
  }
  if (result.fault != Fault::none) result.value = json(json::value_t::discarded);
  return result;
}

std::string_view faultText(Fault fault) {
  switch (fault) {
    case Fault::none:
      return "JSON";
    case Fault::notJson:
      return "not JSON";
    case Fault::tooDeep:
      return "nested too deeply";
    case Fault::numberTooLarge:
      return "a number is too large";
    case Fault::nulCharacter:
      return "a NUL character";
  }
  return "not JSON";
}

const json* member(const json& value, std::string_view key) {
  if (!value.is_object()) return nullptr;
  const auto found = value.find(key);
  return found == value.end() ? nullptr : &*found;
}

const json* memberAt(const json& value, std::initializer_list<std::string_view> path) {
  const json* at = &value;
  for (const std::string_view key : path)
    if (at = member(*at, key); at == nullptr) return nullptr;
  return at;
}

}  // namespace outside_json
