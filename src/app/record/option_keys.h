#pragma once
// The options and switches a player sets that the build record does not hold (the groups of
// BuildOptions and SetFlags, without the app shell's own values): name, kind and the numbers a
// count admits. The saved options of the auto-save are written and read over this one list.

#include <span>
#include <string_view>
#include <variant>

#include "app/record/record_domains.h"
#include "engine/state/build_state.h"

namespace record {

using OptionMember = std::variant<bool BuildState::*, int BuildState::*>;

struct OptionKey {
  std::string_view name;
  OptionMember member;
  NumberDomain domain{};  // a count's values; unused for a switch
};

// Every option of a build outside the record, in the order of the build state's groups.
std::span<const OptionKey> optionKeys();

}  // namespace record
