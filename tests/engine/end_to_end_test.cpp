#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/buildcalc/buildcalc.h"
#include "engine/damage/calc_dmg.h"
#include "engine/sets/artifact_sets.h"

namespace {

double hit(const BuildState& s, std::vector<BaseSectionItem> terms, Element element,
           AttackKind kind, CritMode mode, const DmgOptions& options = {}) {
  return calcDMG(s, terms, {}, element, kind, mode, options);
}

// The reference figures below were worked out apart from the engine, in exact fractions from
// the build's inputs (the working stands beside each build), and are written to 15 significant
// digits; an engine figure may differ from one by the rounding of its own sums.
void expectFigure(double actual, double expected) {
  EXPECT_NEAR(actual, expected, expected * 1e-12) << "expected " << expected;
}

// Default build: Ganyu 80 (ATK 295, CRIT DMG 78.8), Amos' Bow 80 (ATK 532, ATK% 45.3, both
// passives, 1 stack), 5-star level-20 pieces: flower 4780 HP, plume 311 ATK, ATK% sands 46.6,
// cryo goblet 46.6, CRIT DMG circlet 62.2; four Blizzard pieces; Hilichurl (RES 10) at level 80.
//   atkbase   = 295 + 532 = 827
//   atktotal  = 827 + (827 x 45.3 / 100 + 311 + 827 x 46.6 / 100) = 827 + 1071.013 = 1898.013
//   CRtotal   = 5 + 20 + 20 (blizzard, frozen enemy) = 45; CDtotal = 78.8 + 62.2 = 141
//   charged   = 12 + 8 x 1 = 20 (amos); cryo = 46.6 + 15 (blizzard 2-piece) = 61.6
//   Frostflake Arrow at level 8 = 204.8 %; DEF factor 180 / 360; cryo RES factor 0.9
//   non-critical = 1898.013 x 2.048 x (1 + 0.616 + 0.2) x 0.5 x 0.9; critical x 2.41;
//   expected x (1 + 1.41 x 0.45)
TEST(EndToEnd, DefaultGanyuChargedFrostflakeArrow) {
  BuildState s;
  buildcalc::buildcalc(s);
  ASSERT_DOUBLE_EQ(s.ganyuFrostflakeArrowDMG, 204.8);

  const std::vector<BaseSectionItem> arrow{{s.ganyuFrostflakeArrowDMG, TermType::allatk}};
  expectFigure(hit(s, arrow, Element::cryo, AttackKind::charged, CritMode::nc), 3176.5631459328);
  expectFigure(hit(s, arrow, Element::cryo, AttackKind::charged, CritMode::c), 7655.51718169805);
  expectFigure(hit(s, arrow, Element::cryo, AttackKind::charged, CritMode::exp), 5192.09246202716);
}

// The same Ganyu with team buffs: Bennett's burst (500 x 89.6 / 100 = 448 ATK), cryo resonance
// (+15 CRIT Rate), Zhongli's shield (cryo RES 10 - 20 = -10, factor 1 + 10 / 200 = 1.05) and
// her own Harmony talent (+20 cryo DMG).
//   atktotal = 1898.013 + 448 = 2346.013; CRtotal 60; cryo 81.6; charged 20
//   non-critical = 2346.013 x 2.048 x (1 + 0.816 + 0.2) x 0.5 x 1.05; expected x (1 + 1.41 x 0.6)
TEST(EndToEnd, GanyuWithTeamBuffs) {
  BuildState s;
  s.bennetqOn = true;
  s.cryo2On = true;
  s.zhonglieOn = true;
  s.ganyuharmonyOn = true;
  buildcalc::buildcalc(s);

  const std::vector<BaseSectionItem> arrow{{204.8, TermType::allatk}};
  expectFigure(hit(s, arrow, Element::cryo, AttackKind::charged, CritMode::nc), 5085.2252860416);
  expectFigure(hit(s, arrow, Element::cryo, AttackKind::charged, CritMode::exp), 9387.32587803279);
  EXPECT_TRUE(s.buffsactive);
}

// Hu Tao 90 (HP 15552, ATK 106, CRIT DMG 88.4) with Staff of Homa 90 (ATK 608, CRIT DMG 66.2),
// pyro goblet, below half HP, in Paramita Papilio at skill level 8 (5.66 % of HP as ATK).
//   hptotal  = 15552 + (4780 + 20 / 100 x 15552) = 15552 + 7890.4 = 23442.4
//   atkbase  = 106 + 608 = 714
//   atkbonus = 311 + 714 x 46.6 / 100 + 23442.4 x 0.8 / 100 + 23442.4 x 1.0 / 100
//              + 23442.4 x 5.66 / 100 (below the cap 4 x 714)
//   pyro     = 46.6 + 33 (below half HP) = 79.6; CDtotal = 88.4 + 66.2 + 62.2 = 216.8
//            = 311 + 332.724 + 23442.4 x 7.46 / 100 = 2392.52704; atktotal 3106.52704
//   DEF factor 190 / (180 + 190); pyro RES factor 0.9
//   non-critical = 3106.52704 x 1.5 x 1.796 x 190 / 370 x 0.9; critical x 3.168;
//   expected x (1 + 2.168 x 0.45)
TEST(EndToEnd, HuTaoInParamitaBelowHalfHp) {
  BuildState s;
  s.character = "hutao";
  s.level = 90;
  s.weaponlv = 90;
  s.artifact4mainstatcat = 6;
  s.lowHPOn = true;
  s.hutaoparamitaOn = true;
  buildcalc::buildcalc(s);
  ASSERT_EQ(s.weapon, "homa");

  expectFigure(s.hptotal, 23442.4);
  expectFigure(s.atktotal, 3106.52704);

  const std::vector<BaseSectionItem> terms{{150, TermType::allatk}};
  expectFigure(hit(s, terms, Element::pyro, AttackKind::other, CritMode::nc), 3867.82766925665);
  expectFigure(hit(s, terms, Element::pyro, AttackKind::other, CritMode::c), 12253.2780562051);
  expectFigure(hit(s, terms, Element::pyro, AttackKind::other, CritMode::exp), 7641.28034338344);
}

// After a first run as Ganyu (which selects Amos' Bow), the custom character at 90 (no base
// stats) keeps that bow, here at level 90 (ATK 608, ATK% 49.6), with an Elemental Mastery sands
// (187) and Aggravate on.
//   atktotal     = 608 + (608 x 49.6 / 100 + 311) = 1220.568
//   aggravateadd = 723 x 2 x 1.15 x (100 x (1 + 5 x 187 / 1387)) / 100 = 2783.88882480173
//   under "em100" the addition uses 5 x 287 / 1487 instead
//   CRtotal 45, CDtotal 50 + 62.2; electro bonus 0; "other" hits take no kind bonus
//   non-critical = (aggravateadd + 1220.568 x 1.5) x 190 / 370 x 0.9; expected x (1 + 1.122 x
//   0.45); without the reaction 1220.568 x 1.5 x 190 / 370 x 0.9
TEST(EndToEnd, CustomCharacterElectroHitWithAggravate) {
  BuildState s;
  buildcalc::buildcalc(s);
  s.character = "diy";
  s.level = 90;
  s.weaponlv = 90;
  s.artifact3mainstatcat = 4;
  s.aggravateOn = true;
  buildcalc::buildcalc(s);
  ASSERT_EQ(s.EMtotal, 187);

  expectFigure(s.aggravateadd, 2783.88882480173);
  const std::vector<BaseSectionItem> terms{{150, TermType::allatk}};
  expectFigure(hit(s, terms, Element::electro, AttackKind::other, CritMode::nc), 2132.75859740837);
  expectFigure(hit(s, terms, Element::electro, AttackKind::other, CritMode::exp), 3209.58841323985);
  expectFigure(hit(s, terms, Element::electro, AttackKind::other, CritMode::nc,
                   {.bonusstring = Probe::em100}),
               2356.33416420509);
  expectFigure(
      hit(s, terms, Element::electro, AttackKind::other, CritMode::nc, {.ignorereaction = true}),
      846.150518918919);
}

// Reactions and procs through a whole run: default Ganyu (EM 0, level 80: base 538) and the
// every-run Skyward Harp proc (125 % of 1898.013 ATK, no physical bonus, DEF 0.5, RES 0.9).
//   superconduct 538 x 0.9; cryo swirl 538 x 1.2 x 0.9; harp 1898.013 x 1.25 x 0.5 x 0.9, critical
//   x 2.41, expected x (1 + 1.41 x 0.45)
TEST(EndToEnd, DefaultBuildReactionsAndHarpProc) {
  BuildState s;
  buildcalc::buildcalc(s);
  EXPECT_DOUBLE_EQ(s.meltbonus, 100.0);
  expectFigure(s.superconductDMG, 484.2);
  expectFigure(s.swirlcryoDMG, 581.04);
  EXPECT_EQ(s.aggravateadd, 0.0);
  expectFigure(s.skywardharpDMGnc, 1067.6323125);
  expectFigure(s.skywardharpDMGc, 2572.993873125);
  expectFigure(s.skywardharpDMGexp, 1745.04501478125);
}

// Full builds of the other elements, each with its working above it.
struct StatCheck {
  const char* what;
  double BuildState::*member;
  double expected;
};

struct ElementBuild {
  const char* name;
  void (*setup)(BuildState&);
  double BuildState::*mainStat;
  double mainStatFigure;
  std::optional<int> emTotal;
  std::vector<StatCheck> checks;  // CRIT, DMG bonuses, RES factor
  std::vector<BaseSectionItem> terms;
  Element element;
  AttackKind kind;
  double nonCritical;  // (base x multiplier) x bonus x DEF factor x RES factor
  double critical;     // non-critical x (1 + CRIT DMG)
  double expected;     // non-critical x (1 + CRIT DMG x CRIT Rate)
};

// Eula 90 (ATK 342, CRIT DMG 88.4) with Song of Broken Pines 90 (ATK 741, physical 20.7, banner
// on), Pale Flame 4-piece (2 stacks), physical goblet 58.3, Lightfall Sword at burst level 8
// (627.4 %); Bennett's burst, superconduct, her own C1 and Grimheart, 12 % manual DMG; Treasure
// Hoarder (physical -20) at 90.
//   atkbase   = 342 + 741 = 1083
//   atkbonus  = 311 + 1083 x 46.6 / 100 + 1083 x 9.9 / 100 + 1083 x 5.8 / 100 (subs)
//               + 448 (bennett) + 16 x 1083 / 100 + 20 x 1083 / 100 (pines)
//               + 1083 x 9 x 2 / 100 (pale)
//             = 311 + 504.678 + 107.217 + 62.814 + 448 + 173.28 + 216.6 + 194.94 = 2018.529
//   CRtotal   = 5 + 10.5 = 15.5; CDtotal = 88.4 + (62.2 + 21) = 171.6
//   physical  = 20.7 + 58.3 + 25 + 25 (pale) + 30 (C1) = 159; burst 0; all 12
//   RES       = -20 - 40 - 23 (Icetide at 8) = -83, odd: 1 - (-83 / 2) / 100 = 1.415
//   non-critical = 6.274 x 3101.529 x (1 + 1.59 + 0.12) x 190 / 380 x 1.415
ElementBuild eulaPhysical() {
  return {
      .name = "eula",
      .setup =
          [](BuildState& s) {
            s.character = "eula";
            s.level = 90;
            s.weaponlv = 90;
            artifactstatcontrol(s, "A", "pale");
            artifactstatcontrol(s, "B", "pale");
            s.artifact4mainstatcat = 5;
            s.stat1CRpercentOn = true;
            s.stat1CRpercent = 10.5;
            s.stat2CDpercentOn = true;
            s.stat2CDpercent = 21.0;
            s.stat3atkpercentOn = true;
            s.stat3atkpercent = 9.9;
            s.stat5atkpercentOn = true;
            s.stat5atkpercent = 5.8;
            s.eulac1On = true;
            s.eulagrimheart1On = true;
            s.bennetqOn = true;
            s.superconductOn = true;
            s.manualDMGpercentOn = true;
            s.manualDMGpercent = 12;
            s.enemytype = 3;
            s.enemylv = 90;
          },
      .mainStat = &BuildState::atktotal,
      .mainStatFigure = 3101.529,
      .emTotal = std::nullopt,
      .checks = {{"CRtotal", &BuildState::CRtotal, 15.5},
                 {"CDtotal", &BuildState::CDtotal, 171.6},
                 {"physicalDMGbonus", &BuildState::physicalDMGbonus, 159},
                 {"burstDMGbonus", &BuildState::burstDMGbonus, 0},
                 {"allDMGbonus", &BuildState::allDMGbonus, 12},
                 {"physicalRESfactor", &BuildState::physicalRESfactor, 1.415}},
      .terms = {{627.4, TermType::allatk}},
      .element = Element::physical,
      .kind = AttackKind::burst,
      .nonCritical = 37309.2136501894,
      .critical = 101331.824273915,
      .expected = 47232.7182968668,
  };
}

// Yelan 70 (HP 11056, ATK 187, CRIT Rate 14.6) with Aqua Simulacra 70 (ATK 408, CRIT DMG 72.7),
// HP% sands, hydro goblet, CRIT Rate circlet, Heart of Depth + Tenacity 2-pieces, three element
// types, C4 with 2 stacks; hydro resonance, Kazuha (800 EM), Viridescent and a manual RES
// decrease of 15 and +10 % HP; Childe (hydro 50) at 100 with 20 % DEF reduction. Exquisite Throw
// at burst level 8 is 7.8 % of HP.
//   hpbonus = 11056 x 15.2 / 100 + 4780 + 11056 x 46.6 / 100 + 508 + 0.2 x 11056 (tenacity)
//             + 11056 x 16 / 100 (aqua) + 3 x 6 / 100 x 11056 + 2 x 10 / 100 x 11056
//             + 0.25 x 11056 + 11056 x 10 / 100
//           = 1680.512 + 4780 + 5152.096 + 508 + 2211.2 + 1768.96 + 1990.08 + 2211.2 + 2764
//             + 1105.6 = 24171.648
//   CRtotal = 14.6 + 31.1 + 7 = 52.7; CDtotal = 50 + 72.7 + 14 = 136.7
//   hydro   = 46.6 + 32 (kazuha) + 15 = 93.6; burst 0; all 20 (aqua)
//   RES     = 50 - 15 - 40 = -5, odd: 1 - (-5 / 2) / 100 = 1.025; DEF factor 170 / (0.8 x 200 +
//   170)
//   non-critical = 0.078 x 35227.648 x (1 + 0.936 + 0.2) x 170 / 330 x 1.025
ElementBuild yelanHydro() {
  return {
      .name = "yelan",
      .setup =
          [](BuildState& s) {
            s.character = "yelan";
            s.level = 70;
            s.weaponlv = 70;
            artifactstatcontrol(s, "A", "heartofdepth");
            artifactstatcontrol(s, "B", "tenacity");
            s.artifact3mainstatcat = 1;
            s.artifact4mainstatcat = 7;
            s.artifact5mainstatcat = 5;
            s.stat1hppercentOn = true;
            s.stat1hppercent = 15.2;
            s.stat1CRpercentOn = true;
            s.stat1CRpercent = 7.0;
            s.stat2CDpercentOn = true;
            s.stat2CDpercent = 14.0;
            s.stat4hpOn = true;
            s.stat4hp = 508;
            s.yelanpartytypes = 3;
            s.yelanc4On = true;
            s.yelanc4stack = 2;
            s.hydro2On = true;
            s.kazuhatOn = true;
            s.vsetOn = true;
            s.manualresdebuffOn = true;
            s.manualresdebuff = 15;
            s.manualhppercentOn = true;
            s.manualhppercent = 10;
            s.enemytype = 97;
            s.enemylv = 100;
            s.enemydefinput = 20;
          },
      .mainStat = &BuildState::hptotal,
      .mainStatFigure = 35227.648,
      .emTotal = std::nullopt,
      .checks = {{"CRtotal", &BuildState::CRtotal, 52.7},
                 {"CDtotal", &BuildState::CDtotal, 136.7},
                 {"hydroDMGbonus", &BuildState::hydroDMGbonus, 93.6},
                 {"burstDMGbonus", &BuildState::burstDMGbonus, 0},
                 {"allDMGbonus", &BuildState::allDMGbonus, 20},
                 {"hydroRESfactor", &BuildState::hydroRESfactor, 1.025}},
      .terms = {{7.8, TermType::allHP}},
      .element = Element::hydro,
      .kind = AttackKind::burst,
      .nonCritical = 3099.11966716276,
      .critical = 7335.61625217426,
      .expected = 5331.75336746382,
  };
}

// Xiao 90 (ATK 349, CRIT Rate 24.2) with Primordial Jade Winged-Spear 90 (ATK 674, CRIT Rate
// 22.1, 7 stacks and full), anemo goblet, Viridescent + Gladiator 2-pieces, burst on (86.1 at
// level 8, conqueror 25); Faruzan's burst (anemo 28.8, RES -30) and talent (761 x 32 / 100 =
// 243.52 added to the hit); Setekh Wenut (anemo 60) at 95. High plunge at level 8: 349.36 %.
//   atkbonus = 16 + 311 + 1023 x 46.6 / 100 + 1023 x 18 / 100 + 1023 x 3.2 / 100 x 7
//            = 16 + 311 + 476.718 + 184.14 + 229.152 = 1217.01
//   CRtotal  = 24.2 + 22.1 + 3.9 + 6.6 = 56.8; CDtotal = 50 + 62.2
//   anemo    = 46.6 + 15 + 28.8 = 90.4; plunge 86.1; all 12 (full stacks) + 25 = 37
//   RES      = 60 - 30 = 30: 0.7; DEF factor 190 / (195 + 190)
//   non-critical = (243.52 + 3.4936 x 2240.01) x (1 + 0.904 + 0.861 + 0.37) x 190 / 385 x 0.7
ElementBuild xiaoAnemo() {
  return {
      .name = "xiao",
      .setup =
          [](BuildState& s) {
            // A first run selects his spear, which switches the full-stack passive off.
            s.character = "xiao";
            buildcalc::buildcalc(s);
            s.primordialjadewingedspearfullOn = true;
            s.level = 90;
            s.weaponlv = 90;
            artifactstatcontrol(s, "A", "viridescent");
            artifactstatcontrol(s, "B", "gladiator");
            s.artifact4mainstatcat = 10;
            s.stat1CRpercentOn = true;
            s.stat1CRpercent = 3.9;
            s.stat1atkOn = true;
            s.stat1atk = 16;
            s.stat5CRpercentOn = true;
            s.stat5CRpercent = 6.6;
            s.primordialjadewingedspearstack = 7;
            s.xiaobaneOn = true;
            s.faruzanqOn = true;
            s.faruzantalentOn = true;
            s.enemytype = 150;
            s.enemylv = 95;
          },
      .mainStat = &BuildState::atktotal,
      .mainStatFigure = 2240.01,
      .emTotal = std::nullopt,
      .checks = {{"CRtotal", &BuildState::CRtotal, 56.8},
                 {"CDtotal", &BuildState::CDtotal, 112.2},
                 {"anemoDMGbonus", &BuildState::anemoDMGbonus, 90.4},
                 {"plungeDMGbonus", &BuildState::plungeDMGbonus, 86.1},
                 {"allDMGbonus", &BuildState::allDMGbonus, 37},
                 {"anemoRESfactor", &BuildState::anemoRESfactor, 0.7}},
      .terms = {{349.36, TermType::allatk}},
      .element = Element::anemo,
      .kind = AttackKind::plunge,
      .nonCritical = 8738.964107688,
      .critical = 18544.0818365139,
      .expected = 14308.2709776611,
  };
}

// Itto 90 (DEF 959, ATK 227, CRIT Rate 24.2) with Redhorn 90 (ATK 542, CRIT DMG 88.2), DEF%
// sands (58.3), geo goblet, Husk 4-piece (4 stacks), burst on (92.16 % of DEF as ATK at 8);
// geo resonance, Gorou (skill level 8: 330 DEF, talent, C6 with both effects), Freedom-Sworn;
// Perpetual Mechanical Array stunned (geo -40) at 90 with 30 % DEF reduction. Combo slash at 8
// (155.82 % ATK) plus 35 % of DEF; Redhorn adds 40 % of DEF to charged hits.
//   defbonus = 959 x 13.1 / 100 + 39 + 959 x 58.3 / 100 + 959 x 28 / 100 (redhorn)
//              + 959 x 30 / 100 + 959 x 6 x 4 / 100 (husk) + 330 + 959 x 25 / 100
//            = 125.629 + 39 + 559.097 + 268.52 + 287.7 + 230.16 + 330 + 239.75 = 2079.856
//   atkbonus = 311 + 3038.856 x 92.16 / 100 + 20 x 769 / 100 (freedom-sworn)
//   CRtotal  = 24.2 + 31.1; CDtotal = 50 + 88.2 + 19.4 + 10 + 30 = 197.6
//   geo      = 46.6 + 24 (husk) + 15 (gorou) = 85.6; charged 16; all 15 (resonance)
//   RES      = -40 - 20 = -60: 1.3; DEF factor 190 / (0.7 x 190 + 190)
//   atktotal = 769 + 311 + 2800.5896896 + 153.8 = 4034.4096896
//   non-critical = (3038.856 x 0.4 + 1.5582 x 4034.4096896 + 0.35 x 3038.856)
//                  x (1 + 0.856 + 0.16 + 0.15) x 190 / 323 x 1.3
ElementBuild ittoGeo() {
  return {
      .name = "itto",
      .setup =
          [](BuildState& s) {
            s.character = "itto";
            s.level = 90;
            s.weaponlv = 90;
            artifactstatcontrol(s, "A", "husk");
            artifactstatcontrol(s, "B", "husk");
            s.artifact3mainstatcat = 3;
            s.artifact4mainstatcat = 11;
            s.artifact5mainstatcat = 5;
            s.stat1defpercentOn = true;
            s.stat1defpercent = 13.1;
            s.stat2defOn = true;
            s.stat2def = 39;
            s.stat1CDpercentOn = true;
            s.stat1CDpercent = 19.4;
            s.ittoroyaldescentOn = true;
            s.geo2On = true;
            s.goroue1On = true;
            s.goroue3On = true;
            s.goroutalentOn = true;
            s.gorouc6On = true;
            s.freedomswornbuffOn = true;
            s.enemytype = 59;
            s.enemylv = 90;
            s.enemydefinput = 30;
          },
      .mainStat = &BuildState::deftotal,
      .mainStatFigure = 3038.856,
      .emTotal = std::nullopt,
      .checks = {{"atktotal", &BuildState::atktotal, 4034.4096896},
                 {"CRtotal", &BuildState::CRtotal, 55.3},
                 {"CDtotal", &BuildState::CDtotal, 197.6},
                 {"geoDMGbonus", &BuildState::geoDMGbonus, 85.6},
                 {"chargedDMGbonus", &BuildState::chargedDMGbonus, 16},
                 {"allDMGbonus", &BuildState::allDMGbonus, 15},
                 {"geoRESfactor", &BuildState::geoRESfactor, 1.3}},
      .terms = {{155.82, TermType::allatk}, {35, TermType::alldef}},
      .element = Element::geo,
      .kind = AttackKind::charged,
      .nonCritical = 14187.5891378558,
      .critical = 42222.2652742589,
      .expected = 29690.7650412867,
  };
}

// Nahida 90 (ATK 299, EM 115 from ascension) with A Thousand Floating Dreams 90 (ATK 542, EM
// 265, 2 stacks: +32 EM, +20 % DMG), EM sands, dendro goblet, CRIT Rate circlet, Deepwood +
// Gilded Dreams 2-pieces, her passive on her own EM; dendro resonance (70), Deepwood 4-piece,
// Shenhe's press, 14 manual EM, Spread on; Hilichurl at 80. Tri-Karma Purification at skill
// level 8: 165.12 % ATK + 330.24 % EM.
//   EMbase  = 115 + 265 = 380; EMbonus = 187 + 40 + 23 + 70 + 14 + 80 + 32 = 446
//   EMshare = nearest(826 x 0.25 = 206.5) = 207 (halves away from zero); EMtotal 1033
//   atktotal = 841 + 311 = 1152; CRtotal = 5 + 31.1 + 10.1; CDtotal = 50 + 20.2
//   dendro  = 46.6 + 15 = 61.6; skill 15; all 20
//   spread  = 723 x 2 x 1.25 x 100 x (1 + 5165 / 2233) / 100 = 5988.30497089118;
//   RES 10 - 30 = -20: 1.1
//   non-critical = (5988.30497089118 + 1.6512 x 1152 + 3.3024 x 1033)
//                  x (1 + 0.616 + 0.15 + 0.2) x 190 / 370 x 1.1
ElementBuild nahidaDendro() {
  return {
      .name = "nahida",
      .setup =
          [](BuildState& s) {
            s.character = "nahida";
            s.level = 90;
            s.weaponlv = 90;
            artifactstatcontrol(s, "A", "deepwood");
            artifactstatcontrol(s, "B", "glideddream");
            s.artifact3mainstatcat = 4;
            s.artifact4mainstatcat = 12;
            s.artifact5mainstatcat = 5;
            s.stat1EMOn = true;
            s.stat1EM = 40;
            s.stat2EMOn = true;
            s.stat2EM = 23;
            s.stat3CRpercentOn = true;
            s.stat3CRpercent = 10.1;
            s.stat4CDpercentOn = true;
            s.stat4CDpercent = 20.2;
            s.atfdstack = 2;
            s.dendro2On = true;
            s.dendro2p1On = true;
            s.deepwood4On = true;
            s.shenheepressOn = true;
            s.manualEMOn = true;
            s.manualEM = 14;
            s.spreadOn = true;
          },
      .mainStat = &BuildState::atktotal,
      .mainStatFigure = 1152,
      .emTotal = 1033,
      .checks = {{"spreadadd", &BuildState::spreadadd, 5988.30497089118},
                 {"CRtotal", &BuildState::CRtotal, 46.2},
                 {"CDtotal", &BuildState::CDtotal, 70.2},
                 {"dendroDMGbonus", &BuildState::dendroDMGbonus, 61.6},
                 {"skillDMGbonus", &BuildState::skillDMGbonus, 15},
                 {"allDMGbonus", &BuildState::allDMGbonus, 20},
                 {"dendroRESfactor", &BuildState::dendroRESfactor, 1.1}},
      .terms = {{165.12, TermType::allatk}, {330.24, TermType::allEM}},
      .element = Element::dendro,
      .kind = AttackKind::skill,
      .nonCritical = 12550.9977372426,
      .critical = 21361.7981487869,
      .expected = 16621.5875273761,
  };
}

TEST(EndToEnd, FullBuildOfEachRemainingElement) {
  for (const ElementBuild& build :
       {eulaPhysical(), yelanHydro(), xiaoAnemo(), ittoGeo(), nahidaDendro()}) {
    SCOPED_TRACE(build.name);
    BuildState s;
    build.setup(s);
    buildcalc::buildcalc(s);

    expectFigure(s.*build.mainStat, build.mainStatFigure);
    if (build.emTotal) {
      EXPECT_EQ(s.EMtotal, *build.emTotal);
    }
    for (const StatCheck& check : build.checks) {
      SCOPED_TRACE(check.what);
      expectFigure(s.*check.member, check.expected);
    }

    expectFigure(hit(s, build.terms, build.element, build.kind, CritMode::nc), build.nonCritical);
    expectFigure(hit(s, build.terms, build.element, build.kind, CritMode::c), build.critical);
    expectFigure(hit(s, build.terms, build.element, build.kind, CritMode::exp), build.expected);
  }
}

}  // namespace
