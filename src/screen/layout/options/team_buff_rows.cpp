/*
 * Builds the option rows for bonuses that come from the party: elemental resonance, team-mates'
 * skills and the weapons they hold. The rows carry an empty character key, so they are not tied to
 * one character, and the single exclusion is made by a predicate. Chips show flags, drop-downs
 * show levels, refinements or party counts, and record fields pair a text controller with a string
 * key. The label figures are read from the engine through functions of the build state, and the
 * weapon figures depend on refinements that the drop-downs in the same table show.
 */
#include <array>

#include "engine/tables/weapon_figures.h"
#include "screen/layout/options/line_readings.h"
#include "screen/layout/options/option_tables.h"

namespace lumvarro::options {
namespace team_buff_rows {

using S = BuildState;

// Upper bound of every skill and burst level drop-down in this table, so changing it moves them
// all together. The refinement and elemental type drop-downs have their own bounds, {1, 5} and {1,
// 4}, and are not affected.
constexpr int kTalentLevels = 13;  // the levels the team-mate drop-downs offer

// The Raiden row is not built while Raiden herself is the character.
bool notRaiden(const BuildState& s) {
  // Every other character passes, "diy" included. Both the skill chip and its level drop-down are
  // wrapped with this test; keep them together, or a level would be offered without its switch.
  // Leaving the rows out does not reset raideneOn or raidenelv, which hold their values across a
  // change of character.
  return s.character != "raiden";
}

namespace contributions = buildcalc::contributions;

// The team weapons' figures at their own refinements, not the equipped weapon's.
using F = buildcalc::WeaponFigure;
// The refinement comes from the member shown by the "Refinement" drop-down right after the Elegy
// chip, so a new choice there changes the chip's text the next time the reading is called.
double elegyEM(const BuildState& s) {
  return buildcalc::weaponFigureAt(F::elegyTeamEM, s.elegyfortheendref);
}
// Uses the same figure as freedomSwornATK and differs only in the refinement passed in. With both
// refinements at 3 the two labels show the same ATK bonus; with one at 1 and the other at 5 each
// shows its own step. An edit to that figure therefore changes both weapons' labels.
double elegyATK(const BuildState& s) {
  return buildcalc::weaponFigureAt(F::millennialAtk, s.elegyfortheendref);
}
// One value stands for the normal, charged and plunge attacks named together in the label, so the
// three cannot be shown with different bonuses without further readings.
double freedomSwornDMG(const BuildState& s) {
  return buildcalc::weaponFigureAt(F::freedomswornTeamDMG, s.freedomswornref);
}
// Takes the refinement from freedomswornref, as the DMG reading does, so both numbers in the label
// belong to the same refinement.
double freedomSwornATK(const BuildState& s) {
  return buildcalc::weaponFigureAt(F::millennialAtk, s.freedomswornref);
}

// The order of the rows carries meaning: the two "Refinement" drop-downs and "Party Elemental
// Types" do not name their owner, so they must stay below the chip they belong to. The three "2
// Dendro" chips share their wording and differ in the EM amount, each reading its own contribution
// and showing its own flag; any link between those flags is left to the handlers. In a record
// field the last string repeats the state name used by the controller, as in bennetbasicatk, so
// change the handler, controller and key together.
const std::array kTeamBuffRows{
    heading({"Elemental Resonance"}),
    // resonance
    chip("", {"2 Pyro", ": ", "ATK", " + ", whole(rateOf<contributions::atk::pyroResonance>), "%"},
         "setPyro2On", &S::pyro2On),
    chip("", {"2 Hydro", ": ", "HP", " + ", whole(rateOf<contributions::hp::hydroResonance>), "%"},
         "setHydro2On", &S::hydro2On),
    chip("",
         {"2 Cryo", ": ", "Crit Rate", " +",
          whole(amountOf<contributions::critrate::cryoResonance>), "%"},
         "setCryo2On", &S::cryo2On),
    chip("",
         {"2 Geo", ": ", "DMG", " +", whole(amountOf<contributions::kind::geoResonance>), "% ",
          "Enemy GEO res", " -", whole(amountOf<contributions::resistance::geoResonance>), "%"},
         "setGeo2On", &S::geo2On),
    chip("",
         {"2 Dendro", ": ", "EM", " + ", whole(amountOf<contributions::em::dendroResonanceBase>)},
         "setDendro2OnAndDendro2p1On", &S::dendro2On),
    chip("",
         {"2 Dendro", ": ", "EM", " + ", whole(amountOf<contributions::em::dendroResonanceFirst>)},
         "setDendro2p1OnAndDendro2On", &S::dendro2p1On),
    chip("",
         {"2 Dendro", ": ", "EM", " + ", whole(amountOf<contributions::em::dendroResonanceSecond>)},
         "setDendro2p2OnAndDendro2On", &S::dendro2p2On),
    gap(),
    heading({"Character Buffs"}),
    // buffs
    chip("",
         {figured("Zhongli(skill):Enemy All res - %1%",
                  whole(amountOf<contributions::resistance::zhongli>))},
         "setZhonglieOnOption1", &S::zhonglieOn),
    chip("",
         {figured("Viridescent Venerer:Enemy Pyro/Electro/Hydro/Cryo res - %1%",
                  whole(amountOf<contributions::resistance::viridescent>))},
         "setVsetOn", &S::vsetOn),
    chip("",
         {figured("Deepwood Memories:Enemy Dendro res - %1%",
                  whole(amountOf<contributions::resistance::deepwood>))},
         "setDeepwood4On", &S::deepwood4On),
    chip("",
         {figured("Superconduct:Enemy Physical res - %1%",
                  whole(amountOf<contributions::resistance::superconduct>))},
         "setSuperconductOn", &S::superconductOn),
    chip("", {figured("Tenacity4: ATK +%1%", whole(rateOf<contributions::atk::tenacity4>))},
         "setTena4pOn", &S::tena4pOn),
    chip("", {figured("Noblesse Oblige 4: ATK +%1%", whole(rateOf<contributions::atk::noblesse4>))},
         "setNob4pOn", &S::nob4pOn),
    chip("", {"Nahida C2(Bloom)"}, "setNahidaconstellation2On2Option1",
         &S::nahidaconstellation2On2),
    chip("", {"Nahida C2(Quicken)"}, "setNahidaconstellation2On1Option1",
         &S::nahidaconstellation2On1),
    gap(),
    // bennett
    chip("", {"Bennet(burst)"}, "setBennetqOn", &S::bennetqOn),
    chip("", {"Bennet(C1)"}, "setBennetc1On", &S::bennetc1On),
    recordField("", {"Bennet Basic atk", ":"}, "setBennetbasicatk",
                &TextControllers::bennetbasicatkController, "bennetbasicatk"),
    dropDown("", {"Bennet Burst lv", ":"}, "setBennetqlv", &S::bennetqlv, {1, kTalentLevels}),
    gap(),
    // kujou
    chip("", {"Kujo(skill)"}, "setKujoeOn", &S::kujoeOn),
    recordField("", {"Kujo Basic atk", ":"}, "setKujobasicatk",
                &TextControllers::kujobasicatkController, "kujobasicatk"),
    dropDown("", {"Kujo Skill lv", ":"}, "setKujoelv", &S::kujoelv, {1, kTalentLevels}),
    chip("", {"Kujo(C6)"}, "setKujouc6On", &S::kujouc6On),
    gap(),
    // kazuha
    chip("", {"Kazuha(talent)"}, "setKazuhatOn", &S::kazuhatOn),
    recordField("", {"Kazuha EM", ":"}, "setKazuhaem", &TextControllers::kazuhaemController,
                "kazuhaem"),
    gap(),
    // mona
    chip("", {"Mona(burst)"}, "setMonaqOn", &S::monaqOn),
    dropDown("", {"Mona Burst lv", ":"}, "setMonaqlv", &S::monaqlv, {1, kTalentLevels}),
    gap(),
    // raiden
    when(&notRaiden, chip("", {"Raiden(skill)"}, "setRaideneOn", &S::raideneOn)),
    when(&notRaiden,
         dropDown("", {"Raiden skill lv", ":"}, "setRaidenelv", &S::raidenelv, {1, kTalentLevels})),
    gap(),
    // gorou
    chip("", {"Gorou(skill:1 geo)"}, "setGoroue1On", &S::goroue1On),
    chip("", {"Gorou(skill:3 geo)"}, "setGoroue3OnAndGoroue1On", &S::goroue3On),
    chip("", {"Gorou(talent)"}, "setGoroutalentOn", &S::goroutalentOn),
    dropDown("", {"Gorou skill lv", ":"}, "setGorouelv", &S::gorouelv, {1, kTalentLevels}),
    chip("", {"Gorou(C6)"}, "setGorouc6On", &S::gorouc6On),
    gap(),
    // yunjin
    chip("", {"Yun Jin(burst)"}, "setYunjinqOn", &S::yunjinqOn),
    chip("", {"Yun Jin(Constellation2)"}, "setYunjinc2On", &S::yunjinc2On),
    recordField("", {"Yun Jin def", ":"}, "setYunjindef", &TextControllers::yunjindefController,
                "yunjindef"),
    dropDown("", {"Yun Jin Burst lv", ":"}, "setYunjinqlv", &S::yunjinqlv, {1, kTalentLevels}),
    dropDown("", {"Party Elemental Types", ":"}, "setYunjinpartynum", &S::yunjinpartynum, {1, 4}),
    gap(),
    // shenhe
    chip("", {"Shenhe(skill:press)"}, "setShenheepressOn", &S::shenheepressOn),
    chip("", {"Shenhe(skill:hold)"}, "setShenheeholdOn", &S::shenheeholdOn),
    recordField("", {"Shenhe atk", ":"}, "setShenheatk", &TextControllers::shenheatkController,
                "shenheatk"),
    dropDown("", {"Shenhe Skill lv", ":"}, "setShenheelv", &S::shenheelv, {1, kTalentLevels}),
    chip("", {"Shenhe(burst)"}, "setShenheqOn", &S::shenheqOn),
    dropDown("", {"Shenhe Burst lv", ":"}, "setShenheqlv", &S::shenheqlv, {1, kTalentLevels}),
    gap(),
    // faruzan
    chip("", {"Faruzan(burst)"}, "setFaruzanqOnAndFaruzantalentOn", &S::faruzanqOn),
    chip("", {"Faruzan(Talent)"}, "setFaruzantalentOn", &S::faruzantalentOn),
    recordField("", {"Faruzan basic atk", ":"}, "setFaruzanbasicatk",
                &TextControllers::faruzanbasicatkController, "faruzanbasicatk"),
    dropDown("", {"Faruzan Burst lv", ":"}, "setFaruzanqlv", &S::faruzanqlv, {1, kTalentLevels}),
    chip("", {"Faruzan(C6)"}, "setFaruzanc6On", &S::faruzanc6On),
    gap(),
    heading({"Weapon Buffs"}),
    // dragonslayer
    chip("",
         {figured("Thrilling Tales of Dragon Slayers(R5): ATK +%1%",
                  whole(rateOf<contributions::atk::dragonSlayers>))},
         "setDragonslayerOn", &S::dragonslayerOn),
    gap(),
    // elegy
    chip("",
         {"Elegy for the End", ": ", "EM", " +", whole(elegyEM), " ", "ATK", " +", whole(elegyATK),
          "%"},
         "setElegyfortheendbuffOn", &S::elegyfortheendbuffOn),
    dropDown("", {"Refinement", ":"}, "setElegyfortheendref", &S::elegyfortheendref, {1, 5}),
    gap(),
    // freedomsworn
    chip("",
         {"Freedom-Sworn", ": ", "Normal Attack/Charged Attack/Plunge Attack", " +",
          whole(freedomSwornDMG), "% ", "ATK", " +", whole(freedomSwornATK), "%"},
         "setFreedomswornbuffOn", &S::freedomswornbuffOn),
    dropDown("", {"Refinement", ":"}, "setFreedomswornref", &S::freedomswornref, {1, 5}),
    gap(),
};

}  // namespace team_buff_rows

// Gives a read-only view of the constant array, valid for the whole run and with no copy made. The
// Raiden rows are still in it, since their condition has not been applied yet; the caller has to
// test it against the current state.
std::span<const OptionRow> teamBuffRows() {
  return team_buff_rows::kTeamBuffRows;
}

}  // namespace lumvarro::options
