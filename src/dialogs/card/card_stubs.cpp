// STUB (lead branch only)
#include "dialogs/card/card_boxes.h"
#include "dialogs/card/card_damage_rows.h"

namespace lumvarro::card {
std::vector<CardBox> cardBoxes(const BuildState& s, const Translator&, const CardColours& colours,
                               const QString& note) {
  std::vector<CardBox> boxes;
  boxes.push_back({"CardStubBox.qml",
                   10,
                   10,
                   400,
                   400,
                   {{"text", QString::fromStdString(s.character)}, {"colour", colours.primary}}});
  boxes.push_back(
      {"CardStubBox.qml", 420, 420, 660, 130, {{"text", note}, {"colour", colours.primary}}});
  boxes.push_back({"CardDamageBox.qml", 560, 420, 660, 130, {}});
  return boxes;
}
std::vector<std::string_view> boxTexts() {
  return {};
}
QVariantMap cardDamageContent(const BuildState&, const Translator&) {
  return {{"text", "rows"}};
}
std::vector<std::string_view> cardDamageTexts() {
  return {};
}
}  // namespace lumvarro::card
