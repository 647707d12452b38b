/*
 * Gives a record value its display text by visiting the variant with one overload per kind.
 */
#include "app/record/record_value.h"

#include "app/record/record_writer.h"

namespace record {

std::string valueText(const RecordValue& value) {
  struct {
    std::string operator()(int v) const { return std::to_string(v); }
    // std::to_string would print six fixed decimals, 100.000000 instead of 100.0.
    std::string operator()(double v) const { return realText(v); }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
  } text;
  return std::visit(text, value);
}

}  // namespace record
