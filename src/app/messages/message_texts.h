#pragma once
// Texts of the bottom messages, by their English wording.

#include <array>
#include <string_view>

namespace lumvarro::message_texts {

inline constexpr std::string_view error = "Error: ";
inline constexpr std::string_view loading = "Loading.....";
inline constexpr std::string_view unreleasedContent = "Unreleased Content Mode Activated";
inline constexpr std::string_view copied = "Copied to your clipboard !";

inline constexpr std::array all{error, loading, unreleasedContent, copied};

}  // namespace lumvarro::message_texts
