// The texts of the skill, burst and reaction panels.

#include "screen/layout/damage/elemental_tables.h"
#include "ui/damage/damage_rows.h"

namespace lumvarro::layout::elemental {

std::vector<std::string_view> texts() {
  std::vector<std::string_view> texts;
  for (const auto& rows : {damage::tableTexts(skillBlocks()), damage::tableTexts(burstBlocks()),
                           damage::tableTexts({}, reactionRows())}) {
    texts.insert(texts.end(), rows.begin(), rows.end());
  }
  return texts;
}

}  // namespace lumvarro::layout::elemental
