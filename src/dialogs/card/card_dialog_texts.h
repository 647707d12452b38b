#pragma once
// The texts of the damage card's dialog and of saving the card.

#include <array>
#include <string_view>

#include "dialogs/card/card_texts.h"

namespace lumvarro::card_dialog_texts {

inline constexpr std::string_view title = card_texts::cardTitle;
inline constexpr std::string_view noteLabel = "Anything to Note:";
inline constexpr std::string_view saveCard = "Save Card";
inline constexpr std::string_view saved = "Card saved:";
inline constexpr std::string_view notCaptured = "the card could not be captured";
inline constexpr std::string_view notEncoded = "the picture could not be encoded as PNG";

inline constexpr std::array all{title, noteLabel, saveCard, saved, notCaptured, notEncoded};

}  // namespace lumvarro::card_dialog_texts
