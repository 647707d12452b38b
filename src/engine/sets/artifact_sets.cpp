/*
 * Keeps the list of artifact sets and derives the set flags of a build from its two set slots. A
 * table ties each flag to a set key and to a rule for how many slots must hold that set. Selecting
 * a set stores the key in one slot, then evaluates the whole table again, so flags of the set that
 * was replaced go off without anyone remembering which it was. The slots are the only source for
 * the flags, and they must be stored before the table is evaluated.
 */
#include "engine/sets/artifact_sets.h"

#include <array>
#include <string>

namespace {

// clang-format off
const std::array<ArtifactSetEntry, 25> kArtifactSets = {{
    {"blizzard",            "Blizzard Strayer"},
    {"troupe",              "Troupe's Dawnlight"},
    {"royal",               "Noblesse Oblige"},
    {"gladiator",           "Gladiator's Finale"},
    {"maiden",              "Maiden Beloved"},
    {"thunderbird",         "Thundering Fury"},
    {"thundersoother",      "Thundersoother"},
    {"reminiscenceofshime", "Reminiscence of Shime"},
    {"witch",               "Crimson Witch of Flames"},
    {"tsuba",               "Emblem of Severed Fate"},
    {"pale",                "Pale Flame"},
    {"husk",                "Husk of Opulent Dreams"},
    {"blood",               "Bloodstained Chivalry"},
    {"viridescent",         "Viridescent Venerer"},
    {"archaic",             "Archaic Petra"},
    {"tenacity",            "Tenacity of the Millelith"},
    {"bolide",              "Retracing Bolide"},
    {"echo",                "Echoes of an Offering"},
    {"vermillion",          "Vermillion Hereafter"},
    {"heartofdepth",        "Heart of Depth"},
    {"oceanhued",           "Ocean-Hued Clam"},
    {"glideddream",         "Gilded Dreams"},
    {"deepwood",            "Deepwood Memories"},
    {"desert",              "Desert Pavilion Chronicle"},
    {"flower",              "Flower of Paradise Lost"},
}};

// When a flag is on: at least one slot holds its set, both slots hold it, or never.
enum class Pieces { either, both, never };

// One rule: which set key to look for, which flag to write, and how many slots must hold the key.
struct SetFlag {
  std::string_view set;
  // A pointer to a member names the flag without needing a build, so one constant table serves
  // every BuildState.
  bool SetFlags::* flag;
  Pieces pieces;
};

using enum Pieces;

// Most sets have a 2-piece and a 4-piece row; blood, archaic and deepwood have only the first, and
// blizzard has a third, which makes 25 * 2 - 3 + 1 = 48. The size must equal the number of rows,
// since a spare row would hold a null member pointer that the loop below dereferences. Keys must
// be spelled as in kArtifactSets, "glideddream" included, because nothing checks one table against
// the other.
const std::array<SetFlag, 48> kSetFlags = {{
    {"blizzard",            &SetFlags::blizzard2pOn,            either},
    {"blizzard",            &SetFlags::blizzard4pOn,            both},
    {"blizzard",            &SetFlags::blizzard4pfrozenOn,      both},
    {"troupe",              &SetFlags::troupe2pOn,              either},
    {"troupe",              &SetFlags::troupe4pOn,              both},
    {"royal",               &SetFlags::royal2pOn,               either},
    {"royal",               &SetFlags::royal4pOn,               both},
    {"gladiator",           &SetFlags::gladiator2pOn,           either},
    {"gladiator",           &SetFlags::gladiator4pOn,           both},
    {"maiden",              &SetFlags::maiden2pOn,              either},
    {"maiden",              &SetFlags::maiden4pOn,              both},
    {"thunderbird",         &SetFlags::thunderbird2pOn,         either},
    {"thunderbird",         &SetFlags::thunderbird4pOn,         both},
    {"thundersoother",      &SetFlags::thundersoother2pOn,      never},
    {"thundersoother",      &SetFlags::thundersoother4pOn,      both},
    {"reminiscenceofshime", &SetFlags::reminiscenceofshime2pOn, either},
    {"reminiscenceofshime", &SetFlags::reminiscenceofshime4pOn, both},
    {"witch",               &SetFlags::witch2pOn,               either},
    {"witch",               &SetFlags::witch4pOn,               both},
    {"tsuba",               &SetFlags::tsuba2pOn,               either},
    {"tsuba",               &SetFlags::tsuba4pOn,               both},
    {"pale",                &SetFlags::pale2pOn,                either},
    {"pale",                &SetFlags::pale4pOn,                both},
    {"husk",                &SetFlags::husk2pOn,                either},
    {"husk",                &SetFlags::husk4pOn,                both},
    {"blood",               &SetFlags::blood2pOn,               either},
    {"viridescent",         &SetFlags::viridescent2pOn,         either},
    {"viridescent",         &SetFlags::viridescent4pOn,         both},
    {"archaic",             &SetFlags::archaic2pOn,             either},
    {"tenacity",            &SetFlags::tenacity2pOn,            either},
    {"tenacity",            &SetFlags::tenacity4pOn,            both},
    {"bolide",              &SetFlags::bolide2pOn,              either},
    {"bolide",              &SetFlags::bolide4pOn,              both},
    {"echo",                &SetFlags::echo2pOn,                either},
    {"echo",                &SetFlags::echo4pOn,                both},
    {"vermillion",          &SetFlags::vermillion2pOn,          either},
    {"vermillion",          &SetFlags::vermillion4pOn,          both},
    {"heartofdepth",        &SetFlags::heartofdepth2pOn,        either},
    {"heartofdepth",        &SetFlags::heartofdepth4pOn,        both},
    {"oceanhued",           &SetFlags::oceanhued2pOn,           either},
    {"oceanhued",           &SetFlags::oceanhued4pOn,           both},
    {"glideddream",         &SetFlags::glideddream2pOn,         either},
    {"glideddream",         &SetFlags::glideddream4pOn,         both},
    {"deepwood",            &SetFlags::deepwood2pOn,            either},
    {"desert",              &SetFlags::desert2pOn,              either},
    {"desert",              &SetFlags::desert4pOn,              both},
    {"flower",              &SetFlags::flower2pOn,              either},
    {"flower",              &SetFlags::flower4pOn,              both},
}};
// clang-format on

bool flagValue(const BuildState& s, const SetFlag& f) {
  // Each slot stands for two pieces. With blizzard in A and troupe in B, both 2-piece flags are on
  // and no 4-piece flag is; with blizzard in both slots, its 2-piece flag stays on beside both
  // 4-piece flags.
  const bool inA = s.artifactAselect == f.set;
  const bool inB = s.artifactBselect == f.set;
  switch (f.pieces) {
    case either:
      return inA || inB;
    case both:
      return inA && inB;
    // Used by the Thundersoother 2-piece, so that flag is false even when both slots hold the set.
    case never:
      return false;
  }
  // Reached only if pieces holds a value outside the enum; it also gives every path a return
  // value.
  return false;
}

}  // namespace

// The span refers to this file's constant table, so callers may keep it for the whole run.
std::span<const ArtifactSetEntry> artifactSets() {
  return kArtifactSets;
}

// The key is not checked against the set list: one that no row names is stored all the same and
// turns no flag on.
void artifactstatcontrol(BuildState& s, std::string_view side, std::string_view setKey) {
  if (side == "A") {
    // The copy is complete before the slot changes, so setKey may even be a view of the slot's own
    // text.
    s.artifactAselect = std::string(setKey);
  } else if (side == "B") {
    s.artifactBselect = std::string(setKey);
  }
  // Must follow the store, because flagValue reads the slots and not setKey. It also runs when
  // side is neither "A" nor "B", which rebuilds the flags from the slots as they stand.
  for (const SetFlag& f : kSetFlags) s.*f.flag = flagValue(s, f);
}
