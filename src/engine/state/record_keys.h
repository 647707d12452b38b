#pragma once
// The 209 keys of the build record in record order: name, kind and the member that holds it.
// The record reader and writer loop over this one list.

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "engine/state/inputs.h"

enum class RecordKind { Int, Real, Text, Bool };

using RecordMember = std::variant<int BuildInputs::*, double BuildInputs::*,
                                  std::string BuildInputs::*, bool BuildInputs::*>;

struct RecordKey {
  constexpr RecordKey(std::string_view n, int BuildInputs::*m)
      : name(n), kind(RecordKind::Int), member(m) {}
  constexpr RecordKey(std::string_view n, double BuildInputs::*m)
      : name(n), kind(RecordKind::Real), member(m) {}
  constexpr RecordKey(std::string_view n, std::string BuildInputs::*m)
      : name(n), kind(RecordKind::Text), member(m) {}
  constexpr RecordKey(std::string_view n, bool BuildInputs::*m)
      : name(n), kind(RecordKind::Bool), member(m) {}

  std::string_view name;
  RecordKind kind;
  RecordMember member;
};

extern const std::array<RecordKey, 209> recordKeys;

// The key of that name, or nullptr when the record has no such key.
const RecordKey* findRecordKey(std::string_view name);
