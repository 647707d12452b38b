#pragma once
// Artifact main stats by rarity (4 or 5) and artifact level (1, 4, 8, 12, 16, 20).
// A 4-star piece stops growing at level 16.

#include <optional>

namespace variables {

std::optional<int> a1hpbyLVL(int rarity, int level);   // flower, flat HP
std::optional<int> a2atkbyLVL(int rarity, int level);  // plume, flat ATK

// HP %, ATK % and elemental DMG %
std::optional<double> a3HPpercentbyLVL(int rarity, int level);
std::optional<double> a3atkpercentbyLVL(int rarity, int level);
std::optional<double> a4HPpercentbyLVL(int rarity, int level);
std::optional<double> a4atkpercentbyLVL(int rarity, int level);
std::optional<double> a4ElementDMGpercentbyLVL(int rarity, int level);
std::optional<double> a5HPpercentbyLVL(int rarity, int level);
std::optional<double> a5atkpercentbyLVL(int rarity, int level);

// DEF % and physical DMG %
std::optional<double> a3defpercentbyLVL(int rarity, int level);
std::optional<double> a4defpercentbyLVL(int rarity, int level);
std::optional<double> a5defpercentbyLVL(int rarity, int level);
std::optional<double> a4PhysicalDMGpercentbyLVL(int rarity, int level);

// Elemental Mastery
std::optional<int> a3EMbyLVL(int rarity, int level);
std::optional<int> a4EMbyLVL(int rarity, int level);
std::optional<int> a5EMbyLVL(int rarity, int level);

std::optional<double> a3ERpercentbyLVL(int rarity, int level);  // sands Energy Recharge %
std::optional<double> a5CRbyLVL(int rarity, int level);         // circlet CRIT Rate
std::optional<double> a5CDbyLVL(int rarity, int level);         // circlet CRIT DMG
std::optional<double> a5HBbyLVL(int rarity, int level);         // circlet Healing Bonus

}  // namespace variables
