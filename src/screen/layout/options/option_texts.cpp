/*
 * Walks the same tile definitions the panel draws from and gathers their English texts into one
 * flat list, in panel order and with repeats kept. Row and tile conditions are not asked, so the
 * texts of hidden rows are in it too.
 */
#include "screen/layout/options/option_texts.h"

#include "screen/layout/options/options_column.h"

namespace lumvarro::option_texts {
namespace {

void addLabel(std::vector<std::string_view>& texts, const options::Label& label) {
  for (int i = 0; i < label.count; ++i) {
    const std::string_view text = label.pieces[static_cast<std::size_t>(i)].text;
    if (options::translatable(text)) texts.push_back(text);
  }
}

}  // namespace

std::vector<std::string_view> all() {
  std::vector<std::string_view> texts{"Options Panel"};
  for (const options::OptionTileDef& tile : options::optionTiles()) {
    texts.push_back(tile.title);
    for (const std::span<const options::OptionRow> table : tile.tables) {
      for (const options::OptionRow& row : table) {
        addLabel(texts, row.label);
        addLabel(texts, row.chipLabel);
        for (const options::ChoiceChip& chip : row.chips) addLabel(texts, chip.label);
        // Tooltips and tile titles skip the translatable test that label pieces and indicators go
        // through.
        if (!row.tooltip.empty()) texts.push_back(row.tooltip);
        if (options::translatable(row.indicator.text)) texts.push_back(row.indicator.text);
      }
    }
  }
  return texts;
}

}  // namespace lumvarro::option_texts
