/*
 * Ties the handler names of the team-buff options to the BuildState members they change. Most rows
 * bind a name straight to one member; the compound rows name a function instead, because there a
 * tap has to move a second or third switch too. Those functions write the coupled switches in one
 * call, so the state is consistent when the call returns. The table is constant and goes out as a
 * read-only span, so the only thing that changes is the BuildState passed in.
 */
#include <array>

#include "screen/handlers/handler_rows.h"
#include "screen/handlers/option_handlers.h"

namespace lumvarro::handlers {
namespace {

// The dendro resonance: its " + 50" chip switched off takes the two extras with it; either extra
// switched on brings it along.
void setDendroResonance(BuildState& s, const QVariant& reported) {
  s.dendro2On = reported.toBool();
  // Only switching off spreads downwards: switching the resonance on leaves both extras as they
  // were, which is off if this handler cleared them before.
  if (!s.dendro2On) {
    s.dendro2p1On = false;
    s.dendro2p2On = false;
  }
}

// Keeps the rule that an extra is never on without its resonance. With all three switches off, a
// tap here gives dendro2p1On and dendro2On true and leaves dendro2p2On false; switching the extra
// off again leaves dendro2On true.
void setDendroExtra20(BuildState& s, const QVariant& reported) {
  s.dendro2p1On = reported.toBool();
  if (s.dendro2p1On) s.dendro2On = true;
}

void setDendroExtra30(BuildState& s, const QVariant& reported) {
  s.dendro2p2On = reported.toBool();
  // A one-way link: setting dendro2On from dendro2p2On directly would drop the resonance, and with
  // it the ground for the other extra, whenever this one is switched off.
  if (s.dendro2p2On) s.dendro2On = true;
}

// Gorou's skill with three geo members includes the one-geo bonus.
void setGorouThreeGeo(BuildState& s, const QVariant& reported) {
  s.goroue3On = reported.toBool();
  // Switching the three-geo bonus off leaves goroue1On alone, since one geo member may still be
  // there.
  if (s.goroue3On) s.goroue1On = true;
}

// Faruzan's burst switches her talent with it, both ways.
void setFaruzanBurst(BuildState& s, const QVariant& reported) {
  s.faruzanqOn = reported.toBool();
  // Overwrites whatever the talent's own row had set: with the talent on and the burst reported
  // off, both end up off.
  s.faruzantalentOn = s.faruzanqOn;
}

// The array's length and element type are deduced from the rows, so a new row needs no count
// changed, but its helper must return the same type as the others.
const std::array kTeamBuffHandlers{
    // Elemental Resonance
    toggle("setPyro2On", &BuildState::pyro2On),
    toggle("setHydro2On", &BuildState::hydro2On),
    toggle("setCryo2On", &BuildState::cryo2On),
    toggle("setGeo2On", &BuildState::geo2On),
    compound("setDendro2OnAndDendro2p1On", {}, setDendroResonance),
    compound("setDendro2p1OnAndDendro2On", {}, setDendroExtra20),
    compound("setDendro2p2OnAndDendro2On", {}, setDendroExtra30),
    // Character Buffs
    toggle("setZhonglieOnOption1", &BuildState::zhonglieOn),
    toggle("setVsetOn", &BuildState::vsetOn),
    toggle("setDeepwood4On", &BuildState::deepwood4On),
    toggle("setSuperconductOn", &BuildState::superconductOn),
    toggle("setTena4pOn", &BuildState::tena4pOn),
    toggle("setNob4pOn", &BuildState::nob4pOn),
    toggle("setNahidaconstellation2On2Option1", &BuildState::nahidaconstellation2On2),
    toggle("setNahidaconstellation2On1Option1", &BuildState::nahidaconstellation2On1),
    // Bennett
    toggle("setBennetqOn", &BuildState::bennetqOn),
    toggle("setBennetc1On", &BuildState::bennetc1On),
    type("setBennetbasicatk", &BuildState::bennetbasicatk),
    pick("setBennetqlv", &BuildState::bennetqlv),
    // Kujou Sara
    toggle("setKujoeOn", &BuildState::kujoeOn),
    type("setKujobasicatk", &BuildState::kujobasicatk),
    pick("setKujoelv", &BuildState::kujoelv),
    toggle("setKujouc6On", &BuildState::kujouc6On),
    // Kazuha
    toggle("setKazuhatOn", &BuildState::kazuhatOn),
    type("setKazuhaem", &BuildState::kazuhaem),
    // Mona
    toggle("setMonaqOn", &BuildState::monaqOn),
    pick("setMonaqlv", &BuildState::monaqlv),
    // Raiden
    toggle("setRaideneOn", &BuildState::raideneOn),
    pick("setRaidenelv", &BuildState::raidenelv),
    // Gorou
    toggle("setGoroue1On", &BuildState::goroue1On),
    compound("setGoroue3OnAndGoroue1On", {}, setGorouThreeGeo),
    toggle("setGoroutalentOn", &BuildState::goroutalentOn),
    pick("setGorouelv", &BuildState::gorouelv),
    toggle("setGorouc6On", &BuildState::gorouc6On),
    // Yun Jin
    toggle("setYunjinqOn", &BuildState::yunjinqOn),
    toggle("setYunjinc2On", &BuildState::yunjinc2On),
    type("setYunjindef", &BuildState::yunjindef),
    pick("setYunjinqlv", &BuildState::yunjinqlv),
    pick("setYunjinpartynum", &BuildState::yunjinpartynum),
    // Shenhe
    toggle("setShenheepressOn", &BuildState::shenheepressOn),
    toggle("setShenheeholdOn", &BuildState::shenheeholdOn),
    type("setShenheatk", &BuildState::shenheatk),
    pick("setShenheelv", &BuildState::shenheelv),
    toggle("setShenheqOn", &BuildState::shenheqOn),
    pick("setShenheqlv", &BuildState::shenheqlv),
    // Faruzan
    compound("setFaruzanqOnAndFaruzantalentOn", {}, setFaruzanBurst),
    toggle("setFaruzantalentOn", &BuildState::faruzantalentOn),
    type("setFaruzanbasicatk", &BuildState::faruzanbasicatk),
    pick("setFaruzanqlv", &BuildState::faruzanqlv),
    toggle("setFaruzanc6On", &BuildState::faruzanc6On),
    // Weapon Buffs
    toggle("setDragonslayerOn", &BuildState::dragonslayerOn),
    toggle("setElegyfortheendbuffOn", &BuildState::elegyfortheendbuffOn),
    pick("setElegyfortheendref", &BuildState::elegyfortheendref),
    toggle("setFreedomswornbuffOn", &BuildState::freedomswornbuffOn),
    pick("setFreedomswornref", &BuildState::freedomswornref),
};

}  // namespace

// The span points into the constant table, which lives as long as the program, so callers may keep
// it without copying.
std::span<const HandlerDef> teamBuffHandlers() {
  return kTeamBuffHandlers;
}

}  // namespace lumvarro::handlers
