/*
 * Writes a build's options to JSON and reads them back in two stages. readSavedOptions checks
 * size, syntax, tie and then each option through entryOf, collecting entries without touching a
 * build; applySavedOptions stores those entries. Both directions walk optionKeys, so a key added
 * there is written, read and applied with no change here, provided its member is a bool or an int.
 */
#include "app/record/saved_options.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "app/record/outside_json.h"
#include "engine/buildcalc/talent_extras.h"

namespace record {
namespace {

using json = nlohmann::json;

constexpr std::string_view kTieKey = "build";
constexpr std::string_view kOptionsKey = "options";
// Two levels are all the form needs: the outer object and the options object inside it.
constexpr int kMaxOptionsNesting = 2;

RecordError optionError(std::string_view key, std::string_view message) {
  return {std::string(key), "\"" + std::string(key) + "\": " + std::string(message)};
}

// The value of one option of its kind and in its domain, or the error naming it.
std::variant<SavedOptions::Entry, RecordError> entryOf(const OptionKey& key, const json& value) {
  // The type of the key's member decides the kind expected: a bool member takes only true or
  // false, any other an integer.
  if (std::holds_alternative<bool BuildState::*>(key.member)) {
    if (!value.is_boolean()) return optionError(key.name, "expected a truth value");
    return SavedOptions::Entry{&key, value.get<bool>()};
  }
  if (!value.is_number_integer()) return optionError(key.name, "expected an integer");
  // Every count's domain lies well within an int: a number beyond it is out of range too.
  const bool fits = value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                        : std::in_range<int>(value.get<std::int64_t>());
  // fits is tested first and also guards the narrowing below: 4294967297 cut to a 32-bit int would
  // become 1 and could pass for a valid count.
  if (!fits || !key.domain.admits(value.get<double>()))
    return optionError(key.name, "the value " + value.dump() + " is out of range");
  return SavedOptions::Entry{&key, value.get<int>()};
}

}  // namespace

std::string savedOptionsText(const BuildState& s, std::string_view tie) {
  nlohmann::ordered_json options = nlohmann::ordered_json::object();
  for (const OptionKey& key : optionKeys())
    std::visit([&](auto member) { options[std::string(key.name)] = s.*member; }, key.member);
  nlohmann::ordered_json saved = nlohmann::ordered_json::object();
  saved[std::string(kTieKey)] = std::string(tie);
  saved[std::string(kOptionsKey)] = std::move(options);
  // dump without an error handler throws on text that is not UTF-8, so the tie must be valid
  // UTF-8.
  return saved.dump();
}

std::variant<SavedOptions, RecordError> readSavedOptions(std::string_view text,
                                                         std::string_view tie) {
  if (text.size() > kMaxSavedOptionsBytes)
    return RecordError{"", "the saved options are too large"};
  const outside_json::Parsed parsed = outside_json::parse(text, kMaxOptionsNesting);
  if (parsed.fault != outside_json::Fault::none)
    return RecordError{
        "", "the text of the saved options " + std::string(outside_json::faultText(parsed.fault))};
  // savedTie and options point into parsed, which has to stay alive until the entries are built.
  const json* savedTie = outside_json::member(parsed.value, kTieKey);
  if (savedTie == nullptr || !savedTie->is_string() || savedTie->get<std::string>() != tie)
    return RecordError{"", "the saved options belong to another saved build"};
  const json* options = outside_json::member(parsed.value, kOptionsKey);
  if (options == nullptr || !options->is_object())
    return RecordError{"", "the saved options hold no object of options"};

  SavedOptions saved;
  for (const OptionKey& key : optionKeys()) {
    const json* value = outside_json::member(*options, key.name);
    if (value == nullptr) continue;
    auto entry = entryOf(key, *value);
    // One bad option refuses the whole text, and the entries gathered so far are dropped.
    if (auto* error = std::get_if<RecordError>(&entry)) return std::move(*error);
    saved.entries.push_back(std::get<SavedOptions::Entry>(entry));
  }
  return saved;
}

void applySavedOptions(const SavedOptions& options, BuildState& s) {
  for (const SavedOptions::Entry& entry : options.entries)
    std::visit(
        [&](auto member) {
          using Value = std::remove_reference_t<decltype(s.*member)>;
          // entryOf chose the alternative by this same member type, so the get finds the value it
          // expects.
          s.*member = std::get<Value>(entry.value);
        },
        entry.key->member);
  // Comes after the loop because the seconds may be among the options just stored. If they are
  // not, the bonus is worked out from the seconds the build already has.
  s.yelanadaptDMGbonus = buildcalc::yelanAdaptBonusAt(s.yelanadaptseconds);
}

}  // namespace record
