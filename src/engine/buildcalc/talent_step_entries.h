#pragma once
// Which talent entry goes into which talent variable, at which talent level.

#include <span>
#include <string_view>

#include "engine/state/talent_values.h"

namespace buildcalc::talent_entries {

enum Governs { kNormalAttack, kSkill, kBurst };

using TalentVariable = double TalentValues::*;

struct SharedEntry {
  TalentVariable variable;
  std::string_view key;
};

struct OwnEntry {
  std::string_view character;
  TalentVariable variable;
  std::string_view key;
  Governs level;
};

// The six values looked up on every run, whatever the character.
std::span<const OwnEntry> earlyLookups();

// The multipliers written for every character whose table holds the key, at the normal-attack
// level.
std::span<const SharedEntry> sharedEntries();

// Each character's own entries, in the order they are written.
std::span<const OwnEntry> ownEntries();

}  // namespace buildcalc::talent_entries
