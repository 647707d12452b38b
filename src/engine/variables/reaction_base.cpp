/*
 * Hands out one constant per character level through the shared bounds-checked look-up, so a level
 * below 1 or above 90 gives nullopt.
 */
#include "engine/variables/reaction_base.h"

#include <array>

#include "engine/variables/level_lookup.h"

namespace variables {
namespace {

// Position alone carries the level: level 60 reads index 59, which is 246. An entry added or
// dropped mid-table shifts those after it.
constexpr std::array<double, 90> reactionBase = {
    8,   9,   9,   10,  11,  12,  12,  13,  16,  17,   // 1-10
    18,  20,  22,  23,  27,  29,  31,  34,  37,  40,   // 11-20
    42,  46,  48,  51,  53,  56,  59,  61,  64,  68,   // 21-30
    71,  75,  78,  81,  85,  88,  92,  96,  100, 104,  // 31-40
    108, 112, 117, 122, 128, 134, 141, 148, 155, 162,  // 41-50
    168, 175, 182, 189, 199, 208, 217, 226, 236, 246,  // 51-60
    257, 270, 283, 296, 312, 326, 340, 354, 368, 383,  // 61-70
    397, 412, 426, 439, 457, 473, 490, 506, 522, 538,  // 71-80
    555, 571, 588, 605, 627, 644, 663, 682, 703, 723,  // 81-90
};

}  // namespace

std::optional<double> electroReactionBaseBYlv(int level) {
  return valueFromKey1(reactionBase, level);
}

}  // namespace variables
