/*
 * Ties the damage card's dialog model to the main screen's state: the constructor registers the
 * model there and adds a route that opens it by name, and the destructor takes both back.
 */
#include "dialogs/card/damage_card.h"

#include "app/my_home_page_state.h"
#include "dialogs/card/card_boxes.h"
#include "dialogs/card/card_damage_rows.h"
#include "dialogs/card/card_dialog_texts.h"

namespace lumvarro {

DamageCard::DamageCard(MyHomePageState& home, FileDialogs& files, QObject* parent)
    : QObject(parent), home_(home), dialog_(home, {files, *home.messages(), home.translator()}) {
  home_.addViewModel(&dialog_);
  home_.dialogs().add(dialog_names::damageCard, [this](int) { dialog_.open(); });
}

DamageCard::~DamageCard() {
  // The route's lambda holds this object, so it must be gone before the object is.
  home_.dialogs().remove(dialog_names::damageCard);
  home_.removeViewModel(&dialog_);
}

std::vector<std::string_view> DamageCard::texts() {
  std::vector<std::string_view> all(card_dialog_texts::all.begin(), card_dialog_texts::all.end());
  for (const auto& list : {card::boxTexts(), card::cardDamageTexts()})
    all.insert(all.end(), list.begin(), list.end());
  return all;
}

}  // namespace lumvarro
