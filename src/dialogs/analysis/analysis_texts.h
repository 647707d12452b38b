/*
 * Holds the English wording of the analysis dialog as compile-time views of string literals. The
 * cards and rows refer to these constants, and the view code passes them to translated() together
 * with the translator just before display. PanelAnalysis::texts() copies the array at the end and
 * appends the legend's texts, so a wording takes part in that list only if it is entered there as
 * well as declared.
 */
#pragma once
// The panel analysis's words and attack names, by their English wording.

#include <array>
#include <string_view>

namespace lumvarro::analysis_texts {

inline constexpr std::string_view title = "Panel Analysis";
// targetLine puts the attack's translated name right behind this and adds no space of its own.
inline constexpr std::string_view analysisTarget = "Analysis Target:";
// Set on cards that have an analysis; a card without one leaves its subtitle empty.
inline constexpr std::string_view subtitle = "DMG EXP plus when getting following bonus";
// The message of a card without a definition, which has no target line and no rows.
inline constexpr std::string_view noAnalysis = "There is no panel analysis for current charater";
// Stands before the plus sign of a gain, as in DMG+4.9%.
inline constexpr std::string_view dmg = "DMG";

// Stat words at the head of a row's labels.
inline constexpr std::string_view atk = "ATK";
// Heads both the probe row and the closed-form row for this stat, so the label reads the same
// whichever formula a card uses.
inline constexpr std::string_view critRate = "Crit Rate";
inline constexpr std::string_view critDamage = "Crit Damage";
inline constexpr std::string_view damageBonus = "Damage Bonus";
inline constexpr std::string_view resDebuff = "RES debuff";
// Shared by the damage-formula mastery row and the amplifying one.
inline constexpr std::string_view em = "EM";
inline constexpr std::string_view hp = "HP";
inline constexpr std::string_view def = "DEF";
// Shared by the row that counts the set term alone and the one that also counts the weapon's ATK.
inline constexpr std::string_view energyRecharge = "Energy Recharge";
inline constexpr std::string_view healingBonus = "Healing Bonus";

// The attacks the cards analyse.
inline constexpr std::string_view frostflakeArrowAll = "Frostflake Arrow All";
inline constexpr std::string_view teikaFireDance = "Teika Fire Dance";
inline constexpr std::string_view perLoop = "per loop";
inline constexpr std::string_view soumetsuCutting = "Soumetsu(Cutting)";
inline constexpr std::string_view musounohitotachi = "Musounohitotachi";
inline constexpr std::string_view chargedAttackDamage = "Charged Attack Damage";
inline constexpr std::string_view lightfallSword = "Lightfall Sword";
inline constexpr std::string_view aratakiKesagiri = "Arataki Kesagiri Combo Slash";
inline constexpr std::string_view highPlungeDamage = "High Plunge Damage";
inline constexpr std::string_view sesshouSakura = "Yakan Evocation: Sesshou Sakura DMG";
inline constexpr std::string_view triKarmaPurification = "Tri-Karma Purification DMG";
inline constexpr std::string_view starwardSwordLastAttack = "Starward Sword Last Attack DMG";
inline constexpr std::string_view fettersOfPhenomena =
    "Particular Field: Fetters of Phenomena Single Instance DMG";
// The apostrophe here is the typographic one, several bytes in UTF-8, while nereidsAscension has
// the plain ASCII one; a lookup by exact text must keep the difference.
inline constexpr std::string_view ozAtk = "Oz’s ATK DMG";
inline constexpr std::string_view fushoudan = "Kuugo: Fushoudan 1-Hit DMG";
inline constexpr std::string_view shunsuiken2Hit = "Shunsuiken 2-Hit Damage";
inline constexpr std::string_view pyronado = "Pyronado Damage";
inline constexpr std::string_view obliterationMelee = "Havoc:Obliteration Melee Damage";
inline constexpr std::string_view ragingTideNormal = "Raging Tide Normal Attack Damage";
inline constexpr std::string_view raincutter = "Guhua Sword:Raincutter rain sword Damage";
inline constexpr std::string_view exquisiteThrow = "Exquisite Throw Damage";
// First part of the two-part target on Kokomi's card; oneHitDamage is the second, and targetLine
// sets the card's joiner between them.
inline constexpr std::string_view nereidsAscension = "Nereid's Ascension";
inline constexpr std::string_view oneHitDamage = "1-Hit Damage";

// Element type and size are deduced from the list, so leaving a new constant out still compiles
// and merely drops it from texts(). The order here is the order texts() returns.
inline constexpr std::array all{title,
                                analysisTarget,
                                subtitle,
                                noAnalysis,
                                dmg,
                                atk,
                                critRate,
                                critDamage,
                                damageBonus,
                                resDebuff,
                                em,
                                hp,
                                def,
                                energyRecharge,
                                healingBonus,
                                frostflakeArrowAll,
                                teikaFireDance,
                                perLoop,
                                soumetsuCutting,
                                musounohitotachi,
                                chargedAttackDamage,
                                lightfallSword,
                                aratakiKesagiri,
                                highPlungeDamage,
                                sesshouSakura,
                                triKarmaPurification,
                                starwardSwordLastAttack,
                                fettersOfPhenomena,
                                ozAtk,
                                fushoudan,
                                shunsuiken2Hit,
                                pyronado,
                                obliterationMelee,
                                ragingTideNormal,
                                raincutter,
                                exquisiteThrow,
                                nereidsAscension,
                                oneHitDamage};

}  // namespace lumvarro::analysis_texts
