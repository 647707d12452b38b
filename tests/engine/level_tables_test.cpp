/*
 * Pins the lookup functions in variables to numbers written out as literals. Artifact main stats
 * and team buffs are data-driven: a case row pairs a function pointer with its expected values,
 * and one test loops over the rows and also probes keys outside the table, which must yield
 * nullopt. Functions that return optional<int> go through the asReal adapters so that they fit the
 * same optional<double> pointer type. Party size and reaction base values are checked by direct
 * calls.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "engine/variables/variables.h"

namespace {

using Six = std::array<double, 6>;
using Fifteen = std::array<double, 15>;

// One artifact main stat. Position i of fourStar and fiveStar belongs to entry i of the levels
// array in the test below, so the two orders must stay in step.
struct ArtifactCase {
  const char* name;
  std::optional<double> (*lookUp)(int rarity, int level);
  Six fourStar;
  Six fiveStar;
};

// F is a template argument rather than a parameter, so asReal<F> is itself a plain function whose
// address fits ArtifactCase::lookUp. A capturing lambda would not convert to that pointer.
template <std::optional<int> (*F)(int, int)>
std::optional<double> asReal(int rarity, int level) {
  const auto v = F(rarity, level);
  // An empty result stays empty instead of turning into 0, which keeps the out-of-table checks
  // meaningful for integer tables.
  return v ? std::optional<double>(*v) : std::nullopt;
}

const Six hpAtkElement4 = {8.1, 13.4, 20.6, 27.7, 34.8, 34.8};
const Six hpAtkElement5 = {9, 14.9, 22.8, 30.8, 38.7, 46.6};
const Six defPhysical4 = {10.1, 16.8, 25.7, 34.6, 43.5, 43.5};
const Six defPhysical5 = {11.2, 18.6, 28.6, 38.5, 48.4, 58.3};
const Six em4 = {32, 54, 82, 111, 139, 139};
const Six em5 = {36, 60, 91, 123, 155, 187};

const ArtifactCase artifactCases[] = {
    {"a1hpbyLVL",
     asReal<variables::a1hpbyLVL>,
     {828, 1377, 2108, 2839, 3571, 3571},
     {920, 1530, 2342, 3155, 3967, 4780}},
    {"a2atkbyLVL",
     asReal<variables::a2atkbyLVL>,
     {54, 90, 137, 185, 232, 232},
     {60, 100, 152, 205, 258, 311}},
    {"a3HPpercentbyLVL", variables::a3HPpercentbyLVL, hpAtkElement4, hpAtkElement5},
    {"a3atkpercentbyLVL", variables::a3atkpercentbyLVL, hpAtkElement4, hpAtkElement5},
    {"a4HPpercentbyLVL", variables::a4HPpercentbyLVL, hpAtkElement4, hpAtkElement5},
    {"a4atkpercentbyLVL", variables::a4atkpercentbyLVL, hpAtkElement4, hpAtkElement5},
    {"a4ElementDMGpercentbyLVL", variables::a4ElementDMGpercentbyLVL, hpAtkElement4, hpAtkElement5},
    {"a5HPpercentbyLVL", variables::a5HPpercentbyLVL, hpAtkElement4, hpAtkElement5},
    {"a5atkpercentbyLVL", variables::a5atkpercentbyLVL, hpAtkElement4, hpAtkElement5},
    {"a3defpercentbyLVL", variables::a3defpercentbyLVL, defPhysical4, defPhysical5},
    {"a4defpercentbyLVL", variables::a4defpercentbyLVL, defPhysical4, defPhysical5},
    {"a5defpercentbyLVL", variables::a5defpercentbyLVL, defPhysical4, defPhysical5},
    {"a4PhysicalDMGpercentbyLVL", variables::a4PhysicalDMGpercentbyLVL, defPhysical4, defPhysical5},
    {"a3EMbyLVL", asReal<variables::a3EMbyLVL>, em4, em5},
    {"a4EMbyLVL", asReal<variables::a4EMbyLVL>, em4, em5},
    {"a5EMbyLVL", asReal<variables::a5EMbyLVL>, em4, em5},
    {"a3ERpercentbyLVL",
     variables::a3ERpercentbyLVL,
     {9, 14.9, 22.8, 30.8, 38.7, 38.7},
     {10, 16.6, 25.4, 34.2, 43, 51.8}},
    {"a5CRbyLVL",
     variables::a5CRbyLVL,
     {5.4, 9, 13.7, 18.5, 23.2, 23.2},
     {6, 9.9, 15.2, 20.5, 25.8, 31.1}},
    {"a5CDbyLVL",
     variables::a5CDbyLVL,
     {10.8, 17.9, 27.4, 36.9, 46.4, 46.4},
     {12, 19.9, 30.5, 41, 51.6, 62.2}},
    {"a5HBbyLVL",
     variables::a5HBbyLVL,
     {6.2, 10.3, 15.8, 21.3, 26.8, 26.8},
     {6.9, 11.5, 17.6, 23.7, 29.8, 35.9}},
};

TEST(ArtifactMainStats, EveryTableByRarityAndLevel) {
  const std::array<int, 6> levels = {1, 4, 8, 12, 16, 20};
  for (const auto& c : artifactCases) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
      // An empty optional compares unequal to a plain double, so a missing entry fails here
      // without being dereferenced. There is no tolerance: the lookup must return the same double
      // as the literal.
      EXPECT_EQ(c.lookUp(4, levels[i]), c.fourStar[i]) << c.name << " 4-star level " << levels[i];
      EXPECT_EQ(c.lookUp(5, levels[i]), c.fiveStar[i]) << c.name << " 5-star level " << levels[i];
    }
  }
}

TEST(ArtifactMainStats, EdgeValues) {
  EXPECT_EQ(variables::a1hpbyLVL(4, 20), 3571);
  EXPECT_EQ(variables::a1hpbyLVL(4, 16), 3571);
  EXPECT_EQ(variables::a1hpbyLVL(5, 20), 4780);
  EXPECT_EQ(variables::a4ElementDMGpercentbyLVL(5, 20), 46.6);
  EXPECT_EQ(variables::a3atkpercentbyLVL(5, 20), 46.6);
  EXPECT_EQ(variables::a4PhysicalDMGpercentbyLVL(5, 20), 58.3);
}

TEST(ArtifactMainStats, RaritiesAndLevelsOutsideTheTablesFindNothing) {
  for (const auto& c : artifactCases) {
    EXPECT_EQ(c.lookUp(3, 20), std::nullopt) << c.name;
    EXPECT_EQ(c.lookUp(6, 20), std::nullopt) << c.name;
    // 2, 5 and 19 lie between table levels, so this demands an exact key match, with no
    // interpolation and no rounding of 19 to 20.
    for (int level : {0, 2, 5, 19, 21})
      EXPECT_EQ(c.lookUp(5, level), std::nullopt) << c.name << " level " << level;
  }
}

struct TeamBuffCase {
  const char* name;
  std::optional<double> (*lookUp)(int level);
  Fifteen values;
};

// Overload for lookups keyed by level alone. The type of F decides between the two templates,
// since a one-argument function cannot be the template argument of the two-argument version.
template <std::optional<int> (*F)(int)>
std::optional<double> asReal(int level) {
  const auto v = F(level);
  return v ? std::optional<double>(*v) : std::nullopt;
}

const TeamBuffCase teamBuffCases[] = {
    {"bennetqlvtoratio",
     variables::bennetqlvtoratio,
     {56, 60.2, 64.4, 70, 74.2, 78.4, 84, 89.6, 95.2, 100.8, 106.4, 112, 119, 126, 133}},
    {"kujoelvtoratio",
     variables::kujoelvtoratio,
     {42.96, 46.18, 49.4, 53.7, 56.92, 60.14, 64.44, 68.74, 73.03, 77.33, 81.62, 85.92, 91.29,
      96.66, 102.03}},
    {"gorouelvtodef",
     asReal<variables::gorouelvtodef>,
     {206, 222, 237, 258, 273, 289, 309, 330, 350, 371, 392, 412, 438, 464, 490}},
    {"monaqlvtoratio",
     asReal<variables::monaqlvtoratio>,
     {42, 44, 46, 48, 50, 52, 54, 56, 58, 60, 60, 60, 60, 60, 60}},
    {"raidenelvtoratio",
     variables::raidenelvtoratio,
     {0.22, 0.23, 0.24, 0.25, 0.26, 0.27, 0.28, 0.29, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3}},
    {"faruzanqlvtoratio",
     variables::faruzanqlvtoratio,
     {18, 19.4, 20.7, 22.5, 23.8, 25.2, 27, 28.8, 30.6, 32.4, 34.2, 36, 38.3, 40.5, 42.8}},
    {"shenheelvtoratio",
     variables::shenheelvtoratio,
     {45.66, 49.08, 52.5, 57.07, 60.49, 63.92, 68.48, 73.05, 77.62, 82.18, 86.75, 91.31, 97.02,
      102.73, 108.43}},
    {"shenheqlvtoratio",
     asReal<variables::shenheqlvtoratio>,
     {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15, 15, 15, 15, 15}},
    {"yunjinqlvtoratio",
     variables::yunjinqlvtoratio,
     {32.16, 34.57, 36.98, 40.2, 42.61, 45.02, 48.24, 51.46, 54.67, 57.89, 61.1, 64.32, 68.34,
      72.36, 76.38}},
};

TEST(TeamBuffTables, EveryTableByTalentLevel) {
  for (const auto& c : teamBuffCases) {
    // Levels count from 1 and the array from 0, so level 15 reads values[14].
    for (int level = 1; level <= 15; ++level)
      EXPECT_EQ(c.lookUp(level), c.values[static_cast<std::size_t>(level - 1)])
          << c.name << " level " << level;
    EXPECT_EQ(c.lookUp(0), std::nullopt) << c.name;
    EXPECT_EQ(c.lookUp(16), std::nullopt) << c.name;
  }
}

// The step from three to four members is 4 while the earlier ones are 2.5, so a linear formula
// would give 10 instead of 11.5.
TEST(TeamBuffTables, YunJinPartySize) {
  EXPECT_EQ(variables::yunjinpartynumtoratio(1), 2.5);
  EXPECT_EQ(variables::yunjinpartynumtoratio(2), 5.0);
  EXPECT_EQ(variables::yunjinpartynumtoratio(3), 7.5);
  EXPECT_EQ(variables::yunjinpartynumtoratio(4), 11.5);
  EXPECT_EQ(variables::yunjinpartynumtoratio(0), std::nullopt);
  EXPECT_EQ(variables::yunjinpartynumtoratio(5), std::nullopt);
}

TEST(ReactionBase, ValuesByCharacterLevel) {
  EXPECT_EQ(variables::electroReactionBaseBYlv(1), 8.0);
  EXPECT_EQ(variables::electroReactionBaseBYlv(10), 17.0);
  EXPECT_EQ(variables::electroReactionBaseBYlv(50), 162.0);
  EXPECT_EQ(variables::electroReactionBaseBYlv(55), 199.0);
  EXPECT_EQ(variables::electroReactionBaseBYlv(80), 538.0);
  EXPECT_EQ(variables::electroReactionBaseBYlv(90), 723.0);
  EXPECT_EQ(variables::electroReactionBaseBYlv(0), std::nullopt);
  EXPECT_EQ(variables::electroReactionBaseBYlv(91), std::nullopt);
  // Values must not fall from one level to the next, though equal neighbours pass. The
  // dereferences rely on levels 1 to 90 each having an entry.
  for (int level = 2; level <= 90; ++level)
    EXPECT_LE(*variables::electroReactionBaseBYlv(level - 1),
              *variables::electroReactionBaseBYlv(level))
        << level;
}

}  // namespace
