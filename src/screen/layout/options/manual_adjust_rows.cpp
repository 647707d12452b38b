/*
 * Holds two constant tables of option rows for amounts typed in by hand and hands them out as
 * spans. Apart from the gaps, a row joins a chip and a text field. In the first table the chip
 * switches a bool of the build state; in the second it has no bool behind it. The rows only name
 * handlers, members and controllers, and the order of the entries is the order in which the faces
 * and inputs go through them.
 */
#include <array>

#include "screen/layout/options/option_tables.h"

namespace lumvarro::options {
namespace manual_adjust_rows {

using S = BuildState;
using T = TextControllers;

// Chip and field have separate labels and handlers. Label pieces are joined with nothing between
// them, so {"Bonus Crit Rate", "%:"} gives "Bonus Crit Rate%:" before translation. The last
// argument is the record key whose domain decides what the field accepts, which is why no kind or
// length appears here.
const std::array kManualAdjustRows{
    switchField({"ATK"}, "setManualatkOn", &S::manualatkOn, {"Bonus atk", ":"}, "setManualatk",
                &T::manualatkController, "manualatk"),
    switchField({"Crit Rate", "%"}, "setManualCRpercentOn", &S::manualCRpercentOn,
                {"Bonus Crit Rate", "%:"}, "setManualCRpercent", &T::manualCRpercentController,
                "manualCRpercent"),
    switchField({"ATK", "%"}, "setManualatkpercentOn", &S::manualatkpercentOn, {"Bonus atk", "%:"},
                "setManualatkpercent", &T::manualatkpercentController, "manualatkpercent"),
    switchField({"Crit Damage", "%"}, "setManualCDpercentOn", &S::manualCDpercentOn,
                {"Bonus Crit Damage", "%:"}, "setManualCDpercent", &T::manualCDpercentController,
                "manualCDpercent"),
    switchField({"EM"}, "setManualEMOn", &S::manualEMOn, {"Bonus EM", ":"}, "setManualEM",
                &T::manualEMController, "manualEM"),
    switchField({"Damage Bonus", "%"}, "setManualDMGpercentOn", &S::manualDMGpercentOn,
                {"Damage Bonus", "%:"}, "setManualDMGpercent", &T::manualDMGpercentController,
                "manualDMGpercent"),
    switchField({"RES debuff"}, "setManualresdebuffOn", &S::manualresdebuffOn,
                {"Enemy Res Decrease", ":"}, "setManualresdebuff", &T::manualresdebuffController,
                "manualresdebuff"),
    switchField({"Basic ATK"}, "setManualbasicatkOn", &S::manualbasicatkOn,
                {"Bonus basic atk", ":"}, "setManualbasicatk", &T::manualbasicatkController,
                "manualbasicatk"),
    gap(),
    switchField({"HP", "%"}, "setManualhppercentOn", &S::manualhppercentOn, {"Bonus hp", "%:"},
                "setManualhppercent", &T::manualhppercentController, "manualhppercent"),
    switchField({"DEF", "%"}, "setManualdefpercentOn", &S::manualdefpercentOn, {"Bonus def", "%:"},
                "setManualdefpercent", &T::manualdefpercentController, "manualdefpercent"),
    gap(),
    switchField({"Energy Recharge", "%"}, "setManualERpercentOn", &S::manualERpercentOn,
                {"Bonus ER", "%:"}, "setManualERpercent", &T::manualERpercentController,
                "manualERpercent"),
};

// infoField uses one label for both chip and field and leaves chipMember null, so readField marks
// the chip as selected for any build and its tapValue role stays false.
const std::array kDiyRows{
    infoField({"Normal Attack DMG", "%"}, "redrawDiyChip", "setManualnormalatk",
              &T::manualnormalatkController, "manualnormalatk"),
    infoField({"Charged Attack DMG", "%"}, "redrawChargedAttackDMGChip", "setManualchargedatk",
              &T::manualchargedatkController, "manualchargedatk"),
    infoField({"Plunge Damage", "%"}, "redrawPlungeDamageChip", "setManualplungeatk",
              &T::manualplungeatkController, "manualplungeatk"),
    infoField({"Elemental Skill DMG", "%"}, "redrawElementalSkillDMGChip",
              "setManualelementalskill", &T::manualelementalskillController,
              "manualelementalskill"),
    infoField({"Elemental Burst DMG", "%"}, "redrawElementalBurstDMGChip",
              "setManualelementalburst", &T::manualelementalburstController,
              "manualelementalburst"),
};

}  // namespace manual_adjust_rows

// The span points into a constant with static storage, so row addresses kept in OptionFace::source
// or CharacterRows stay valid while the program runs.
std::span<const OptionRow> manualAdjustRows() {
  return manual_adjust_rows::kManualAdjustRows;
}

// No row of either table names a character, so characterRows keeps them all whichever character is
// chosen.
std::span<const OptionRow> diyRows() {
  return manual_adjust_rows::kDiyRows;
}

}  // namespace lumvarro::options
