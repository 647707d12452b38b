/*
 * Turns the build's stack counts, switches and totals into the extra percentages and shares that
 * single hits receive, without writing to the build. Functions that read a switch return 0 while
 * it is off, except where the switch picks between two values. Several delegate to a variant that
 * takes the total as an argument or skips the switch, so both give the same figure. Stack counts
 * are used as held, with no limit applied here, and the totals in the build must be worked out
 * before the functions that read them are called.
 */
#include "engine/buildcalc/talent_extras.h"

#include <algorithm>

namespace buildcalc {

double raidenResolveBonus(const BuildState& s) {
  return s.raidenResolveBonusInit * s.raidenresolvestack;
}

double eulaLightfallSwordDMG(const BuildState& s) {
  return s.eulaLightfallSwordBaseDMG + s.eulaLightfallSwordPerStackDMG * s.eulaglacialstack;
}

// The choice follows the switch alone; no HP is compared here.
double hutaoSpiritSootherRatio(const BuildState& s) {
  return s.lowHPOn ? s.hutaoSpiritSootherLowHPDMG : s.hutaoSpiritSootherDMG;
}

double ayatoNamisenHPBonus(const BuildState& s) {
  return s.ayatoNamisenDMGBonus * s.ayatonamisenstack;
}

// Gives a flat amount, not a percentage: 20000 HP, a share of 0.5 and 4 stacks give 400.
double ayatoNamisenTermAt(const BuildState& s, double hp) {
  return hp * s.ayatoNamisenDMGBonus * s.ayatonamisenstack / 100;
}

// The bonus acts as the whole multiplier in percent, not as an increase: a ratio of 60 at 150
// becomes 90, and 100 would leave it unchanged.
double yoimiyaTeikaRatio(const BuildState& s, double hitRatio) {
  return hitRatio * s.yoimiyaTeikaFireDanceBonus / 100;
}

double wandererFushoudanRatio(const BuildState& s, double hitRatio) {
  return hitRatio * s.wandererFushoudanDMG / 100;
}

double wandererC2BurstBonus(const BuildState& s) {
  return s.wandererc2On ? wandererC2BonusOfStacks(s) : 0.0;
}

double wandererC2BonusOfStacks(const BuildState& s) {
  return 4.0 * s.wandererc2stack;
}

// The result is in percentage points of max HP, so callers can add it straight to a talent share:
// a Healing Bonus of 20 gives 3.
double kokomiHealingHpShareAt(double healingBonus) {
  return kKokomiHealingShare * healingBonus;
}

double kokomiNormalAttackHPBonus(const BuildState& s) {
  return s.kokomiNereidsAscensionNormalAttackDMGBonus + kokomiHealingHpShareAt(s.healbonus);
}

double kokomiChargedAttackHPBonus(const BuildState& s) {
  return s.kokomiNereidsAscensionChargedAttackDMGBonus + kokomiHealingHpShareAt(s.healbonus);
}

// The comparison keeps lower HP from giving a negative bonus. 40000 HP gives 90, and the limit is
// reached at about 74444 HP.
double nilouBountifulCoresBonus(const BuildState& s) {
  return s.hptotal > 30000 ? std::min((s.hptotal - 30000) * 0.009, 400.0) : 0.0;
}

// Ignores the talent's switch, unlike the bonus functions below; the limit is reached at a mastery
// of 1000.
double alhaithamMysteriesValue(const BuildState& s) {
  return std::min(s.EMtotal * 0.1, 100.0);
}

double alhaithamMysteriesBonus(const BuildState& s) {
  return alhaithamMysteriesBonusAt(s, s.EMtotal);
}

double alhaithamMysteriesBonusAt(const BuildState& s, int mastery) {
  return s.alhaithammysteriesOn ? std::min(mastery * 0.1, 100.0) : 0.0;
}

double nahidaIllusoryHeartBonus(const BuildState& s) {
  if (!s.nahidaillusoryheartOn) return 0.0;
  if (s.nahidapyrocount == 1) return s.nahidaIllusoryHeart1PyroDMGBonus;
  if (s.nahidapyrocount == 2) return s.nahidaIllusoryHeart2PyroDMGBonus;
  return 0.0;
}

double nahidaAwakeningBonus(const BuildState& s) {
  return nahidaAwakeningBonusAt(s.EMtotal);
}

double nahidaAwakeningCritRate(const BuildState& s) {
  return nahidaAwakeningCritRateAt(s.EMtotal);
}

bool nahidaAwakeningHoldsAt(int mastery) {
  return mastery > 200;
}

// The threshold check keeps a mastery under 200 from turning negative. 500 gives 30, and the limit
// is reached at 1000, the same mastery at which the CRIT Rate reaches its own.
double nahidaAwakeningBonusAt(int mastery) {
  return nahidaAwakeningHoldsAt(mastery) ? std::min((mastery - 200) * 0.1, 80.0) : 0.0;
}

double raidenElectroBonusAt(double erTotal) {
  return (erTotal - 100) * 0.4;
}

double yaeSkillBonusAt(int mastery) {
  return mastery * 0.15;
}

double nahidaAwakeningCritRateAt(int mastery) {
  return nahidaAwakeningHoldsAt(mastery) ? std::min((mastery - 200) * 0.03, 24.0) : 0.0;
}

// The running time is not limited here: 0 seconds gives 1, and the longest time of 14 gives 1 +
// 3.5 x 14 = 50.
double yelanAdaptBonusAt(int seconds) {
  return kYelanAdaptFirstBonus + kYelanAdaptBonusPerSecond * seconds;
}

// The full party has its own figure because it breaks the linear steps: three types give 18, four
// give 30 instead of 24.
int yelanTurnControlPercentAt(int types) {
  return types >= 4 ? kYelanTurnControlAllTypes : types * kYelanTurnControlPerType;
}

double eulaC4Bonus(const BuildState& s) {
  return s.eulac4On ? kEulaC4Bonus : 0.0;
}

double ayatoC1Bonus(const BuildState& s) {
  return s.ayatoc1On ? kAyatoC1Bonus : 0.0;
}

double dehyaC2Bonus(const BuildState& s) {
  return s.dehyac2On ? kDehyaC2Bonus : 0.0;
}

double dehyaC6CritRate(const BuildState& s) {
  return s.dehyac6On ? kDehyaC6CritRate : 0.0;
}

double dehyaC6CritDamage(const BuildState& s) {
  return s.dehyac6On ? dehyaC6CritDamageOfStacks(s) : 0.0;
}

// Four stacks give 60; the count is not held to kDehyaC6MostStacks here.
double dehyaC6CritDamageOfStacks(const BuildState& s) {
  return static_cast<double>(kDehyaC6CritDamagePerStack) * s.dehyac6stack;
}

double tighnariC1CritRate(const BuildState& s) {
  return s.tighnaric1On ? kTighnariC1CritRate : 0.0;
}

double ittoC6CritDamage(const BuildState& s) {
  return s.ittoc6On ? kIttoC6CritDamage : 0.0;
}

double raidenC2IgnoredDef(const BuildState& s) {
  return s.raidenc2On ? kRaidenC2IgnoredDef : 0.0;
}

double yaeC6IgnoredDef(const BuildState& s) {
  return s.yaec6On ? kYaeC6IgnoredDef : 0.0;
}

double weaponCritRateBonus(const BuildState& s, AttackKind kind) {
  return kind == AttackKind::burst ? s.catchburstCRpercent : 0.0;
}

}  // namespace buildcalc
