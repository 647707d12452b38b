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

// Set figures stated beside the set effects: the Thundersoother 2-piece's Electro RES for its
// wearer (in percent; no figure of the build takes it in), and the Crimson Witch 4-piece's stacks:
// each adds this share (percent) of the 2-piece's Pyro DMG Bonus, up to this many.
inline constexpr int kThundersoother2ElectroRes = 40;
inline constexpr int kWitchStackShare = 50;
inline constexpr int kWitchMostStacks = 3;
// The most stacks of the 4-piece effects that a player counts: Flower of Paradise Lost, Pale
// Flame (its Physical DMG Bonus comes at the most stacks), Husk of Opulent Dreams' Curiosity and
// Vermillion Hereafter.
inline constexpr int kFlowerMostStacks = 4;
inline constexpr int kPaleFlameMostStacks = 2;
inline constexpr int kHuskMostStacks = 4;
inline constexpr int kVermillionMostStacks = 4;
// The Echoes of an Offering 4-piece's Valley Rite: the normal attack's added share of ATK.
inline constexpr int kEchoHitShare = 70;

// The 25 sets, in the order set selection writes their flags (the pickers keep their own order).
std::span<const ArtifactSetEntry> artifactSets();

// Stores setKey into `artifactAselect` (side "A") or `artifactBselect` (side "B"); any other side
// stores nothing. Then rewrites every set flag from the two slots, undoing changes made by hand.
void artifactstatcontrol(BuildState& s, std::string_view side, std::string_view setKey);
