#pragma once
// Artifact set selection: the two set slots and the 2-piece and 4-piece flags that follow from
// them.

#include <span>
#include <string_view>

#include "engine/state/build_state.h"

struct ArtifactSetEntry {
  std::string_view key;
  std::string_view label;  // the name the set pickers show
};

// The 25 sets, in the order set selection writes their flags (the pickers keep their own order).
std::span<const ArtifactSetEntry> artifactSets();

// Stores setKey into `artifactAselect` (side "A") or `artifactBselect` (side "B"); any other side
// stores nothing. Then rewrites every set flag from the two slots, undoing changes made by hand.
void artifactstatcontrol(BuildState& s, std::string_view side, std::string_view setKey);
