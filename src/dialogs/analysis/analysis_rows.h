#pragma once
// The candidates and row formulas that several cards share: the five rows built on the damage
// formula, the closed-form crit, damage-bonus and ATK rows, the RES debuff row and the amplifying
// EM row.

#include "dialogs/analysis/analysis_card_defs.h"
#include "dialogs/analysis/analysis_texts.h"

namespace lumvarro::analysis {

inline constexpr std::array<Candidate, 2> kAtkCandidates{probeCandidate(Probe::atk10),
                                                         probeCandidate(Probe::atk58)};
inline constexpr std::array<Candidate, 2> kCritRateCandidates{probeCandidate(Probe::cr10),
                                                              probeCandidate(Probe::cr39)};
inline constexpr std::array<Candidate, 2> kCritDamageCandidates{probeCandidate(Probe::cd10),
                                                                probeCandidate(Probe::cd78)};
inline constexpr std::array<Candidate, 2> kDamageBonusCandidate{probeCandidate(Probe::dmg10)};
inline constexpr std::array<Candidate, 2> kMasteryCandidates{probeCandidate(Probe::em100),
                                                             probeCandidate(Probe::em23)};
inline constexpr std::array<Candidate, 2> kResCandidate{
    candidateOf(probe_amounts::percentPoints(10))};
inline constexpr std::array<Candidate, 2> kHpCandidates{
    candidateOf(probe_amounts::percentShare(10)),
    candidateOf(probe_amounts::percentShare(variables::kArtifactSubStatLargestRoll.hpPercent))};
inline constexpr std::array<Candidate, 2> kRechargeCandidates{
    candidateOf(probe_amounts::percentPoints(10)),
    candidateOf(probe_amounts::percentPoints(variables::kArtifactSubStatLargestRoll.erPercent))};

// Rows on the damage formula: the candidate's probe over the same hit without it, both in mode
// "exp" with the card's extra crit rate.
Quotient probeGain(const Target& t, const Candidate& c);
// The EM row on the damage formula: no extra crit rate, the hit's own bonuses on both sides.
Quotient probeMasteryGain(const Target& t, const Candidate& c);
// The same with other bonuses of the hit on the probe side, for a hit whose bonuses follow the
// mastery.
Quotient probeMasteryGainWith(const Target& t, const Candidate& c,
                              std::span<const double> probedExtras);

// Closed forms over the card's C, D, S and R.
Quotient critRateGain(const Target& t, const Candidate& c);
Quotient critDamageGain(const Target& t, const Candidate& c);
Quotient damageBonusGain(const Target& t, const Candidate& c);
Quotient resDebuffGain(const Target& t, const Candidate& c);
// The amplifying EM row: the reaction multiplier at the raised mastery and the ATK the weapon adds
// from it; only the ATK where the row takes no reaction.
Quotient amplifyingMasteryGain(const Target& t, const Candidate& c);
// A fraction of base ATK added to total ATK, over total ATK, in one step.
Quotient totalAtkShare(const Target& t, const Candidate& c);
// A fraction of base ATK added to a base with flat terms: its ATK term and the flat additions that
// follow ATK, over that base.
Quotient atkTermShare(const Target& t, const Candidate& c);
// The "tsuba" 4-piece set term of an Energy Recharge candidate added to S.
Quotient tsubaRechargeGain(const Target& t, const Candidate& c);
// Energy Recharge on a hit with an ATK term: the rise of Engulfing Lightning's ATK on that term and
// of the "tsuba" set term, and `ownBonus` percent of DMG bonus more.
Quotient rechargeGain(const Target& t, double candidate, double ownBonus);
Quotient atkRechargeGain(const Target& t, const Candidate& c);

// The base of a hit with an ATK term (`withAtkTerm`) under a probe and with `addedAtk` more ATK:
// its ATK term and the damage formula's flat additions at the raised ATK and mastery; and the rise
// of those flat additions alone.
double raisedBase(const Target& t, Probe probe, double addedAtk);
double flatRise(const Target& t, Probe probe, double addedAtk);
// The factor by which such a hit grows when total ATK grows by `added`.
double atkTermRise(const Target& t, double added);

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
inline constexpr RowDef kAtkRechargeRow{analysis_texts::energyRecharge, &atkRechargeGain,
                                        kRechargeCandidates};

}  // namespace lumvarro::analysis
