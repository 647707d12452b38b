/*
 * Turns JSON text into a list of typed key values and stores that list in a build. readRecord
 * hands the text to parseObject, then walks the recordKeys table, where convert settles the kind
 * of a value and domainError its range; the first failure ends the read. The table drives that
 * loop, so its order becomes the order of the entries, and applyRecord relies on it when it equips
 * the weapon and sets the artifact flags partway through. applyRecord checks nothing itself and
 * expects a ParsedRecord that readRecord produced.
 */
#include "app/record/record_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/record/outside_json.h"
#include "app/record/record_domains.h"
#include "engine/buildcalc/weapon_selection.h"
#include "engine/sets/artifact_sets.h"

namespace record {
namespace {

using nlohmann::json;

// Record positions: "character" first, then the required keys up to the circlet's last sub stat.
constexpr std::size_t kFirstRequired = 1;
constexpr std::size_t kFirstOptionalTail = 124;

// Positions count from 0 while the header counts keys from 1: positions 1 to 123 are its keys 2 to
// 124. Position 0 and those from 124 on may be absent.
bool isRequired(std::size_t position) {
  return position >= kFirstRequired && position < kFirstOptionalTail;
}

// Texts from the record (keys, values) are cut to this many bytes in a message.
constexpr std::size_t kShownBytes = 40;

// Control characters (a NUL, a line break) are shown escaped, never copied into a message.
std::string printable(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      shown += c;
      continue;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    shown += "\\u00";
    shown += kHex[byte >> 4];
    shown += kHex[byte & 0xF];
  }
  return shown;
}

std::string shortened(std::string_view text) {
  if (text.size() <= kShownBytes) return printable(text);
  // Reading text[cut] is in range because the text is longer than the limit here. If a three-byte
  // character fills bytes 39 to 41, byte 40 is a continuation byte, so the cut moves back to 39
  // and drops the whole character. The limit applies before escaping, so the shown text can be
  // longer than 40 bytes.
  std::size_t cut = kShownBytes;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8
  return printable(text.substr(0, cut)) + "...";
}

std::string inQuotes(std::string_view key) {
  std::string quoted = "\"";
  quoted += shortened(key);
  quoted += '"';
  return quoted;
}

// Line and column (from 1) of a byte position of the text.
std::string placeOf(std::string_view text, std::size_t position) {
  // Clamped so that a position past the end gives the place just after the last character.
  position = std::min(position, text.size());
  const std::string_view before = text.substr(0, position);
  const std::size_t line =
      1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t lineStart = before.rfind('\n');
  const std::size_t column =
      position - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parser's complaint in the user's words: where the text stops being a record.
RecordError notARecord(std::string_view text, std::size_t position) {
  // The parser counts from 1 and reports one past the end when the text ends early.
  const std::size_t at = position > 0 ? position - 1 : 0;
  if (at >= text.size() && !text.empty())
    return RecordError{"", "not a build record: the text ends before the record is complete"};
  if (text.empty()) return RecordError{"", "not a build record: the text is empty"};
  return RecordError{"", "not a build record: unexpected text at " + placeOf(text, at)};
}

std::string_view kindName(RecordKind kind) {
  switch (kind) {
    case RecordKind::Int:
      return "an integer";
    case RecordKind::Real:
      return "a number with a fraction";
    case RecordKind::Text:
      return "a text";
    case RecordKind::Bool:
      return "true or false";
  }
  return "a value";
}

std::string_view jsonKindName(const json& value) {
  // In nlohmann this holds for unsigned numbers as well as signed ones, so one test covers both.
  if (value.is_number_integer()) return "an integer";
  if (value.is_number_float()) return "a number with a fraction";
  if (value.is_string()) return "a text";
  if (value.is_boolean()) return "a truth value";
  if (value.is_null()) return "null";
  if (value.is_array()) return "a list";
  return "an object";
}

// A value as an error message shows it, shortened when long.
std::string shownValue(const RecordValue& value) {
  const std::string text = valueText(value);
  return std::holds_alternative<std::string>(value) ? inQuotes(text) : shortened(text);
}

RecordError keyError(std::string_view key, std::string message) {
  // The key is stored in full for the caller; only its copy in the message is shortened and
  // escaped.
  return {std::string(key), inQuotes(key) + ": " + std::move(message)};
}

// The value of one key converted to its kind, or the error naming the key.
std::variant<RecordValue, RecordError> convert(const RecordKey& key, const json& value,
                                               bool integerAsReal) {
  const auto wrongKind = [&] {
    return keyError(key.name, "expected " + std::string(kindName(key.kind)) + ", got " +
                                  std::string(jsonKindName(value)));
  };
  const auto tooLarge = [&] { return keyError(key.name, "the number is too large"); };
  switch (key.kind) {
    case RecordKind::Int: {
      // Whole numbers beyond 64 bits reach us as reals.
      if (value.is_number_float() && std::isfinite(value.get<double>()) &&
          std::trunc(value.get<double>()) == value.get<double>() &&
          std::fabs(value.get<double>()) > std::numeric_limits<int>::max())
        return tooLarge();
      // A real that got past the size test is refused as the wrong kind even when it is whole,
      // such as 5.0 or 1e3, while 1e10 has already been reported as too large.
      if (!value.is_number_integer()) return wrongKind();
      // The parser keeps non-negative integers as unsigned. They are compared as such because one
      // above the signed 64-bit range would turn negative if read as int64 and be judged against
      // the wrong limit. 3000000000 exceeds 2147483647 and is refused here.
      if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return tooLarge();
        return RecordValue(static_cast<int>(u));
      }
      const auto i = value.get<std::int64_t>();
      if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
        return tooLarge();
      return RecordValue(static_cast<int>(i));
    }
    case RecordKind::Real:
      if (value.is_number_float()) return RecordValue(value.get<double>());
      // With integerAsReal set, 100 is stored as the double 100.0, so the variant holds the type
      // the key's member needs.
      if (integerAsReal && value.is_number_integer()) return RecordValue(value.get<double>());
      return wrongKind();
    case RecordKind::Text:
      if (!value.is_string()) return wrongKind();
      return RecordValue(value.get<std::string>());
    case RecordKind::Bool:
      if (!value.is_boolean()) return wrongKind();
      return RecordValue(value.get<bool>());
  }
  // Each case above returns, so this is reached only by a kind outside the enumeration.
  return wrongKind();
}

std::variant<json, RecordError> parseObject(std::string_view text) {
  // Checked before the parse, so an oversized text costs no parsing work.
  if (text.size() > kMaxRecordBytes) return RecordError{"", "the build record is too large"};
  outside_json::Parsed parsed = outside_json::parse(text, kMaxNesting);
  switch (parsed.fault) {
    case outside_json::Fault::none:
      break;
    case outside_json::Fault::nulCharacter:
      // The parser would stop at a NUL byte and take the text before it for the whole record.
      return RecordError{"",
                         "not a build record: a NUL character at " + placeOf(text, parsed.byte)};
    case outside_json::Fault::tooDeep:
      // The fault is pinned to a top-level key when the parser reports one; otherwise the error
      // speaks of the record as a whole.
      if (parsed.topKey.empty()) return RecordError{"", "the build record is nested too deeply"};
      return keyError(parsed.topKey, "the value is nested too deeply");
    case outside_json::Fault::numberTooLarge:
      if (!parsed.topKey.empty()) return keyError(parsed.topKey, "the number is too large");
      return RecordError{"", "the build record holds a number that is too large"};
    case outside_json::Fault::notJson:
      // parsed.byte counts from 0, as its use with placeOf above shows, whereas notARecord takes a
      // position from 1 and subtracts one again.
      return notARecord(text, parsed.byte + 1);
  }
  // A bare number or a list is valid JSON too, so a parse without fault does not yet mean there
  // are keys to look up.
  if (!parsed.value.is_object()) return RecordError{"", "the build record is not a JSON object"};
  // The explicit move is needed because a member of a local is not moved by a plain return; the
  // whole tree would be copied.
  return std::move(parsed.value);
}

}  // namespace

