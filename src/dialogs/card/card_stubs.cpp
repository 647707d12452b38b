// STUB (lead branch only)
#include "dialogs/card/card_damage_rows.h"

namespace lumvarro::card {
QVariantMap cardDamageContent(const BuildState&, const Translator&) {
  return {{"text", "rows"}};
}
std::vector<std::string_view> cardDamageTexts() {
  return {};
}
}  // namespace lumvarro::card
