#include "screen/layout/input_card_texts.h"

#include "dialogs/stats/set_options.h"
#include "dialogs/stats/stat_dialog_texts.h"
#include "dialogs/stats/weapon_options.h"
#include "engine/tables/enemies.h"

namespace lumvarro::input_card_texts {

std::vector<std::string_view> allWithDialogs() {
  std::vector<std::string_view> texts(all.begin(), all.end());
  texts.insert(texts.end(), stat_dialog_texts::all.begin(), stat_dialog_texts::all.end());
  for (const stats::WeaponOption& option : stats::weaponOptions()) texts.push_back(option.name);
  for (const stats::SetOption& option : stats::setOptions()) texts.push_back(option.name);
  for (const EnemyRow& enemy : enemyResTable) texts.push_back(enemy.name);
  return texts;
}

}  // namespace lumvarro::input_card_texts
