#pragma once
// An enemy row's eight resistances in the panel's order: physical, pyro, hydro, dendro, electro,
// anemo, cryo, geo.

#include <array>

#include "engine/tables/enemies.h"

inline std::array<int, 8> enemyRowResistances(const EnemyRow& e) {
  return {e.physical, e.pyro, e.hydro, e.dendro, e.electro, e.anemo, e.cryo, e.geo};
}
