// The damage column's panel tables write no hit of their own: every damage row and every summed
// row reads an attack the engine declares (engine/damage/attacks/), so a hit's terms, element,
// kind and options stand in the engine only.

#include <gtest/gtest.h>

#include <span>

#include "screen/layout/damage/elemental_tables.h"
#include "screen/layout/damage/normal_atk_table.h"

namespace lumvarro {
namespace declared_rows_test {

using damage::DamageBlock;
using damage::DamageRowDef;
using damage::RowKind;

bool isHit(const DamageRowDef& row) {
  return row.kind == RowKind::damage || row.kind == RowKind::summed;
}

TEST(DamagePanelTables, EveryHitRowReadsADeclaredAttack) {
  const struct {
    const char* panel;
    std::span<const DamageBlock> blocks;
  } panels[] = {{"normal", layout::normal_atk::normalAtkBlocks()},
                {"skill", layout::elemental::skillBlocks()},
                {"burst", layout::elemental::burstBlocks()}};
  for (const auto& [panel, blocks] : panels) {
    for (const DamageBlock& block : blocks) {
      int hits = 0;
      for (std::size_t i = 0; i < block.rows.size(); ++i) {
        if (!isHit(block.rows[i])) continue;
        ++hits;
        EXPECT_TRUE(block.rows[i].declared)
            << panel << " panel, " << block.character << ", row " << i;
      }
      EXPECT_GT(hits, 0) << panel << " panel, " << block.character;
    }
  }
  // The rows every character shows after its block are the engine's figures or reactions.
  for (const auto rows : {layout::normal_atk::weaponProcRows(), layout::elemental::reactionRows()})
    for (const DamageRowDef& row : rows) EXPECT_FALSE(isHit(row));
}

}  // namespace declared_rows_test
}  // namespace lumvarro
