/*
 * Turns the body of an answer into plain structs in three layers: the whole answer, each shown
 * character, each artifact. A fault stays at its own level: an unusable body gives an error and no
 * answer, an unusable character entry gives an empty place, and an unreadable artifact gives a
 * character with a fault text and no artifacts. Types are checked before values are taken, since
 * get() throws on a wrong one.
 */
#include "import/profile_answer.h"

#include <algorithm>

#include "app/record/outside_json.h"

namespace lumvarro::profile {
namespace {

using nlohmann::json;

// A member of an object, or nullptr when the object lacks it.
const json* member(const json& object, const char* key) {
  const auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

// Reads one artifact's "flat" data; "" on success, else what is wrong with it.
std::string readArtifact(const json& equipment, std::size_t position, ArtifactReading& artifact) {
  const json* flat = equipment.is_object() ? member(equipment, "flat") : nullptr;
  if (!flat || !flat->is_object()) return "has no \"flat\" object";
  // The first two entries, flower and plume, go without a main stat id, so it is neither required
  // nor stored for them.
  if (position >= 2) {
    const json* mainStat = member(*flat, "reliquaryMainstat");
    const json* id = mainStat && mainStat->is_object() ? member(*mainStat, "mainPropId") : nullptr;
    if (!id || !id->is_string()) return "has no main stat id";
    artifact.mainPropId = id->get<std::string>();
  }
  const json* subStats = member(*flat, "reliquarySubstats");
  if (!subStats || !subStats->is_array()) return "has no sub-stat list";
  for (const json& entry : *subStats) {
    const json* id = entry.is_object() ? member(entry, "appendPropId") : nullptr;
    const json* value = entry.is_object() ? member(entry, "statValue") : nullptr;
    if (!id || !id->is_string()) return "has a sub stat without an id";
    if (!value || !value->is_number()) return "has a sub stat without a number";
    // Conversion to double loses the difference between 19 and 19.0, so the written form is kept
    // in the flag.
    artifact.subStats.push_back(
        {id->get<std::string>(), value->get<double>(), value->is_number_integer()});
  }
  return {};
}

std::optional<AvatarReading> readAvatar(const json& entry) {
  if (!entry.is_object()) return std::nullopt;
  const json* id = member(entry, "avatarId");
  const json* equipment = member(entry, "equipList");
  if (!id || !id->is_number_integer() || !equipment || !equipment->is_array()) return std::nullopt;
  AvatarReading avatar;
  // An unsigned number beyond the signed range, such as 9223372036854775808, becomes -1 instead of
  // wrapping.
  avatar.avatarId = id->is_number_unsigned() && id->get<std::uint64_t>() > INT64_MAX
                        ? -1
                        : id->get<std::int64_t>();
  avatar.equipCount = equipment->size();
  // A count other than six is no fault: it goes back with no artifacts and an empty fault text.
  if (avatar.equipCount != kFullEquipment) return avatar;
  avatar.artifacts.resize(kArtifactCount);
  for (std::size_t i = 0; i < kArtifactCount && avatar.fault.empty(); ++i) {
    const std::string fault = readArtifact((*equipment)[i], i, avatar.artifacts[i]);
    if (!fault.empty()) avatar.fault = "equipment entry " + std::to_string(i + 1) + " " + fault;
  }
  // Drops the artifacts read before the fault, so the list holds either all five or none.
  if (!avatar.fault.empty()) avatar.artifacts.clear();
  return avatar;
}

}  // namespace

ProfileReading readProfileAnswer(std::string_view body) {
  const outside_json::Parsed parsed = outside_json::parse(body);
  if (parsed.fault == outside_json::Fault::tooDeep)
    return {std::nullopt, "the profile service's answer is nested too deeply"};
  if (parsed.fault != outside_json::Fault::none)
    return {std::nullopt, "the profile service's answer is not JSON"};
  const json& document = parsed.value;
  if (!document.is_object())
    return {std::nullopt, "the profile service's answer is not a JSON object"};
  ProfileAnswer answer;
  // A missing list still gives an answer, with hasAvatarInfoList false.
  if (const json* list = member(document, "avatarInfoList")) {
    if (!list->is_array())
      return {std::nullopt, "the profile service's \"avatarInfoList\" is not a list"};
    answer.hasAvatarInfoList = true;
    const std::size_t shown = std::min(list->size(), kSlotCount);
    // Unusable entries keep their place as nullopt, so positions match the profile's order.
    for (std::size_t i = 0; i < shown; ++i) answer.avatarInfoList.push_back(readAvatar((*list)[i]));
  }
  return {std::move(answer), {}};
}

}  // namespace lumvarro::profile
