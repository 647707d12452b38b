// Elemental Mastery: step 9 of the stat computation.

#include <algorithm>
#include <array>

#include "engine/buildcalc/artifact_slots.h"
#include "engine/buildcalc/contribution.h"
#include "engine/buildcalc/sections.h"
#include "engine/buildcalc/stat_contributions.h"
#include "engine/buildcalc/stat_conversions.h"
#include "engine/tables/ascension.h"
#include "engine/variables/variables.h"

namespace buildcalc {
namespace {

using S = BuildState;

// Ties an artifact slot that can carry EM to its value table and to the two fields
// elementalMastery fills for it.
struct EMMainStat {
  ArtifactPiece piece;
  std::optional<int> (*table)(int rarity, int level);
  // Written whether or not the slot carries EM; points gets the same number only if it does, and
  // is 0 otherwise.
  int S::*value;   // e.g. a3EMmain
  int S::*points;  // e.g. a3mainEM
};

constexpr std::array<EMMainStat, 3> kEMMainStats{{
    {kSands, variables::a3EMbyLVL, &S::a3EMmain, &S::a3mainEM},
    {kGoblet, variables::a4EMbyLVL, &S::a4EMmain, &S::a4mainEM},
    {kCirclet, variables::a5EMbyLVL, &S::a5EMmain, &S::a5mainEM},
}};

constexpr int kEMCode = 4;
// Held as Whole because std::min needs both of its arguments to have the same type.
constexpr Whole kNahidaShareCap = 250;

using F = WeaponFigure;

}  // namespace

namespace contributions::em {
constexpr WholeContribution troupe2{on<&S::troupe2pOn>, constant<Whole{80}>};
// The weapon alone isn't enough: EM is added only when widsithchoice is 3.
constexpr WholeContribution widsith{
    [](const S& s) { return s.weapon == "widsith" && s.widsithchoice == 3; },
    refinedWhole<F::widsith3>};
// Elegy for the End's own Elemental Mastery, for its wielder.
constexpr WholeContribution elegyOwn{[](const S& s) { return s.weapon == "elegyfortheend"; },
                                     refinedWhole<F::elegyOwnEM>};
constexpr WholeContribution tighnariKeenSight{ownOn<"tighnari", &S::tighnarikeensightOn>,
                                              constant<Whole{50}>};
// Dendro resonance: its base, and what each of its two further conditions adds.
constexpr WholeContribution dendroResonanceBase{on<&S::dendro2On>, constant<Whole{50}>};
constexpr WholeContribution dendroResonanceFirst{on<&S::dendro2p1On>, constant<Whole{20}>};
constexpr WholeContribution dendroResonanceSecond{on<&S::dendro2p2On>, constant<Whole{30}>};
// The two further conditions count only while dendro2On holds. The base alone gives 50, with the
// first 70, with both 100. Only this combined line belongs in kEMBonus; listing the parts there as
// well would count them twice.
constexpr WholeContribution dendroResonance{on<&S::dendro2On>, [](const S& s) {
                                              return dendroResonanceBase.amount(s) +
                                                     added(s, dendroResonanceFirst) +
                                                     added(s, dendroResonanceSecond);
                                            }};
// The refinement comes from elegyfortheendref and not from the build's own weapon, so this buff
// works with any weapon. It is separate from elegyOwn, and both can count together.
constexpr WholeContribution elegy{on<&S::elegyfortheendbuffOn>, [](const S& s) {
                                    return wholeFigure<F::elegyTeamEM>(s.elegyfortheendref);
                                  }};
constexpr WholeContribution gilded2{on<&S::glideddream2pOn>, constant<Whole{80}>};
constexpr WholeContribution flower2{on<&S::flower2pOn>, constant<Whole{80}>};
// The amount falls as the stored number rises: 0 gives 150, 1 gives 100 and 3 gives nothing. The
// field has to stay within 0 to 3, as a larger number would make the amount negative.
constexpr WholeContribution gilded4{
    on<&S::glideddream4pOn>, [](const S& s) { return 50 * (3 - Whole{s.glideddream4pstack}); }};
// This line and the next have separate flags, so either gives 60 and both give 120.
constexpr WholeContribution tighnariC4One{ownOn<"tighnari", &S::tighnaric4On1>,
                                          constant<Whole{60}>};
constexpr WholeContribution tighnariC4Two{ownOn<"tighnari", &S::tighnaric4On2>,
                                          constant<Whole{60}>};
constexpr WholeContribution nilouCourt{ownOn<"nilou", &S::niloucourtOn>, constant<Whole{100}>};
// Depends on hptotal, which must be computed before this step. Rounding comes once, after the
// stacks are multiplied in; rounding each stack first could give another total.
constexpr WholeContribution khaj{
    [](const S& s) { return s.weapon == "khaj"; },
    [](const S& s) {
      return nearest(s.hptotal * refinedStep<F::khajShareStack>(s) * s.khajstack / 100);
    }};
constexpr WholeContribution khajTeam{
    on<&S::khajpassiveOn>,
    [](const S& s) { return nearest(s.hptotal * refinedStep<F::khajShareTeam>(s) / 100); }};
constexpr WholeContribution cynoWolfsSwiftness{ownOn<"cyno", &S::cynowolfsswiftnessOn>,
                                               constant<Whole{100}>};
// The field counts from 1: a value of 1 adds nothing and 3 adds two steps.
constexpr WholeContribution atfd{
    [](const S& s) { return s.weapon == "atfd"; },
    [](const S& s) { return refinedWhole<F::atfdEM>(s) * (Whole{s.atfdstack} - 1); }};
// The flat 80 comes with the flag, and each counted target adds 20: one gives 100, four give 160.
constexpr WholeContribution nahidaC4{ownOn<"nahida", &S::nahidac4On>, [](const S& s) {
                                       return 20 * Whole{s.nahidaskandhacount} + 80;
                                     }};
constexpr WholeContribution alhaithamC2{ownOn<"alhaitham", &S::alhaithamc2On>,
                                        [](const S& s) { return 50 * Whole{s.alhaithamc2stack}; }};
}  // namespace contributions::em

namespace {

namespace em = contributions::em;

// The first entry sums the three main-stat fields, so the loop in elementalMastery must have
// filled them before this list is added up. The entries are whole numbers, so their order doesn't
// affect the sum.
constexpr Contribution<Whole> kEMBonus[] = {
    {always, [](const S& s) { return Whole{s.a3mainEM} + s.a4mainEM + s.a5mainEM; }},
    {on<&S::stat1EMOn>, whole<&S::stat1EM>},
    {on<&S::stat2EMOn>, whole<&S::stat2EM>},
    {on<&S::stat3EMOn>, whole<&S::stat3EM>},
    {on<&S::stat4EMOn>, whole<&S::stat4EM>},
    {on<&S::stat5EMOn>, whole<&S::stat5EM>},
    em::troupe2,
    em::widsith,
    em::elegyOwn,
    em::tighnariKeenSight,
    em::dendroResonance,
    {on<&S::manualEMOn>, whole<&S::manualEM>},
    em::elegy,
    em::gilded2,
    em::flower2,
    em::gilded4,
    em::tighnariC4One,
    em::tighnariC4Two,
    em::nilouCourt,
    em::khaj,
    em::khajTeam,
    em::cynoWolfsSwiftness,
    em::atfd,
    em::nahidaC4,
    em::alhaithamC2,
};

// EM that Nahida's passive adds: a quarter of the source, at most 250.
Whole nahidaShare(const S& s, Whole source) {
  // All three conditions must hold; otherwise the share is 0 whatever the source.
  const bool shares = s.character == "nahida" && s.nahidaillusoryheartOn && s.nahidacompassionOn;
  if (!shares) return 0;
  // The quarter is rounded first and capped after: a source of 800 gives 200, while 1200 would
  // give 300 and is held at 250.
  return std::min(nearest(static_cast<double>(source) * 0.25), kNahidaShareCap);
}

// The source of Nahida's share: her own EM before it, or the party's highest.
Whole nahidaSource(const S& s, Whole own) {
  // With the party's figure as the source, the character's own EM has no influence on the share.
  return s.nahidaownEMOn ? own : Whole{s.nahidapartyhighestEM};
}

}  // namespace

// The order matters: main stats feed the bonus, base and bonus feed the share's source, and the
// share feeds the totals.
void elementalMastery(BuildState& s) {
  // Without a curve value at this level, weaponEM keeps its former content and goes into the base
  // below.
  if (const auto em = curveAt(s.weapontoEM, s.weaponlv)) s.weaponEM = *em;
  for (const auto& stat : kEMMainStats) {
    s.*stat.value = mainStatValue(s, stat.piece, stat.table);
    s.*stat.points = carries(s, stat.piece, kEMCode) ? s.*stat.value : 0;
  }
  const Whole ascension = ascensionEMTable.at(s.character, s.level).value_or(0);
  s.EMbase = static_cast<int>(ascension + s.weaponEM);
  s.EMbonus = static_cast<int>(sumOf<Whole>(s, kEMBonus));
  // The source is taken before the share is added, so the share never feeds on itself. A base of
  // 100 and a bonus of 700 make a source of 800, a share of 200 and a total of 1000.
  s.nahidaEMsource = static_cast<int>(nahidaSource(s, Whole{s.EMbase} + s.EMbonus));
  s.EMshare = static_cast<int>(nahidaShare(s, s.nahidaEMsource));
  s.EMbonustotal = s.EMbonus + s.EMshare;
  s.EMtotal = static_cast<int>(Whole{s.EMbase} + s.EMbonus + s.EMshare);
}

// Answers what the total would be with extra EM, without changing the state. It reads the stored
// base, bonus and total, so elementalMastery has to run first.
int masteryWithAdded(const BuildState& s, int added) {
  const Whole own = Whole{s.EMbase} + s.EMbonus;
  // Only the growth of the share is added, as EMtotal already holds the present one. With an own
  // EM of 900 and 200 added, the share goes from 225 to the cap of 250, so the total rises by 225.
  // With the party's figure as source the rise is 0.
  const Whole shareRise =
      nahidaShare(s, nahidaSource(s, own + added)) - nahidaShare(s, nahidaSource(s, own));
  return static_cast<int>(Whole{s.EMtotal} + added + shareRise);
}

}  // namespace buildcalc
