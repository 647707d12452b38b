#include "screen/layout/stat_panels/reaction_panel.h"

#include <QStringBuilder>

#include "app/i18n/translator.h"
#include "screen/layout/stat_panels/reaction_rows.h"
#include "ui/results/number_text.h"

namespace lumvarro::layout::reactionpanel {
namespace {

constexpr char kTitle[] = "Reaction Panel";
constexpr char kMastery[] = "Elemental Mastery";

// A reaction bar is a fifth of its legend value on the percent scale: 0.4 x the percent wide.
constexpr double kReactionBarFactor = 0.2;

}  // namespace

StatCard build(const BuildState& s, const Translator& tr, int statScale) {
  StatCard card{tr.translate(QString::fromUtf8(kTitle)), {}};
  // "Elemental Mastery:96 + 187.0 = 283.0". The bonus is every source the legend lists, the
  // Elemental Mastery that Nahida's "Compassion Illuminated" shares among them, so the two add up
  // to the total.
  StatBlock mastery{true,
                    tr.translate(QString::fromUtf8(kMastery)) % u':' %
                        QString::fromStdString(numbertext::plain(s.EMbase)) % u" + " %
                        numbertext::oneDecimalText(s.EMbonustotal) % u" = " %
                        numbertext::oneDecimalText(s.EMtotal),
                    buildStatRows(masteryRows(), results::StatBarKind::flat, s, tr, statScale)};
  mastery.rowsShown = !mastery.rows.legend.empty();
  card.blocks.push_back(std::move(mastery));

  const BarRule bars(results::StatBarKind::percent, kReactionBarFactor, true);
  for (const StatGroupDef& group : reactionGroups())
    card.blocks.push_back(buildStatGroup(group, bars, s, tr, statScale));
  return card;
}

std::vector<std::string_view> texts() {
  std::vector<std::string_view> words = groupWords(reactionGroups());
  const std::vector<std::string_view> mastery = labelWords(masteryRows());
  words.insert(words.end(), mastery.begin(), mastery.end());
  words.emplace_back(kTitle);
  words.emplace_back(kMastery);
  return words;
}

}  // namespace lumvarro::layout::reactionpanel
