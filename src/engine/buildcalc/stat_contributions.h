#pragma once
// The contributions of the stat sections that a panel shows on their own line: each is the line
// the engine adds into its total, so a panel reads its condition, amount and rate from here and
// never works a game figure out again. Lines that only read a member (a sub stat, a main stat)
// are not listed: a panel reads the member.

#include "engine/buildcalc/contribution.h"

namespace buildcalc::contributions {

using RealContribution = Contribution<double>;
using WholeContribution = Contribution<Whole>;

// The amount a contribution adds to its total: its amount while it counts, else 0.
template <typename T>
T added(const BuildState& s, const Contribution<T>& contribution) {
  return contribution.counts(s) ? contribution.amount(s) : T{};
}

namespace critrate {
extern const RealContribution ganyuUndividedHeart, skywardBlade, skywardSpine, blizzardCryo,
    blizzardFrozen, cryoResonance, hutaoC6, harbinger, kokomi, nilouC6, keqingAristocratic,
    wandererCryo, foliar, alhaithamC6;
}  // namespace critrate

namespace critdmg {
extern const RealContribution skywardHarp, kujouC6, gorouC6Geo1, gorouC6Geo3, faruzanC6, nilouC6,
    alhaithamC6;
}  // namespace critdmg

// The CRIT Rate The Catch adds to the Elemental Burst.
extern const RealContribution catchBurstCritRate;

namespace shield {
extern const WholeContribution geoResonance, tenacity4, bolide2, goldenMajesty,
    zhongliResonantWaves;
}  // namespace shield

namespace healing {
extern const RealContribution kokomi, oceanHued2, moonglow, maiden2;
}  // namespace healing

namespace er {
extern const RealContribution tsuba2, engulfingLightning, keqingAristocratic;
}  // namespace er

// HP and DEF lines that are a share of the base give that share in percent as their rate.
namespace hp {
extern const RealContribution ascension, jadeCutter, tenacity2, homa, ayatoC2, aqua,
    yelanTurnControl, yelanTurnControlFull, yelanC4, hydroResonance, khaj, reedSea, dehyaC1,
    manualPercent;
}  // namespace hp

namespace def {
extern const RealContribution gladiator, redhorn, whiteblind, husk2, husk4, eulaGrimheart,
    gorouSkill, gorouTalent, manualPercent;
}  // namespace def

// ATK lines; a share of base ATK gives its percentage as its rate.
namespace atk {
// Golden Majesty (The Unforged, Memory of Dust, Vortex Vanquisher): while protected by a shield,
// its ATK increase is raised by this percent.
inline constexpr int kGoldenMajestyShieldIncrease = 100;

extern const RealContribution ascension, crescent, gladiator, gladiatorAlone, pyroResonance,
    tenacity4, noblesse4, gladiator2, shime2, echoes2, vermillion2, vermillion4, whiteblind, royal4,
    dragonSlayers, bennettBurst, kujouSkill, manualPercent, blackcliff, jadeSpear, thunderingPulse,
    jadeCutter, homa, homaLowHP, widsith, hutaoParamita, engulfingLightning, brokenPines,
    brokenPinesHymn, pale4, wolf, wolfHunt, unforged, vortex, polarStar, ittoRoyalDescent,
    xianglingChili, millennialMovement, gilded4, scarletSand, evenstar, keqingC4, wandererPyro,
    reedSea, reedSeaTwo;
}  // namespace atk

// Elemental Mastery lines, in whole points (Nahida's share is the member EMshare). The Dendro
// resonance line adds its base and, under their conditions, its first and second further parts.
namespace em {
extern const WholeContribution troupe2, widsith, elegyOwn, tighnariKeenSight, dendroResonance,
    dendroResonanceBase, dendroResonanceFirst, dendroResonanceSecond, elegy, gilded2, flower2,
    gilded4, tighnariC4One, tighnariC4Two, nilouCourt, khaj, khajTeam, cynoWolfsSwiftness, atfd,
    nahidaC4, alhaithamC2;
}  // namespace em

// DMG bonus lines by attack kind; a source that helps several kinds is one line in each of their
// sums.
namespace kind {
// Amos' Bow "Strong-Willed": the arrow's flight counts in steps of this many seconds, each adding
// the passive's per-step bonus, up to kAmosMostFlightSteps steps.
inline constexpr double kAmosFlightStepSeconds = 0.1;
inline constexpr int kAmosMostFlightSteps = 5;
// The flight time of a number of steps, in seconds.
constexpr double amosFlightSeconds(int steps) {
  return steps * kAmosFlightStepSeconds;
}

extern const RealContribution amos, amosFlight, rust, rustCharged, shime4, desert4, ayakaAmatsumi,
    ayakaC6, gladiatorFinale, thunderingPulse, troupe4, blackSword, shenheHold, yunjinC2, bolide4,
    xiaoBane, hamayumi, hamayumiCharged, whiteTassel, haran, ayatoSuiyuu, heartOfDepth4,
    freedomSworn, slingshot, tulaytullah, tighnariScholarlyBlade, shenhePress,
    yaeEnlightenedBlessing, polarStar, xiaoDissolution, kagura, stringless, royal2, tsuba4,
    theCatch, raidenTranscendence, raidenTeamBurst, seaLord, monaBurst, thundersoother4, jadeSpear,
    dragonsBane, skywardPride, lostPrayer, skywardAtlas, serpent, geoResonance, xiaoConqueror,
    kaguraFull, widsith, aqua, yelanAdapt, freedomSwornOwn, ironSting, atfd, magicGuide, lionsRoar;
}  // namespace kind

// DMG bonus lines by element; Mistsplitter's emblem has one line in each elemental sum.
namespace element {
extern const RealContribution mistsplitterEdge, haran, hunter, kazuha, emblemPyro, emblemHydro,
    emblemCryo, emblemElectro, emblemAnemo, emblemGeo, emblemDendro, pale2, pale4, eulaC1, blood2,
    yoimiyaTricks, yoimiyaBonfires, witch2, witch4, hutaoSanguineRouge, xianglingC6, heartOfDepth2,
    xingqiuBlades, kokomiC6, blizzard2, ganyuHarmony, ayakaKanten, shenheBurst, thunderbird2,
    raidenEnlightened, yaeC4, cynoC2, keqingC6, viridescent2, desert2, faruzanBurst, husk4,
    gorouGeo3, archaic2, deepwood2, tighnariC2, alhaithamC4;
}  // namespace element

// Enemy RES decreases in whole percent, each counted in the resistances of the elements it lowers.
namespace resistance {
extern const WholeContribution zhongli, superconduct, viridescent, deepwood, faruzan, geoResonance,
    ganyuC1, xianglingC1, xingqiuC2, nilouC2;
}  // namespace resistance

// The "gladiator" 4-piece helps every weapon type but bows and catalysts.
bool gladiatorFinaleHelps(const BuildState& s);

// The incoming healing bonus of the maiden 4-piece.
extern const RealContribution maiden4;

}  // namespace buildcalc::contributions
