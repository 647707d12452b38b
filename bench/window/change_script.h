#pragma once
// The fixed script the main-window benchmark plays, as a player makes its changes: slider drags of
// the input cards, team-buff switches, sub-stat edits in the artifact dialogs, character switches,
// language switches, and a slider drag with every damage group and options tile open. Every change
// alters the build (or, for a language switch, the language); the run checks it and counts the
// changes that altered nothing.

#include <span>
#include <string_view>
#include <vector>

namespace lumvarro::bench {

// What a change is; the benchmark reports each kind on its own row. `unchanged` is a frame with
// nothing changed (update() and an update request, as an animation or a hover asks for one): what
// every frame costs.
enum class ChangeKind { slider, toggle, subStat, character, language, sliderExpanded, unchanged };

inline constexpr ChangeKind kChangeKinds[] = {
    ChangeKind::slider,   ChangeKind::toggle,         ChangeKind::subStat,  ChangeKind::character,
    ChangeKind::language, ChangeKind::sliderExpanded, ChangeKind::unchanged};

// The kind's name in the benchmark's rows and the per-change files ("slider", "sub_stat", ...).
std::string_view kindName(ChangeKind kind);

struct ScriptSegment {
  enum class Kind {
    drag,       // a slider of the input cards dragged over `count` stops; `name` is its handler
    toggle,     // the switch of handler `name` flipped `count` times
    subStats,   // the sub-stat dialog of slot `count`: four switches, then six slider moves
    character,  // the drawer's character tile `name`
    language,   // the drawer's language entry, `name` being its action
    // a drag as `drag`, with every damage group and options tile opened before it (unmeasured)
    // and folded back after it
    expandedDrag,
    unchanged,  // `count` frames with nothing changed, each once the window is at rest
  };
  Kind kind;
  std::string_view name;
  int count = 0;
};

// The changes one sub-stat segment makes.
inline constexpr int kSubStatSwitches = 4;
inline constexpr int kSubStatSlides = 6;

std::span<const ScriptSegment> changeScript();

// The kind of change a segment makes.
ChangeKind changeKindOf(ScriptSegment::Kind segment);

// The kinds of change to play: those LUMVARRO_BENCH_KINDS names, comma-separated by their row
// names (e.g. "character,language", for a short run under callgrind), else every kind.
std::vector<ChangeKind> kindsToPlay();

}  // namespace lumvarro::bench
