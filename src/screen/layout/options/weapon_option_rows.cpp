#include <array>

#include "engine/buildcalc/contribution.h"
#include "screen/layout/options/option_tables.h"
#include "ui/common/stat_row_terms.h"

namespace lumvarro::options {
namespace weapon_option_rows {

using S = BuildState;

// a x r + b, r the weapon's refinement.
template <int a, int b>
double refined(const BuildState& s) {
  return a * s.weaponref + b;
}
// (a x r + b) / 10: the real figures of the passives, exact in tenths (1.8, not
// 1.7999999999999998).
template <int a, int b>
double refinedTenths(const BuildState& s) {
  return (a * s.weaponref + b) / 10.0;
}

template <buildcalc::Key key>
bool equipped(const BuildState& s) {
  return s.weapon == key.view();
}

// A row of the block of one weapon: shown while that weapon is equipped.
template <buildcalc::Key key>
constexpr OptionRow forWeapon(OptionRow row) {
  return when(&equipped<key>, row);
}

// A row of a block that the weapon selection's flag shows: on exactly while its weapon is worn.
template <auto flag>
constexpr OptionRow forFlag(OptionRow row) {
  return when(&layout::terms::on<flag>, row);
}

// The block of "unforged" also serves the catalyst "memoryofdust".
bool unforgedOrMemoryOfDust(const BuildState& s) {
  return s.weapon == "unforged" || s.weapon == "memoryofdust";
}

// Figures that depend on more than the refinement. r is the weapon's refinement.

double thunderSealBonus(const BuildState& s) {
  const int r = s.weaponref;
  if (s.thunderingpulsestack == 1) return 3 * r + 9;
  if (s.thunderingpulsestack == 2) return 6 * r + 18;
  return 10 * r + 30;
}

double mistsplitterEmblemBonus(const BuildState& s) {
  const int r = s.weaponref;
  if (s.mistsplitterreforgedstack == 1) return 2 * r + 6;
  if (s.mistsplitterreforgedstack == 2) return 4 * r + 12;
  return 7 * r + 21;
}

double polarStarStacks(const BuildState& s) {
  return (25 * s.weaponref + 75) * s.polarstarstack / 10.0;
}

double hamayumiNormal(const BuildState& s) {
  return s.hamayumienergyOn ? 8 * s.weaponref + 24 : 4 * s.weaponref + 12;
}

double hamayumiCharged(const BuildState& s) {
  return s.hamayumienergyOn ? 6 * s.weaponref + 18 : 3 * s.weaponref + 9;
}

double haranWavespikes(const BuildState& s) {
  return (5 * s.weaponref + 15) * s.haranstack;
}

double stack(const BuildState& s, int BuildState::*count) {
  return s.*count;
}
double haranStack(const BuildState& s) {
  return stack(s, &BuildState::haranstack);
}
double thunderingPulseStack(const BuildState& s) {
  return stack(s, &BuildState::thunderingpulsestack);
}
double mistsplitterStack(const BuildState& s) {
  return stack(s, &BuildState::mistsplitterreforgedstack);
}

double khajStackEM(const BuildState& s) {
  return s.hptotal * (0.09 + 0.03 * s.weaponref) * s.khajstack / 100;
}

double khajFullEM(const BuildState& s) {
  return s.hptotal * (0.15 + 0.05 * s.weaponref) / 100;
}

double foliarEM(const BuildState& s) {
  return s.EMtotal * (30 * s.weaponref + 90) / 100.0;
}

double blackcliffStacks(const BuildState& s) {
  return (3 * s.weaponref + 9) * s.blackclifflongswordstack;
}

double ironstingStacks(const BuildState& s) {
  return (15 * s.weaponref + 45) * s.ironstingstack / 10.0;
}

double redhornDEF(const BuildState& s) {
  return s.deftotal * ((10 * s.weaponref + 30) / 100.0);
}

double whiteblindStacks(const BuildState& s) {
  return (15 * s.weaponref + 45) * s.whiteblindstack / 10.0;
}

// Engulfing Lightning: ATK from energy recharge above 100%, up to its maximum.
double engulfingATK(const BuildState& s) {
  const double cap = 10 * s.weaponref + 70;
  const double atk = (s.ERtotal - 100) * (7 * s.weaponref + 21) / 100;
  return atk >= cap ? cap : atk;
}

double scarletSandATK(const BuildState& s) {
  return (13 * s.weaponref + 39) * s.EMtotal / 100.0;
}

double scarletSandStacks(const BuildState& s) {
  return (7 * s.weaponref + 21) * s.EMtotal * s.scarletsandstack / 100.0;
}

double kaguraSkill(const BuildState& s) {
  return (3 * s.weaponref + 9) * s.kagurastack;
}

double atfdDMG(const BuildState& s) {
  return (4 * s.weaponref + 6) * (4 - s.atfdstack);
}

double atfdEM(const BuildState& s) {
  return (8 * s.weaponref + 24) * (s.atfdstack - 1);
}

double tulaytullahStacks(const BuildState& s) {
  return (12 * s.weaponref + 36) * s.tulaytullahstack / 10.0;
}

double lostPrayerStacks(const BuildState& s) {
  return (2 * s.weaponref + 6) * s.lostprayerstack;
}

double wanderingEvenstarATK(const BuildState& s) {
  return (6 * s.weaponref + 18) * s.EMtotal / 100.0;
}

constexpr handlers::IntVar kAmos = &BuildState::amosstack;
constexpr handlers::IntVar kThunder = &BuildState::thunderingpulsestack;
constexpr handlers::IntVar kMist = &BuildState::mistsplitterreforgedstack;
constexpr handlers::IntVar kHaran = &BuildState::haranstack;
constexpr handlers::IntVar kKhaj = &BuildState::khajstack;
constexpr handlers::IntVar kBlackcliff = &BuildState::blackclifflongswordstack;
constexpr handlers::IntVar kIronsting = &BuildState::ironstingstack;
constexpr handlers::IntVar kSerpent = &BuildState::serpentstack;
constexpr handlers::IntVar kUnforged = &BuildState::unforgedstack;
constexpr handlers::IntVar kWhiteblind = &BuildState::whiteblindstack;
constexpr handlers::IntVar kPolar = &BuildState::polarstarstack;
constexpr handlers::IntVar kSpear = &BuildState::primordialjadewingedspearstack;
constexpr handlers::IntVar kScarlet = &BuildState::scarletsandstack;
constexpr handlers::IntVar kVortex = &BuildState::vortexstack;
constexpr handlers::IntVar kKagura = &BuildState::kagurastack;
constexpr handlers::IntVar kAtfd = &BuildState::atfdstack;
constexpr handlers::IntVar kTulaytullah = &BuildState::tulaytullahstack;
constexpr handlers::IntVar kLostprayer = &BuildState::lostprayerstack;
constexpr handlers::IntVar kWidsith = &BuildState::widsithchoice;

// Polar Star shows a whole number at full stacks and the stacked real below them.
bool polarStarFull(const BuildState& s) {
  return s.weapon == "polarstar" && s.polarstarstack == 4;
}
bool polarStarBuilding(const BuildState& s) {
  return s.weapon == "polarstar" && s.polarstarstack != 4;
}

// Kagura's Verity: the DMG chip is selected at three stacks.
bool kaguraFull(const BuildState& s) {
  return s.kagurastack == 3;
}

constexpr std::array kAmosChips{
    ChoiceChip{{"0.1s"}, 1, "chooseAmosstack0Option5"},
    ChoiceChip{{"0.2s"}, 2, "chooseAmosstack0Option4"},
    ChoiceChip{{"0.3s"}, 3, "chooseAmosstack0Option3"},
    ChoiceChip{{"0.4s"}, 4, "chooseAmosstack0Option2"},
    ChoiceChip{{"0.5s"}, 5, "chooseAmosstack0Option1"},
};

constexpr std::array kTulaytullahChips{
    ChoiceChip{{"1"}, 1, "chooseTulaytullahstack1"},
    ChoiceChip{{"2"}, 2, "chooseTulaytullahstack2"},
    ChoiceChip{{"3"}, 3, "chooseTulaytullahstack3"},
    ChoiceChip{{"4"}, 4, "chooseTulaytullahstack4"},
    ChoiceChip{{"5"}, 5, "chooseTulaytullahstack5"},
    ChoiceChip{{"6"}, 6, "chooseTulaytullahstack6"},
    ChoiceChip{{"7"}, 7, "chooseTulaytullahstack7Option1"},
    ChoiceChip{{"8"}, 8, "chooseTulaytullahstack8"},
    ChoiceChip{{"9"}, 9, "chooseTulaytullahstack9"},
    ChoiceChip{{"10"}, 10, "chooseTulaytullahstack10"},
};

constexpr std::array kWidsithChips{
    ChoiceChip{{"ATK", " + ", whole(refined<15, 45>), "%"}, 1, "chooseWidsithchoiceOption3", true},
    ChoiceChip{{"DMG", " + ", whole(refined<12, 36>), "%"}, 2, "chooseWidsithchoiceOption2", true},
    ChoiceChip{{"EM", " + ", whole(refined<60, 180>)}, 3, "chooseWidsithchoiceOption1", true},
};
const std::array kWeaponOptionRows{
    heading({"Weapon bonus"}),
    gap(),
    // amos
    forFlag<&S::amospassive1On>(infoChip(
        "", {"Strong-Willed1: Normal and Charged Attack DMG + ", whole(refined<3, 9>), "%"},
        "redrawWeaponChip")),
    forFlag<&S::amospassive1On>(
        infoChip("",
                 {"Strong-Willed2: ", whole(refined<2, 6>),
                  "% every 0.1s the arrow is in the air for up to 5 times."},
                 "redrawStrongWilled2Chip")),
    forFlag<&S::amospassive1On>(gap()),
    forFlag<&S::amospassive1On>(choiceChips("", kAmos, kAmosChips)),
    forFlag<&S::amospassive1On>(gap()),
    // skywardharp
    forFlag<&S::skywardharppassiveOn>(
        infoChip("", {"Echoing Ballad1: Crit DMG + ", whole(refined<5, 15>), "%"},
                 "redrawEchoingBallad1CritDMChip")),
    forFlag<&S::skywardharppassiveOn>(infoChip(
        "",
        {"Echoing Ballad2: ", whole(refined<10, 50>),
         "% chance get a 125% Physical ATK AoE DMG every ", plain(refinedTenths<-5, 45>), "s"},
        "redrawEchoingBallad2Chip")),
    forFlag<&S::skywardharppassiveOn>(gap()),
    // thunderingpulse
    forFlag<&S::thunderingpulsepassive1On>(
        infoChip("", {"Rule by thunder1: ATK + ", whole(refined<5, 15>), "%"},
                 "redrawRulebythunder1ATKChip")),
    forFlag<&S::thunderingpulsepassive1On>(
        chip("",
             {"Rule-by-thunder2: Normal ATK DMG +", whole(thunderSealBonus),
              "% Thunder Seal stack lv", whole(thunderingPulseStack)},
             "setThunderingpulsepassive2On", &S::thunderingpulsepassive2On)),
    forFlag<&S::thunderingpulsepassive1On>(gap()),
    forFlag<&S::thunderingpulsepassive1On>(
        choices("", "chooseThunderingpulsestack", kThunder, {1, 3})),
    forFlag<&S::thunderingpulsepassive1On>(gap()),
    // hunter
    forWeapon<"hunter">(
        infoChip("", {"All Element DMG + ", whole(refined<3, 9>), "%"}, "redrawHunterChip")),
    forWeapon<"hunter">(chip("", {"Charged Attack DMG +", whole(refined<40, 120>), "% of EM"},
                             "setHunterpassiveOn", &S::hunterpassiveOn)),
    forWeapon<"hunter">(gap()),
    // prototypecrescent
    forWeapon<"prototypecrescent">(
        chip("",
             {"Unreturning: Charged Attack hits on weak points + 10% Movement SPD & ",
              whole(refined<9, 27>), "% ATK for 10s"},
             "setPrototypecrescentpassiveOn", &S::prototypecrescentpassiveOn)),
    forWeapon<"prototypecrescent">(gap()),
    // rust
    forWeapon<"rust">(chip(
        "",
        {"Rapid Firing: Normal ATK DMG + ", whole(refined<10, 30>), "% & Charged ATK DMG - 10%"},
        "setRustpassiveOn", &S::rustpassiveOn)),
    forWeapon<"rust">(gap()),
    // polarstar
    when(&polarStarFull,
         infoChip("", {"ATK", "+", whole(refined<12, 36>), "%"}, "redrawPolarstarChipOption2")),
    when(&polarStarBuilding,
         infoChip("", {"ATK", "+", plain(polarStarStacks), "%"}, "redrawPolarstarChipOption2")),
    forWeapon<"polarstar">(gap()),
    forWeapon<"polarstar">(choices("", "choosePolarstarstack", kPolar, {1, 4})),
    forWeapon<"polarstar">(gap()),
    forWeapon<"polarstar">(infoChip(
        "",
        {"Elemental Skill Damage", "&", "Elemental Burst Damage", " +", whole(refined<3, 9>), "%"},
        "redrawPolarstarChipOption1")),
    forWeapon<"polarstar">(gap()),
    // aqua
    forWeapon<"aqua">(infoChip("", {"HP", " + ", whole(refined<4, 12>), "% "}, "")),
    forWeapon<"aqua">(infoChip("", {"DMG", " + ", whole(refined<5, 15>), "%"}, "")),
    forWeapon<"aqua">(gap()),
    // hamayumi
    forWeapon<"hamayumi">(infoChip("",
                                   {"Normal Attack DMG", " +", whole(hamayumiNormal), "% &",
                                    "Charged Attack DMG", " +", whole(hamayumiCharged), "%"},
                                   "redrawHamayumiChip")),
    forWeapon<"hamayumi">(
        chip("", {"Energy reaches 100%"}, "setHamayumienergyOn", &S::hamayumienergyOn)),
    forWeapon<"hamayumi">(gap()),
    // thestringless
    forWeapon<"thestringless">(infoChip(
        "", {"Elemental Skill DMG", "&", "Elemental Burst DMG", " +", whole(refined<6, 18>), "%"},
        "redrawThestringlessChip")),
    forWeapon<"thestringless">(gap()),
    // slingshot
    forWeapon<"slingshot">(infoChip(
        "", {"Normal Attack DMG", "&", "Charged Attack DMG", " + ", whole(refined<6, 30>), "%"},
        "redrawSlingshotChip")),
    forWeapon<"slingshot">(gap()),
    // mistsplitterreforged
    forFlag<&S::mistsplitterreforgedpassive1On>(
        infoChip("", {"Mistsplitter's Edge1: Element DMG + ", whole(refined<3, 9>), "%"},
                 "redrawMistsplitterChip")),
    forFlag<&S::mistsplitterreforgedpassive1On>(
        chip("",
             {"Mistsplitter's Edge2: Character Element DMG +", whole(mistsplitterEmblemBonus),
              "% Mistsplitter's Emblem lv", whole(mistsplitterStack)},
             "setMistsplitterreforgedpassive2On", &S::mistsplitterreforgedpassive2On)),
    forFlag<&S::mistsplitterreforgedpassive1On>(gap()),
    forFlag<&S::mistsplitterreforgedpassive1On>(
        choices("", "chooseMistsplitterreforgedstack", kMist, {1, 3})),
    forFlag<&S::mistsplitterreforgedpassive1On>(gap()),
    // jadecutter
    forWeapon<"jadecutter">(infoChip("",
                                     {"Protector's Virtue: HP +", whole(refined<5, 15>),
                                      "% & ATK + ", plain(refinedTenths<3, 9>), "% of Max HP"},
                                     "redrawProtectorChip", &S::jadecutterpassiveOn)),
    forWeapon<"jadecutter">(gap()),
    // haran
    forWeapon<"haran">(infoChip("", {"Honed Flow1: Element DMG + ", whole(refined<3, 9>), "%"},
                                "redrawHaranChipOption2")),
    forWeapon<"haran">(infoChip("",
                                {"Honed Flow2: Normal Atk DMG +", whole(haranWavespikes),
                                 "% Wavespike stack", whole(haranStack)},
                                "redrawHaranChipOption1")),
    forWeapon<"haran">(gap()),
    forWeapon<"haran">(choices("", "chooseHaranstack", kHaran, {1, 2})),
    forWeapon<"haran">(gap()),
    // skywardblade
    forWeapon<"skywardblade">(
        infoChip("", {"Sky-Piercing Fang1: Crit Rate + ", whole(refined<1, 3>), "%"},
                 "redrawSkywardbladeChip", &S::skywardbladepassive1On)),
    forWeapon<"skywardblade">(
        infoChip("",
                 {"Sky-Piercing Fang2: Movement/ATK SPD + 10% & Normal/Charged hit deal additional "
                  "DMG equal to ",
                  whole(refined<5, 15>), "% ATK for 12s after Elemental Burst"},
                 "redrawSkyPiercingFang2MoveChip", &S::skywardbladepassive2On)),
    forWeapon<"skywardblade">(gap()),
    // khaj
    forWeapon<"khaj">(infoChip(
        "", {"HP", "+", noDecimals(refined<5, 15>), "% ", "EM", "+", noDecimals(khajStackEM)},
        "redrawKhajChipOption2")),
    forWeapon<"khaj">(gap()),
    forWeapon<"khaj">(choices("", "chooseKhajstack", kKhaj, {1, 3})),
    forWeapon<"khaj">(gap()),
    forWeapon<"khaj">(infoChip("", {"EM", " +", noDecimals(khajFullEM)}, "redrawKhajChipOption1",
                               &S::khajpassiveOn)),
    forWeapon<"khaj">(gap()),
    // freedomsworn
    forWeapon<"freedomsworn">(
        infoChip("", {"DMG", " ", plain(refinedTenths<25, 75>), "%"}, "redrawFreedomswornChip")),
    forWeapon<"freedomsworn">(gap()),
    // foliar
    forWeapon<"foliar">(
        infoChip("", {"Crit Rate", " + ", whole(refined<1, 3>), "%"}, "redrawFoliarChip")),
    forWeapon<"foliar">(chip("",
                             {"Normal Attack DMG", "&", "Elemental Skill DMG", " + ",
                              whole(refined<30, 90>), "%", "EM", "(", oneDecimal(foliarEM), ")"},
                             "setFoliarpassiveOn", &S::foliarpassiveOn)),
    forWeapon<"foliar">(gap()),
    // amenomakageuchi
    forWeapon<"amenomakageuchi">(
        infoChip("",
                 {"Iwakura Succession: Gain 1 Succession Seed by Elemental Skill up to 3.After "
                  "Elmental Burst regenerates ",
                  plain(refinedTenths<15, 45>), "Energy for each Seed."},
                 "redrawAmenomakageuchiChip", &S::amenomakageuchipassiveOn)),
    forWeapon<"amenomakageuchi">(gap()),
    // blackclifflongsword
    forWeapon<"blackclifflongsword">(
        chip("", {"Press the Advantage: ATK + ", whole(blackcliffStacks), "%"},
             "setBlackclifflongswordpassiveOn", &S::blackclifflongswordpassiveOn)),
    forWeapon<"blackclifflongsword">(gap()),
    forWeapon<"blackclifflongsword">(
        choices("", "chooseBlackclifflongswordstack", kBlackcliff, {1, 3})),
    forWeapon<"blackclifflongsword">(gap()),
    // theblacksword
    forWeapon<"theblacksword">(
        infoChip("", {"Justice: Normal and Charged Attacks DMG + ", whole(refined<5, 15>), "%"},
                 "redrawTheblackswordChip", &S::theblackswordpassiveOn)),
    forWeapon<"theblacksword">(gap()),
    // ironsting
    forWeapon<"ironsting">(
        infoChip("", {"DMG", " + ", oneDecimal(ironstingStacks), "%"}, "redrawIronstingChip")),
    forWeapon<"ironsting">(gap()),
    forWeapon<"ironsting">(choices("", "chooseIronstingstack", kIronsting, {1, 2})),
    forWeapon<"ironsting">(gap()),
    // lionroar
    forWeapon<"lionroar">(
        infoChip("", {"DMG", " + ", whole(refined<4, 16>), "%"}, "redrawLionroarChip")),
    forWeapon<"lionroar">(gap()),
    // harbinger
    forWeapon<"harbinger">(infoChip("", {"Crit Rate", " ", plain(refinedTenths<35, 105>), "%"},
                                    "redrawHarbingerChip")),
    forWeapon<"harbinger">(gap()),
    // brokenpines
    forWeapon<"brokenpines">(infoChip("",
                                      {"Rebel's Banner-Hymn1: ATK + ", whole(refined<4, 12>), "% "},
                                      "redrawBrokenpinesChip")),
    forWeapon<"brokenpines">(chip("",
                                  {"Rebel's Banner-Hymn2: Normal ATK SPD + ", whole(refined<3, 9>),
                                   "% & ", "ATK", " +", whole(refined<5, 15>), "%"},
                                  "setBrokenpinespassiveOn", &S::brokenpinespassiveOn)),
    forWeapon<"brokenpines">(gap()),
    // redhorn
    forWeapon<"redhorn">(infoChip("",
                                  {"Gokadaiou Otogibanashi: DEF + ", whole(refined<7, 21>), "% "},
                                  "redrawRedhornChipOption2")),
    forWeapon<"redhorn">(
        infoChip("",
                 {"Gokadaiou Otogibanashi:Normal and Charged Attack DMG +", whole(refined<10, 30>),
                  "% of DEF", "(", oneDecimal(redhornDEF), ")"},
                 "redrawRedhornChipOption1")),
    forWeapon<"redhorn">(gap()),
    // wolf
    forWeapon<"wolf">(
        infoChip("", {"Wolfish Tracker1: ATK + ", whole(refined<5, 15>), "% "}, "redrawWolfChip")),
    forWeapon<"wolf">(chip("", {"Wolfish Tracker2:Party Attack +", whole(refined<10, 30>), "%"},
                           "setWolfpassiveOn", &S::wolfpassiveOn)),
    forWeapon<"wolf">(gap()),
    // reedsea
    forWeapon<"reedsea">(chip("", {"ATK", " + ", whole(refined<5, 15>), "% "},
                              "setReedseapassive1On", &S::reedseapassive1On)),
    forWeapon<"reedsea">(chip("", {"ATK", " + ", whole(refined<5, 15>), "%"},
                              "setReedseapassive2On", &S::reedseapassive2On)),
    forWeapon<"reedsea">(chip("", {"HP", " + ", whole(refined<8, 24>), "%"}, "setReedseapassive3On",
                              &S::reedseapassive3On)),
    forWeapon<"reedsea">(gap()),
    // sealord
    forWeapon<"sealord">(
        infoChip("", {"Oceanic Victory:Elemental Burst DMG + ", whole(refined<3, 9>), "%"},
                 "redrawSealordChip")),
    forWeapon<"sealord">(gap()),
    // serpent
    forWeapon<"serpent">(
        infoChip("", {"Wavesplitter: (per stack)Deal DMG +", whole(refined<1, 5>), "%"},
                 "redrawSerpentChip")),
    forWeapon<"serpent">(gap()),
    forWeapon<"serpent">(choices("", "chooseSerpentstack", kSerpent, {1, 5})),
    forWeapon<"serpent">(gap()),
    // unforged
    when(&unforgedOrMemoryOfDust,
         infoChip("", {"Golden Majesty: on hit increases ATK by", whole(refined<1, 3>), "%"},
                  "redrawUnforgedChip")),
    when(&unforgedOrMemoryOfDust, gap()),
    when(&unforgedOrMemoryOfDust, choices("", "chooseUnforgedstack", kUnforged, {1, 5})),
    when(&unforgedOrMemoryOfDust, gap()),
    when(&unforgedOrMemoryOfDust,
         chip("", {"Golden Majesty: While protected by a shield, this ATK increase effect + 100%"},
              "setUnforgedshieldOn", &S::unforgedshieldOn)),
    when(&unforgedOrMemoryOfDust, gap()),
    // skywardpride
    forWeapon<"skywardpride">(
        infoChip("", {"Sky-ripping Dragon Spine1: DMG + ", whole(refined<2, 6>), "%"},
                 "redrawSkywardprideChipOption2")),
    forWeapon<"skywardpride">(infoChip(
        "",
        {"Sky-ripping Dragon Spine2: vacuum blade DMG equal to ", whole(refined<20, 60>), "% ATK"},
        "redrawSkywardprideChipOption1")),
    forWeapon<"skywardpride">(gap()),
    // whiteblind
    forWeapon<"whiteblind">(infoChip("", {"ATK", "&", "DEF", "+", plain(whiteblindStacks), "%"},
                                     "redrawWhiteblindChip")),
    forWeapon<"whiteblind">(gap()),
    forWeapon<"whiteblind">(choices("", "chooseWhiteblindstack", kWhiteblind, {1, 4})),
    forWeapon<"whiteblind">(gap()),
    // engulfinglightning
    forWeapon<"engulfinglightning">(
        infoChip("",
                 {"Timeless Dream-Eternal Stove1: ATK+", oneDecimal(engulfingATK), "% (MAX ",
                  whole(refined<10, 70>), "%)"},
                 "redrawMAXChip", &S::engulfinglightningpassive1On)),
    forWeapon<"engulfinglightning">(chip(
        "",
        {"Timeless Dream-Eternal Stove2: ER +", whole(refined<5, 25>), "% after Elemental Burst"},
        "setEngulfinglightningpassive2On", &S::engulfinglightningpassive2On)),
    forWeapon<"engulfinglightning">(gap()),
    // skywardspine
    forWeapon<"skywardspine">(infoChip(
        "", {"Black Wing1: Crit Rate + ", whole(refined<2, 6>), "% & Normal ATK SPD + 10%"},
        "redrawSkywardspineChip", &S::skywardspinepassive1On)),
    forWeapon<"skywardspine">(infoChip(
        "",
        {"Black Wing2: Normal/Charged hit have 50% chance to deal additional AoE DMG equal to ",
         whole(refined<15, 25>), "% ATK"},
        "redrawBlackWing2NormalChip", &S::skywardspinepassive2On)),
    forWeapon<"skywardspine">(gap()),
    // catch
    forWeapon<"catch">(infoChip("", {"Elemental Burst Damage", " + ", whole(refined<4, 12>), "%"},
                                "redrawCatchChipOption2")),
    forWeapon<"catch">(gap()),
    forWeapon<"catch">(
        infoChip("", {"Elemental Burst Critical Rate", " + ", plain(refinedTenths<15, 45>), "%"},
                 "redrawCatchChipOption1")),
    forWeapon<"catch">(gap()),
    // homa
    forWeapon<"homa">(infoChip("",
                               {"Reckless Cinnabar1: HP + ", whole(refined<5, 15>), "% ATK + ",
                                oneDecimal(refinedTenths<2, 6>), "% of Max HP"},
                               "redrawHomaChip")),
    forWeapon<"homa">(chip("",
                           {"Reckless Cinnabar2: When HP is less than 50%, ATK + ",
                            oneDecimal(refinedTenths<2, 8>), "% of Max HP"},
                           "setLowHPOnOption1", &S::lowHPOn)),
    forWeapon<"homa">(gap()),
    // primordialjadewingedspear
    forWeapon<"primordialjadewingedspear">(chip("",
                                                {"Eagle Spear of Justice1: on hit increases ATK by",
                                                 plain(refinedTenths<7, 25>), "% for 6s"},
                                                "setPrimordialjadewingedspearpassiveOn",
                                                &S::primordialjadewingedspearpassiveOn)),
    forWeapon<"primordialjadewingedspear">(gap()),
    forWeapon<"primordialjadewingedspear">(
        choices("", "choosePrimordialjadewingedspearstack", kSpear, {1, 7})),
    forWeapon<"primordialjadewingedspear">(gap()),
    forWeapon<"primordialjadewingedspear">(
        infoChip("",
                 {"Eagle Spear of Justice2: While in maximum stacks, DMG increased by",
                  whole(refined<3, 9>), "%"},
                 "redrawEagleSpearofJustice2Chip", &S::primordialjadewingedspearfullOn)),
    forWeapon<"primordialjadewingedspear">(gap()),
    // scarletsand
    forWeapon<"scarletsand">(infoChip(
        "",
        {"ATK", " + ", oneDecimal(scarletSandATK), " ", "ATK", "+", oneDecimal(scarletSandStacks)},
        "redrawScarletsandChip")),
    forWeapon<"scarletsand">(gap()),
    forWeapon<"scarletsand">(choices("", "chooseScarletsandstack", kScarlet, {1, 3})),
    forWeapon<"scarletsand">(gap()),
    // deathmatch
    forWeapon<"deathmatch">(chip("",
                                 {"Gladiator1: At least 2 opponents nearby,ATK & DEF increased by ",
                                  " + ", whole(refined<4, 12>), "%"},
                                 "setDeathmatchpassive1OnAndDeathmatchpassive2On",
                                 &S::deathmatchpassive1On)),
    forWeapon<"deathmatch">(gap()),
    forWeapon<"deathmatch">(chip("",
                                 {"Gladiator2: Fewer than 2 opponents nearby,ATK increased by ",
                                  " + ", whole(refined<6, 18>), "%"},
                                 "setDeathmatchpassive2OnAndDeathmatchpassive1On",
                                 &S::deathmatchpassive2On)),
    forWeapon<"deathmatch">(gap()),
    // dragonsbane
    forWeapon<"dragonsbane">(chip(
        "",
        {"Bane of Flame and Water: Increased DMG against opponents affected by Hydro or Pyro by ",
         whole(refined<4, 16>), "%"},
        "setDragonsbanepassiveOn", &S::dragonsbanepassiveOn)),
    forWeapon<"dragonsbane">(gap()),
    // vortex
    forWeapon<"vortex">(infoChip("",
                                 {"Golden Majesty: on hit increases ATK by", whole(refined<1, 3>),
                                  "%", "Shield Strength", whole(refined<5, 15>), "%"},
                                 "redrawVortexChip")),
    forWeapon<"vortex">(gap()),
    forWeapon<"vortex">(choices("", "chooseVortexstack", kVortex, {1, 5})),
    forWeapon<"vortex">(gap()),
    forWeapon<"vortex">(
        chip("", {"Golden Majesty: While protected by a shield, this ATK increase effect + 100%"},
             "setVortexshieldOn", &S::vortexshieldOn)),
    forWeapon<"vortex">(gap()),
    // whitetassel
    forWeapon<"whitetassel">(infoChip("", {"Normal Attack DMG", " +", whole(refined<6, 18>), "%"},
                                      "redrawWhitetasselChip")),
    forWeapon<"whitetassel">(gap()),
    // kagura
    forWeapon<"kagura">(infoChip("", {"Elemental Skill DMG", " + ", whole(kaguraSkill), "%"},
                                 "redrawKaguraChipOption2")),
    forWeapon<"kagura">(selectedWhile(
        &kaguraFull,
        infoChip("", {"DMG", " + ", whole(refined<3, 9>), "%"}, "redrawKaguraChipOption1"))),
    forWeapon<"kagura">(gap()),
    forWeapon<"kagura">(choices("", "chooseKagurastack", kKagura, {1, 3})),
    forWeapon<"kagura">(gap()),
    // atfd
    forWeapon<"atfd">(infoChip("", {"DMG", " +", whole(atfdDMG), "% ", "EM", " +", whole(atfdEM)},
                               "redrawAtfdChip")),
    forWeapon<"atfd">(gap()),
    forWeapon<"atfd">(choices("", "chooseAtfdstack", kAtfd, {1, 4})),
    forWeapon<"atfd">(gap()),
    // tulaytullah
    forWeapon<"tulaytullah">(infoChip("", {"Normal Attack DMG", oneDecimal(tulaytullahStacks), "%"},
                                      "redrawTulaytullahChip")),
    forWeapon<"tulaytullah">(gap()),
    forWeapon<"tulaytullah">(choiceChips("", kTulaytullah, kTulaytullahChips)),
    forWeapon<"tulaytullah">(gap()),
    // skywardatlas
    forWeapon<"skywardatlas">(
        infoChip("", {"DMG", " + ", whole(refined<3, 9>), "%"}, "redrawSkywardatlasChip")),
    forWeapon<"skywardatlas">(gap()),
    // lostprayer
    forWeapon<"lostprayer">(
        infoChip("", {"DMG", "+", whole(lostPrayerStacks), "%"}, "redrawLostprayerChip")),
    forWeapon<"lostprayer">(gap()),
    forWeapon<"lostprayer">(choices("", "chooseLostprayerstack", kLostprayer, {1, 4})),
    forWeapon<"lostprayer">(gap()),
    // widsith
    forWeapon<"widsith">(choiceChips("", kWidsith, kWidsithChips)),
    forWeapon<"widsith">(gap()),
    // wanderingevenstar
    forWeapon<"wanderingevenstar">(infoChip("", {"ATK", " + ", oneDecimal(wanderingEvenstarATK)},
                                            "redrawWanderingevenstarChip")),
    forWeapon<"wanderingevenstar">(gap()),
    // moonglow
    forWeapon<"moonglow">(
        infoChip("",
                 {"Healing Bonus", " +", plain(refinedTenths<25, 75>), "%/", "Normal Attack DMG",
                  " +", plain(refinedTenths<5, 5>), "% of Max HP"},
                 "redrawMoonglowChip")),
    forWeapon<"moonglow">(gap()),
    // magicguide
    forWeapon<"magicguide">(chip("", {"DMG", " ", whole(refined<3, 9>), "%"},
                                 "setMagicguidepassiveOn", &S::magicguidepassiveOn)),
    forWeapon<"magicguide">(gap()),
};

}  // namespace weapon_option_rows

std::span<const OptionRow> weaponOptionRows() {
  return weapon_option_rows::kWeaponOptionRows;
}

}  // namespace lumvarro::options
