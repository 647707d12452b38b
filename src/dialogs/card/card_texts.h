/*
 * Holds the card's wording as compile-time constants, plus one array that gathers them all. The
 * stat panel passes its labels from here to the translation lookup, and the card dialog reuses the
 * card title as its own. The English text itself is what the lookup receives, so changing a
 * wording here also changes what is looked up, not just what is displayed.
 */
#pragma once
// The damage card's own words, by their English wording (the buff chips' words live in their
// table, the enemy names in the enemy table).

#include <array>
#include <string_view>

namespace lumvarro::card_texts {

// Stat words of the stat panel and the artifact boxes.
inline constexpr std::string_view atk = "ATK";
// In the stat panel ATK, HP and DEF carry a second line with base and bonus, such as "914 + 1537"
// under a total of 2451.
inline constexpr std::string_view hp = "HP";
inline constexpr std::string_view def = "DEF";
// A separate text from elementalMastery, which is the one the stat panel uses; the two are looked
// up independently.
inline constexpr std::string_view em = "EM";
// The stat panel shows this and the two critical stats as percentages with one decimal, so 50
// reads "50.0%".
inline constexpr std::string_view energyRecharge = "Energy Recharge";
inline constexpr std::string_view criticalRate = "Critical Rate";
inline constexpr std::string_view criticalDamage = "Critical Damage";
// The one stat panel row shown as a plain whole number, with neither a percent sign nor a
// breakdown.
inline constexpr std::string_view elementalMastery = "Elemental Mastery";
inline constexpr std::string_view healingBonus = "Healing Bonus";
inline constexpr std::string_view physicalDamage = "Physical Damage";
inline constexpr std::string_view pyroDamage = "Pyro Damage";
inline constexpr std::string_view hydroDamage = "Hydro Damage";
inline constexpr std::string_view cryoDamage = "Cryo Damage";
inline constexpr std::string_view electroDamage = "Electro Damage";
inline constexpr std::string_view anemoDamage = "Anemo Damage";
inline constexpr std::string_view geoDamage = "Geo Damage";
inline constexpr std::string_view dendroDamage = "Dendro Damage";

// The rank box: fixed texts, no rank is computed yet.
inline constexpr std::string_view rank = "Rank";
inline constexpr std::string_view rankGrade = "SSS";
inline constexpr std::string_view rankScore = "999";
inline constexpr std::string_view rankComingSoon = "*Rank system coming soon..";

inline constexpr std::string_view noBuffs = "No buffs have been selected";
inline constexpr std::string_view enemyType = "Enemytype";
inline constexpr std::string_view enemyLevel = "EnemyLv";
// The colon is part of the text, so it goes wherever the constant goes.
inline constexpr std::string_view note = "Note:";

// The footer.
inline constexpr std::string_view cardTitle = "Character Damage Card";
inline constexpr std::string_view madeBy = "Made by";
inline constexpr std::string_view appTitle = "title";
inline constexpr std::string_view game = "Genshin";
// The caption of the profile-service logo.
inline constexpr std::string_view profileData = "Profile data";

// A constant declared above does not join this list by itself; it has to be added by hand. The
// element type and the length are deduced from the entries, so each must be a string_view: a bare
// string literal among them would not compile. The dialog's own list is separate and repeats only
// the card title.
inline constexpr std::array all{atk,
                                hp,
                                def,
                                em,
                                energyRecharge,
                                criticalRate,
                                criticalDamage,
                                elementalMastery,
                                healingBonus,
                                physicalDamage,
                                pyroDamage,
                                hydroDamage,
                                cryoDamage,
                                electroDamage,
                                anemoDamage,
                                geoDamage,
                                dendroDamage,
                                rank,
                                rankGrade,
                                rankScore,
                                rankComingSoon,
                                noBuffs,
                                enemyType,
                                enemyLevel,
                                note,
                                cardTitle,
                                madeBy,
                                appTitle,
                                game,
                                profileData};

}  // namespace lumvarro::card_texts
