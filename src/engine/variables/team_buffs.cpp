/*
 * Keeps each buff's scaling as a constant array and reads it through one shared look-up that takes
 * a key counted from 1. The talent tables hold 15 entries and the party table 4; a key outside its
 * table gives nullopt, not the nearest entry. Units differ between the tables, so a result has
 * meaning only together with the function it came from.
 */
#include "engine/variables/team_buffs.h"

#include <array>

#include "engine/variables/level_lookup.h"

namespace variables {
namespace {

using Talent15 = std::array<double, 15>;
using Talent15Int = std::array<int, 15>;

constexpr Talent15 bennetQ = {56,   60.2,  64.4,  70,  74.2, 78.4, 84, 89.6,
                              95.2, 100.8, 106.4, 112, 119,  126,  133};
constexpr Talent15 kujoE = {42.96, 46.18, 49.4,  53.7,  56.92, 60.14, 64.44, 68.74,
                            73.03, 77.33, 81.62, 85.92, 91.29, 96.66, 102.03};
constexpr Talent15Int gorouE = {206, 222, 237, 258, 273, 289, 309, 330,
                                350, 371, 392, 412, 438, 464, 490};
// Stops growing at level 10; the repeated 60s keep levels 11 to 15 inside the table instead of
// turning them into nullopt.
constexpr Talent15Int monaQ = {42, 44, 46, 48, 50, 52, 54, 56, 58, 60, 60, 60, 60, 60, 60};
// Reaches 0.3 at level 9 already, one level before the other two tables that level off.
constexpr Talent15 raidenE = {0.22, 0.23, 0.24, 0.25, 0.26, 0.27, 0.28, 0.29,
                              0.3,  0.3,  0.3,  0.3,  0.3,  0.3,  0.3};
constexpr Talent15 faruzanQ = {18,   19.4, 20.7, 22.5, 23.8, 25.2, 27,  28.8,
                               30.6, 32.4, 34.2, 36,   38.3, 40.5, 42.8};
constexpr Talent15 shenheE = {45.66, 49.08, 52.5,  57.07, 60.49, 63.92,  68.48, 73.05,
                              77.62, 82.18, 86.75, 91.31, 97.02, 102.73, 108.43};
constexpr Talent15Int shenheQ = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15, 15, 15, 15, 15};
constexpr Talent15 yunjinQ = {32.16, 34.57, 36.98, 40.2,  42.61, 45.02, 48.24, 51.46,
                              54.67, 57.89, 61.1,  64.32, 68.34, 72.36, 76.38};
// The steps are uneven: 2.5 up to the third entry, then 4 to reach 11.5, so n * 2.5 would give 10
// for the fourth.
constexpr std::array<double, 4> yunjinPartyNum = {2.5, 5, 7.5, 11.5};

}  // namespace

std::optional<double> bennetqlvtoratio(int lv) {
  return valueFromKey1(bennetQ, lv);
}
std::optional<double> kujoelvtoratio(int lv) {
  return valueFromKey1(kujoE, lv);
}
std::optional<int> gorouelvtodef(int lv) {
  return valueFromKey1(gorouE, lv);
}
std::optional<int> monaqlvtoratio(int lv) {
  return valueFromKey1(monaQ, lv);
}
std::optional<double> raidenelvtoratio(int lv) {
  return valueFromKey1(raidenE, lv);
}
std::optional<double> faruzanqlvtoratio(int lv) {
  return valueFromKey1(faruzanQ, lv);
}
std::optional<double> shenheelvtoratio(int lv) {
  return valueFromKey1(shenheE, lv);
}
std::optional<int> shenheqlvtoratio(int lv) {
  return valueFromKey1(shenheQ, lv);
}
std::optional<double> yunjinqlvtoratio(int lv) {
  return valueFromKey1(yunjinQ, lv);
}
std::optional<double> yunjinpartynumtoratio(int n) {
  return valueFromKey1(yunjinPartyNum, n);
}

}  // namespace variables
