/*
 * Holds the table of artifact set rows together with the conditions and figures it refers to. A
 * row pairs a condition on the build, mostly on its two artifact slots, with a chip or a stack
 * choice; the numbers in the labels come from the engine's contribution lines and constants, so
 * the panel states what the calculation uses. The functions here keep no state and work from the
 * BuildState they are given. The tile builder asks a row's condition first and composes its label
 * only if the row shows.
 */
#include <array>
#include <cmath>

#include "engine/buildcalc/contribution.h"
#include "engine/buildcalc/reaction_multipliers.h"
#include "engine/buildcalc/stat_contributions.h"
#include "engine/sets/artifact_sets.h"
#include "screen/layout/options/line_readings.h"
#include "screen/layout/options/option_tables.h"

namespace lumvarro::options {
namespace set_option_rows {

using S = BuildState;

// A slot counts as two pieces of its set: the same set in both slots makes four, and two different
// sets give two 2-piece effects side by side.
enum class Pieces {
  two,   // the set is in slot A or slot B
  four,  // the set is in both slots
};
constexpr Pieces kTwo = Pieces::two;
constexpr Pieces kFour = Pieces::four;

// Compares the set's key with both slots as whole strings. For two pieces one match is enough, so
// a set in both slots passes the two and the four test alike and its 2-piece rows stay beside the
// 4-piece ones. With "tenacity" in A and "bolide" in B, the two test holds for either set and the
// four test for neither.
bool worn(const BuildState& s, std::string_view set, Pieces pieces) {
  const bool inA = s.artifactAselect == set;
  const bool inB = s.artifactBselect == set;
  // The conditional binds more loosely than && and ||, so four takes the whole of inA && inB and
  // two the whole of inA || inB.
  return pieces == Pieces::four ? inA && inB : inA || inB;
}

// A row's condition receives the build and nothing else, so the set and the piece count cannot be
// passed when it is called. As template arguments they give each pair a function of its own, whose
// address the row can hold.
template <buildcalc::Key key, Pieces pieces>
bool setWorn(const BuildState& s) {
  return worn(s, key.view(), pieces);
}

// A row of a set effect: its 2-piece effect shows while either slot holds the set, its 4-piece
// effects while both do.
template <buildcalc::Key key, Pieces pieces>
constexpr OptionRow forSet(OptionRow row) {
  // The condition decides visibility alone. The effect's own flag, such as blood2pOn, takes no
  // part in it, so a worn set whose effect is off still has its row.
  return when(&setWorn<key, pieces>, row);
}

// Gladiator's Finale switches only for sword, claymore and polearm users; for bow and catalyst
// users its chips show their flags and ignore taps.
bool rangedWeaponUser(const BuildState& s) {
  // Negates the engine's own test instead of comparing weapon types here, so the chips become
  // inert under the same rule by which the engine judges whether the 4-piece helps. The 2-piece
  // rows follow this test too.
  return !buildcalc::contributions::gladiatorFinaleHelps(s);
}
// While a slot holds the set, exactly one of this and gladiatorInertTwo is true, and without the
// set neither is. The table has a row for each, with the same label and flag, so the two must stay
// exact opposites or the effect would show twice or not at all.
bool gladiatorSwitchesTwo(const BuildState& s) {
  return worn(s, "gladiator", kTwo) && !rangedWeaponUser(s);
}
// Paired in the same way with gladiatorInertFour. With the set in both slots the 2-piece condition
// holds as well, so two Gladiator chips show.
bool gladiatorSwitchesFour(const BuildState& s) {
  return worn(s, "gladiator", kFour) && !rangedWeaponUser(s);
}
// Its row is an infoChip with an empty handler name: it still shows gladiator2pOn but has nothing
// to call.
bool gladiatorInertTwo(const BuildState& s) {
  return worn(s, "gladiator", kTwo) && rangedWeaponUser(s);
}
bool gladiatorInertFour(const BuildState& s) {
  return worn(s, "gladiator", kFour) && rangedWeaponUser(s);
}

// Crimson Witch's 2-piece reads a whole 15 alone and the stacked real with the 4-piece.
bool crimsonWitchTwoAlone(const BuildState& s) {
  // Looks at the 4-piece's flag, not at the second slot: with the set in both slots but witch4pOn
  // off, the 2-piece still reads as alone. This and crimsonWitchTwoStacked split the worn case
  // between them, so one 2-piece row shows at a time.
  return worn(s, "witch", kTwo) && !s.witch4pOn;
}
// The row under this condition formats its figure with plain where the other uses whole, because
// the stacks add a share of the 2-piece bonus and the sum need not be a whole number.
bool crimsonWitchTwoStacked(const BuildState& s) {
  return worn(s, "witch", kTwo) && s.witch4pOn;
}

namespace contributions = buildcalc::contributions;

// The set figures the chips state, as the engine's lines have them.
double gildedDreamsATK(const BuildState& s) {
  // Percentage bonuses to ATK, HP and DEF are read through rate, the other contribution lines
  // through amount or added; the table's rateOf and amountOf keep to the same split. The result
  // goes into the label as it is, with no factor of 100.
  return contributions::atk::gilded4.rate(s);
}

double gildedDreamsEM(const BuildState& s) {
  return static_cast<double>(contributions::em::gilded4.amount(s));
}

double flowerBonus(const BuildState& s) {
  // The term is a fraction, unlike the other figures here, hence the factor of 100. Rounding
  // removes what binary doubles leave behind: 0.29 * 100 gives 28.999999999999996, which becomes
  // 29.
  return std::round(buildcalc::flowerTerm(s) * 100);
}

// Emblem of Severed Fate: 0 while the 4-piece is off.
double emblemBonus(const BuildState& s) {
  // The 0 comes from going through added instead of reading the line's amount directly. The row
  // shows whenever both slots hold the set, even with tsuba4pOn off, so the figure has to cover
  // that case itself.
  return contributions::added(s, contributions::kind::tsuba4);
}

// Crimson Witch: the 2-piece pyro bonus with the 4-piece's stacks.
double crimsonBonus(const BuildState& s) {
  // Adds the 4-piece's amount without asking whether that effect is on. This relies on its one
  // use, the row under crimsonWitchTwoStacked, which shows only while witch4pOn is set; a row with
  // a looser condition would need the check here.
  return contributions::element::witch2.amount(s) + contributions::element::witch4.amount(s);
}

// Pale Flame's physical bonus: the 2-piece's, with the 4-piece's part at two stacks.
double paleFlamePhysical(const BuildState& s) {
  // The row with this figure shows from two pieces on, so the 4-piece's part may not apply. That
  // part therefore goes through added, while the 2-piece's amount is read directly.
  return contributions::element::pale2.amount(s) +
         contributions::added(s, contributions::element::pale4);
}

double paleFlameATK(const BuildState& s) {
  return contributions::atk::pale4.rate(s);
}

// Read from the DEF line alone, yet the 4-piece label uses it twice, for DEF and for Geo Damage.
// If the engine's two bonuses ever differ, the label needs a second figure.
double huskBonus(const BuildState& s) {
  return contributions::def::husk4.rate(s);
}

double vermillionATK(const BuildState& s) {
  return contributions::atk::vermillion4.rate(s);
}

// The 2-piece part of crimsonBonus without the stacks, for the row that shows while witch4pOn is
// off.
double crimsonTwoAlone(const BuildState& s) {
  return contributions::element::witch2.amount(s);
}

// These name a field of the build, not a value, so one static row can serve whichever build it is
// drawn for. The stack rows that use them depend on the slots alone and show even while the
// 4-piece effect is switched off.
constexpr handlers::IntVar kGilded = &BuildState::glideddream4pstack;
constexpr handlers::IntVar kFlower = &BuildState::flower4pstack;
constexpr handlers::IntVar kWitch = &BuildState::witch4pstack;
constexpr handlers::IntVar kPale = &BuildState::pale4pstack;
constexpr handlers::IntVar kHusk = &BuildState::husk4pstack;
constexpr handlers::IntVar kVermillion = &BuildState::vermillion4pstack;

// Each chip pairs its label with a number one lower: "3" goes with 2, although its handler name
// ends in 3. The stack rows made with choices differ: they name a single handler and a range that
// starts at 1. Code that reads glideddream4pstack must not take it for the number on the chip.
constexpr std::array kGlideddreamChips{
    ChoiceChip{{"1"}, 0, "chooseGlideddream4pstack1"},
    ChoiceChip{{"2"}, 1, "chooseGlideddream4pstack2"},
    ChoiceChip{{"3"}, 2, "chooseGlideddream4pstack3"},
    ChoiceChip{{"4"}, 3, "chooseGlideddream4pstack4"},
};
// The order here is the order on the panel, and each row is judged by itself: with "husk" in both
// slots the 2-piece chip, the 4-piece chip and the stack choice follow the heading and gap. A chip
// names a "set" handler; an infoChip names a "redraw" handler or none. Handlers are looked up by
// these strings at run time, so the compiler does not notice a renamed one. Short labels are
// composed of shared pieces such as "2 set"; a sentence with a number inside goes through figured,
// whose %1 keeps it one translatable text.
const std::array kSetOptionRows{
    heading({"Artifact Bonus"}),
    gap(),
    forSet<"blood", kTwo>(infoChip(
        "",
        {"2 set", ": ", "Physical DMG", " +", whole(amountOf<contributions::element::blood2>), "%"},
        "redrawBloodChip", &S::blood2pOn)),
    forSet<"viridescent", kTwo>(
        infoChip("",
                 {"2 set", ": ", "Anemo DMG", " +",
                  whole(amountOf<contributions::element::viridescent2>), "%"},
                 "redrawViridescentChip", &S::viridescent2pOn)),
    forSet<"deepwood", kTwo>(infoChip("",
                                      {"2 set", ": ", "Dendro DMG", " +",
                                       whole(amountOf<contributions::element::deepwood2>), "%"},
                                      "redrawDeepwoodChip", &S::deepwood2pOn)),
    forSet<"archaic", kTwo>(infoChip(
        "",
        {"2 set", ": ", "Geo DMG", " +", whole(amountOf<contributions::element::archaic2>), "%"},
        "redrawArchaicChip", &S::archaic2pOn)),
    forSet<"tenacity", kTwo>(
        infoChip("", {"2 set", ": ", "HP", " +", whole(rateOf<contributions::hp::tenacity2>), "%"},
                 "redrawTenacityChipOption2", &S::tenacity2pOn)),
    forSet<"tenacity", kFour>(
        infoChip("",
                 {"4 set", ": ", "ATK", " +", whole(rateOf<contributions::atk::tenacity4>), "% ",
                  "Shield Strength", " +", whole(amountOf<contributions::shield::tenacity4>), "%"},
                 "redrawTenacityChipOption1", &S::tenacity4pOn)),
    forSet<"bolide", kTwo>(infoChip("",
                                    {"2 set", ": ", "Shield Strength", " +",
                                     whole(amountOf<contributions::shield::bolide2>), "%"},
                                    "redrawBolideChipOption2", &S::bolide2pOn)),
    forSet<"bolide", kFour>(infoChip("",
                                     {"4 set", ": ", "Normal and Charged Attack DMG", " +",
                                      whole(amountOf<contributions::kind::bolide4>), "% "},
                                     "redrawBolideChipOption1", &S::bolide4pOn)),
    forSet<"blizzard", kTwo>(chip(
        "",
        {"2 set", ": ", "Cryo DMG", " +", whole(amountOf<contributions::element::blizzard2>), "%"},
        "setBlizzard2pOn", &S::blizzard2pOn)),
    forSet<"blizzard", kFour>(
        chip("",
             {"4 set", ": ", "Crit Rate", " +",
              whole(amountOf<contributions::critrate::blizzardCryo>), "%(cryo)"},
             "setBlizzard4pOn", &S::blizzard4pOn)),
    forSet<"blizzard", kFour>(
        chip("",
             {"4 set", ": ", "Crit Rate", " +",
              whole(amountOf<contributions::critrate::blizzardFrozen>), "%(", "frozen", ")"},
             "setBlizzard4pfrozenOn", &S::blizzard4pfrozenOn)),
    forSet<"troupe", kTwo>(
        chip("", {"2 set", ": ", "EM", " +", whole(amountOf<contributions::em::troupe2>), " "},
             "setTroupe2pOn", &S::troupe2pOn)),
    forSet<"troupe", kFour>(chip(
        "",
        {"4 set", ": ", "Charged ATK", " +", whole(amountOf<contributions::kind::troupe4>), "% "},
        "setTroupe4pOn", &S::troupe4pOn)),
    forSet<"glideddream", kTwo>(
        infoChip("", {"2 set", ": ", "EM", " +", whole(amountOf<contributions::em::gilded2>), " "},
                 "redrawGlideddreamChip", &S::glideddream2pOn)),
    forSet<"glideddream", kFour>(chip("",
                                      {"4 set", ": ", "ATK", " + ", whole(gildedDreamsATK), "% ",
                                       "EM", " ", whole(gildedDreamsEM)},
                                      "setGlideddream4pOn", &S::glideddream4pOn)),
    forSet<"glideddream", kFour>(choiceChips("", kGilded, kGlideddreamChips)),
    forSet<"royal", kTwo>(chip("",
                               {"2 set", ": ", "Elemental Burst DMG", " +",
                                whole(amountOf<contributions::kind::royal2>), "% "},
                               "setRoyal2pOn", &S::royal2pOn)),
    forSet<"royal", kFour>(
        chip("",
             {"4 set", ": ",
              figured("Using an Elemental Burst increases all party members' ATK by %1% for 12s",
                      whole(rateOf<contributions::atk::royal4>))},
             "setRoyal4pOn", &S::royal4pOn)),
    when(&gladiatorSwitchesTwo,
         chip("", {"2 set", ": ", "ATK", " +", whole(rateOf<contributions::atk::gladiator2>), "% "},
              "setGladiator2pOn", &S::gladiator2pOn)),
    when(&gladiatorSwitchesFour,
         chip("",
              {"4 set", ": ",
               figured("Increase Normal Attack DMG by %1% (Using sword/claymore/poleram)",
                       whole(amountOf<contributions::kind::gladiatorFinale>))},
              "setGladiator4pOn", &S::gladiator4pOn)),
    when(&gladiatorInertTwo,
         infoChip("",
                  {"2 set", ": ", "ATK", " +", whole(rateOf<contributions::atk::gladiator2>), "% "},
                  "", &S::gladiator2pOn)),
    when(&gladiatorInertFour,
         infoChip("",
                  {"4 set", ": ",
                   figured("Increase Normal Attack DMG by %1% (Using sword/claymore/poleram)",
                           whole(amountOf<contributions::kind::gladiatorFinale>))},
                  "", &S::gladiator4pOn)),
    forSet<"maiden", kTwo>(infoChip("",
                                    {"2 set", ": ",
                                     figured("Character Healing Effectiveness +%1%",
                                             whole(amountOf<contributions::healing::maiden2>))},
                                    "", &S::maiden2pOn)),
    forSet<"maiden", kFour>(infoChip(
        "",
        {"4 set", ": ", figured("Healing Received +%1%", whole(amountOf<contributions::maiden4>))},
        "", &S::maiden4pOn)),
    forSet<"thunderbird", kTwo>(chip(
        "",
        {"2 set", ": ",
         figured("Electro DMG Bonus +%1%", whole(amountOf<contributions::element::thunderbird2>))},
        "setThunderbird2pOn", &S::thunderbird2pOn)),
    forSet<"thunderbird", kFour>(
        chip("",
             {"4 set", ": ", "Superconduct DMG", " + ",
              whole(constantOf<buildcalc::kThunderbirdTransformativeBonus>), "% "},
             "setThunderbird4pOn", &S::thunderbird4pOn)),
    forSet<"thundersoother", kTwo>(infoChip(
        "",
        {"2 set", ": ", "Electro RES", " +", whole(constantOf<kThundersoother2ElectroRes>), "% "},
        "", &S::thundersoother2pOn)),
    forSet<"thundersoother", kFour>(
        chip("",
             {"4 set", ": ",
              figured("DMG Against Opponents Affected By Electro +%1%",
                      whole(amountOf<contributions::kind::thundersoother4>))},
             "setThundersoother4pOn", &S::thundersoother4pOn)),
    forSet<"reminiscenceofshime", kTwo>(
        infoChip("", {"2 set", ": ", "ATK", " +", whole(rateOf<contributions::atk::shime2>), "% "},
                 "", &S::reminiscenceofshime2pOn)),
    forSet<"reminiscenceofshime", kFour>(
        chip("",
             {"4 set", ": ",
              figured("Normal/Charged/ Plunging Attack DMG +%1%",
                      whole(amountOf<contributions::kind::shime4>))},
             "setReminiscenceofshime4pOn", &S::reminiscenceofshime4pOn)),
    forSet<"desert", kTwo>(infoChip(
        "",
        {"2 set", ": ", "Anemo DMG", " +", whole(amountOf<contributions::element::desert2>), "% "},
        "", &S::desert2pOn)),
    forSet<"desert", kFour>(chip("",
                                 {"4 set", ": ",
                                  figured("Normal/Charged/ Plunging Attack DMG +%1%",
                                          whole(amountOf<contributions::kind::desert4>))},
                                 "setDesert4pOn", &S::desert4pOn)),
    forSet<"flower", kTwo>(
        infoChip("", {"2 set", ": ", "EM", " +", whole(amountOf<contributions::em::flower2>), " "},
                 "", &S::flower2pOn)),
    forSet<"flower", kFour>(
        infoChip("", {"4 set", ": ", "Bloom/Hyperbloom/Burgeon DMG +", whole(flowerBonus), "%"},
                 "redrawFlowerChip", &S::flower4pOn)),
    forSet<"flower", kFour>(choices("", "chooseFlower4pstack", kFlower, {1, kFlowerMostStacks})),
    forSet<"heartofdepth", kTwo>(
        infoChip("",
                 {"2 set", ": ", "Hydro Damage", " +",
                  whole(amountOf<contributions::element::heartOfDepth2>), "% "},
                 "", &S::heartofdepth2pOn)),
    forSet<"heartofdepth", kFour>(
        infoChip("",
                 {"4 set", ": ", "Normal Attack DMG", "/", "Charged Attack DMG", "+",
                  whole(amountOf<contributions::kind::heartOfDepth4>), "%"},
                 "", &S::heartofdepth4pOn)),
    forSet<"tsuba", kTwo>(infoChip(
        "",
        {"2 set", ": ", "Energy Recharge", " +", whole(amountOf<contributions::er::tsuba2>), "% "},
        "", &S::tsuba2pOn)),
    forSet<"tsuba", kFour>(infoChip(
        "", {"4 set", ": ", "Elemental Burst Damage", " + ", noDecimals(emblemBonus), "% "}, "",
        &S::tsuba4pOn)),
    when(&crimsonWitchTwoAlone,
         infoChip("", {"2 set", ": ", "Pyro Damage", " +", whole(crimsonTwoAlone), "% "}, "",
                  &S::witch2pOn)),
    when(&crimsonWitchTwoStacked,
         infoChip("", {"2 set", ": ", "Pyro Damage", " +", plain(crimsonBonus), "% "}, "",
                  &S::witch2pOn)),
    forSet<"witch", kFour>(infoChip("",
                                    {"4 set", ": ", "Overloaded and Burning Damage", " + ",
                                     whole(constantOf<buildcalc::kWitchTransformativeBonus>), "% "},
                                    "", &S::witch4pOn)),
    forSet<"witch", kFour>(infoChip("",
                                    {"4 set", ": ", "Vaporize and Melt Damage", " + ",
                                     whole(constantOf<buildcalc::kWitchAmplifyingBonus>), "% "},
                                    "", &S::witch4pOn)),
    forSet<"witch", kFour>(
        infoChip("",
                 {figured("2-Piece Set Bonus +%1% of its starting value",
                          whole(constantOf<kWitchStackShare>)),
                  figured(" (Max %1 stacks)", whole(constantOf<kWitchMostStacks>))},
                 "", &S::witch4pOn)),
    forSet<"witch", kFour>(choices("", "chooseWitch4pstack", kWitch, {1, kWitchMostStacks})),
    forSet<"pale", kTwo>(
        infoChip("", {"2 set", ": ", "Physical Damage", " +", whole(paleFlamePhysical), "% "}, "",
                 &S::pale2pOn)),
    forSet<"pale", kFour>(
        infoChip("", {"4 set", ": ", "ATK", " + ", whole(paleFlameATK), "% "}, "", &S::pale4pOn)),
    forSet<"pale", kFour>(choices("", "choosePale4pstack", kPale, {1, kPaleFlameMostStacks})),
    forSet<"husk", kTwo>(
        infoChip("", {"2 set", ": ", "DEF", " +", whole(rateOf<contributions::def::husk2>), "% "},
                 "", &S::husk2pOn)),
    forSet<"husk", kFour>(infoChip("",
                                   {"4 set", ": ", "DEF", " + ", whole(huskBonus), "% & ",
                                    "Geo Damage", " +", whole(huskBonus), "%"},
                                   "", &S::husk4pOn)),
    forSet<"husk", kFour>(choices("", "chooseHusk4pstack", kHusk, {1, kHuskMostStacks})),
    forSet<"echo", kTwo>(
        infoChip("", {"2 set", ": ", "ATK", " +", whole(rateOf<contributions::atk::echoes2>), "% "},
                 "", &S::echo2pOn)),
    forSet<"echo", kFour>(infoChip(
        "",
        {"4 set", ": ",
         figured("Normal Attack DMG +%1% of Atk(probably)", whole(constantOf<kEchoHitShare>))},
        "redrawEchoChip", &S::echo4pOn)),
    forSet<"vermillion", kTwo>(infoChip(
        "", {"2 set", ": ", "ATK", " +", whole(rateOf<contributions::atk::vermillion2>), "% "}, "",
        &S::vermillion2pOn)),
    forSet<"vermillion", kFour>(infoChip(
        "", {"4 set", ": ", "ATK", " + ", whole(vermillionATK), "%"}, "", &S::vermillion4pOn)),
    forSet<"vermillion", kFour>(
        choices("", "chooseVermillion4pstack", kVermillion, {1, kVermillionMostStacks})),
};

}  // namespace set_option_rows

// The span points into an array that lives as long as the program, so the tile definitions may
// keep it and OptionTileFaces may hold pointers to its rows.
std::span<const OptionRow> setOptionRows() {
  return set_option_rows::kSetOptionRows;
}

}  // namespace lumvarro::options
