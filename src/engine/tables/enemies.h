#pragma once
// Enemies by enemy type 1..150 with their resistances in percent; 999 marks an immunity.

#include <array>
#include <optional>
#include <string_view>

struct EnemyRow {
  int key;
  std::string_view name;
  int physical;
  int pyro;
  int hydro;
  int dendro;
  int electro;
  int anemo;
  int cryo;
  int geo;
};

extern const std::array<EnemyRow, 150> enemyResTable;

// The row of an enemy type, or nullptr outside 1..150.
const EnemyRow* findEnemy(int enemytype);

// An enemy's resistance by element key ("physical", "pyro", ...), or nullopt for another key.
std::optional<int> enemyResistance(const EnemyRow& enemy, std::string_view element);
