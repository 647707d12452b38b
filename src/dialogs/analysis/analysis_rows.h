#pragma once
// The candidates and row formulas that several cards share: the five rows built on the damage
// formula, the closed-form crit, damage-bonus and ATK rows, the RES debuff row and the amplifying
// EM row.

#include "dialogs/analysis/analysis_card_defs.h"
#include "dialogs/analysis/analysis_texts.h"

namespace lumvarro::analysis {

inline constexpr std::array<Candidate, 2> kAtkCandidates{
    {{"+10%", 0.1, Probe::atk10}, {"+5.8%", 0.058, Probe::atk58}}};
inline constexpr std::array<Candidate, 2> kCritRateCandidates{
    {{"+10%", 10, Probe::cr10}, {"+3.9%", 3.9, Probe::cr39}}};
inline constexpr std::array<Candidate, 2> kCritDamageCandidates{
    {{"+10%", 10, Probe::cd10}, {"+7.8%", 7.8, Probe::cd78}}};
inline constexpr std::array<Candidate, 2> kDamageBonusCandidate{{{"+10%", 0.1, Probe::dmg10}}};
inline constexpr std::array<Candidate, 2> kMasteryCandidates{
    {{"+100", 100, Probe::em100}, {"+23", 23, Probe::em23}}};
inline constexpr std::array<Candidate, 2> kResCandidate{{{"+10%", 10}}};
inline constexpr std::array<Candidate, 2> kHpCandidates{{{"+10%", 0.1}, {"+5.8%", 0.058}}};
inline constexpr std::array<Candidate, 2> kRechargeCandidates{{{"+10%", 10}, {"+6.5%", 6.5}}};

// Rows on the damage formula: the candidate's probe over the same hit without it, both in mode
// "exp" with the card's extra crit rate.
Quotient probeGain(const Target& t, const Candidate& c);
// The EM row on the damage formula: no extra crit rate; for "alhaitham" the probe side carries his
// mastery-scaled DMG bonus at the raised mastery.
Quotient probeMasteryGain(const Target& t, const Candidate& c);

// Closed forms over the card's C, D, S and R.
Quotient critRateGain(const Target& t, const Candidate& c);
Quotient critDamageGain(const Target& t, const Candidate& c);
Quotient damageBonusGain(const Target& t, const Candidate& c);
Quotient resDebuffGain(const Target& t, const Candidate& c);
Quotient amplifyingMasteryGain(const Target& t, const Candidate& c);
// A fraction of base ATK added to total ATK, over total ATK, in one step.
Quotient totalAtkShare(const Target& t, const Candidate& c);
// A fraction of base ATK added to the ATK term of a base with flat terms, over that base.
Quotient atkTermShare(const Target& t, const Candidate& c);
// The "tsuba" 4-piece set term of an Energy Recharge candidate added to S.
Quotient tsubaRechargeGain(const Target& t, const Candidate& c);

inline constexpr RowDef kProbeAtkRow{analysis_texts::atk, &probeGain, kAtkCandidates};
inline constexpr RowDef kProbeCritRateRow{analysis_texts::critRate, &probeGain,
                                          kCritRateCandidates};
inline constexpr RowDef kProbeCritDamageRow{analysis_texts::critDamage, &probeGain,
                                            kCritDamageCandidates};
inline constexpr RowDef kProbeDamageBonusRow{analysis_texts::damageBonus, &probeGain,
                                             kDamageBonusCandidate, 1};
inline constexpr RowDef kProbeMasteryRow{analysis_texts::em, &probeMasteryGain, kMasteryCandidates};

inline constexpr RowDef kCritRateRow{analysis_texts::critRate, &critRateGain, kCritRateCandidates};
inline constexpr RowDef kCritDamageRow{analysis_texts::critDamage, &critDamageGain,
                                       kCritDamageCandidates};
inline constexpr RowDef kDamageBonusRow{analysis_texts::damageBonus, &damageBonusGain,
                                        kDamageBonusCandidate, 1};
inline constexpr RowDef kResDebuffRow{analysis_texts::resDebuff, &resDebuffGain, kResCandidate, 1};
inline constexpr RowDef kAmplifyingMasteryRow{analysis_texts::em, &amplifyingMasteryGain,
                                              kMasteryCandidates};
inline constexpr RowDef kTotalAtkRow{analysis_texts::atk, &totalAtkShare, kAtkCandidates};
inline constexpr RowDef kAtkTermRow{analysis_texts::atk, &atkTermShare, kAtkCandidates};
inline constexpr RowDef kTsubaRechargeRow{analysis_texts::energyRecharge, &tsubaRechargeGain,
                                          kRechargeCandidates};

// Flat terms of a normal-attack base: the "echo" 4-piece effect's expected extra and Yun Jin's
// burst.
double echoTerm(const BuildState& s);
double yunjinTerm(const BuildState& s);

}  // namespace lumvarro::analysis
