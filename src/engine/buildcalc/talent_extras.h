#pragma once
// Extra DMG bonuses, CRIT Rates and HP shares of talents and weapons that the damage rows, the
// damage card and the panel analysis pass to single hits: each is worked out here once.

#include "engine/damage/damage_types.h"
#include "engine/state/build_state.h"

namespace buildcalc {

// Alhaitham's "Mysteries Laid Bare": 0.1 % per point of Elemental Mastery, at most 100 %.
double alhaithamMysteriesValue(const BuildState& s);
// The same, as the extra bonus of his Mirror Projection and Fetters of Phenomena hits: 0 while
// the talent's switch `alhaithammysteriesOn` is off.
double alhaithamMysteriesBonus(const BuildState& s);
// The bonus at another Elemental Mastery, as the analysis raises it.
double alhaithamMysteriesBonusAt(const BuildState& s, int mastery);

// Nahida's Illusory Heart: the Tri-Karma Purification bonus of one or two Pyro team mates while
// `nahidaillusoryheartOn`; 0 with none.
double nahidaIllusoryHeartBonus(const BuildState& s);
// Nahida's "Awakening Elucidated", from the Elemental Mastery above 200: 0.1 % Tri-Karma
// Purification bonus per point, at most 80, and 0.03 % CRIT Rate per point, at most 24.
double nahidaAwakeningBonus(const BuildState& s);
double nahidaAwakeningCritRate(const BuildState& s);
// Whether "Awakening Elucidated" gives anything at an Elemental Mastery: above 200 only.
bool nahidaAwakeningHoldsAt(int mastery);
// The same at another Elemental Mastery, as the analysis raises it.
double nahidaAwakeningBonusAt(int mastery);
double nahidaAwakeningCritRateAt(int mastery);

// Yae's "Enlightened Blessing": 0.15 % elemental skill DMG per point of Elemental Mastery, at a
// mastery.
double yaeSkillBonusAt(int mastery);

// Yelan's "Adapt With Ease": 1 % DMG at first and 3.5 % more each second it has run, for at most
// 14 seconds.
inline constexpr double kYelanAdaptFirstBonus = 1.0;
inline constexpr double kYelanAdaptBonusPerSecond = 3.5;
inline constexpr int kYelanAdaptLongestSeconds = 14;
double yelanAdaptBonusAt(int seconds);

// Yelan's "Turn Control": Max HP + 6 % per elemental type in the party, and 30 % with all four;
// her percent at a number of types.
inline constexpr int kYelanTurnControlPerType = 6;
inline constexpr int kYelanTurnControlAllTypes = 30;
int yelanTurnControlPercentAt(int types);

// Raiden's "Enlightened One": 0.4 % Electro DMG per point of Energy Recharge above 100, at a total
// Energy Recharge; no lower bound.
double raidenElectroBonusAt(double erTotal);

// Constellation figures that hold while their switch is on, in percent: Eula's fourth (Lightfall
// Sword DMG), Ayato's first (Shunsuiken DMG), Dehya's second (Molten Inferno DMG), her sixth
// (Flame-Mane's Fist CRIT Rate, and CRIT DMG per stack), Tighnari's first (charged-attack CRIT
// Rate), Itto's sixth (charged-attack CRIT DMG), Raiden's second and Yae's sixth (DEF ignored) and
// Ayaka's fourth (enemy DEF decrease).
inline constexpr int kEulaC4Bonus = 25;
inline constexpr int kAyatoC1Bonus = 40;
inline constexpr int kDehyaC2Bonus = 50;
inline constexpr int kDehyaC6CritRate = 10;
inline constexpr int kDehyaC6CritDamagePerStack = 15;
inline constexpr int kTighnariC1CritRate = 15;
inline constexpr int kIttoC6CritDamage = 70;
inline constexpr int kRaidenC2IgnoredDef = 60;
inline constexpr int kYaeC6IgnoredDef = 60;
inline constexpr int kAyakaC4DefDecrease = 30;
// Dehya's sixth adds its CRIT DMG per stack up to this many stacks.
inline constexpr int kDehyaC6MostStacks = 4;

// Shares of max HP that constellations add to attacks, in percent: Hu Tao's second to Blood
// Blossom, Yelan's second as her additional arrow, Dehya's first to Molten Inferno's hits and to
// the Lioness' Bite. Yelan's fourth adds this much max HP per marked enemy, up to this many.
inline constexpr int kHutaoC2BloodBlossomHpShare = 10;
inline constexpr int kYelanC2ArrowHpShare = 14;
inline constexpr double kDehyaC1MoltenInfernoHpShare = 3.6;
inline constexpr int kDehyaC1LionessBiteHpShare = 6;
inline constexpr int kYelanC4HpPerMark = 10;
inline constexpr int kYelanC4MostMarks = 4;

// Talent and constellation figures of single attacks, in percent: Itto's "Bloodline of the Crimson
// Oni" (share of DEF added to Arataki Kesagiri), Cyno's "Featherfall Judgment" (Mortuary Rite
// DMG) and "Authority Over the Nine Bows" (shares of Elemental Mastery added to his normal
// attacks in Pactsworn Pathclearer and to a Duststalker Bolt), Nilou's first constellation
// (Luminous Illusion DMG) and her fourth (her burst's DMG).
inline constexpr int kIttoBloodlineDefShare = 35;
inline constexpr int kCynoFeatherfallBonus = 35;
inline constexpr int kCynoAuthorityNormalEmShare = 150;
inline constexpr int kCynoAuthorityBoltEmShare = 250;
inline constexpr int kNilouC1Bonus = 65;
inline constexpr int kNilouC4Bonus = 50;

// Shares of ATK (of max HP for Kokomi's fish) of hits that constellations and talents add, in
// percent: Fischl's first (Raven joint attack), second (added to Oz's summoning), fourth (added
// burst hit) and sixth (Oz's joint attack) constellations and her "Undone Be Thy Sinful Hex",
// Ayato's sixth (each extra Shunsuiken), Xiangling's second (Oil Meets Fire), Kokomi's first (the
// swimming fish), Tighnari's sixth (the Clusterbloom Arrow) and Keqing's first (the blink's AoE).
inline constexpr int kFischlC1RavenShare = 22;
inline constexpr int kFischlC2SummoningShare = 200;
inline constexpr int kFischlC4BurstHitShare = 222;
inline constexpr int kFischlC6JointAttackShare = 30;
inline constexpr int kFischlSinfulHexShare = 80;
inline constexpr int kAyatoC6SlashShare = 450;
inline constexpr int kXianglingC2ExplosionShare = 75;
inline constexpr int kKokomiC1FishHpShare = 30;
inline constexpr int kTighnariC6ArrowShare = 150;
inline constexpr int kKeqingC1BlinkShare = 50;

// Xingqiu's fourth constellation (Fatal Rainscreen DMG during Raincutter), Wanderer's first (ATK
// share added to a wind arrow) and Nahida's second (enemy DEF decrease), in percent.
inline constexpr int kXingqiuC4RainscreenBonus = 50;
inline constexpr int kWandererC1ArrowBonus = 25;
inline constexpr int kNahidaC2DefDecrease = 30;

// Zhongli's "Resonant Waves": Shield Strength per stack, in percent. Tighnari's "Scholarly Blade":
// the charged-attack and burst DMG Bonus per point of Elemental Mastery, in percent.
inline constexpr int kZhongliResonantWavesPerStack = 5;
inline constexpr double kTighnariScholarlyBladePerEm = 0.06;

// Yoimiya's "Tricks of the Trouble-Maker": Pyro DMG Bonus per stack, in percent. Wanderer's
// "Gales of Reverie": a wind arrow's share of ATK, in percent.
inline constexpr int kYoimiyaTricksPerStack = 2;
inline constexpr double kWandererWindArrowShare = 35;

// Those bonuses of single hits, 0 while their switch is off.
double eulaC4Bonus(const BuildState& s);
double ayatoC1Bonus(const BuildState& s);
double dehyaC2Bonus(const BuildState& s);
double dehyaC6CritRate(const BuildState& s);
double dehyaC6CritDamage(const BuildState& s);
// Dehya's sixth constellation at the stacks held, whether or not it is on.
double dehyaC6CritDamageOfStacks(const BuildState& s);
double tighnariC1CritRate(const BuildState& s);
double ittoC6CritDamage(const BuildState& s);
double raidenC2IgnoredDef(const BuildState& s);
double yaeC6IgnoredDef(const BuildState& s);

// The Catch's extra CRIT Rate: it counts on elemental bursts only.
double weaponCritRateBonus(const BuildState& s, AttackKind kind);

// The ratios of talents that depend on a stack count or a state, in percent of the scaling stat:
// Raiden's Resolve bonus of the stacks held; Eula's Lightfall Sword with its Lightfall stacks; Hu
// Tao's Spirit Soother (its low-HP value below 50 % HP); Ayato's Namisen share of max HP.
double raidenResolveBonus(const BuildState& s);
double eulaLightfallSwordDMG(const BuildState& s);
double hutaoSpiritSootherRatio(const BuildState& s);
double ayatoNamisenHPBonus(const BuildState& s);
// The Namisen stacks' flat addition at a max HP (hp x share x stacks / 100, in that order), as the
// panel analysis adds it to Ayato's base and to the rise of that base for added HP.
double ayatoNamisenTermAt(const BuildState& s, double hp);
// A normal-attack ratio under Yoimiya's Niwabi Fire-Dance, and under Wanderer's Kuugo: Fushoudan.
double yoimiyaTeikaRatio(const BuildState& s, double hitRatio);
double wandererFushoudanRatio(const BuildState& s, double hitRatio);
// Wanderer's second constellation: 4 % burst DMG per stack held, 0 while it is off.
double wandererC2BurstBonus(const BuildState& s);
// The same at the stacks held, whether or not it is on.
double wandererC2BonusOfStacks(const BuildState& s);

// Kokomi's "Nereid's Ascension": the share of her max HP added to her normal and charged attacks
// during the burst, 15 % of her Healing Bonus included.
inline constexpr int kKokomiHealingSharePercent = 15;
inline constexpr double kKokomiHealingShare = kKokomiHealingSharePercent / 100.0;
// The share of max HP, in percent, that a Healing Bonus adds during the burst.
double kokomiHealingHpShareAt(double healingBonus);
double kokomiNormalAttackHPBonus(const BuildState& s);
double kokomiChargedAttackHPBonus(const BuildState& s);

// Nilou's "Dreamy Dance of Aeons": Bountiful Cores DMG +0.009 % per max HP above 30000, at most
// 400 %, whether or not the passive is on.
double nilouBountifulCoresBonus(const BuildState& s);

}  // namespace buildcalc
