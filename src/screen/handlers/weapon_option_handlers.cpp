/*
 * Ties the handler names of the weapon options to what a tap does to BuildState, in one constant
 * table handed out as a read-only span. Redraw rows carry a name and no BuildState member; toggle
 * and choose rows are bound to one member, a choose row also to the value its chip stands for.
 * Where a tap must settle two members together, a compound row names one of the functions at the
 * top. Those functions write both members in one call, so that a count and its full-stack switch,
 * or two switches that exclude each other, do not drift apart.
 */
#include <array>

#include "screen/handlers/handler_rows.h"
#include "screen/handlers/option_handlers.h"

namespace lumvarro::handlers {
namespace {

// The two Gladiator chips of "deathmatch" exclude each other: the tapped one takes the new state,
// the other its negation.
void setDeathmatchFirst(BuildState& s, const QVariant& reported) {
  // The reported value is stored first, because the next line derives the other switch from the
  // stored member.
  s.deathmatchpassive1On = reported.toBool();
  // Exactly one of the two is on afterwards, whatever they held before. If the first chip is on
  // and reports false, the first goes off and the second comes on, so a tap cannot leave both off.
  // Both off is possible only in a state these two handlers have not touched yet.
  s.deathmatchpassive2On = !s.deathmatchpassive1On;
}

// The mirror image of setDeathmatchFirst. Two functions are needed because the reported value
// belongs to the tapped chip, and the handler has to know which of the two members that is.
void setDeathmatchSecond(BuildState& s, const QVariant& reported) {
  s.deathmatchpassive2On = reported.toBool();
  // Assigned from the negation rather than just cleared, so that switching the second chip off
  // hands the passive back to the first: a report of false gives passive2 false and passive1 true.
  s.deathmatchpassive1On = !s.deathmatchpassive2On;
}

// A stack chip of "primordialjadewingedspear": the count, and full stacks only for 7.
template <int k>
void choosePrimordialStack(BuildState& s, const QVariant&) {
  // The count comes from the template argument and not from the reported value, which is left
  // unnamed and unread. Tapping the chip that is already chosen therefore writes the same count
  // again and clears nothing, unlike the "khaj" chips below.
  s.primordialjadewingedspearstack = k;
  // Written on each tap, not only for 7, so that going down from full stacks also drops the
  // switch: a tap on 7 gives count 7 and true, a following tap on 4 gives count 4 and false. If
  // the highest count changed, both this 7 and the rows that instantiate the template would have
  // to follow.
  s.primordialjadewingedspearfullOn = k == 7;
}

// A stack chip of "khaj": choose-or-clear on the count; the full-stack chip is on only while the
// count is 3 after a tap on "3", and off after a tap on "1" or "2".
template <int k>
void chooseKhajStack(BuildState& s, const QVariant&) {
  // The old count is an input here: it decides whether the tap chooses k or clears the choice. It
  // must be read before it is overwritten, and nothing may change khajstack ahead of this line.
  s.khajstack = chooseOrClearValue(s.khajstack, k);
  // Has to come after the count is updated, since it tests the new value. From count 2, a tap on 3
  // gives count 3 and the switch on; a second tap on 3 clears the count, so the comparison fails
  // and the switch goes off with it. For k of 1 or 2 the first test is already false, so those
  // chips switch it off whichever way their own count goes.
  s.khajpassiveOn = k == 3 && s.khajstack == 3;
}

// The number in a handler's name is not always the value it stores. For "amos" the option number
// and the value add up to 6, so Option5 stores 1 and Option1 stores 5; for "widsith" they add up
// to 4, so Option3 stores 1 and Option1 stores 3. Take the value from the last argument when
// editing these rows. Choose rows only set their value, while chooseOrClear rows let a second tap
// on the same chip take it back, so swapping the helpers changes whether a count can be cleared.
// The unforgedstack rows serve two weapons, so a change there touches both.
const std::array kWeaponOptionHandlers{
    // amos: the flight-time chips are named from the far end
    redraw("redrawWeaponChip"),
    redraw("redrawStrongWilled2Chip"),
    choose("chooseAmosstack0Option5", &BuildState::amosstack, 1),
    choose("chooseAmosstack0Option4", &BuildState::amosstack, 2),
    choose("chooseAmosstack0Option3", &BuildState::amosstack, 3),
    choose("chooseAmosstack0Option2", &BuildState::amosstack, 4),
    choose("chooseAmosstack0Option1", &BuildState::amosstack, 5),
    // skywardharp
    redraw("redrawEchoingBallad1CritDMChip"),
    redraw("redrawEchoingBallad2Chip"),
    // prototypecrescent
    toggle("setPrototypecrescentpassiveOn", &BuildState::prototypecrescentpassiveOn),
    // jadecutter
    redraw("redrawProtectorChip"),
    // freedomsworn
    redraw("redrawFreedomswornChip"),
    // foliar
    redraw("redrawFoliarChip"),
    toggle("setFoliarpassiveOn", &BuildState::foliarpassiveOn),
    // magicguide
    toggle("setMagicguidepassiveOn", &BuildState::magicguidepassiveOn),
    // wanderingevenstar
    redraw("redrawWanderingevenstarChip"),
    // rust
    toggle("setRustpassiveOn", &BuildState::rustpassiveOn),
    // harbinger, slingshot, moonglow
    redraw("redrawHarbingerChip"),
    redraw("redrawSlingshotChip"),
    redraw("redrawMoonglowChip"),
    // thunderingpulse
    redraw("redrawRulebythunder1ATKChip"),
    toggle("setThunderingpulsepassive2On", &BuildState::thunderingpulsepassive2On),
    choose("chooseThunderingpulsestack1", &BuildState::thunderingpulsestack, 1),
    choose("chooseThunderingpulsestack2", &BuildState::thunderingpulsestack, 2),
    choose("chooseThunderingpulsestack3", &BuildState::thunderingpulsestack, 3),
    // atfd
    redraw("redrawAtfdChip"),
    choose("chooseAtfdstack1", &BuildState::atfdstack, 1),
    choose("chooseAtfdstack2", &BuildState::atfdstack, 2),
    choose("chooseAtfdstack3", &BuildState::atfdstack, 3),
    choose("chooseAtfdstack4", &BuildState::atfdstack, 4),
    // mistsplitterreforged
    redraw("redrawMistsplitterChip"),
    toggle("setMistsplitterreforgedpassive2On", &BuildState::mistsplitterreforgedpassive2On),
    choose("chooseMistsplitterreforgedstack1", &BuildState::mistsplitterreforgedstack, 1),
    choose("chooseMistsplitterreforgedstack2", &BuildState::mistsplitterreforgedstack, 2),
    choose("chooseMistsplitterreforgedstack3", &BuildState::mistsplitterreforgedstack, 3),
    // hunter
    redraw("redrawHunterChip"),
    toggle("setHunterpassiveOn", &BuildState::hunterpassiveOn),
    // haran
    redraw("redrawHaranChipOption2"),
    redraw("redrawHaranChipOption1"),
    chooseOrClear("chooseHaranstack1", &BuildState::haranstack, 1),
    chooseOrClear("chooseHaranstack2", &BuildState::haranstack, 2),
    // skywardblade
    redraw("redrawSkywardbladeChip"),
    redraw("redrawSkyPiercingFang2MoveChip"),
    // hamayumi
    redraw("redrawHamayumiChip"),
    toggle("setHamayumienergyOn", &BuildState::hamayumienergyOn),
    // homa: the low-HP switch is shared with a talent chip of "hutao"
    redraw("redrawHomaChip"),
    toggle("setLowHPOnOption1", &BuildState::lowHPOn),
    // amenomakageuchi, theblacksword, whitetassel, thestringless
    redraw("redrawAmenomakageuchiChip"),
    redraw("redrawTheblackswordChip"),
    redraw("redrawWhitetasselChip"),
    redraw("redrawThestringlessChip"),
    // blackclifflongsword
    toggle("setBlackclifflongswordpassiveOn", &BuildState::blackclifflongswordpassiveOn),
    choose("chooseBlackclifflongswordstack1", &BuildState::blackclifflongswordstack, 1),
    choose("chooseBlackclifflongswordstack2", &BuildState::blackclifflongswordstack, 2),
    choose("chooseBlackclifflongswordstack3", &BuildState::blackclifflongswordstack, 3),
    // widsith: the theme chips ATK, DMG, EM are named from the far end
    chooseOrClear("chooseWidsithchoiceOption3", &BuildState::widsithchoice, 1),
    chooseOrClear("chooseWidsithchoiceOption2", &BuildState::widsithchoice, 2),
    chooseOrClear("chooseWidsithchoiceOption1", &BuildState::widsithchoice, 3),
    // kagura
    redraw("redrawKaguraChipOption2"),
    redraw("redrawKaguraChipOption1"),
    choose("chooseKagurastack1", &BuildState::kagurastack, 1),
    choose("chooseKagurastack2", &BuildState::kagurastack, 2),
    choose("chooseKagurastack3", &BuildState::kagurastack, 3),
    // engulfinglightning
    redraw("redrawMAXChip"),
    toggle("setEngulfinglightningpassive2On", &BuildState::engulfinglightningpassive2On),
    // skywardspine
    redraw("redrawSkywardspineChip"),
    redraw("redrawBlackWing2NormalChip"),
    // catch
    redraw("redrawCatchChipOption2"),
    redraw("redrawCatchChipOption1"),
    // deathmatch
    compound("setDeathmatchpassive1OnAndDeathmatchpassive2On", {}, setDeathmatchFirst),
    compound("setDeathmatchpassive2OnAndDeathmatchpassive1On", {}, setDeathmatchSecond),
    // dragonsbane, lionroar
    toggle("setDragonsbanepassiveOn", &BuildState::dragonsbanepassiveOn),
    redraw("redrawLionroarChip"),
    // primordialjadewingedspear
    toggle("setPrimordialjadewingedspearpassiveOn",
           &BuildState::primordialjadewingedspearpassiveOn),
    compound("choosePrimordialjadewingedspearstack1", {}, choosePrimordialStack<1>),
    compound("choosePrimordialjadewingedspearstack2", {}, choosePrimordialStack<2>),
    compound("choosePrimordialjadewingedspearstack3", {}, choosePrimordialStack<3>),
    compound("choosePrimordialjadewingedspearstack4", {}, choosePrimordialStack<4>),
    compound("choosePrimordialjadewingedspearstack5", {}, choosePrimordialStack<5>),
    compound("choosePrimordialjadewingedspearstack6", {}, choosePrimordialStack<6>),
    compound("choosePrimordialjadewingedspearstack7", {}, choosePrimordialStack<7>),
    redraw("redrawEagleSpearofJustice2Chip"),
    // tulaytullah: ten chips that only set
    redraw("redrawTulaytullahChip"),
    choose("chooseTulaytullahstack1", &BuildState::tulaytullahstack, 1),
    choose("chooseTulaytullahstack2", &BuildState::tulaytullahstack, 2),
    choose("chooseTulaytullahstack3", &BuildState::tulaytullahstack, 3),
    choose("chooseTulaytullahstack4", &BuildState::tulaytullahstack, 4),
    choose("chooseTulaytullahstack5", &BuildState::tulaytullahstack, 5),
    choose("chooseTulaytullahstack6", &BuildState::tulaytullahstack, 6),
    choose("chooseTulaytullahstack7Option1", &BuildState::tulaytullahstack, 7),
    choose("chooseTulaytullahstack8", &BuildState::tulaytullahstack, 8),
    choose("chooseTulaytullahstack9", &BuildState::tulaytullahstack, 9),
    choose("chooseTulaytullahstack10", &BuildState::tulaytullahstack, 10),
    // brokenpines
    redraw("redrawBrokenpinesChip"),
    toggle("setBrokenpinespassiveOn", &BuildState::brokenpinespassiveOn),
    // redhorn
    redraw("redrawRedhornChipOption2"),
    redraw("redrawRedhornChipOption1"),
    // wolf
    redraw("redrawWolfChip"),
    toggle("setWolfpassiveOn", &BuildState::wolfpassiveOn),
    // reedsea
    toggle("setReedseapassive1On", &BuildState::reedseapassive1On),
    toggle("setReedseapassive2On", &BuildState::reedseapassive2On),
    toggle("setReedseapassive3On", &BuildState::reedseapassive3On),
    // skywardpride, skywardatlas
    redraw("redrawSkywardprideChipOption2"),
    redraw("redrawSkywardprideChipOption1"),
    redraw("redrawSkywardatlasChip"),
    // unforged and memoryofdust
    redraw("redrawUnforgedChip"),
    chooseOrClear("chooseUnforgedstack1", &BuildState::unforgedstack, 1),
    chooseOrClear("chooseUnforgedstack2", &BuildState::unforgedstack, 2),
    chooseOrClear("chooseUnforgedstack3", &BuildState::unforgedstack, 3),
    chooseOrClear("chooseUnforgedstack4", &BuildState::unforgedstack, 4),
    chooseOrClear("chooseUnforgedstack5", &BuildState::unforgedstack, 5),
    toggle("setUnforgedshieldOn", &BuildState::unforgedshieldOn),
    // vortex
    redraw("redrawVortexChip"),
    chooseOrClear("chooseVortexstack1", &BuildState::vortexstack, 1),
    chooseOrClear("chooseVortexstack2", &BuildState::vortexstack, 2),
    chooseOrClear("chooseVortexstack3", &BuildState::vortexstack, 3),
    chooseOrClear("chooseVortexstack4", &BuildState::vortexstack, 4),
    chooseOrClear("chooseVortexstack5", &BuildState::vortexstack, 5),
    toggle("setVortexshieldOn", &BuildState::vortexshieldOn),
    // polarstar
    redraw("redrawPolarstarChipOption2"),
    chooseOrClear("choosePolarstarstack1", &BuildState::polarstarstack, 1),
    chooseOrClear("choosePolarstarstack2", &BuildState::polarstarstack, 2),
    chooseOrClear("choosePolarstarstack3", &BuildState::polarstarstack, 3),
    chooseOrClear("choosePolarstarstack4", &BuildState::polarstarstack, 4),
    redraw("redrawPolarstarChipOption1"),
    // khaj
    redraw("redrawKhajChipOption2"),
    compound("chooseKhajstack1", {}, chooseKhajStack<1>),
    compound("chooseKhajstack2", {}, chooseKhajStack<2>),
    compound("chooseKhajstack3", {}, chooseKhajStack<3>),
    redraw("redrawKhajChipOption1"),
    // scarletsand
    redraw("redrawScarletsandChip"),
    chooseOrClear("chooseScarletsandstack1", &BuildState::scarletsandstack, 1),
    chooseOrClear("chooseScarletsandstack2", &BuildState::scarletsandstack, 2),
    chooseOrClear("chooseScarletsandstack3", &BuildState::scarletsandstack, 3),
    // ironsting
    redraw("redrawIronstingChip"),
    chooseOrClear("chooseIronstingstack1", &BuildState::ironstingstack, 1),
    chooseOrClear("chooseIronstingstack2", &BuildState::ironstingstack, 2),
    // lostprayer
    redraw("redrawLostprayerChip"),
    chooseOrClear("chooseLostprayerstack1", &BuildState::lostprayerstack, 1),
    chooseOrClear("chooseLostprayerstack2", &BuildState::lostprayerstack, 2),
    chooseOrClear("chooseLostprayerstack3", &BuildState::lostprayerstack, 3),
    chooseOrClear("chooseLostprayerstack4", &BuildState::lostprayerstack, 4),
    // whiteblind
    redraw("redrawWhiteblindChip"),
    chooseOrClear("chooseWhiteblindstack1", &BuildState::whiteblindstack, 1),
    chooseOrClear("chooseWhiteblindstack2", &BuildState::whiteblindstack, 2),
    chooseOrClear("chooseWhiteblindstack3", &BuildState::whiteblindstack, 3),
    chooseOrClear("chooseWhiteblindstack4", &BuildState::whiteblindstack, 4),
    // serpent
    redraw("redrawSerpentChip"),
    chooseOrClear("chooseSerpentstack1", &BuildState::serpentstack, 1),
    chooseOrClear("chooseSerpentstack2", &BuildState::serpentstack, 2),
    chooseOrClear("chooseSerpentstack3", &BuildState::serpentstack, 3),
    chooseOrClear("chooseSerpentstack4", &BuildState::serpentstack, 4),
    chooseOrClear("chooseSerpentstack5", &BuildState::serpentstack, 5),
    // sealord
    redraw("redrawSealordChip"),
};

}  // namespace

// Gives out a view and no copy. The table is a constant at namespace scope, so the span stays
// valid for the whole run, and its elements cannot be changed through it.
std::span<const HandlerDef> weaponOptionHandlers() {
  // The array converts to the span by itself, and the length goes along with it. This works only
  // while the deduced element type is HandlerDef, so a row helper that returns another type stops
  // the build here or at the table.
  return kWeaponOptionHandlers;
}

}  // namespace lumvarro::handlers
