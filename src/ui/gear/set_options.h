#pragma once
// The 2-piece set pickers' options, and the picture of every set key.

#include <span>
#include <string_view>

namespace lumvarro::stats {

struct SetOption {
  std::string_view key;
  std::string_view name;   // translation key
  std::string_view image;  // the glyph asset
};

// The 25 sets in the pickers' order.
std::span<const SetOption> setOptions();

// artifactSetImages: the glyph of a set key, or "" for a key the table lacks.
std::string_view artifactSetImage(std::string_view setKey);

// The option of a set key, or nullptr.
const SetOption* findSetOption(std::string_view setKey);

}  // namespace lumvarro::stats
