/*
 * Finds an enemy's row by its type number and picks one resistance from that row by element key.
 */
#include "engine/tables/enemies.h"

// The rows of enemyResTable are generated from game data into enemy_res_data.cpp.

const EnemyRow* findEnemy(int enemytype) {
  if (enemytype < 1 || enemytype > static_cast<int>(enemyResTable.size())) return nullptr;
  // Types count from 1, so type 150 is index 149; the rows must therefore stay in type order.
  return &enemyResTable[static_cast<std::size_t>(enemytype - 1)];
}

// An immunity comes back as the plain number 999, which callers must handle.
std::optional<int> enemyResistance(const EnemyRow& enemy, std::string_view element) {
  if (element == "physical") return enemy.physical;
  if (element == "pyro") return enemy.pyro;
  if (element == "hydro") return enemy.hydro;
  if (element == "dendro") return enemy.dendro;
  if (element == "electro") return enemy.electro;
  if (element == "anemo") return enemy.anemo;
  if (element == "cryo") return enemy.cryo;
  if (element == "geo") return enemy.geo;
  return std::nullopt;
}
