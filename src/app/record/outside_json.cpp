#include "app/record/outside_json.h"

namespace outside_json {
namespace {

using nlohmann::json;

struct NestedTooDeep {};

// Builds the value with the plain parser's own builder, counting the objects and lists open on
// the way and noting the keys of the outermost object. The parser's callback form would do the
// same, but it looks through the whole parent list each time an object closes, which makes a list
// of many small objects cost the square of its length; this stays linear.
class DepthLimitedBuilder {
 public:
  DepthLimitedBuilder(json& result, int maxDepth, std::string& topKey)
      : builder_(result), maxDepth_(maxDepth), topKey_(topKey) {}

  bool null() { return builder_.null(); }
  bool boolean(bool value) { return builder_.boolean(value); }
  bool number_integer(json::number_integer_t value) { return builder_.number_integer(value); }
  bool number_unsigned(json::number_unsigned_t value) { return builder_.number_unsigned(value); }
  bool number_float(json::number_float_t value, const json::string_t& text) {
    return builder_.number_float(value, text);
  }
  bool string(json::string_t& value) { return builder_.string(value); }
  bool binary(json::binary_t& value) { return builder_.binary(value); }
  bool start_object(std::size_t size) {
    open();
    return builder_.start_object(size);
  }
  bool key(json::string_t& key) {
    if (depth_ == 1) topKey_ = key;
    return builder_.key(key);
  }
  bool end_object() {
    --depth_;
    return builder_.end_object();
  }
  bool start_array(std::size_t size) {
    open();
    return builder_.start_array(size);
  }
  bool end_array() {
    --depth_;
    return builder_.end_array();
  }
  template <typename Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
    return builder_.parse_error(position, token, error);  // throws `error`
  }

 private:
  void open() {
    if (depth_ >= maxDepth_) throw NestedTooDeep{};
    ++depth_;
  }

  nlohmann::detail::json_sax_dom_parser<json> builder_;
  int maxDepth_;
  int depth_ = 0;  // objects and lists open around the next value
  std::string& topKey_;
};

}  // namespace

Parsed parse(std::string_view text, int maxDepth) {
  Parsed result;
  result.value = json(json::value_t::discarded);
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    result.fault = Fault::nulCharacter;
    result.byte = nul;
    return result;
  }
  try {
    DepthLimitedBuilder builder(result.value, maxDepth, result.topKey);
    json::sax_parse(text.begin(), text.end(), &builder);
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
      return "is JSON";
    case Fault::notJson:
      return "is not JSON";
    case Fault::tooDeep:
      return "is nested too deeply";
    case Fault::numberTooLarge:
      return "holds a number that is too large";
    case Fault::nulCharacter:
      return "holds a NUL character";
  }
  return "is not JSON";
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
