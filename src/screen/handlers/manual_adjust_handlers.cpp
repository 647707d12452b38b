/*
 * Describes the handlers of the manual bonuses and of the custom attack multipliers as one
 * constant table. Each bonus pairs a switch with a typed amount, while each attack pairs a
 * redraw-only chip with a typed real number. optionHandlerTables lists this table last.
 */
#include <array>

#include "screen/handlers/handler_rows.h"
#include "screen/handlers/option_handlers.h"

namespace lumvarro::handlers {
namespace {

using S = BuildState;

// Switch and amount are separate variables, so turning a bonus off keeps its number for the next
// time. The 11 switches here are also in kResetBuffToggles; a new bonus needs an entry there too
// if "Reset Buffs" is to clear it. Whole amounts use type, multipliers use typeReal, matching the
// type of the variable.
const std::array kManualAdjustHandlers{
    // "Manual Adjusts": a switch and its amount per bonus
    toggle("setManualatkOn", &S::manualatkOn),
    type("setManualatk", &S::manualatk),
    toggle("setManualCRpercentOn", &S::manualCRpercentOn),
    type("setManualCRpercent", &S::manualCRpercent),
    toggle("setManualatkpercentOn", &S::manualatkpercentOn),
    type("setManualatkpercent", &S::manualatkpercent),
    toggle("setManualCDpercentOn", &S::manualCDpercentOn),
    type("setManualCDpercent", &S::manualCDpercent),
    toggle("setManualEMOn", &S::manualEMOn),
    type("setManualEM", &S::manualEM),
    toggle("setManualDMGpercentOn", &S::manualDMGpercentOn),
    type("setManualDMGpercent", &S::manualDMGpercent),
    toggle("setManualresdebuffOn", &S::manualresdebuffOn),
    type("setManualresdebuff", &S::manualresdebuff),
    toggle("setManualbasicatkOn", &S::manualbasicatkOn),
    type("setManualbasicatk", &S::manualbasicatk),
    toggle("setManualhppercentOn", &S::manualhppercentOn),
    type("setManualhppercent", &S::manualhppercent),
    toggle("setManualdefpercentOn", &S::manualdefpercentOn),
    type("setManualdefpercent", &S::manualdefpercent),
    toggle("setManualERpercentOn", &S::manualERpercentOn),
    type("setManualERpercent", &S::manualERpercent),
    // "diy": a display chip and the multiplier per attack
    redraw("redrawDiyChip"),
    typeReal("setManualnormalatk", &S::manualnormalatk),
    redraw("redrawChargedAttackDMGChip"),
    typeReal("setManualchargedatk", &S::manualchargedatk),
    redraw("redrawPlungeDamageChip"),
    typeReal("setManualplungeatk", &S::manualplungeatk),
    redraw("redrawElementalSkillDMGChip"),
    typeReal("setManualelementalskill", &S::manualelementalskill),
    redraw("redrawElementalBurstDMGChip"),
    typeReal("setManualelementalburst", &S::manualelementalburst),
};

}  // namespace

// The returned span stays valid because the table has static storage.
std::span<const HandlerDef> manualAdjustHandlers() {
  return kManualAdjustHandlers;
}

}  // namespace lumvarro::handlers
