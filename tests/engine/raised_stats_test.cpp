// The stats the analysis asks again at a raised total agree with a full stat computation of the
// build that takes the raise: the mastery with added points, and the ATK weapons add from EM and
// from HP.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/buildcalc/buildcalc.h"
#include "engine/buildcalc/stat_conversions.h"
#include "engine/buildcalc/weapon_selection.h"

namespace {

// A named build and its inputs. The same Raise is computed with and without added stats, so setup
// is the part both runs share.
struct Raise {
  std::string name;
  const char* character;
  std::function<void(BuildState&)> setup;  // inputs, before the stat computation
};

BuildState computed(const Raise& raise, int addedEM, int addedHPPercent) {
  BuildState s;
  s.character = raise.character;
  s.lastcharacter = s.character;
  s.level = 90;
  raise.setup(s);
  // Written after setup, so these values win over any manual EM or HP that setup chose; a raise of
  // 0 leaves the manual switch off.
  s.manualEMOn = addedEM != 0;
  s.manualEM = addedEM;
  s.manualhppercentOn = addedHPPercent != 0;
  s.manualhppercent = addedHPPercent;
  buildcalc::buildcalc(s);
  return s;
}

// The level is assigned after weaponstatcontrol, so 90 stands whatever that call writes to the
// state.
void withWeapon(BuildState& s, const char* weapon) {
  buildcalc::weaponstatcontrol(s, weapon);
  s.weaponlv = 90;
}

TEST(RaisedStats, TheMasteryWithAddedPointsIsThatOfTheRaisedBuild) {
  const Raise raises[] = {
      {"yae", "yae", [](BuildState&) {}},
      {"nahida sharing her own EM", "nahida", [](BuildState&) {}},
      {"nahida at the share's cap", "nahida",
       [](BuildState& s) {
         s.stat1EMOn = true;
         s.stat1EM = 900;
       }},
      {"nahida sharing the party's EM", "nahida",
       [](BuildState& s) {
         s.nahidaownEMOn = false;
         s.nahidapartyhighestEM = 600;
       }},
      {"nahida without the share", "nahida", [](BuildState& s) { s.nahidacompassionOn = false; }},
  };
  for (const Raise& raise : raises) {
    const BuildState s = computed(raise, 0, 0);
    // 23 is not a multiple of 4, so a quarter share of 5.75 also tests that both routes round the
    // whole-number total alike.
    for (const int added : {23, 100}) {
      EXPECT_EQ(buildcalc::masteryWithAdded(s, added), computed(raise, added, 0).EMtotal)
          << raise.name << " +" << added;
    }
  }
  // A quarter of her own added EM comes back through the share.
  const BuildState nahida = computed(raises[1], 0, 0);
  // raises[1] is the row that shares her own EM, so reordering the rows breaks this check. 100
  // added plus 25 shared gives 125.
  EXPECT_EQ(buildcalc::masteryWithAdded(nahida, 100), nahida.EMtotal + 125);
}

TEST(RaisedStats, WeaponsAddTheAtkOfTheRaisedStat) {
  const Raise fromEM[] = {
      {"evenstar", "yae", [](BuildState& s) { withWeapon(s, "wanderingevenstar"); }},
      {"scarlet sands", "xiangling",
       [](BuildState& s) {
         withWeapon(s, "scarletsand");
         s.scarletsandstack = 2;
       }},
      {"no such weapon", "xiangling", [](BuildState& s) { withWeapon(s, "catch"); }},
  };
  for (const Raise& raise : fromEM) {
    const BuildState s = computed(raise, 0, 0);
    const BuildState raised = computed(raise, 100, 0);
    // masteryAtk gets the unraised state together with the raised total. Comparing differences
    // cancels the ATK that does not depend on mastery, and for the row without such a weapon both
    // sides should be 0.
    EXPECT_NEAR(buildcalc::masteryAtk(s, raised.EMtotal) - buildcalc::masteryAtk(s, s.EMtotal),
                raised.atktotal - s.atktotal, 1e-9)
        << raise.name;
  }
  const Raise fromHP[] = {
      {"jade cutter", "ayato",
       [](BuildState& s) {
         withWeapon(s, "jadecutter");
         s.jadecutterpassiveOn = true;
       }},
      {"homa at low HP", "hutao",
       [](BuildState& s) {
         withWeapon(s, "homa");
         s.lowHPOn = true;
       }},
      {"no such weapon", "ayato", [](BuildState& s) { withWeapon(s, "foliar"); }},
  };
  for (const Raise& raise : fromHP) {
    const BuildState s = computed(raise, 0, 0);
    // Ten points of HP percentage go in through the manual input, so any change in total ATK must
    // come from the HP conversion.
    const BuildState raised = computed(raise, 0, 10);
    EXPECT_NEAR(buildcalc::weaponHPAtk(s, raised.hptotal) - buildcalc::weaponHPAtk(s, s.hptotal),
                raised.atktotal - s.atktotal, 1e-9)
        << raise.name;
  }
}

}  // namespace
