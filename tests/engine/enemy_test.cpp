/*
 * Tests how an enemy's resistances and DEF reduction come out of a BuildState. enemyResistance
 * starts from the enemy type's RES, takes off the active decreases, and stores eight integers and
 * a factor for each. The parameterised cases change a few fields of one bare state and run that
 * section alone; other tests run the whole buildcalc twice on one state, or push the sums past the
 * range of int.
 */
#include "engine/buildcalc/enemy.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include "engine/buildcalc/buildcalc.h"
#include "engine/buildcalc/sections.h"

namespace enemy_test {

TEST(ResistanceFactor, FourRanges) {
  struct Case {
    int res;
    double factor;
  };
  // Below 0 the factor is 1 - RES / 200, so -140 gives 1.7; from 0 to 75 it is 1 - RES / 100;
  // above that 1 / (4 x RES / 100 + 1), so 76 gives 1 / 4.04; from 800 on it is 0. At 75 the two
  // middle formulas agree on 0.25.
  const Case cases[] = {
      {-140, 1.7}, {-60, 1.3}, {-20, 1.1},     {-1, 1.005}, {0, 1.0},
      {10, 0.9},   {75, 0.25}, {76, 1 / 4.04}, {100, 0.2},  {799, 1 / (3196 / 100.0 + 1)},
      {800, 0.0},  {839, 0.0}, {999, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(buildcalc::resistanceFactor(c.res), c.factor) << "RES " << c.res;
}

// Enemy type 1 (10 in every element) with every RES decrease off.
BuildState bareState() {
  BuildState s;
  s.enemytype = 1;
  s.xianglingc1On = false;
  s.xingqiuc2On = false;
  return s;
}

// The resistances in step order.
std::array<int, 8> resistances(const BuildState& s) {
  return {s.physicalRES, s.pyroRES,  s.hydroRES, s.dendroRES,
          s.electroRES,  s.anemoRES, s.cryoRES,  s.geoRES};
}

struct ResCase {
  std::string name;
  // Runs on a bareState, so a case names just the fields that differ from it.
  std::function<void(BuildState&)> setUp;
  std::array<int, 8> res;  // physical, pyro, hydro, dendro, electro, anemo, cryo, geo
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside
// ResCase; a failing case then prints its name instead of raw bytes.
void PrintTo(const ResCase& c, std::ostream* os) {
  *os << c.name;
}

// The cases register as Decreases/EnemyResistance, so the plain TESTs named EnemyResistance below
// form a separate suite.
class EnemyResistance : public testing::TestWithParam<ResCase> {};

TEST_P(EnemyResistance, ResistancesAndFactors) {
  BuildState s = bareState();
  GetParam().setUp(s);
  buildcalc::enemyResistance(s);
  EXPECT_EQ(resistances(s), GetParam().res);
  // The expected factors come from resistanceFactor itself: this checks that each factor belongs
  // to its element, while the formula rests on FourRanges.
  const std::array<double, 8> factors = {s.physicalRESfactor, s.pyroRESfactor,    s.hydroRESfactor,
                                         s.dendroRESfactor,   s.electroRESfactor, s.anemoRESfactor,
                                         s.cryoRESfactor,     s.geoRESfactor};
  for (std::size_t i = 0; i < factors.size(); ++i)
    EXPECT_DOUBLE_EQ(factors[i], buildcalc::resistanceFactor(GetParam().res[i])) << i;
}

// Zhongli takes 20 from all eight, Viridescent Venerer 40 from pyro, hydro, electro and cryo: 10 -
// 20 - 40 = -50 there, -10 elsewhere. Enemy types 151 and 0 start from 0 in each element, and
// decreases still apply, hence -20. The case names become test names, so they must be unique and
// hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Decreases, EnemyResistance,
    testing::Values(ResCase{"hilichurl", [](BuildState&) {}, {10, 10, 10, 10, 10, 10, 10, 10}},
                    ResCase{"treasure_hoarder_superconduct",
                            [](BuildState& s) { s.enemytype = 3, s.superconductOn = true; },
                            {-60, 10, 10, 10, 10, 10, 10, 10}},
                    ResCase{"zhongli_and_viridescent",
                            [](BuildState& s) { s.zhonglieOn = s.vsetOn = true; },
                            {-10, -50, -50, -10, -50, -10, -50, -10}},
                    ResCase{"pyro_slime_stays_immune",
                            [](BuildState& s) {
                              // Immunity is just a high number: pyro 999 - 20 - 40 - 100 = 839 is
                              // still at least 800, so its factor stays 0.
                              s.enemytype = 5, s.zhonglieOn = s.vsetOn = s.manualresdebuffOn = true;
                              s.manualresdebuff = 100;
                            },
                            {-110, 839, -150, -110, -150, -110, -150, -110}},
                    ResCase{"pyro_slime_below_800",
                            [](BuildState& s) {
                              // Here 999 - 20 - 200 = 779 drops below 800, and the pyro factor
                              // becomes 1 / (4 x 7.79 + 1), about 0.03.
                              s.enemytype = 5, s.zhonglieOn = s.manualresdebuffOn = true;
                              s.manualresdebuff = 200;
                            },
                            {-210, 779, -210, -210, -210, -210, -210, -210}},
                    ResCase{"andrius_faruzan",
                            [](BuildState& s) { s.enemytype = 4, s.faruzanqOn = true; },
                            {10, 10, 10, 10, 10, 969, 999, 10}},
                    ResCase{"shenhe_burst_level_8",
                            [](BuildState& s) { s.shenheqOn = true; },
                            {-3, 10, 10, 10, 10, 10, -3, 10}},
                    ResCase{"shenhe_burst_level_outside_table",
                            [](BuildState& s) { s.shenheqOn = true, s.shenheqlv = 0; },
                            {10, 10, 10, 10, 10, 10, 10, 10}},
                    ResCase{"eula_value_cut_toward_zero",
                            [](BuildState& s) {
                              // The decrease is a double but RES an int: 23.9 counts as 23, and 10
                              // - 23 = -13.
                              s.character = "eula", s.eulagrimheart1On = true,
                              s.eulaIcetideRESDecrease = 23.9;
                            },
                            {-13, 10, 10, 10, 10, 10, -13, 10}},
                    ResCase{"ganyu_c1",
                            [](BuildState& s) { s.ganyuc1On = true; },
                            {10, 10, 10, 10, 10, 10, -5, 10}},
                    ResCase{"ganyu_c1_left_on_for_hutao",
                            [](BuildState& s) { s.character = "hutao", s.ganyuc1On = true; },
                            {10, 10, 10, 10, 10, 10, 10, 10}},
                    ResCase{"xiangling_c1_needs_xiangling",
                            [](BuildState& s) { s.xianglingc1On = true; },
                            {10, 10, 10, 10, 10, 10, 10, 10}},
                    ResCase{
                        "xiangling_c1",
                        [](BuildState& s) { s.character = "xiangling", s.xianglingc1On = true; },
                        {10, -5, 10, 10, 10, 10, 10, 10}},
                    ResCase{"xingqiu_c2",
                            [](BuildState& s) { s.character = "xingqiu", s.xingqiuc2On = true; },
                            {10, 10, -5, 10, 10, 10, 10, 10}},
                    ResCase{"nilou_c2",
                            [](BuildState& s) { s.character = "nilou", s.nilouc2On = true; },
                            {10, 10, -25, -25, 10, 10, 10, 10}},
                    ResCase{"deepwood_and_geo_resonance",
                            [](BuildState& s) { s.deepwood4On = s.geo2On = true; },
                            {10, 10, 10, -20, 10, 10, 10, -10}},
                    ResCase{"baleful_shadowlord_high_res",
                            [](BuildState& s) { s.enemytype = 105; },
                            {210, 210, 210, 210, 210, 210, 210, 210}},
                    ResCase{"enemy_type_outside_table",
                            [](BuildState& s) { s.enemytype = 151; },
                            {0, 0, 0, 0, 0, 0, 0, 0}},
                    ResCase{"enemy_type_zero_with_zhongli",
                            [](BuildState& s) { s.enemytype = 0, s.zhonglieOn = true; },
                            {-20, -20, -20, -20, -20, -20, -20, -20}}),
    [](const auto& info) { return info.param.name; });

TEST(EnemyResistance, EulaDecreaseStopsAfterACharacterSwitch) {
  BuildState s;
  s.character = "eula";
  s.eskilllv = 8;
  s.eulagrimheart1On = true;
  buildcalc::buildcalc(s);
  EXPECT_EQ(s.physicalRES, 10 - 23);
  EXPECT_EQ(s.cryoRES, 10 - 23);

  // The Grimheart flag stays on and the state keeps what the first run wrote, so a decrease not
  // tied to the character would show up again as -13.
  s.character = "ganyu";
  buildcalc::buildcalc(s);
  EXPECT_EQ(s.physicalRES, 10);
  EXPECT_EQ(s.cryoRES, 10);
}

TEST(EnemyDefReduction, Sums) {
  struct Case {
    std::string character;
    bool ayakac4On;
    bool nahidaconstellation2On1;
    int enemydefinput;
    int total;
  };
  // Ayaka's constellation 4 adds 30 for her alone, Nahida's constellation 2 adds 30 for other
  // characters too, and the typed value is added as it is: 30 + 30 + 100 = 160, with no cap at
  // 100.
  const Case cases[] = {
      {"ganyu", false, false, 0, 0},  {"ganyu", true, false, 40, 40},
      {"ayaka", true, false, 0, 30},  {"ganyu", false, true, 10, 40},
      {"ayaka", true, true, 40, 100}, {"ayaka", true, true, 100, 160},
  };
  for (const Case& c : cases) {
    BuildState s;
    s.character = c.character;
    s.ayakac4On = c.ayakac4On;
    s.nahidaconstellation2On1 = c.nahidaconstellation2On1;
    s.enemydefinput = c.enemydefinput;
    buildcalc::enemyDefReduction(s);
    EXPECT_EQ(s.defreductiontotal, c.total) << c.character << " " << c.enemydefinput;
  }
}

TEST(EnemyResistance, HugeTypedValuesStayWithinTheIntegers) {
  BuildState s = bareState();
  // 10 - 2147483647 would still fit an int; Zhongli's further 20 takes it past the lower end,
  // where plain signed arithmetic is undefined, so the result has to stop at the smallest int.
  s.manualresdebuffOn = s.zhonglieOn = true;
  s.manualresdebuff = std::numeric_limits<int>::max();
  buildcalc::enemyResistance(s);
  EXPECT_EQ(s.pyroRES, std::numeric_limits<int>::min());
  // A wrap to a large positive RES would give a factor of 0.
  EXPECT_GT(s.pyroRESfactor, 1.0);

  // Her 30 on top of the largest int tests the upper end the same way.
  s.character = "ayaka";
  s.ayakac4On = true;
  s.enemydefinput = std::numeric_limits<int>::max();
  buildcalc::enemyDefReduction(s);
  EXPECT_EQ(s.defreductiontotal, std::numeric_limits<int>::max());
}

}  // namespace enemy_test
