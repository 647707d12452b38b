/*
 * Builds the constant table of option rows that shows a weapon's passive figures, toggles and
 * stack pickers. The rows of the different weapons sit in the table together, and the condition
 * wrapped around a row decides whether it shows for a given build state. Numbers in the labels are
 * supplied as functions of BuildState, not as values, so one constant table can serve any state.
 * Pickers and toggles pair a pointer to a BuildState member with the name of a handler. The
 * helpers and constants come first because the table at the end refers to them, and
 * weaponOptionRows hands that table out as a span.
 */
#include <array>

#include "engine/buildcalc/contribution.h"
#include "engine/buildcalc/stat_contributions.h"
#include "engine/buildcalc/stat_conversions.h"
#include "engine/damage/calc_dmg.h"
#include "engine/tables/weapon_figures.h"
#include "screen/layout/options/line_readings.h"
#include "screen/layout/options/option_tables.h"
#include "ui/common/stat_row_terms.h"

namespace lumvarro::options {
namespace weapon_option_rows {

using S = BuildState;

using F = buildcalc::WeaponFigure;
namespace contributions = buildcalc::contributions;

// A figure of a weapon's passive, at the weapon's refinement.
template <F Figure>
double figure(const BuildState& s) {
  // The figure is a template argument, so figure<F::amos1> is a complete function that needs
  // nothing but the state. That lets a constant row name it directly; a figure chosen at run time
  // would have to be stored next to the function.
  return buildcalc::weaponFigure(s, Figure);
}

// The weapon's id is a string literal used as a template argument, which C++20 allows for a
// suitable class type. equipped<"rust"> and equipped<"homa"> are therefore two functions with
// their own addresses, and a row can hold one as its condition without storing the id beside it.
template <buildcalc::Key key>
bool equipped(const BuildState& s) {
  // The id has to match letter for letter, including case. A key that differs from the id stored
  // in the state leaves its whole block hidden.
  return s.weapon == key.view();
}

// A row of the block of one weapon: shown while that weapon is equipped.
template <buildcalc::Key key>
constexpr OptionRow forWeapon(OptionRow row) {
  // Spacing needs this wrapper as much as chips do: a bare gap() in a weapon's block would have no
  // condition and would add empty space whichever weapon is equipped.
  return when(&equipped<key>, row);
}

// A row of a block that the weapon selection's flag shows: on exactly while its weapon is worn.
template <auto flag>
constexpr OptionRow forFlag(OptionRow row) {
  // These rows follow a flag in the state, not s.weapon. The blocks of amos, skywardharp,
  // thunderingpulse and mistsplitterreforged depend on it, so code that changes the weapon must
  // keep the flag in step, or a block would show for the wrong weapon.
  return when(&layout::terms::on<flag>, row);
}

// The block of "unforged" also serves the catalyst "memoryofdust".
bool unforgedOrMemoryOfDust(const BuildState& s) {
  // Both ids lead to the same rows, so the two weapons also share the fields behind them,
  // unforgedstack and unforgedshieldOn. The rows pass this function to when directly because
  // forWeapon takes a single key.
  return s.weapon == "unforged" || s.weapon == "memoryofdust";
}

// Figures that depend on more than the refinement, as the engine works them out.
constexpr auto thunderSealBonus = amountOf<contributions::kind::thunderingPulse>;
// Like the other names set from amountOf or rateOf here, this is something to call with a state,
// not a number worked out once. The chip prints its result just before the emblem level from
// mistsplitterStack.
constexpr auto mistsplitterEmblemBonus = amountOf<contributions::element::emblemPyro>;
// Used only while the stacks are below the most. At full stacks the table switches to another
// chip, which prints figure<F::polarstar1> as a whole number.
constexpr auto polarStarStacks = rateOf<contributions::atk::polarStar>;
// Golden Majesty's shield chip, of The Unforged (and Memory of Dust) and of Vortex Vanquisher.
constexpr Piece kGoldenMajestyShieldText =
    figured("Golden Majesty: While protected by a shield, this ATK increase effect + %1%",
            whole(constantOf<contributions::atk::kGoldenMajestyShieldIncrease>));
// Normal and Charged Attacks have separate contributions, so one chip takes two readings and
// prints them side by side. Swapping the two names would still compile but would put each number
// behind the wrong label.
constexpr auto hamayumiNormal = amountOf<contributions::kind::hamayumi>;
// The second number of the same chip, printed after "Charged Attack DMG".
constexpr auto hamayumiCharged = amountOf<contributions::kind::hamayumiCharged>;
// Printed in the Honed Flow2 chip ahead of the stack count from haranStack, so the label shows
// both the bonus and the count picked.
constexpr auto haranWavespikes = amountOf<contributions::kind::haran>;
// Rust's Charged Attack DMG decrease, stated as a figure after a minus sign.
double rustChargedPenalty(const BuildState& s) {
  // The label already contains the minus sign, so the amount must be turned positive first. An
  // amount of -10 becomes 10 and reads "- 10%"; without the negation the chip would read "- -10%".
  return -amountOf<contributions::kind::rustCharged>(s);
}

// Turns an int counter into the double that the label readings return. The member pointer makes it
// a two-argument function, so it can't serve as a reading itself; the three small functions below
// each fix one member and take only the state.
double stack(const BuildState& s, int BuildState::*count) {
  return s.*count;
}
// Reads the same member that kHaran names for the picker, so the number after "Wavespike stack"
// agrees with the selected choice.
double haranStack(const BuildState& s) {
  return stack(s, &BuildState::haranstack);
}
// The number after "Thunder Seal stack lv". It reads the member behind kThunder, while the
// percentage earlier in that label comes from thunderSealBonus.
double thunderingPulseStack(const BuildState& s) {
  return stack(s, &BuildState::thunderingpulsestack);
}
// The number after "Mistsplitter's Emblem lv", read from the member behind kMist.
double mistsplitterStack(const BuildState& s) {
  return stack(s, &BuildState::mistsplitterreforgedstack);
}

// The EM part of khaj's first chip, next to an HP figure that comes from the refinement alone. It
// is kept apart from khajFullEM because the two are separate contributions shown in separate
// chips.
constexpr auto khajStackEM = amountOf<contributions::em::khaj>;
// The EM figure of khaj's second chip, the one tied to khajpassiveOn.
constexpr auto khajFullEM = amountOf<contributions::em::khajTeam>;
// A rate, printed with a percent sign after "ATK + ". The same block has a toggle for the passive
// and a separate picker for the stacks.
constexpr auto blackcliffStacks = rateOf<contributions::atk::blackcliff>;
// Printed with one decimal, unlike most DMG bonuses here, which go through whole. Changing the
// formatter could hide a fractional part of the bonus.
constexpr auto ironstingStacks = amountOf<contributions::kind::ironSting>;
// One reading serves two stats: the chip prints "ATK&DEF+" and then this number, which comes from
// the ATK contribution. If the engine ever gave DEF a different rate, this label would need a
// second reading.
constexpr auto whiteblindStacks = rateOf<contributions::atk::whiteblind>;
// The bonus for the present state. The chip prints it beside figure<F::engulfinglightning1>,
// labelled "MAX", so the user can compare the current bonus with its limit.
constexpr auto engulfingATK = rateOf<contributions::atk::engulfingLightning>;
// The Elemental Skill bonus in its own chip. The general DMG bonus in the next chip is a
// refinement figure, and kaguraFull decides whether that one is selected.
constexpr auto kaguraSkill = amountOf<contributions::kind::kagura>;
// The DMG half of a chip that shows two bonuses at once. DMG and EM come from different groups of
// contributions, which is why the chip needs two readings.
constexpr auto atfdDMG = amountOf<contributions::kind::atfd>;
// The EM half of the same chip, printed without a percent sign because it is an amount of EM.
constexpr auto atfdEM = amountOf<contributions::em::atfd>;
// Printed with one decimal. Its chip sits above ten individual stack chips, not above a numbered
// range as for most stacking weapons.
constexpr auto tulaytullahStacks = amountOf<contributions::kind::tulaytullah>;
// A DMG bonus worked out by the engine and printed whole; the chip shows this one number and
// leaves the stack count to the picker below it.
constexpr auto lostPrayerStacks = amountOf<contributions::kind::lostPrayer>;
// Taken with amountOf, where the other ATK contributions here use rateOf, and its label has no
// percent sign. Switching it to rateOf would call for a change to the label too.
constexpr auto wanderingEvenstarATK = amountOf<contributions::atk::evenstar>;

// Supplies the number in brackets after the percentage, so the user sees what the share of EM
// comes to. It works from the EMtotal held in the state, which must be up to date before the label
// is read.
double foliarEM(const BuildState& s) {
  return foliarShare(s, s.EMtotal);
}
// The bracketed number in redhorn's second chip, worked out from the DEF total in the state. A
// stale deftotal gives a stale label, even when the refinement figure beside it is right.
double redhornDEF(const BuildState& s) {
  return redhornAdditionAt(s, s.deftotal);
}
// The first of two ATK numbers in one chip. The base part and the stack part are read separately
// so that the label can show them as a sum, not as one total.
double scarletSandATK(const BuildState& s) {
  return buildcalc::scarletSandBaseAtk(s, s.EMtotal);
}
// The second ATK number of that chip. Both parts are given the same EM total, so they describe the
// same build.
double scarletSandStacks(const BuildState& s) {
  return buildcalc::scarletSandStackAtk(s, s.EMtotal);
}

// Names a member of BuildState, not its value, so it can be a compile-time constant and be applied
// to whichever state is in use. Here the member counts flight steps, not seconds; the seconds
// appear only in the chip labels.
constexpr handlers::IntVar kAmos = &BuildState::amosstack;
constexpr handlers::IntVar kThunder = &BuildState::thunderingpulsestack;
constexpr handlers::IntVar kMist = &BuildState::mistsplitterreforgedstack;
constexpr handlers::IntVar kHaran = &BuildState::haranstack;
// Its picker runs from 1 to the engine's limit. Like the other pickers built with choices, it
// takes the upper end from a buildcalc constant, so a new limit in the engine reaches the row
// without an edit here.
constexpr handlers::IntVar kKhaj = &BuildState::khajstack;
constexpr handlers::IntVar kBlackcliff = &BuildState::blackclifflongswordstack;
constexpr handlers::IntVar kIronsting = &BuildState::ironstingstack;
// The serpent chip prints the bonus for a single stack, as its label says. Picking another count
// changes this member but not the refinement figure printed in that chip.
constexpr handlers::IntVar kSerpent = &BuildState::serpentstack;
// Shared by both weapons of the unforged block. Vortex has the same kind of picker with the same
// upper limit, but keeps its count in kVortex's member.
constexpr handlers::IntVar kUnforged = &BuildState::unforgedstack;
constexpr handlers::IntVar kWhiteblind = &BuildState::whiteblindstack;
// Besides holding the count, this member decides which of the two ATK chips is shown, through
// polarStarFull and polarStarBuilding.
constexpr handlers::IntVar kPolar = &BuildState::polarstarstack;
constexpr handlers::IntVar kSpear = &BuildState::primordialjadewingedspearstack;
// The stack count picked below the two-part ATK chip of scarletsand.
constexpr handlers::IntVar kScarlet = &BuildState::scarletsandstack;
constexpr handlers::IntVar kVortex = &BuildState::vortexstack;
// kaguraFull reads the same member, so picking the highest choice also selects the DMG chip.
constexpr handlers::IntVar kKagura = &BuildState::kagurastack;
constexpr handlers::IntVar kAtfd = &BuildState::atfdstack;
constexpr handlers::IntVar kTulaytullah = &BuildState::tulaytullahstack;
constexpr handlers::IntVar kLostprayer = &BuildState::lostprayerstack;
// Holds which effect is chosen, not a count of stacks: 1 stands for ATK, 2 for DMG and 3 for EM,
// as set by the values in kWidsithChips.
constexpr handlers::IntVar kWidsith = &BuildState::widsithchoice;

// Polar Star shows a whole number at full stacks and the stacked real below them.
bool polarStarFull(const BuildState& s) {
  // Together with polarStarBuilding this splits the polarstar case in two, so exactly one of the
  // two ATK chips shows while that weapon is equipped and neither shows otherwise. The test is for
  // equality, so a count other than the most, even 0, falls to the other chip.
  return s.weapon == "polarstar" && s.polarstarstack == buildcalc::kPolarStarMostStacks;
}
// The weapon test has to be repeated here. Simply negating polarStarFull would also be true for
// other weapons and would show this chip in their blocks.
bool polarStarBuilding(const BuildState& s) {
  return s.weapon == "polarstar" && s.polarstarstack != buildcalc::kPolarStarMostStacks;
}

// Kagura's Verity: the DMG chip is selected at the most stacks.
bool kaguraFull(const BuildState& s) {
  // Decides selection, not visibility, so it needs no weapon test: the row that uses it is already
  // inside forWeapon<"kagura">. A full count left in the state while another weapon is equipped
  // therefore shows nothing.
  return s.kagurastack == buildcalc::kKaguraMostStacks;
}

// Amos' Bow: a chip per flight step, labelled with the flight time the engine gives it.
template <int Steps>
double amosChipSeconds(const BuildState&) {
  // The state is ignored because the time depends on the step count alone. The parameter stays so
  // that the function has the same form as the other readings and can be given to oneDecimal.
  return contributions::kind::amosFlightSeconds(Steps);
}
// Ties a chip's label and its stored value to the same Steps, so the two can't drift apart. The
// handler is passed in because its name doesn't follow the step number.
template <int Steps>
constexpr ChoiceChip amosChip(std::string_view handler) {
  // In the label "%1" is the placeholder and "s" is plain text for seconds. For amosChip<3>, a
  // flight time of 0.3 would give the label "0.3s", while the value the chip stands for is the
  // step count 3.
  return ChoiceChip{{figured("%1s", oneDecimal(&amosChipSeconds<Steps>))}, Steps, handler};
}
// The steps go up while the option numbers in the handler names go down: 1 step goes with Option5,
// 2 with Option4, and 5 with Option1. Step and option number add up to 6 in each pair, which is a
// quick check when editing.
constexpr std::array kAmosChips{
    amosChip<1>("chooseAmosstack0Option5"), amosChip<2>("chooseAmosstack0Option4"),
    amosChip<3>("chooseAmosstack0Option3"), amosChip<4>("chooseAmosstack0Option2"),
    amosChip<5>("chooseAmosstack0Option1"),
};

// Each chip has a handler of its own, whereas a choices row uses one handler for its whole range.
// The names can't be built from the number, since the one for 7 ends in "Option1". Label and value
// are written out separately and must be kept equal, and the top value 10 isn't tied to an engine
// constant, so a changed limit means editing this list.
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

// The three chips are alternatives stored in widsithchoice, and values 1, 2 and 3 go with figures
// widsith1, widsith2 and widsith3. The handler numbers run the other way, from Option3 down to
// Option1. The labels are worked out from the state: a widsith1 figure of 60 reads "ATK + 60%". EM
// is an amount, so its label has no percent sign.
constexpr std::array kWidsithChips{
    ChoiceChip{
        {"ATK", " + ", whole(figure<F::widsith1>), "%"}, 1, "chooseWidsithchoiceOption3", true},
    ChoiceChip{
        {"DMG", " + ", whole(figure<F::widsith2>), "%"}, 2, "chooseWidsithchoiceOption2", true},
    ChoiceChip{{"EM", " + ", whole(figure<F::widsith3>)}, 3, "chooseWidsithchoiceOption1", true},
};
// Apart from the heading and the first gap, each row carries its own condition, so a new row must
// be wrapped as well, including its gaps. Label pieces are joined as written, which makes spaces
// and percent signs part of the strings. Choose the formatter to suit the figure: whole for whole
// numbers, oneDecimal where a fraction matters. The array is const but not constexpr, so
// compile-time initialisation isn't guaranteed, and static initialisers in other source files
// shouldn't rely on it being ready.
const std::array kWeaponOptionRows{
    heading({"Weapon bonus"}),
    gap(),
    // amos
    forFlag<&S::amospassive1On>(infoChip(
        "", {"Strong-Willed1: Normal and Charged Attack DMG + ", whole(figure<F::amos1>), "%"},
        "redrawWeaponChip")),
    forFlag<&S::amospassive1On>(
        infoChip("",
                 {"Strong-Willed2: ", whole(figure<F::amos2>),
                  figured("% every %1s the arrow is in the air",
                          oneDecimal(constantOf<contributions::kind::kAmosFlightStepSeconds>)),
                  figured(" for up to %1 times.",
                          whole(constantOf<contributions::kind::kAmosMostFlightSteps>))},
                 "redrawStrongWilled2Chip")),
    forFlag<&S::amospassive1On>(gap()),
    forFlag<&S::amospassive1On>(choiceChips("", kAmos, kAmosChips)),
    forFlag<&S::amospassive1On>(gap()),
    // skywardharp
    forFlag<&S::skywardharppassiveOn>(
        infoChip("", {"Echoing Ballad1: Crit DMG + ", whole(figure<F::skywardharp1>), "%"},
                 "redrawEchoingBallad1CritDMChip")),
    forFlag<&S::skywardharppassiveOn>(
        infoChip("",
                 {"Echoing Ballad2: ", whole(figure<F::skywardharp2>),
                  figured("% chance get a %1% Physical ATK AoE DMG every ",
                          whole(figure<F::skywardharpHit>)),
                  plain(figure<F::skywardharp3>), "s"},
                 "redrawEchoingBallad2Chip")),
    forFlag<&S::skywardharppassiveOn>(gap()),
    // thunderingpulse
    forFlag<&S::thunderingpulsepassive1On>(
        infoChip("", {"Rule by thunder1: ATK + ", whole(figure<F::thunderingpulse1>), "%"},
                 "redrawRulebythunder1ATKChip")),
    forFlag<&S::thunderingpulsepassive1On>(
        chip("",
             {"Rule-by-thunder2: Normal ATK DMG +", whole(thunderSealBonus),
              "% Thunder Seal stack lv", whole(thunderingPulseStack)},
             "setThunderingpulsepassive2On", &S::thunderingpulsepassive2On)),
    forFlag<&S::thunderingpulsepassive1On>(gap()),
    forFlag<&S::thunderingpulsepassive1On>(choices("", "chooseThunderingpulsestack", kThunder,
                                                   {1, buildcalc::kThunderingPulseMostStacks})),
    forFlag<&S::thunderingpulsepassive1On>(gap()),
    // hunter
    forWeapon<"hunter">(
        infoChip("", {"All Element DMG + ", whole(figure<F::hunter1>), "%"}, "redrawHunterChip")),
    forWeapon<"hunter">(chip("", {"Charged Attack DMG +", whole(figure<F::hunter2>), "% of EM"},
                             "setHunterpassiveOn", &S::hunterpassiveOn)),
    forWeapon<"hunter">(gap()),
    // prototypecrescent
    forWeapon<"prototypecrescent">(
        chip("",
             {"Unreturning: Charged Attack hits on weak points + 10% Movement SPD & ",
              whole(figure<F::prototypecrescent1>), "% ATK for 10s"},
             "setPrototypecrescentpassiveOn", &S::prototypecrescentpassiveOn)),
    forWeapon<"prototypecrescent">(gap()),
    // rust
    forWeapon<"rust">(chip("",
                           {"Rapid Firing: Normal ATK DMG + ", whole(figure<F::rust1>),
                            figured("% & Charged ATK DMG - %1%", whole(rustChargedPenalty))},
                           "setRustpassiveOn", &S::rustpassiveOn)),
    forWeapon<"rust">(gap()),
    // polarstar
    when(&polarStarFull, infoChip("", {"ATK", "+", whole(figure<F::polarstar1>), "%"},
                                  "redrawPolarstarChipOption2")),
    when(&polarStarBuilding,
         infoChip("", {"ATK", "+", plain(polarStarStacks), "%"}, "redrawPolarstarChipOption2")),
    forWeapon<"polarstar">(gap()),
    forWeapon<"polarstar">(
        choices("", "choosePolarstarstack", kPolar, {1, buildcalc::kPolarStarMostStacks})),
    forWeapon<"polarstar">(gap()),
    forWeapon<"polarstar">(infoChip("",
                                    {"Elemental Skill Damage", "&", "Elemental Burst Damage", " +",
                                     whole(figure<F::polarstar2>), "%"},
                                    "redrawPolarstarChipOption1")),
    forWeapon<"polarstar">(gap()),
    // aqua
    forWeapon<"aqua">(infoChip("", {"HP", " + ", whole(figure<F::aqua1>), "% "}, "")),
    forWeapon<"aqua">(infoChip("", {"DMG", " + ", whole(figure<F::aqua2>), "%"}, "")),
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
    forWeapon<"thestringless">(infoChip("",
                                        {"Elemental Skill DMG", "&", "Elemental Burst DMG", " +",
                                         whole(figure<F::thestringless1>), "%"},
                                        "redrawThestringlessChip")),
    forWeapon<"thestringless">(gap()),
    // slingshot
    forWeapon<"slingshot">(infoChip(
        "",
        {"Normal Attack DMG", "&", "Charged Attack DMG", " + ", whole(figure<F::slingshot1>), "%"},
        "redrawSlingshotChip")),
    forWeapon<"slingshot">(gap()),
    // mistsplitterreforged
    forFlag<&S::mistsplitterreforgedpassive1On>(infoChip(
        "", {"Mistsplitter's Edge1: Element DMG + ", whole(figure<F::mistsplitterreforged1>), "%"},
        "redrawMistsplitterChip")),
    forFlag<&S::mistsplitterreforgedpassive1On>(
        chip("",
             {"Mistsplitter's Edge2: Character Element DMG +", whole(mistsplitterEmblemBonus),
              "% Mistsplitter's Emblem lv", whole(mistsplitterStack)},
             "setMistsplitterreforgedpassive2On", &S::mistsplitterreforgedpassive2On)),
    forFlag<&S::mistsplitterreforgedpassive1On>(gap()),
    forFlag<&S::mistsplitterreforgedpassive1On>(choices(
        "", "chooseMistsplitterreforgedstack", kMist, {1, buildcalc::kMistsplitterMostStacks})),
    forFlag<&S::mistsplitterreforgedpassive1On>(gap()),
    // jadecutter
    forWeapon<"jadecutter">(infoChip("",
                                     {"Protector's Virtue: HP +", whole(figure<F::jadecutter1>),
                                      "% & ATK + ", plain(figure<F::jadecutter2>), "% of Max HP"},
                                     "redrawProtectorChip", &S::jadecutterpassiveOn)),
    forWeapon<"jadecutter">(gap()),
    // haran
    forWeapon<"haran">(infoChip("", {"Honed Flow1: Element DMG + ", whole(figure<F::haran1>), "%"},
                                "redrawHaranChipOption2")),
    forWeapon<"haran">(infoChip("",
                                {"Honed Flow2: Normal Atk DMG +", whole(haranWavespikes),
                                 "% Wavespike stack", whole(haranStack)},
                                "redrawHaranChipOption1")),
    forWeapon<"haran">(gap()),
    forWeapon<"haran">(choices("", "chooseHaranstack", kHaran, {1, buildcalc::kHaranMostStacks})),
    forWeapon<"haran">(gap()),
    // skywardblade
    forWeapon<"skywardblade">(
        infoChip("", {"Sky-Piercing Fang1: Crit Rate + ", whole(figure<F::skywardblade1>), "%"},
                 "redrawSkywardbladeChip", &S::skywardbladepassive1On)),
    forWeapon<"skywardblade">(
        infoChip("",
                 {"Sky-Piercing Fang2: Movement/ATK SPD + 10% & Normal/Charged hit deal additional "
                  "DMG equal to ",
                  whole(figure<F::skywardblade2>), "% ATK for 12s after Elemental Burst"},
                 "redrawSkyPiercingFang2MoveChip", &S::skywardbladepassive2On)),
    forWeapon<"skywardblade">(gap()),
    // khaj
    forWeapon<"khaj">(infoChip(
        "", {"HP", "+", noDecimals(figure<F::khaj1>), "% ", "EM", "+", noDecimals(khajStackEM)},
        "redrawKhajChipOption2")),
    forWeapon<"khaj">(gap()),
    forWeapon<"khaj">(choices("", "chooseKhajstack", kKhaj, {1, buildcalc::kKhajMostStacks})),
    forWeapon<"khaj">(gap()),
    forWeapon<"khaj">(infoChip("", {"EM", " +", noDecimals(khajFullEM)}, "redrawKhajChipOption1",
                               &S::khajpassiveOn)),
    forWeapon<"khaj">(gap()),
    // freedomsworn
    forWeapon<"freedomsworn">(
        infoChip("", {"DMG", " ", plain(figure<F::freedomsworn1>), "%"}, "redrawFreedomswornChip")),
    forWeapon<"freedomsworn">(gap()),
    // foliar
    forWeapon<"foliar">(
        infoChip("", {"Crit Rate", " + ", whole(figure<F::foliar1>), "%"}, "redrawFoliarChip")),
    forWeapon<"foliar">(chip("",
                             {"Normal Attack DMG", "&", "Elemental Skill DMG", " + ",
                              whole(figure<F::foliar2>), "%", "EM", "(", oneDecimal(foliarEM), ")"},
                             "setFoliarpassiveOn", &S::foliarpassiveOn)),
    forWeapon<"foliar">(gap()),
    // amenomakageuchi
    forWeapon<"amenomakageuchi">(
        infoChip("",
                 {"Iwakura Succession: Gain 1 Succession Seed by Elemental Skill up to 3.After "
                  "Elmental Burst regenerates ",
                  plain(figure<F::amenomakageuchi1>), "Energy for each Seed."},
                 "redrawAmenomakageuchiChip", &S::amenomakageuchipassiveOn)),
    forWeapon<"amenomakageuchi">(gap()),
    // blackclifflongsword
    forWeapon<"blackclifflongsword">(
        chip("", {"Press the Advantage: ATK + ", whole(blackcliffStacks), "%"},
             "setBlackclifflongswordpassiveOn", &S::blackclifflongswordpassiveOn)),
    forWeapon<"blackclifflongsword">(gap()),
    forWeapon<"blackclifflongsword">(choices("", "chooseBlackclifflongswordstack", kBlackcliff,
                                             {1, buildcalc::kBlackcliffMostStacks})),
    forWeapon<"blackclifflongsword">(gap()),
    // theblacksword
    forWeapon<"theblacksword">(infoChip(
        "", {"Justice: Normal and Charged Attacks DMG + ", whole(figure<F::theblacksword1>), "%"},
        "redrawTheblackswordChip", &S::theblackswordpassiveOn)),
    forWeapon<"theblacksword">(gap()),
    // ironsting
    forWeapon<"ironsting">(
        infoChip("", {"DMG", " + ", oneDecimal(ironstingStacks), "%"}, "redrawIronstingChip")),
    forWeapon<"ironsting">(gap()),
    forWeapon<"ironsting">(
        choices("", "chooseIronstingstack", kIronsting, {1, buildcalc::kIronStingMostStacks})),
    forWeapon<"ironsting">(gap()),
    // lionroar
    forWeapon<"lionroar">(
        infoChip("", {"DMG", " + ", whole(figure<F::lionroar1>), "%"}, "redrawLionroarChip")),
    forWeapon<"lionroar">(gap()),
    // harbinger
    forWeapon<"harbinger">(
        infoChip("", {"Crit Rate", " ", plain(figure<F::harbinger1>), "%"}, "redrawHarbingerChip")),
    forWeapon<"harbinger">(gap()),
    // brokenpines
    forWeapon<"brokenpines">(
        infoChip("", {"Rebel's Banner-Hymn1: ATK + ", whole(figure<F::brokenpines1>), "% "},
                 "redrawBrokenpinesChip")),
    forWeapon<"brokenpines">(
        chip("",
             {"Rebel's Banner-Hymn2: Normal ATK SPD + ", whole(figure<F::brokenpines2>), "% & ",
              "ATK", " +", whole(figure<F::brokenpines3>), "%"},
             "setBrokenpinespassiveOn", &S::brokenpinespassiveOn)),
    forWeapon<"brokenpines">(gap()),
    // redhorn
    forWeapon<"redhorn">(
        infoChip("", {"Gokadaiou Otogibanashi: DEF + ", whole(figure<F::redhorn1>), "% "},
                 "redrawRedhornChipOption2")),
    forWeapon<"redhorn">(
        infoChip("",
                 {"Gokadaiou Otogibanashi:Normal and Charged Attack DMG +",
                  whole(figure<F::redhorn2>), "% of DEF", "(", oneDecimal(redhornDEF), ")"},
                 "redrawRedhornChipOption1")),
    forWeapon<"redhorn">(gap()),
    // wolf
    forWeapon<"wolf">(infoChip("", {"Wolfish Tracker1: ATK + ", whole(figure<F::wolf1>), "% "},
                               "redrawWolfChip")),
    forWeapon<"wolf">(chip("", {"Wolfish Tracker2:Party Attack +", whole(figure<F::wolf2>), "%"},
                           "setWolfpassiveOn", &S::wolfpassiveOn)),
    forWeapon<"wolf">(gap()),
    // reedsea
    forWeapon<"reedsea">(chip("", {"ATK", " + ", whole(figure<F::reedsea1>), "% "},
                              "setReedseapassive1On", &S::reedseapassive1On)),
    forWeapon<"reedsea">(chip("", {"ATK", " + ", whole(figure<F::reedsea2>), "%"},
                              "setReedseapassive2On", &S::reedseapassive2On)),
    forWeapon<"reedsea">(chip("", {"HP", " + ", whole(figure<F::reedsea3>), "%"},
                              "setReedseapassive3On", &S::reedseapassive3On)),
    forWeapon<"reedsea">(gap()),
    // sealord
    forWeapon<"sealord">(
        infoChip("", {"Oceanic Victory:Elemental Burst DMG + ", whole(figure<F::sealord1>), "%"},
                 "redrawSealordChip")),
    forWeapon<"sealord">(gap()),
    // serpent
    forWeapon<"serpent">(
        infoChip("", {"Wavesplitter: (per stack)Deal DMG +", whole(figure<F::serpent1>), "%"},
                 "redrawSerpentChip")),
    forWeapon<"serpent">(gap()),
    forWeapon<"serpent">(
        choices("", "chooseSerpentstack", kSerpent, {1, buildcalc::kSerpentMostStacks})),
    forWeapon<"serpent">(gap()),
    // unforged
    when(&unforgedOrMemoryOfDust,
         infoChip("", {"Golden Majesty: on hit increases ATK by", whole(figure<F::unforged1>), "%"},
                  "redrawUnforgedChip")),
    when(&unforgedOrMemoryOfDust, gap()),
    when(&unforgedOrMemoryOfDust,
         choices("", "chooseUnforgedstack", kUnforged, {1, buildcalc::kGoldenMajestyMostStacks})),
    when(&unforgedOrMemoryOfDust, gap()),
    when(&unforgedOrMemoryOfDust,
         chip("", {kGoldenMajestyShieldText}, "setUnforgedshieldOn", &S::unforgedshieldOn)),
    when(&unforgedOrMemoryOfDust, gap()),
    // skywardpride
    forWeapon<"skywardpride">(
        infoChip("", {"Sky-ripping Dragon Spine1: DMG + ", whole(figure<F::skywardpride1>), "%"},
                 "redrawSkywardprideChipOption2")),
    forWeapon<"skywardpride">(infoChip("",
                                       {"Sky-ripping Dragon Spine2: vacuum blade DMG equal to ",
                                        whole(figure<F::skywardpride2>), "% ATK"},
                                       "redrawSkywardprideChipOption1")),
    forWeapon<"skywardpride">(gap()),
    // whiteblind
    forWeapon<"whiteblind">(infoChip("", {"ATK", "&", "DEF", "+", plain(whiteblindStacks), "%"},
                                     "redrawWhiteblindChip")),
    forWeapon<"whiteblind">(gap()),
    forWeapon<"whiteblind">(
        choices("", "chooseWhiteblindstack", kWhiteblind, {1, buildcalc::kWhiteblindMostStacks})),
    forWeapon<"whiteblind">(gap()),
    // engulfinglightning
    forWeapon<"engulfinglightning">(
        infoChip("",
                 {"Timeless Dream-Eternal Stove1: ATK+", oneDecimal(engulfingATK), "% (MAX ",
                  whole(figure<F::engulfinglightning1>), "%)"},
                 "redrawMAXChip", &S::engulfinglightningpassive1On)),
    forWeapon<"engulfinglightning">(
        chip("",
             {"Timeless Dream-Eternal Stove2: ER +", whole(figure<F::engulfinglightning2>),
              "% after Elemental Burst"},
             "setEngulfinglightningpassive2On", &S::engulfinglightningpassive2On)),
    forWeapon<"engulfinglightning">(gap()),
    // skywardspine
    forWeapon<"skywardspine">(infoChip(
        "",
        {"Black Wing1: Crit Rate + ", whole(figure<F::skywardspine1>), "% & Normal ATK SPD + 10%"},
        "redrawSkywardspineChip", &S::skywardspinepassive1On)),
    forWeapon<"skywardspine">(infoChip(
        "",
        {"Black Wing2: Normal/Charged hit have 50% chance to deal additional AoE DMG equal to ",
         whole(figure<F::skywardspine2>), "% ATK"},
        "redrawBlackWing2NormalChip", &S::skywardspinepassive2On)),
    forWeapon<"skywardspine">(gap()),
    // catch
    forWeapon<"catch">(infoChip("",
                                {"Elemental Burst Damage", " + ", whole(figure<F::catch1>), "%"},
                                "redrawCatchChipOption2")),
    forWeapon<"catch">(gap()),
    forWeapon<"catch">(
        infoChip("", {"Elemental Burst Critical Rate", " + ", plain(figure<F::catch2>), "%"},
                 "redrawCatchChipOption1")),
    forWeapon<"catch">(gap()),
    // homa
    forWeapon<"homa">(infoChip("",
                               {"Reckless Cinnabar1: HP + ", whole(figure<F::homa1>), "% ATK + ",
                                oneDecimal(figure<F::homa2>), "% of Max HP"},
                               "redrawHomaChip")),
    forWeapon<"homa">(chip("",
                           {"Reckless Cinnabar2: When HP is less than 50%, ATK + ",
                            oneDecimal(figure<F::homa3>), "% of Max HP"},
                           "setLowHPOnOption1", &S::lowHPOn)),
    forWeapon<"homa">(gap()),
    // primordialjadewingedspear
    forWeapon<"primordialjadewingedspear">(
        chip("",
             {"Eagle Spear of Justice1: on hit increases ATK by",
              plain(figure<F::primordialjadewingedspear1>), "% for 6s"},
             "setPrimordialjadewingedspearpassiveOn", &S::primordialjadewingedspearpassiveOn)),
    forWeapon<"primordialjadewingedspear">(gap()),
    forWeapon<"primordialjadewingedspear">(choices("", "choosePrimordialjadewingedspearstack",
                                                   kSpear,
                                                   {1, buildcalc::kPrimordialJadeSpearMostStacks})),
    forWeapon<"primordialjadewingedspear">(gap()),
    forWeapon<"primordialjadewingedspear">(
        infoChip("",
                 {"Eagle Spear of Justice2: While in maximum stacks, DMG increased by",
                  whole(figure<F::primordialjadewingedspear2>), "%"},
                 "redrawEagleSpearofJustice2Chip", &S::primordialjadewingedspearfullOn)),
    forWeapon<"primordialjadewingedspear">(gap()),
    // scarletsand
    forWeapon<"scarletsand">(infoChip(
        "",
        {"ATK", " + ", oneDecimal(scarletSandATK), " ", "ATK", "+", oneDecimal(scarletSandStacks)},
        "redrawScarletsandChip")),
    forWeapon<"scarletsand">(gap()),
    forWeapon<"scarletsand">(
        choices("", "chooseScarletsandstack", kScarlet, {1, buildcalc::kScarletSandMostStacks})),
    forWeapon<"scarletsand">(gap()),
    // deathmatch
    forWeapon<"deathmatch">(chip("",
                                 {"Gladiator1: At least 2 opponents nearby,ATK & DEF increased by ",
                                  " + ", whole(figure<F::deathmatch1>), "%"},
                                 "setDeathmatchpassive1OnAndDeathmatchpassive2On",
                                 &S::deathmatchpassive1On)),
    forWeapon<"deathmatch">(gap()),
    forWeapon<"deathmatch">(chip("",
                                 {"Gladiator2: Fewer than 2 opponents nearby,ATK increased by ",
                                  " + ", whole(figure<F::deathmatch2>), "%"},
                                 "setDeathmatchpassive2OnAndDeathmatchpassive1On",
                                 &S::deathmatchpassive2On)),
    forWeapon<"deathmatch">(gap()),
    // dragonsbane
    forWeapon<"dragonsbane">(chip(
        "",
        {"Bane of Flame and Water: Increased DMG against opponents affected by Hydro or Pyro by ",
         whole(figure<F::dragonsbane1>), "%"},
        "setDragonsbanepassiveOn", &S::dragonsbanepassiveOn)),
    forWeapon<"dragonsbane">(gap()),
    // vortex
    forWeapon<"vortex">(
        infoChip("",
                 {"Golden Majesty: on hit increases ATK by", whole(figure<F::vortex1>), "%",
                  "Shield Strength", whole(figure<F::vortex2>), "%"},
                 "redrawVortexChip")),
    forWeapon<"vortex">(gap()),
    forWeapon<"vortex">(
        choices("", "chooseVortexstack", kVortex, {1, buildcalc::kGoldenMajestyMostStacks})),
    forWeapon<"vortex">(gap()),
    forWeapon<"vortex">(
        chip("", {kGoldenMajestyShieldText}, "setVortexshieldOn", &S::vortexshieldOn)),
    forWeapon<"vortex">(gap()),
    // whitetassel
    forWeapon<"whitetassel">(
        infoChip("", {"Normal Attack DMG", " +", whole(figure<F::whitetassel1>), "%"},
                 "redrawWhitetasselChip")),
    forWeapon<"whitetassel">(gap()),
    // kagura
    forWeapon<"kagura">(infoChip("", {"Elemental Skill DMG", " + ", whole(kaguraSkill), "%"},
                                 "redrawKaguraChipOption2")),
    forWeapon<"kagura">(selectedWhile(
        &kaguraFull,
        infoChip("", {"DMG", " + ", whole(figure<F::kagura1>), "%"}, "redrawKaguraChipOption1"))),
    forWeapon<"kagura">(gap()),
    forWeapon<"kagura">(
        choices("", "chooseKagurastack", kKagura, {1, buildcalc::kKaguraMostStacks})),
    forWeapon<"kagura">(gap()),
    // atfd
    forWeapon<"atfd">(infoChip("", {"DMG", " +", whole(atfdDMG), "% ", "EM", " +", whole(atfdEM)},
                               "redrawAtfdChip")),
    forWeapon<"atfd">(gap()),
    forWeapon<"atfd">(
        choices("", "chooseAtfdstack", kAtfd, {1, buildcalc::kAtfdMostSameElementMembers})),
    forWeapon<"atfd">(gap()),
    // tulaytullah
    forWeapon<"tulaytullah">(infoChip("", {"Normal Attack DMG", oneDecimal(tulaytullahStacks), "%"},
                                      "redrawTulaytullahChip")),
    forWeapon<"tulaytullah">(gap()),
    forWeapon<"tulaytullah">(choiceChips("", kTulaytullah, kTulaytullahChips)),
    forWeapon<"tulaytullah">(gap()),
    // skywardatlas
    forWeapon<"skywardatlas">(infoChip("", {"DMG", " + ", whole(figure<F::skywardatlas1>), "%"},
                                       "redrawSkywardatlasChip")),
    forWeapon<"skywardatlas">(gap()),
    // lostprayer
    forWeapon<"lostprayer">(
        infoChip("", {"DMG", "+", whole(lostPrayerStacks), "%"}, "redrawLostprayerChip")),
    forWeapon<"lostprayer">(gap()),
    forWeapon<"lostprayer">(
        choices("", "chooseLostprayerstack", kLostprayer, {1, buildcalc::kLostPrayerMostStacks})),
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
                 {"Healing Bonus", " +", plain(figure<F::moonglow1>), "%/", "Normal Attack DMG",
                  " +", plain(figure<F::moonglow2>), "% of Max HP"},
                 "redrawMoonglowChip")),
    forWeapon<"moonglow">(gap()),
    // magicguide
    forWeapon<"magicguide">(chip("", {"DMG", " ", whole(figure<F::magicguide1>), "%"},
                                 "setMagicguidepassiveOn", &S::magicguidepassiveOn)),
    forWeapon<"magicguide">(gap()),
};

}  // namespace weapon_option_rows

// The span points into a table with static storage, so nothing is copied and it stays valid until
// the program ends. It holds the rows of all the weapons covered here, whichever is equipped; the
// caller still has to test each row's condition against a state.
std::span<const OptionRow> weaponOptionRows() {
  // The length comes from the array's type, so adding or removing rows needs no count to be
  // updated. The conversion also requires the array's deduced element type to be OptionRow.
  return weapon_option_rows::kWeaponOptionRows;
}

}  // namespace lumvarro::options
