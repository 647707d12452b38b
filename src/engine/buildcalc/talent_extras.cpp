#include "engine/buildcalc/talent_extras.h"

#include <algorithm>

namespace buildcalc {

double raidenResolveBonus(const BuildState& s) {
  return s.raidenResolveBonusInit * s.raidenresolvestack;
}

double eulaLightfallSwordDMG(const BuildState& s) {
  return s.eulaLightfallSwordBaseDMG + s.eulaLightfallSwordPerStackDMG * s.eulaglacialstack;
}

double hutaoSpiritSootherRatio(const BuildState& s) {
  return s.lowHPOn ? s.hutaoSpiritSootherLowHPDMG : s.hutaoSpiritSootherDMG;
}

double ayatoNamisenHPBonus(const BuildState& s) {
  return s.ayatoNamisenDMGBonus * s.ayatonamisenstack;
}

double wandererC2BurstBonus(const BuildState& s) {
  return s.wandererc2On ? 4.0 * s.wandererc2stack : 0.0;
}

double kokomiNormalAttackHPBonus(const BuildState& s) {
  return s.kokomiNereidsAscensionNormalAttackDMGBonus + 0.15 * s.healbonus;
}

double kokomiChargedAttackHPBonus(const BuildState& s) {
  return s.kokomiNereidsAscensionChargedAttackDMGBonus + 0.15 * s.healbonus;
}

double alhaithamMysteriesValue(const BuildState& s) {
  return std::min(s.EMtotal * 0.1, 100.0);
}

double alhaithamMysteriesBonus(const BuildState& s) {
  return s.alhaithammysteriesOn ? alhaithamMysteriesValue(s) : 0.0;
}

double nahidaIllusoryHeartBonus(const BuildState& s) {
  if (!s.nahidaillusoryheartOn) return 0.0;
  if (s.nahidapyrocount == 1) return s.nahidaIllusoryHeart1PyroDMGBonus;
  if (s.nahidapyrocount == 2) return s.nahidaIllusoryHeart2PyroDMGBonus;
  return 0.0;
}

double nahidaAwakeningBonus(const BuildState& s) {
  return s.EMtotal > 200 ? std::min((s.EMtotal - 200) * 0.1, 80.0) : 0.0;
}

double nahidaAwakeningCritRate(const BuildState& s) {
  return s.EMtotal > 200 ? std::min((s.EMtotal - 200) * 0.03, 24.0) : 0.0;
}

}  // namespace buildcalc
