/*
 * Keeps the wording of the input cards in one place as compile-time string views, then gathers the
 * same constants in one array. allWithGear() starts from that array and adds the names that live
 * in the engine and gear tables. The array is filled by hand: a constant declared here but not
 * entered there still compiles, yet is missing from allWithGear().
 */
#pragma once
// Texts of the character column, the gear column and the enemy panels, by their English wording.

#include <array>
#include <string_view>
#include <vector>

namespace lumvarro::input_card_texts {

// The value is the text itself, so spelling, capitals and spaces all count: "Lv" and "EnemyLv" are
// two separate entries.
inline constexpr std::string_view lv = "Lv";
inline constexpr std::string_view normalAttackLv = "Normal Attack Lv";
inline constexpr std::string_view elementalSkillLv = "Elemental Skill Lv";
inline constexpr std::string_view elementalBurstLv = "Elemental Burst Lv";
inline constexpr std::string_view constellation = "Constellation";
inline constexpr std::string_view refinement = "Refinement";
// A C++ name cannot begin with a digit, hence the spelled-out name; the text keeps the figure.
inline constexpr std::string_view twoSet = "2 set";
inline constexpr std::string_view star = "Star";
// The five slot titles follow the slot numbers, 1 for the flower to 5 for the circlet. The colon
// is part of each text, so code that shows one must not add another.
inline constexpr std::string_view flower = "Flower:";
inline constexpr std::string_view plume = "Plume:";
inline constexpr std::string_view sands = "Sands:";
inline constexpr std::string_view goblet = "Goblet:";
inline constexpr std::string_view circlet = "Circlet:";
inline constexpr std::string_view clickToSetStats = "Please click to set stats";

// Stat names of the main-stat drop-downs and the sub-stat lines.
inline constexpr std::string_view hp = "HP";
inline constexpr std::string_view atk = "ATK";
inline constexpr std::string_view def = "DEF";
inline constexpr std::string_view elementalMastery = "Elemental Mastery";
inline constexpr std::string_view energyRecharge = "Energy Recharge";
inline constexpr std::string_view criticalRate = "Critical Rate";
inline constexpr std::string_view criticalDamage = "Critical Damage";
inline constexpr std::string_view healingBonus = "Healing Bonus";
// Each damage name is stored whole instead of being joined from an element and "Damage", so "Pyro
// Damage" is an entry of its own beside the bare "Pyro" further down.
inline constexpr std::string_view physicalDamage = "Physical Damage";
inline constexpr std::string_view pyroDamage = "Pyro Damage";
inline constexpr std::string_view hydroDamage = "Hydro Damage";
inline constexpr std::string_view cryoDamage = "Cryo Damage";
inline constexpr std::string_view electroDamage = "Electro Damage";
inline constexpr std::string_view anemoDamage = "Anemo Damage";
inline constexpr std::string_view geoDamage = "Geo Damage";
inline constexpr std::string_view dendroDamage = "Dendro Damage";

inline constexpr std::string_view enemyResistancePanel = "EnemyResistance Panel";
inline constexpr std::string_view enemytype = "Enemytype";
// The bare names run in another order than the damage names above: dendro is third among the
// elements here and last there. Pair the two groups by name, not by position.
inline constexpr std::string_view physical = "Physical";
inline constexpr std::string_view pyro = "Pyro";
inline constexpr std::string_view hydro = "Hydro";
inline constexpr std::string_view dendro = "Dendro";
inline constexpr std::string_view electro = "Electro";
inline constexpr std::string_view anemo = "Anemo";
inline constexpr std::string_view cryo = "Cryo";
inline constexpr std::string_view geo = "Geo";
inline constexpr std::string_view enemyDefencePanel = "EnemyDefence Panel";
inline constexpr std::string_view enemyLv = "EnemyLv";
inline constexpr std::string_view enemyDefenceDebuff = "EnemyDefenceDebuff";

// The element type and the length are deduced from the entries, so a new one needs no count
// changed, but each must be a std::string_view: a bare literal among them would not compile. The
// entries follow the order of the declarations: 14 card texts, 16 stat names and 13 enemy texts,
// 43 in all.
inline constexpr std::array all{lv,
                                normalAttackLv,
                                elementalSkillLv,
                                elementalBurstLv,
                                constellation,
                                refinement,
                                twoSet,
                                star,
                                flower,
                                plume,
                                sands,
                                goblet,
                                circlet,
                                clickToSetStats,
                                hp,
                                atk,
                                def,
                                elementalMastery,
                                energyRecharge,
                                criticalRate,
                                criticalDamage,
                                healingBonus,
                                physicalDamage,
                                pyroDamage,
                                hydroDamage,
                                cryoDamage,
                                electroDamage,
                                anemoDamage,
                                geoDamage,
                                dendroDamage,
                                enemyResistancePanel,
                                enemytype,
                                physical,
                                pyro,
                                hydro,
                                dendro,
                                electro,
                                anemo,
                                cryo,
                                geo,
                                enemyDefencePanel,
                                enemyLv,
                                enemyDefenceDebuff};

// Every text of the input cards: the lists above and the names of the weapon and set options and
// of the enemies.
std::vector<std::string_view> allWithGear();

}  // namespace lumvarro::input_card_texts
