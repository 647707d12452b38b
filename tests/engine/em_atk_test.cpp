/*
 * Checks the Elemental Mastery and ATK stages of the build calculation against figures worked out
 * by hand. Each scenario is a small function that edits a `BuildState`; `build` applies it to an
 * already calculated default build and then reruns the stages from the talent lookups to `atk`.
 * The EM tests mostly compare a finished field with a fixed number, while the ATK tables build the
 * state twice, without and with one change, and compare the difference in `atkbonus`. A few tests
 * call a single stage directly, because they need an input that the full chain would overwrite or
 * a value left by an earlier run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/buildcalc/buildcalc.h"
#include "engine/buildcalc/sections.h"
#include "engine/buildcalc/weapon_selection.h"
#include "engine/tables/talents.h"

namespace em_atk_test {

using Setup = std::function<void(BuildState&)>;

// The default build after its first run ("ganyu" with "amos" selected), then `setUp`.
BuildState build(const Setup& setUp) {
  BuildState s;
  // This run comes before `setUp` so that the weapon and its ATK curves are already in place. The
  // stages below do not select a weapon again: a scenario that only changes `character` still
  // holds "amos" and its base ATK of 532.
  buildcalc::buildcalc(s);
  setUp(s);
  // The order matters, since later stages read earlier totals. `elementalMastery` needs `hptotal`
  // for "khaj", and `atk` needs `ERtotal`, `hptotal`, `deftotal` and EM for the bonuses that scale
  // with them, so it comes last.
  buildcalc::earlyTalentLookups(s);
  buildcalc::energyRecharge(s);
  buildcalc::hp(s);
  buildcalc::def(s);
  buildcalc::elementalMastery(s);
  buildcalc::atk(s);
  return s;
}

// ---------------------------------------------------------------------------- Elemental Mastery

struct EMCase {
  // Shown when a row fails; it plays no part in the calculation.
  std::string name;
  Setup setUp;
  // The whole `EMbonus` expected, not a difference. This works because the default build has none,
  // which the "nothing" row confirms.
  int EMbonus;
};

TEST(ElementalMastery, BonusRows) {
  const std::vector<EMCase> cases = {
      {"nothing", [](BuildState&) {}, 0},
      {"circlet sub stat",
       [](BuildState& s) {
         s.stat5EMOn = true;
         // The value counts only together with its switch `stat5EMOn`; the next row sets the same
         // 40 without the switch and expects 0.
         s.stat5EM = 40;
       },
       40},
      {"circlet sub stat off", [](BuildState& s) { s.stat5EM = 40; }, 0},
      {"troupe 2-piece", [](BuildState& s) { s.troupe2pOn = true; }, 80},
      {"widsith EM theme r1",
       [](BuildState& s) {
         s.weapon = "widsith";
         s.widsithchoice = 3;
       },
       240},
      {"widsith ATK theme",
       [](BuildState& s) {
         s.weapon = "widsith";
         s.widsithchoice = 1;
       },
       0},
      {"tighnari keen sight",
       [](BuildState& s) {
         // Character bonuses need both the character and the switch. The row after this one sets
         // the switch alone, with "ganyu" still selected, and gets 0.
         s.character = "tighnari";
         s.tighnarikeensightOn = true;
       },
       50},
      {"keen sight on another character", [](BuildState& s) { s.tighnarikeensightOn = true; }, 0},
      {"dendro resonance", [](BuildState& s) { s.dendro2On = true; }, 50},
      {"dendro resonance, first step",
       [](BuildState& s) {
         s.dendro2On = true;
         s.dendro2p1On = true;
       },
       70},
      {"dendro resonance, both steps",
       [](BuildState& s) {
         // The steps add up: 50 for the resonance, 20 for the first step and 30 for the second
         // give 100. Both steps hang on `dendro2On`, so without it they add nothing.
         s.dendro2On = true;
         s.dendro2p1On = true;
         s.dendro2p2On = true;
       },
       100},
      {"dendro steps without resonance",
       [](BuildState& s) {
         s.dendro2p1On = true;
         s.dendro2p2On = true;
       },
       0},
      {"manual EM",
       [](BuildState& s) {
         s.manualEMOn = true;
         s.manualEM = 123;
       },
       123},
      {"elegy r5",
       [](BuildState& s) {
         s.elegyfortheendbuffOn = true;
         s.elegyfortheendref = 5;
       },
       200},
      {"gilded dreams 2-piece", [](BuildState& s) { s.glideddream2pOn = true; }, 80},
      {"flower 2-piece", [](BuildState& s) { s.flower2pOn = true; }, 80},
      {"gilded dreams 4-piece, choice 0",
       [](BuildState& s) {
         // The choice trades EM for ATK: 0 gives 150 EM and no ATK, 3 gives no EM and 42 % ATK.
         // The ATK half is covered in SubStatsSetsAndTeamBuffs.
         s.glideddream4pOn = true;
         s.glideddream4pstack = 0;
       },
       150},
      {"gilded dreams 4-piece, choice 3",
       [](BuildState& s) {
         s.glideddream4pOn = true;
         s.glideddream4pstack = 3;
       },
       0},
      {"tighnari c4 left on for another character",
       [](BuildState& s) {
         s.tighnaric4On1 = true;
         s.tighnaric4On2 = true;
       },
       0},
      {"nilou's court", [](BuildState& s) { s.character = "nilou"; }, 100},
      {"nilou's court on another character", [](BuildState& s) { s.niloucourtOn = true; }, 0},
      {"cyno's burst", [](BuildState& s) { s.character = "cyno"; }, 100},
      {"atfd, first choice",
       [](BuildState& s) {
         s.weapon = "atfd";
         s.atfdstack = 1;
       },
       0},
      {"atfd, 4 stacks r1",
       [](BuildState& s) {
         // `atfdstack` starts at 1, which adds no EM. At refinement 1 each step above that is
         // worth 32, so 4 gives 3 x 32 = 96.
         s.weapon = "atfd";
         s.atfdstack = 4;
       },
       96},
      {"nahida c4, 2 seeds",
       [](BuildState& s) {
         s.character = "nahida";
         s.nahidac4On = true;
         s.nahidaskandhacount = 2;
         s.nahidaillusoryheartOn = false;
       },
       120},
      {"alhaitham c2, 3 stacks",
       [](BuildState& s) {
         s.character = "alhaitham";
         s.alhaithamc2On = true;
         s.alhaithamc2stack = 3;
       },
       150},
      {"goblet EM main stat", [](BuildState& s) { s.artifact4mainstatcat = 4; }, 187},
  };
  for (const auto& c : cases) EXPECT_EQ(build(c.setUp).EMbonus, c.EMbonus) << c.name;
}

TEST(ElementalMastery, KeyOfKhajNisut) {
  struct Case {
    bool fullStacks;
    int EMbonus;
  };
  for (const auto& c : std::vector<Case>{{false, 108}, {true, 108 + 60}}) {
    // Starts from a fresh state and runs only `elementalMastery`, because the `hp` stage inside
    // `build` would replace the `hptotal` set by hand below.
    BuildState s;
    s.weapon = "khaj";
    s.weaponref = 1;
    // With 30000 HP, three stacks give 3 x 0.12 % x 30000 = 108; the full-stack passive adds
    // another 0.2 % x 30000 = 60.
    s.khajstack = 3;
    s.khajpassiveOn = c.fullStacks;
    s.hptotal = 30000;
    buildcalc::elementalMastery(s);
    EXPECT_EQ(s.EMbonus, c.EMbonus);
  }
}

TEST(ElementalMastery, EachPieceAtItsOwnRarityAndLevel) {
  const BuildState s = build([](BuildState& s) {
    // Lowers the sands alone to 4 stars, level 16. The goblet and circlet must keep the 187 of a
    // 5-star level-20 piece, which shows that no piece borrows the rarity or level of another.
    s.sstar = 4;
    s.slv = 16;
    s.artifact4mainstatcat = 4;
  });
  // The `EMmain` fields hold what a piece would give as an EM piece at its rarity and level,
  // whatever it carries. The `mainEM` fields hold what it really adds, so they are 0 unless EM is
  // the chosen main stat, as it is here for the goblet only.
  EXPECT_EQ(s.a3EMmain, 139);
  EXPECT_EQ(s.a3mainEM, 0);  // the sands carry ATK%
  EXPECT_EQ(s.a4EMmain, 187);
  EXPECT_EQ(s.a4mainEM, 187);
  EXPECT_EQ(s.a5EMmain, 187);
  EXPECT_EQ(s.a5mainEM, 0);
}

TEST(ElementalMastery, AscensionOfXianglingAndNahida) {
  struct Case {
    std::string character;
    int level;
    int EMbase;
  };
  // Covers a character with EM from ascension, the same character at 40 where none has been gained
  // yet, a character without any, and level 55, which yields 0 rather than a value between its
  // neighbours.
  for (const auto& c : std::vector<Case>{{"xiangling", 90, 96},
                                         {"nahida", 90, 115},
                                         {"nahida", 40, 0},
                                         {"ganyu", 90, 0},
                                         {"nahida", 55, 0}}) {
    const BuildState s = build([&](BuildState& s) {
      s.character = c.character;
      s.level = c.level;
    });
    EXPECT_EQ(s.EMbase, c.EMbase) << c.character << " " << c.level;
  }
}

// "nahida" at 90 (115 EM from ascension) with manual EM making her own EM `ownEM`.
BuildState nahidaWithOwnEM(int ownEM) {
  return build([=](BuildState& s) {
    s.character = "nahida";
    s.level = 90;
    s.manualEMOn = true;
    // Relies on the rest of the build adding no EM, so that 115 + `manualEM` is exactly `ownEM`.
    // For small targets the manual value is negative: an `ownEM` of 2 needs -113.
    s.manualEM = ownEM - 115;
  });
}

TEST(ElementalMastery, NahidaShareRoundsHalfUpAndCapsAt250) {
  struct Case {
    int ownEM;
    int EMshare;
  };
  // The share is a quarter of the source: 996 gives 249 exactly, 998 gives 249.5 and goes up to
  // 250, 1200 would give 300 and is capped. The 2 gives 0.5 and must become 1, which rounding
  // halves to the even number would turn into 0.
  for (const auto& c : std::vector<Case>{{996, 249}, {998, 250}, {1200, 250}, {2, 1}}) {
    const BuildState s = nahidaWithOwnEM(c.ownEM);
    EXPECT_EQ(s.nahidaEMsource, c.ownEM);
    EXPECT_EQ(s.EMshare, c.EMshare) << c.ownEM;
    // The share is added on top of her own EM and does not feed back into `nahidaEMsource`;
    // otherwise the share would grow from itself.
    EXPECT_EQ(s.EMtotal, c.ownEM + c.EMshare);
    EXPECT_EQ(s.EMbonustotal, s.EMtotal - s.EMbase);
  }
}

TEST(ElementalMastery, NahidaShareFromThePartyOrNotAtAll) {
  BuildState s = build([](BuildState& s) {
    s.character = "nahida";
    // With this switch off the source is the party's highest EM instead of her own, so the 115
    // from ascension has no effect on the share.
    s.nahidaownEMOn = false;
    s.nahidapartyhighestEM = 802;
  });
  EXPECT_EQ(s.nahidaEMsource, 802);
  EXPECT_EQ(s.EMshare, 201);  // 200.5 goes up

  s = build([](BuildState& s) {
    s.character = "nahida";
    // The passive is already on in the default build, as the earlier tests get a share without
    // setting it, so it has to be switched off here.
    s.nahidacompassionOn = false;
  });
  EXPECT_EQ(s.EMshare, 0);

  s = build([](BuildState& s) {
    s.manualEMOn = true;
    s.manualEM = 500;
  });
  EXPECT_EQ(s.nahidaEMsource, 500);  // written for every character
  EXPECT_EQ(s.EMshare, 0);
  EXPECT_EQ(s.EMtotal, 500);
}

// ---------------------------------------------------------------------------------------- ATK

// One row of the ATK bonus: what `row` adds on top of `common`.
struct ATKCase {
  std::string name;
  // Applied to both builds, so whatever it changes cancels out of the difference. Preconditions of
  // a row, such as the character or a refinement, belong here and not in `row`.
  Setup common;
  Setup row;
  // Works out the expected gain from the finished state that includes the row, since the base ATK,
  // HP or DEF it scales with is known only after the stages have run.
  std::function<double(const BuildState&)> added;
};

Setup nothing() {
  return [](BuildState&) {};
}

std::function<double(const BuildState&)> percentOfBase(double percent) {
  // Evaluated later, against the state passed in: with the default base of 827, 25 % means 206.75
  // ATK.
  return [=](const BuildState& s) { return percent * s.atkbase / 100; };
}

std::function<double(const BuildState&)> flat(double amount) {
  return [=](const BuildState&) { return amount; };
}

void expectATKRows(const std::vector<ATKCase>& cases) {
  for (const auto& c : cases) {
    const BuildState without = build(c.common);
    const BuildState with = build([&](BuildState& s) {
      // `common` runs first so that `row` can override it. Swapping the two would let a shared
      // setting undo the change being tested.
      c.common(s);
      c.row(s);
    });
    // A row may raise only the bonus. If it moved the base as well, the ATK% already in the build
    // would grow and the difference would no longer be the row's own share.
    EXPECT_EQ(with.atkbase, without.atkbase) << c.name;
    // Uses `with` for the expected gain because some rows change the stat they scale with: "homa"
    // also raises HP, and its ATK bonus is taken from that higher total. The tolerance absorbs
    // rounding from subtracting two sums.
    EXPECT_NEAR(with.atkbonus - without.atkbonus, c.added(with), 1e-9) << c.name;
    EXPECT_DOUBLE_EQ(with.atktotal, with.atkbase + with.atkbonus) << c.name;
  }
}

Setup weapon(std::string key) {
  // Changes the key that the passives look at, not the ATK curves, so the base stays at 827 in
  // both builds as `expectATKRows` requires.
  return [=](BuildState& s) { s.weapon = key; };
}

TEST(ATK, SubStatsSetsAndTeamBuffs) {
  // The percentages refer to base ATK, never to the total, so they add up without multiplying each
  // other. Bennett's and Kujou's rows are flat instead: they scale with a base ATK of their own,
  // 500 and 869, so 500 x 89.6 / 100 = 448 whoever receives it.
  expectATKRows({
      {"plume flat ATK", nothing(),
       [](BuildState& s) {
         s.stat2atkOn = true;
         s.stat2atk = 50;
       },
       flat(50)},
      {"goblet ATK% sub stat", nothing(),
       [](BuildState& s) {
         s.stat4atkpercentOn = true;
         s.stat4atkpercent = 5.8;
       },
       percentOfBase(5.8)},
      {"pyro resonance", nothing(), [](BuildState& s) { s.pyro2On = true; }, percentOfBase(25)},
      {"tenacity (team)", nothing(), [](BuildState& s) { s.tena4pOn = true; }, percentOfBase(20)},
      {"noblesse (team)", nothing(), [](BuildState& s) { s.nob4pOn = true; }, percentOfBase(20)},
      {"gladiator", nothing(), [](BuildState& s) { s.gladiator2pOn = true; }, percentOfBase(18)},
      {"shimenawa", nothing(), [](BuildState& s) { s.reminiscenceofshime2pOn = true; },
       percentOfBase(18)},
      {"echoes", nothing(), [](BuildState& s) { s.echo2pOn = true; }, percentOfBase(18)},
      {"vermillion 2-piece", nothing(), [](BuildState& s) { s.vermillion2pOn = true; },
       percentOfBase(18)},
      {"vermillion 4-piece, 4 stacks", nothing(), [](BuildState& s) { s.vermillion4pOn = true; },
       percentOfBase(48)},
      {"royal 4-piece", nothing(), [](BuildState& s) { s.royal4pOn = true; }, percentOfBase(20)},
      {"dragon slayers", nothing(), [](BuildState& s) { s.dragonslayerOn = true; },
       percentOfBase(48)},
      {"bennett's burst at 8", nothing(), [](BuildState& s) { s.bennetqOn = true; },
       flat(500 * 89.6 / 100)},
      {"bennett's burst with c1", nothing(),
       [](BuildState& s) {
         s.bennetqOn = true;
         s.bennetc1On = true;
       },
       flat(500 * (89.6 + 20) / 100)},
      {"bennett's burst outside 1..15", [](BuildState& s) { s.bennetqlv = 16; },
       [](BuildState& s) { s.bennetqOn = true; }, flat(0)},
      {"kujou's skill at 8", nothing(), [](BuildState& s) { s.kujoeOn = true; },
       flat(869 * 68.74 / 100)},
      {"manual flat ATK", nothing(),
       [](BuildState& s) {
         s.manualatkOn = true;
         s.manualatk = 100;
       },
       flat(100)},
      {"manual ATK%", nothing(),
       [](BuildState& s) {
         s.manualatkpercentOn = true;
         s.manualatkpercent = 30;
       },
       percentOfBase(30)},
      {"pale flame, 2 stacks", nothing(), [](BuildState& s) { s.pale4pOn = true; },
       percentOfBase(18)},
      {"gilded dreams, choice 3", nothing(),
       [](BuildState& s) {
         s.glideddream4pOn = true;
         s.glideddream4pstack = 3;
       },
       percentOfBase(42)},
      {"gilded dreams, choice 0", nothing(),
       [](BuildState& s) {
         s.glideddream4pOn = true;
         s.glideddream4pstack = 0;
       },
       flat(0)},
  });
}

TEST(ATK, CharacterRows) {
  expectATKRows({
      {"xiangling's chili",
       [](BuildState& s) {
         s.character = "xiangling";
         // Switched off in the shared part so that the two builds differ by the chili even if it
         // is already on for this character.
         s.xianglingchiliOn = false;
       },
       [](BuildState& s) { s.xianglingchiliOn = true; }, percentOfBase(10)},
      {"keqing c4", [](BuildState& s) { s.character = "keqing"; },
       [](BuildState& s) { s.keqingc4On = true; }, percentOfBase(25)},
      {"keqing c4 on another character", nothing(), [](BuildState& s) { s.keqingc4On = true; },
       flat(0)},
      {"wanderer with pyro", [](BuildState& s) { s.character = "wanderer"; },
       [](BuildState& s) { s.wandererpyroOn = true; }, percentOfBase(30)},
      {"itto's royal descent", [](BuildState& s) { s.character = "itto"; },
       [](BuildState& s) { s.ittoroyaldescentOn = true; },
       [](const BuildState& s) { return s.deftotal * s.ittoDEF2ATK / 100; }},
      {"hu tao's paramita on another character", nothing(),
       [](BuildState& s) { s.hutaoparamitaOn = true; }, flat(0)},
  });
}

TEST(ATK, WeaponRows) {
  // Rows that only set a passive switch keep "amos" selected: those bonuses follow the switch, not
  // the weapon held. Rows using `weapon(...)` test the bonuses that follow the key, with stacks
  // and shield as the default build has them unless `common` sets them.
  expectATKRows({
      {"prototypecrescent r1", nothing(),
       [](BuildState& s) { s.prototypecrescentpassiveOn = true; }, percentOfBase(36)},
      {"deathmatch, two opponents", nothing(), [](BuildState& s) { s.deathmatchpassive1On = true; },
       percentOfBase(16)},
      {"deathmatch, one opponent", nothing(), [](BuildState& s) { s.deathmatchpassive2On = true; },
       percentOfBase(24)},
      {"whiteblind, 4 stacks", nothing(), weapon("whiteblind"), percentOfBase(24)},
      {"blackcliff, 3 stacks r2", [](BuildState& s) { s.weaponref = 2; },
       [](BuildState& s) {
         s.blackclifflongswordpassiveOn = true;
         // At refinement 2 each stack is worth 15 %, so three give 45 %. The refinement sits in
         // `common`, as it may affect both builds.
         s.blackclifflongswordstack = 3;
       },
       percentOfBase(45)},
      {"jade winged spear, 7 stacks", nothing(),
       [](BuildState& s) {
         s.primordialjadewingedspearpassiveOn = true;
         s.primordialjadewingedspearstack = 7;
       },
       percentOfBase(3.2 * 7)},
      {"thundering pulse", nothing(), [](BuildState& s) { s.thunderingpulsepassive1On = true; },
       percentOfBase(20)},
      {"jade cutter", nothing(), [](BuildState& s) { s.jadecutterpassiveOn = true; },
       [](const BuildState& s) { return s.hptotal * 1.2 / 100; }},
      {"homa", nothing(), weapon("homa"),
       [](const BuildState& s) { return s.hptotal * 0.8 / 100; }},
      {"homa below half HP", weapon("homa"), [](BuildState& s) { s.lowHPOn = true; },
       [](const BuildState& s) { return s.hptotal * 1.0 / 100; }},
      {"widsith ATK theme", [](BuildState& s) { s.widsithchoice = 1; }, weapon("widsith"),
       percentOfBase(60)},
      {"broken pines", nothing(), weapon("brokenpines"), percentOfBase(16)},
      {"broken pines banner alone", nothing(), [](BuildState& s) { s.brokenpinespassiveOn = true; },
       percentOfBase(20)},
      {"wolf", nothing(), weapon("wolf"), percentOfBase(20)},
      {"wolf with the party buff", weapon("wolf"), [](BuildState& s) { s.wolfpassiveOn = true; },
       percentOfBase(40)},
      {"unforged, shielded", nothing(), weapon("unforged"), percentOfBase(40)},
      {"unforged, unshielded", [](BuildState& s) { s.unforgedshieldOn = false; },
       weapon("unforged"), percentOfBase(20)},
      {"memory of dust", nothing(), weapon("memoryofdust"), percentOfBase(40)},
      {"vortex", nothing(), weapon("vortex"), percentOfBase(40)},
      {"polar star, 3 stacks", [](BuildState& s) { s.polarstarstack = 3; }, weapon("polarstar"),
       percentOfBase(30)},
      {"polar star, 4 stacks", [](BuildState& s) { s.polarstarstack = 4; }, weapon("polarstar"),
       percentOfBase(48)},
      {"scarlet sands, 3 stacks",
       [](BuildState& s) {
         // Goes through manual EM because `build` recalculates `EMtotal`. A total of 100 makes the
         // flat figure read as a percentage: 136 ATK is 136 % of EM, and the 24 of the next row is
         // 24 %.
         s.manualEMOn = true;
         s.manualEM = 100;
       },
       weapon("scarletsand"), flat(136)},
      {"wandering evenstar",
       [](BuildState& s) {
         s.manualEMOn = true;
         s.manualEM = 100;
       },
       weapon("wanderingevenstar"), flat(24)},
      {"reed sea, first passive", weapon("reedsea"),
       [](BuildState& s) { s.reedseapassive1On = true; }, percentOfBase(20)},
      {"reed sea, both passives", weapon("reedsea"),
       [](BuildState& s) {
         s.reedseapassive1On = true;
         s.reedseapassive2On = true;
       },
       percentOfBase(40)},
  });
}

TEST(ATK, EngulfingLightningFromEnergyRecharge) {
  struct Case {
    int manualER;
    double percentOfBase;
  };
  // ERtotal 250, 400 (capped) and 80 (no lower bound).
  for (const auto& c : std::vector<Case>{{150, 42}, {300, 80}, {-20, -5.6}}) {
    expectATKRows({{"ER " + std::to_string(100 + c.manualER),
                    [&](BuildState& s) {
                      s.manualERpercentOn = true;
                      s.manualERpercent = c.manualER;
                    },
                    [](BuildState& s) { s.engulfinglightningpassive1On = true; },
                    percentOfBase(c.percentOfBase)}});
  }
}

TEST(ATK, ElegyAndFreedomSwornUseTheRefinementOfTheBuffThatIsOn) {
  struct Case {
    bool elegyOn;
    int elegyRef;
    bool freedomOn;
    int freedomRef;
    double percentOfBase;
  };
  // The bonus is 15 + 5 x refinement percent, so 1, 3, 4 and 5 give 20, 30, 35 and 40. The
  // refinement of a buff that is off is ignored, and with both on the higher one counts once: 1
  // and 5 give 40, not 60.
  for (const auto& c : std::vector<Case>{{true, 1, false, 5, 20},
                                         {false, 5, true, 3, 30},
                                         {true, 4, false, 1, 35},
                                         {true, 1, true, 5, 40},
                                         {true, 5, true, 2, 40}}) {
    expectATKRows(
        {{"elegy r" + std::to_string(c.elegyRef) + ", freedom r" + std::to_string(c.freedomRef),
          [&](BuildState& s) {
            s.elegyfortheendref = c.elegyRef;
            s.freedomswornref = c.freedomRef;
          },
          [&](BuildState& s) {
            s.elegyfortheendbuffOn = c.elegyOn;
            s.freedomswornbuffOn = c.freedomOn;
          },
          [&](const BuildState& s) { return c.percentOfBase * s.atkbase / 100; }}});
  }
}

// "hutao" at 90 (106 base ATK) with a weapon curve that makes atkbase 700.
BuildState hutaoWithAtkBase700(int manualHPpercent) {
  return build([=](BuildState& s) {
    s.character = "hutao";
    s.level = 90;
    s.weaponlv = 90;
    s.weapontoatk = {{90, 594}};
    // With no entry at 90, `weaponATK` keeps the amount from the first run. That does no harm to
    // the test below, because its two states share the amount and it drops out of their
    // difference.
    s.weapontoatkpercent.clear();
    s.manualhppercentOn = true;
    s.manualhppercent = manualHPpercent;
  });
}

TEST(ATK, HuTaoParamitaCappedAtFourTimesAtkBase) {
  for (const int manualHPpercent : {0, 10000}) {
    BuildState off = hutaoWithAtkBase700(manualHPpercent);
    // Copies the finished state and repeats `atk` alone, so HP is identical in both and the switch
    // is the sole change.
    BuildState on = off;
    on.hutaoparamitaOn = true;
    buildcalc::atk(on);
    ASSERT_EQ(on.atkbase, 700);
    // With no manual HP this is about 20332 x 5.66 / 100 = 1151, well under the cap of 4 x 700 =
    // 2800; with 10000 % it is far above.
    const double uncapped =
        on.hptotal * *tables::talentValue("hutao", "paramita atk increase", 8) / 100;
    const double expected = uncapped <= 2800 ? uncapped : 2800.0;
    EXPECT_NEAR(on.atkbonus - off.atkbonus, expected, 1e-9) << manualHPpercent;
    // Makes sure the two passes really cover both sides of the cap; without it, both could land on
    // the same side unnoticed.
    EXPECT_EQ(expected == 2800.0, manualHPpercent > 0);
  }
}

TEST(ATK, ManualBaseATKRaisesBaseAndCap) {
  const BuildState s = build([](BuildState& s) {
    s.manualbasicatkOn = true;
    s.manualbasicatk = 73;
  });
  // The manual amount enters `atkbase` only, 295 + 532 + 73 = 900, and leaves the character and
  // weapon parts as they were. The weapon's ATK% then applies to the raised base, giving 407.7.
  EXPECT_EQ(s.charatkbase, 295);
  EXPECT_EQ(s.weaponatkbase, 532);
  EXPECT_EQ(s.atkbase, 900);
  EXPECT_DOUBLE_EQ(s.weaponATK, 900 * 45.3 / 100);
}

TEST(ATK, WeaponATKPercentWithoutCurveEntry) {
  BuildState s = build(nothing());
  // Saved before the second `atk` call, which works on the same state.
  const double weaponATKAt80 = s.weaponATK;
  // A level without an entry in either curve. The percentage and the weapon's base ATK fall to 0,
  // while the derived `weaponATK` is not written again, so callers that reuse a state see the
  // earlier amount.
  s.weaponlv = 7;
  buildcalc::atk(s);
  EXPECT_DOUBLE_EQ(s.weaponatkpercent, 0.0);
  EXPECT_DOUBLE_EQ(s.weaponATK, weaponATKAt80);  // kept from the last run
  EXPECT_EQ(s.weaponatkbase, 0);
}

TEST(ATK, InputsOutsideTheirDomainsAddNothing) {
  const BuildState s = build([](BuildState& s) {
    // An unknown character leaves only the weapon's 532 as base. The plume and sands are given
    // rarities without main stat values, and they count as 0 instead of failing.
    s.character = "nobody";
    s.level = 55;
    s.pstar = 3;
    s.sstar = 0;
  });
  EXPECT_EQ(s.charatkbase, 0);
  EXPECT_EQ(s.a2mainATK, 0);
  EXPECT_DOUBLE_EQ(s.a3atkpercentmain, 0.0);
  EXPECT_EQ(s.atkbase, 532);
}

}  // namespace em_atk_test
