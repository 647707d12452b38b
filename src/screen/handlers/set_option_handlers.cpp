/*
 * Describes the handlers of the artifact set options as one constant table: chips that only
 * redraw, switches for set effects, and rows of chips that pick a stack count. Several chips of a
 * row write the same variable with different numbers, so the variable alone tells which chip is
 * selected. The table is reached through setOptionHandlers, which optionHandlerTables lists
 * between the weapon and the team-buff tables.
 */
#include <array>

#include "screen/handlers/handler_rows.h"
#include "screen/handlers/option_handlers.h"

namespace lumvarro::handlers {
namespace {

// Stack counts are stored in two ways, and code reading them must know which. glideddream4pstack
// counts from zero: chip 1 stores 0 and chip 4 stores 3, so 0 is a real choice and the row uses
// choose. The other stack rows store the chip's own number, so chip 3 of flower4pstack stores 3,
// and chooseOrClear can return them to no stack. Names must stay unique across all option tables,
// since findOptionHandler returns the first match.
const std::array kSetOptionHandlers{
    // Display chips of 2-piece and 4-piece effects
    redraw("redrawBloodChip"),
    redraw("redrawViridescentChip"),
    redraw("redrawDeepwoodChip"),
    redraw("redrawArchaicChip"),
    redraw("redrawTenacityChipOption2"),
    redraw("redrawTenacityChipOption1"),
    redraw("redrawBolideChipOption2"),
    redraw("redrawBolideChipOption1"),
    redraw("redrawGlideddreamChip"),
    redraw("redrawFlowerChip"),
    redraw("redrawEchoChip"),
    // Switches of set effects; the next set selection recomputes them
    toggle("setBlizzard2pOn", &BuildState::blizzard2pOn),
    toggle("setBlizzard4pOn", &BuildState::blizzard4pOn),
    toggle("setBlizzard4pfrozenOn", &BuildState::blizzard4pfrozenOn),
    toggle("setTroupe2pOn", &BuildState::troupe2pOn),
    toggle("setTroupe4pOn", &BuildState::troupe4pOn),
    toggle("setGlideddream4pOn", &BuildState::glideddream4pOn),
    toggle("setRoyal2pOn", &BuildState::royal2pOn),
    toggle("setRoyal4pOn", &BuildState::royal4pOn),
    toggle("setGladiator2pOn", &BuildState::gladiator2pOn),
    toggle("setGladiator4pOn", &BuildState::gladiator4pOn),
    toggle("setThunderbird2pOn", &BuildState::thunderbird2pOn),
    toggle("setThunderbird4pOn", &BuildState::thunderbird4pOn),
    toggle("setThundersoother4pOn", &BuildState::thundersoother4pOn),
    toggle("setReminiscenceofshime4pOn", &BuildState::reminiscenceofshime4pOn),
    toggle("setDesert4pOn", &BuildState::desert4pOn),
    // Gilded Dreams: the chip labelled k stores k - 1, and never clears
    choose("chooseGlideddream4pstack1", &BuildState::glideddream4pstack, 0),
    choose("chooseGlideddream4pstack2", &BuildState::glideddream4pstack, 1),
    choose("chooseGlideddream4pstack3", &BuildState::glideddream4pstack, 2),
    choose("chooseGlideddream4pstack4", &BuildState::glideddream4pstack, 3),
    // Stack rows that clear on a second tap
    chooseOrClear("chooseFlower4pstack1", &BuildState::flower4pstack, 1),
    chooseOrClear("chooseFlower4pstack2", &BuildState::flower4pstack, 2),
    chooseOrClear("chooseFlower4pstack3", &BuildState::flower4pstack, 3),
    chooseOrClear("chooseFlower4pstack4", &BuildState::flower4pstack, 4),
    chooseOrClear("chooseWitch4pstack1", &BuildState::witch4pstack, 1),
    chooseOrClear("chooseWitch4pstack2", &BuildState::witch4pstack, 2),
    chooseOrClear("chooseWitch4pstack3", &BuildState::witch4pstack, 3),
    chooseOrClear("choosePale4pstack1", &BuildState::pale4pstack, 1),
    chooseOrClear("choosePale4pstack2", &BuildState::pale4pstack, 2),
    chooseOrClear("chooseHusk4pstack1", &BuildState::husk4pstack, 1),
    chooseOrClear("chooseHusk4pstack2", &BuildState::husk4pstack, 2),
    chooseOrClear("chooseHusk4pstack3", &BuildState::husk4pstack, 3),
    chooseOrClear("chooseHusk4pstack4", &BuildState::husk4pstack, 4),
    chooseOrClear("chooseVermillion4pstack1", &BuildState::vermillion4pstack, 1),
    chooseOrClear("chooseVermillion4pstack2", &BuildState::vermillion4pstack, 2),
    chooseOrClear("chooseVermillion4pstack3", &BuildState::vermillion4pstack, 3),
    chooseOrClear("chooseVermillion4pstack4", &BuildState::vermillion4pstack, 4),
};

}  // namespace

// Converts the array to a span without copying; the rows stay in place for the whole run.
std::span<const HandlerDef> setOptionHandlers() {
  return kSetOptionHandlers;
}

}  // namespace lumvarro::handlers
