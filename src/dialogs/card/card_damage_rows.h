#pragma once
// STUB (lead branch only): replaced by the damage rows' builder.
#include <QVariantMap>
#include <string_view>
#include <vector>

#include "engine/state/build_state.h"

namespace lumvarro {
class Translator;
}
namespace lumvarro::card {
QVariantMap cardDamageContent(const BuildState& s, const Translator& tr);
std::vector<std::string_view> cardDamageTexts();
}  // namespace lumvarro::card
