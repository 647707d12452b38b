// ATK: step 10 of the stat computation.

#include <algorithm>
#include <array>

#include "engine/buildcalc/artifact_slots.h"
#include "engine/buildcalc/contribution.h"
#include "engine/buildcalc/sections.h"
#include "engine/buildcalc/stat_conversions.h"
#include "engine/tables/ascension.h"
#include "engine/tables/base_stats.h"
#include "engine/variables/variables.h"

namespace buildcalc {
namespace {

using S = BuildState;

constexpr std::array<PercentSubStat, 5> kATKPercentSubStats{{
    {&S::stat1atkpercentOn, &S::stat1atkpercent, &S::stat1atkpercentATK},
    {&S::stat2atkpercentOn, &S::stat2atkpercent, &S::stat2atkpercentATK},
    {&S::stat3atkpercentOn, &S::stat3atkpercent, &S::stat3atkpercentATK},
    {&S::stat4atkpercentOn, &S::stat4atkpercent, &S::stat4atkpercentATK},
    {&S::stat5atkpercentOn, &S::stat5atkpercent, &S::stat5atkpercentATK},
}};

constexpr std::array<PercentMainStat, 3> kATKPercentMainStats{{
    {kSands, variables::a3atkpercentbyLVL, &S::a3atkpercentmain, &S::a3mainATK},
    {kGoblet, variables::a4atkpercentbyLVL, &S::a4atkpercentmain, &S::a4mainATK},
    {kCirclet, variables::a5atkpercentbyLVL, &S::a5atkpercentmain, &S::a5mainATK},
}};

constexpr int kATKPercentCode = 2;

// The weapon refinement, r in the formulas.
Whole r(const S& s) {
  return s.weaponref;
}

// An integer percentage of atkbase: the integer product, then / 100.
double ofAtkBase(const S& s, Whole percent) {
  return hundredths(percent * s.atkbase);
}

template <int Percent>
double atkBasePercent(const S& s) {
  return ofAtkBase(s, Percent);
}

double bennettBurst(const S& s) {
  const auto ratio = variables::bennetqlvtoratio(s.bennetqlv);
  if (!ratio) return 0.0;
  return s.bennetbasicatk * (*ratio + (s.bennetc1On ? 20 : 0)) / 100;
}

double kujouSkill(const S& s) {
  const auto ratio = variables::kujoelvtoratio(s.kujoelv);
  if (!ratio) return 0.0;
  return s.kujobasicatk * *ratio / 100;
}

// Paramita Papilio: a share of HP, at most 4 x atkbase.
double hutaoParamita(const S& s) {
  return hutaoParamitaAtk(s, s.hptotal);
}

// Engulfing Lightning: ATK percent from Energy Recharge above 100, capped; no lower bound.
double engulfingLightning(const S& s) {
  return engulfingLightningAtk(s, s.ERtotal);
}

double polarStar(const S& s) {
  if (s.polarstarstack == 4) return ofAtkBase(s, 12 * r(s) + 36);
  const double percent = (7.5 + 2.5 * r(s)) * s.polarstarstack;
  return s.atkbase * percent / 100;
}

// The team's Elegy for the End or Freedom-Sworn: the refinement of the one that is on, the
// larger refinement when both are.
double millennialMovement(const S& s) {
  Whole refinement = s.elegyfortheendbuffOn ? s.elegyfortheendref : s.freedomswornref;
  if (s.elegyfortheendbuffOn && s.freedomswornbuffOn)
    refinement = std::max(s.elegyfortheendref, s.freedomswornref);
  return ofAtkBase(s, 5 * refinement + 15);
}

double scarletSandAtk(const S& s, int mastery) {
  return hundredths((13 * r(s) + 39) * mastery + (7 * r(s) + 21) * mastery * s.scarletsandstack);
}

// The weapons' shares of max HP as ATK, 0 while they do not apply: Primordial Jade Cutter, Staff of
// Homa, and Homa's part below half HP.
double jadeCutterAtk(const S& s, double hpTotal) {
  return s.jadecutterpassiveOn ? hpTotal * (0.9 + 0.3 * r(s)) / 100 : 0.0;
}

double homaAtk(const S& s, double hpTotal) {
  return s.weapon == "homa" ? hpTotal * (0.6 + 0.2 * r(s)) / 100 : 0.0;
}

double homaLowHPAtk(const S& s, double hpTotal) {
  return s.weapon == "homa" && s.lowHPOn ? hpTotal * (0.8 + 0.2 * r(s)) / 100 : 0.0;
}

double evenstarAtk(const S& s, int mastery) {
  return hundredths((6 * r(s) + 18) * mastery);
}

constexpr Contribution<double> kATKBonus[] = {
    {always, real<&S::weaponATK>},
    {always, real<&S::stat1atkpercentATK>},
    {on<&S::stat1atkOn>, real<&S::stat1atk>},
    {always, real<&S::a2mainATK>},
    {always, real<&S::stat2atkpercentATK>},
    {on<&S::stat2atkOn>, real<&S::stat2atk>},
    {always, real<&S::a3mainATK>},
    {always, real<&S::stat3atkpercentATK>},
    {on<&S::stat3atkOn>, real<&S::stat3atk>},
    {always, real<&S::a4mainATK>},
    {always, real<&S::stat4atkpercentATK>},
    {on<&S::stat4atkOn>, real<&S::stat4atk>},
    {always, real<&S::a5mainATK>},
    {always, real<&S::stat5atkpercentATK>},
    {on<&S::stat5atkOn>, real<&S::stat5atk>},
    {always, [](const S& s) { return s.atkbase * s.clevelatkpercent / 100; }},
    {on<&S::prototypecrescentpassiveOn>, [](const S& s) { return ofAtkBase(s, 9 * r(s) + 27); }},
    {on<&S::deathmatchpassive1On>, [](const S& s) { return ofAtkBase(s, 4 * r(s) + 12); }},
    {on<&S::deathmatchpassive2On>, [](const S& s) { return ofAtkBase(s, 6 * r(s) + 18); }},
    {on<&S::pyro2On>, atkBasePercent<25>},
    {on<&S::tena4pOn>, atkBasePercent<20>},
    {on<&S::nob4pOn>, atkBasePercent<20>},
    {on<&S::gladiator2pOn>, atkBasePercent<18>},
    {on<&S::reminiscenceofshime2pOn>, atkBasePercent<18>},
    {on<&S::echo2pOn>, atkBasePercent<18>},
    {on<&S::vermillion2pOn>, atkBasePercent<18>},
    {on<&S::vermillion4pOn>,
     [](const S& s) { return ofAtkBase(s, 10 * Whole{s.vermillion4pstack} + 8); }},
    {[](const S& s) { return s.weapon == "whiteblind"; },
     [](const S& s) { return (4.5 + 1.5 * r(s)) * s.whiteblindstack * s.atkbase / 100; }},
    {on<&S::royal4pOn>, atkBasePercent<20>},
    {on<&S::dragonslayerOn>, atkBasePercent<48>},
    {on<&S::bennetqOn>, bennettBurst},
    {on<&S::kujoeOn>, kujouSkill},
    {on<&S::manualatkOn>, real<&S::manualatk>},
    {on<&S::manualatkpercentOn>, [](const S& s) { return ofAtkBase(s, s.manualatkpercent); }},
    {on<&S::blackclifflongswordpassiveOn>,
     [](const S& s) { return ofAtkBase(s, 3 * r(s) + 9) * s.blackclifflongswordstack; }},
    {on<&S::primordialjadewingedspearpassiveOn>,
     [](const S& s) {
       return s.atkbase * (2.5 + 0.7 * r(s)) / 100 * s.primordialjadewingedspearstack;
     }},
    {on<&S::thunderingpulsepassive1On>, [](const S& s) { return ofAtkBase(s, 5 * r(s) + 15); }},
    {always, [](const S& s) { return jadeCutterAtk(s, s.hptotal); }},
    {always, [](const S& s) { return homaAtk(s, s.hptotal); }},
    {always, [](const S& s) { return homaLowHPAtk(s, s.hptotal); }},
    {[](const S& s) { return s.weapon == "widsith" && s.widsithchoice == 1; },
     [](const S& s) { return ofAtkBase(s, 15 * r(s) + 45); }},
    {[](const S& s) { return s.character == "hutao" && s.hutaoparamitaOn; }, hutaoParamita},
    {on<&S::engulfinglightningpassive1On>, engulfingLightning},
    {[](const S& s) { return s.weapon == "brokenpines"; },
     [](const S& s) { return ofAtkBase(s, 4 * r(s) + 12); }},
    {on<&S::brokenpinespassiveOn>, [](const S& s) { return ofAtkBase(s, 5 * r(s) + 15); }},
    {on<&S::pale4pOn>, [](const S& s) { return ofAtkBase(s, 9 * Whole{s.pale4pstack}); }},
    {[](const S& s) { return s.weapon == "wolf"; },
     [](const S& s) { return ofAtkBase(s, 5 * r(s) + 15); }},
    {[](const S& s) { return s.weapon == "wolf" && s.wolfpassiveOn; },
     [](const S& s) { return ofAtkBase(s, 10 * r(s) + 30); }},
    {[](const S& s) { return s.weapon == "unforged" || s.weapon == "memoryofdust"; },
     [](const S& s) {
       return ofAtkBase(s, (r(s) + 3) * s.unforgedstack * (s.unforgedshieldOn ? 2 : 1));
     }},
    {[](const S& s) { return s.weapon == "vortex"; },
     [](const S& s) {
       return ofAtkBase(s, (r(s) + 3) * s.vortexstack * (s.vortexshieldOn ? 2 : 1));
     }},
    {[](const S& s) { return s.weapon == "polarstar"; }, polarStar},
    {[](const S& s) { return s.character == "itto" && s.ittoroyaldescentOn; },
     [](const S& s) { return s.deftotal * s.ittoDEF2ATK / 100; }},
    {[](const S& s) { return s.character == "xiangling" && s.xianglingchiliOn; },
     atkBasePercent<10>},
    {[](const S& s) { return s.elegyfortheendbuffOn || s.freedomswornbuffOn; }, millennialMovement},
    {on<&S::glideddream4pOn>,
     [](const S& s) { return ofAtkBase(s, 14 * Whole{s.glideddream4pstack}); }},
    {[](const S& s) { return s.weapon == "scarletsand"; },
     [](const S& s) { return scarletSandAtk(s, s.EMtotal); }},
    {[](const S& s) { return s.weapon == "wanderingevenstar"; },
     [](const S& s) { return evenstarAtk(s, s.EMtotal); }},
    {[](const S& s) { return s.character == "keqing" && s.keqingc4On; }, atkBasePercent<25>},
    {[](const S& s) { return s.character == "wanderer" && s.wandererpyroOn; }, atkBasePercent<30>},
    {[](const S& s) { return s.weapon == "reedsea" && s.reedseapassive1On; },
     [](const S& s) { return ofAtkBase(s, 5 * r(s) + 15); }},
    {[](const S& s) { return s.weapon == "reedsea" && s.reedseapassive2On; },
     [](const S& s) { return ofAtkBase(s, 5 * r(s) + 15); }},
};

}  // namespace

void atk(BuildState& s) {
  s.charatkbase = baseATKTable.at(s.character, s.level).value_or(0);
  s.weaponatkbase = curveAt(s.weapontoatk, s.weaponlv).value_or(0);
  const Whole manualBase = s.manualbasicatkOn ? s.manualbasicatk : 0;
  s.atkbase = static_cast<int>(Whole{s.charatkbase} + s.weaponatkbase + manualBase);
  applyPercentSubStats(s, s.atkbase, kATKPercentSubStats);
  if (const auto percent = curveAt(s.weapontoatkpercent, s.weaponlv)) {
    s.weaponatkpercent = *percent;
    s.weaponATK = s.atkbase * s.weaponatkpercent / 100;
  } else {
    s.weaponatkpercent = 0.0;
  }
  s.clevelatkpercent = ascensionATKTable.at(s.character, s.level).value_or(0.0);
  s.a2mainATK = mainStatValue(s, kPlume, variables::a2atkbyLVL);
  applyPercentMainStats(s, s.atkbase, kATKPercentCode, kATKPercentMainStats);
  s.atkbonus = sumOf<double>(s, kATKBonus);
  s.atktotal = s.atkbase + s.atkbonus;
}

double weaponHPAtk(const BuildState& s, double hpTotal) {
  return jadeCutterAtk(s, hpTotal) + homaAtk(s, hpTotal) + homaLowHPAtk(s, hpTotal);
}

double masteryAtk(const BuildState& s, int mastery) {
  if (s.weapon == "scarletsand") return scarletSandAtk(s, mastery);
  if (s.weapon == "wanderingevenstar") return evenstarAtk(s, mastery);
  return 0.0;
}

}  // namespace buildcalc
