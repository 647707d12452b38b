#pragma once
// STUB (lead branch only): replaced by the boxes' builders.
#include <string_view>
#include <vector>

#include "dialogs/card/card_box.h"
#include "engine/state/build_state.h"

namespace lumvarro {
class Translator;
}
namespace lumvarro::card {
std::vector<CardBox> cardBoxes(const BuildState& s, const Translator& tr,
                               const CardColours& colours, const QString& note);
std::vector<std::string_view> boxTexts();
}  // namespace lumvarro::card
