/*
 * Builds one bonus group from its definition: the conditions are asked of the build state first,
 * and the total line and the rows are made only where they hold. The rows themselves come from the
 * shared stat table builder.
 */
#include "ui/common/stat_group.h"

#include <QStringBuilder>

#include "app/i18n/translator.h"
#include "ui/results/number_text.h"

namespace lumvarro::layout {

StatBlock buildStatGroup(const StatGroupDef& group, const BarRule& bars, const BuildState& s,
                         const Translator& tr, int statScale) {
  StatBlock block;
  block.summaryShown = group.lineShown(s);
  // A hidden line shows nothing (StatBlockModel empties it), so it is not written.
  if (block.summaryShown)
    block.summary = tr.translateUtf8(group.label) % u':' %
                    numbertext::oneDecimalText(group.lineValue(s)) % u'%';
  if (group.rowsShown(s)) block.rows = buildStatRows(*group.rows, bars, s, tr, statScale);
  // Judged by the rows built, not by the group's condition: a group whose sources are all off
  // reports false even if rowsShown held.
  block.rowsShown = !block.rows.legend.empty() || !block.rows.bars.empty();
  block.gapAfter = group.gapAfter(s) ? kGroupGap : 0;
  return block;
}

std::vector<std::string_view> groupWords(const std::vector<StatGroupDef>& groups) {
  std::vector<std::string_view> words;
  for (const StatGroupDef& group : groups) {
    words.emplace_back(group.label);
    // Rows are read here whatever the group's conditions say, so the pointer must be set even for
    // a group that never shows them.
    const std::vector<std::string_view> rowWords = labelWords(*group.rows);
    words.insert(words.end(), rowWords.begin(), rowWords.end());
  }
  return words;
}

}  // namespace lumvarro::layout
