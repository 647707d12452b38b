#pragma once
// Every box of the damage card in paint order, with its place, size and content.

#include <QString>
#include <string_view>
#include <vector>

#include "dialogs/card/card_box.h"
#include "engine/state/build_state.h"

namespace lumvarro {
class Translator;
}

namespace lumvarro::card {

// The view of the box whose content the damage rows fill in.
inline constexpr std::string_view kDamageBoxView = "CardDamageBox.qml";

// The card's boxes: 30 while no buff is active, 29 while one is (the "No buffs have been
// selected" notice is left out). The damage-rows box comes with empty content. `website` is the
// maker's website address before translation.
std::vector<CardBox> cardBoxes(const BuildState& s, const Translator& tr,
                               const CardColours& colours, const QString& note,
                               const QString& website);
// The same with the website address of the build settings.
std::vector<CardBox> cardBoxes(const BuildState& s, const Translator& tr,
                               const CardColours& colours, const QString& note);

// Every English text the boxes translate.
std::vector<std::string_view> boxTexts();

}  // namespace lumvarro::card
