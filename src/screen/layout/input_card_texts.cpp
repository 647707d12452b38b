/*
 * Joins the fixed texts with the names in the weapon, set and enemy tables, so a new table row
 * shows up in the result without an edit here.
 */
#include "screen/layout/input_card_texts.h"

#include "engine/tables/enemies.h"
#include "ui/gear/set_options.h"
#include "ui/gear/weapon_options.h"

namespace lumvarro::input_card_texts {

std::vector<std::string_view> allWithGear() {
  // Nothing is filtered: a name that stands in two sources is listed twice.
  std::vector<std::string_view> texts(all.begin(), all.end());
  for (const stats::WeaponOption& option : stats::weaponOptions()) texts.push_back(option.name);
  for (const stats::SetOption& option : stats::setOptions()) texts.push_back(option.name);
  for (const EnemyRow& enemy : enemyResTable) texts.push_back(enemy.name);
  return texts;
}

}  // namespace lumvarro::input_card_texts
