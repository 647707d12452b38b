/*
 * Picks the analysis cards of the build's character from a constant table and computes the gain of
 * every candidate in their rows.
 */
#include <algorithm>

#include "dialogs/analysis/analysis_cards.h"

namespace lumvarro::analysis {
namespace {

// Row order is the order the cards are returned in. A key may stand in several rows: "tartaglia"
// yields two cards.
const std::array<DispatchRow, 22> kDispatch{{
    {{"ganyu"}, &kGanyuCard},
    {{"yoimiya"}, &kYoimiyaCard},
    {{"ayaka"}, &kAyakaCard},
    {{"raiden"}, &kRaidenCard},
    {{"hutao"}, &kHutaoCard},
    {{"eula"}, &kEulaCard},
    {{"itto"}, &kIttoCard},
    {{"xiao"}, &kXiaoCard},
    {{"zhongli", "tighnari", "nilou", "cyno", "diy", "dehya"}, nullptr},
    {{"yae"}, &kYaeCard},
    {{"nahida"}, &kNahidaCard},
    {{"keqing"}, &kKeqingCard},
    {{"alhaitham"}, &kAlhaithamCard},
    {{"fischl"}, &kFischlCard},
    {{"wanderer"}, &kWandererCard},
    {{"ayato"}, &kAyatoCard},
    {{"xiangling"}, &kXianglingCard},
    {{"tartaglia"}, &kTartagliaBurstCard},
    {{"tartaglia"}, &kTartagliaStanceCard},
    {{"xingqiu"}, &kXingqiuCard},
    {{"yelan"}, &kYelanCard},
    {{"kokomi"}, &kKokomiCard},
}};

// The target is modelled once and shared by all rows. A one-candidate row leaves its second gain
// empty.
CardGains analyseCard(const BuildState& s, const CardDef& card) {
  const Target target = card.model(s);
  CardGains result{&card, {}};
  for (const RowDef& row : card.rows) {
    RowGains gains{&row, {}};
    std::size_t i = 0;
    for (const Candidate& candidate : row.shown())
      gains.gains[i++] = gainOf(row.formula(target, candidate));
    result.rows.push_back(gains);
  }
  return result;
}

}  // namespace

std::span<const DispatchRow> dispatchTable() {
  return kDispatch;
}

std::vector<CardGains> analyse(const BuildState& s) {
  std::vector<CardGains> cards;
  for (const DispatchRow& row : kDispatch) {
    // Unused key slots are empty strings, so an empty character would match every row with fewer
    // than six keys.
    if (std::ranges::find(row.keys, s.character) == row.keys.end() || s.character.empty()) continue;
    // A row without a card still adds an entry, with a null def and no rows.
    cards.push_back(row.card ? analyseCard(s, *row.card) : CardGains{nullptr, {}});
  }
  return cards;
}

}  // namespace lumvarro::analysis
