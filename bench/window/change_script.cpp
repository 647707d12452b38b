#include "change_script.h"

#include <array>

namespace lumvarro::bench {
namespace {

using Kind = ScriptSegment::Kind;

constexpr ScriptSegment drag(std::string_view handler, int stops) {
  return {Kind::drag, handler, stops};
}
constexpr ScriptSegment subStats(int slot) {
  return {Kind::subStats, {}, slot};
}
constexpr ScriptSegment character(std::string_view key) {
  return {Kind::character, key, 1};
}

constexpr std::array kScript{
    character("hutao"),
    drag("setLevel", 20),
    drag("setNormalatklv", 10),
    drag("setEskilllv", 10),
    drag("setEburstlv", 10),
    character("ayaka"),
    drag("setConstellation", 6),
    drag("setWeaponlv", 20),
    drag("setWeaponref", 4),
    character("raiden"),
    subStats(1),
    subStats(2),
    character("xiao"),
    drag("setFlv", 8),
    drag("setSlv", 8),
    drag("setClv", 8),
    character("nahida"),
    subStats(3),
    subStats(4),
    subStats(5),
    character("eula"),
    drag("setEnemylv", 20),
    character("zhongli"),
    drag("setEnemydefinput", 16),
    character("yelan"),
    character("alhaitham"),
    character("ganyu"),
};

}  // namespace

std::span<const ScriptSegment> changeScript() {
  return kScript;
}

int changeCount(std::span<const ScriptSegment> script) {
  int count = 0;
  for (const ScriptSegment& segment : script)
    count += segment.kind == Kind::subStats ? kSubStatSwitches + kSubStatSlides : segment.count;
  return count;
}

}  // namespace lumvarro::bench
