#pragma once
// The fixed script the main-window benchmark plays: 200 changes as a player makes them, slider
// drags of the input cards, sub-stat edits in the artifact dialogs and character switches.

#include <span>
#include <string_view>

namespace lumvarro::bench {

struct ScriptSegment {
  enum class Kind {
    drag,       // a slider of the input cards dragged over `count` stops; `name` is its handler
    subStats,   // the sub-stat dialog of slot `count`: four switches, then six slider moves
    character,  // the drawer's character tile `name`
  };
  Kind kind;
  std::string_view name;
  int count = 0;
};

// The changes one sub-stat segment makes.
inline constexpr int kSubStatSwitches = 4;
inline constexpr int kSubStatSlides = 6;

std::span<const ScriptSegment> changeScript();
// How many changes the script makes (200).
int changeCount(std::span<const ScriptSegment> script);

}  // namespace lumvarro::bench