const RecordValue* ParsedRecord::find(std::string_view name) const {
  const auto it = std::find_if(entries.begin(), entries.end(),
                               [name](const RecordEntry& e) { return e.key->name == name; });
  // The pointer leads into entries, so it lasts only as long as the record lives and its vector is
  // not changed.
  return it == entries.end() ? nullptr : &it->value;
}

std::variant<ParsedRecord, RecordError> readRecord(std::string_view text) {
  auto parsed = parseObject(text);
  if (auto* error = std::get_if<RecordError>(&parsed)) return std::move(*error);
  // Refers into parsed, which must therefore outlive the loop below.
  const json& object = std::get<json>(parsed);

  ParsedRecord record;
  for (std::size_t position = 0; position < recordKeys.size(); ++position) {
    const RecordKey& key = recordKeys[position];
    const auto found = object.find(std::string(key.name));
    if (found == object.end()) {
      if (isRequired(position)) return keyError(key.name, "the key is missing");
      // An absent optional key gets no entry, so applyRecord leaves the build's current value for
      // it alone.
      continue;
    }
    // Sub-stat values (required reals) take integers too; the diy multipliers must be reals.
    auto converted = convert(key, *found, isRequired(position));
    if (auto* error = std::get_if<RecordError>(&converted)) return std::move(*error);
    RecordValue value = std::get<RecordValue>(std::move(converted));
    // The domain is checked while value is still intact, since the message quotes it; it is moved
    // into the entry only afterwards.
    if (const auto domain = domainError(key.name, value))
      return keyError(key.name, "the value " + shownValue(value) + " is not " + *domain);
    record.entries.push_back({&key, std::move(value)});
  }
  return record;
}

void applyRecord(const ParsedRecord& record, BuildState& s) {
  s.keepweapononce = true;
  BuildInputs& inputs = s;
  for (const RecordEntry& entry : record.entries) {
    // Visiting the member pointer gives the field's type at compile time. std::get then throws if
    // the entry holds another alternative, so a key's kind in recordKeys must match the type of
    // its member.
    std::visit(
        [&](auto member) {
          using Value = std::remove_reference_t<decltype(inputs.*member)>;
          inputs.*member = std::get<Value>(entry.value);
        },
        entry.key->member);
    // Runs as soon as the weapon is stored, not after the loop, so record values of later keys
    // overwrite anything this call sets in the same fields.
    if (entry.key->member == RecordMember(&BuildInputs::weapon))
      buildcalc::weaponstatcontrol(s, s.weapon);
    // Waits for artifactBselect to be stored; called at an earlier entry, it would still find the
    // build's previous second set.
    if (entry.key->member == RecordMember(&BuildInputs::artifactBselect))
      artifactstatcontrol(s, "", "");
  }
}

}  // namespace record
