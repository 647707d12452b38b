/*
 * Joins the two block lists, in panel order, into one static vector on the first call; later calls
 * return that same storage.
 */
#include "screen/layout/damage/normal_atk_table.h"

#include <vector>

namespace lumvarro::layout::normal_atk {

std::span<const damage::DamageBlock> normalAtkBlocks() {
  static const std::vector<damage::DamageBlock> blocks = [] {
    std::vector<damage::DamageBlock> all;
    for (const auto part : {blocksGanyuToXingqiu(), blocksYelanToDiy()})
      all.insert(all.end(), part.begin(), part.end());
    return all;
  }();
  return blocks;
}

}  // namespace lumvarro::layout::normal_atk
