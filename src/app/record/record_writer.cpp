#include "app/record/record_writer.h"

#include <variant>

#include "engine/state/record_keys.h"

namespace record {

nlohmann::ordered_json exportdata(const BuildState& s) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  const BuildInputs& inputs = s;
  for (const RecordKey& key : recordKeys)
    std::visit([&](auto member) { out[std::string(key.name)] = inputs.*member; }, key.member);
  return out;
}

std::string recordText(const BuildState& s) {
  // Texts that are not UTF-8 are written with replacement characters rather than failing.
  return exportdata(s).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string realText(double value) {
  return nlohmann::ordered_json(value).dump();
}

}  // namespace record
