/*
 * Recomputes a build in place: one BuildState passes through a chain of steps, and later steps
 * read totals that earlier ones wrote. Before the chain, a change of character can bring in that
 * character's starting weapon, and a flag records whether a buff is on. The state also carries
 * memory from run to run: the last character handled for a default weapon, and a one-time request
 * to keep the current weapon.
 */
#include "engine/buildcalc/buildcalc.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/buildcalc/sections.h"
#include "engine/buildcalc/weapon_selection.h"

namespace buildcalc {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 25> kDefaultWeapons{{
    {"ganyu", "amos"},
    {"ayaka", "mistsplitterreforged"},
    {"yoimiya", "thunderingpulse"},
    {"raiden", "engulfinglightning"},
    {"hutao", "homa"},
    {"eula", "brokenpines"},
    {"itto", "redhorn"},
    {"xiao", "primordialjadewingedspear"},
    {"zhongli", "homa"},
    {"yae", "kagura"},
    {"ayato", "haran"},
    {"xingqiu", "sacrificial"},
    {"xiangling", "catch"},
    {"yelan", "aqua"},
    {"tartaglia", "polarstar"},
    {"kokomi", "moonglow"},
    {"tighnari", "hunter"},
    {"nilou", "khaj"},
    {"cyno", "scarletsand"},
    {"nahida", "atfd"},
    {"keqing", "mistsplitterreforged"},
    {"fischl", "skywardharp"},
    {"wanderer", "tulaytullah"},
    {"alhaitham", "foliar"},
    {"dehya", "reedsea"},
}};

// The toggles of team buffs and manual extras; "Reset Buffs" clears the same set.
constexpr std::array<bool BuildState::*, 48> kBuffToggles{
    // resonance and team artifact sets
    &BuildState::pyro2On, &BuildState::hydro2On, &BuildState::cryo2On, &BuildState::geo2On,
    &BuildState::dendro2On, &BuildState::dendro2p1On, &BuildState::dendro2p2On, &BuildState::vsetOn,
    &BuildState::deepwood4On, &BuildState::tena4pOn, &BuildState::nob4pOn,
    &BuildState::superconductOn,
    // team characters
    &BuildState::zhonglieOn, &BuildState::bennetqOn, &BuildState::bennetc1On, &BuildState::kujoeOn,
    &BuildState::kujouc6On, &BuildState::kazuhatOn, &BuildState::monaqOn, &BuildState::raideneOn,
    &BuildState::goroue1On, &BuildState::goroue3On, &BuildState::goroutalentOn,
    &BuildState::gorouc6On, &BuildState::yunjinqOn, &BuildState::yunjinc2On,
    &BuildState::shenheepressOn, &BuildState::shenheeholdOn, &BuildState::shenheqOn,
    &BuildState::faruzanqOn, &BuildState::faruzantalentOn, &BuildState::faruzanc6On,
    &BuildState::nahidaconstellation2On1, &BuildState::nahidaconstellation2On2,
    // team weapons
    &BuildState::dragonslayerOn, &BuildState::elegyfortheendbuffOn, &BuildState::freedomswornbuffOn,
    // manual extras
    &BuildState::manualatkOn, &BuildState::manualbasicatkOn, &BuildState::manualatkpercentOn,
    &BuildState::manualhppercentOn, &BuildState::manualdefpercentOn, &BuildState::manualERpercentOn,
    &BuildState::manualCRpercentOn, &BuildState::manualCDpercentOn, &BuildState::manualEMOn,
    &BuildState::manualDMGpercentOn, &BuildState::manualresdebuffOn};

// Acts once per character change, with lastcharacter as the memory. A character without a row
// returns before lastcharacter is updated, so going from ganyu to diy and back to ganyu does not
// select amos again.
void applyDefaultWeapon(BuildState& s) {
  const auto weapon = defaultWeapon(s.character);
  if (!weapon || s.lastcharacter == s.character) return;
  // A kept weapon skips only the selection; the character is still recorded below, so the next run
  // does not replace the weapon after all.
  if (!s.keepweapononce) weaponstatcontrol(s, *weapon);
  s.lastcharacter = s.character;
}

}  // namespace

std::optional<std::string_view> defaultWeapon(std::string_view character) {
  const auto* found = std::find_if(kDefaultWeapons.begin(), kDefaultWeapons.end(),
                                   [&](const auto& row) { return row.first == character; });
  if (found == kDefaultWeapons.end()) return std::nullopt;
  return found->second;
}

bool anyBuffActive(const BuildState& s) {
  const bool raidenGivesOwnBuff = s.character == "raiden";
  return std::any_of(kBuffToggles.begin(), kBuffToggles.end(), [&](bool BuildState::*toggle) {
    // For Raiden herself this toggle is no team buff: with raideneOn as the sole active toggle the
    // result is false for raiden and true for ganyu.
    if (toggle == &BuildState::raideneOn && raidenGivesOwnBuff) return false;
    return s.*toggle;
  });
}

void buildcalc(BuildState& s) {
  applyDefaultWeapon(s);
  // Cleared on each run, even when no default weapon was due, so the request cannot linger until a
  // later character change.
  s.keepweapononce = false;
  s.buffsactive = anyBuffActive(s);

  // The order carries dependencies: crit reads hptotal, and dmgBonusByKind reads ERtotal and
  // EMtotal, so those totals must be computed first or the bonuses would use the previous run's
  // values.
  earlyTalentLookups(s);
  enemyDefReduction(s);
  energyRecharge(s);
  hp(s);
  def(s);
  elementalMastery(s);
  atk(s);
  crit(s);
  shieldAndHealing(s);
  dmgBonusByKind(s);
  dmgBonusByElement(s);
  enemyResistance(s);
  talentMultipliers(s);
  reactions(s);
  fixedHitsAndProcs(s);
}

}  // namespace buildcalc
