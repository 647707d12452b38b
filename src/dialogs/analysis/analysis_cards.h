#pragma once
// The analysis cards of every character and the dispatch table that picks them.

#include <optional>
#include <string_view>
#include <vector>

#include "dialogs/analysis/analysis_card_defs.h"

namespace lumvarro::analysis {

// Cards whose rows go through the damage formula.
extern const CardDef kGanyuCard, kYoimiyaCard, kAyakaCard, kNahidaCard, kKeqingCard, kAlhaithamCard,
    kFischlCard, kWandererCard;
// Cards that work their gains out from the totals of the build.
extern const CardDef kRaidenCard, kHutaoCard, kEulaCard, kIttoCard, kXiaoCard, kYaeCard;
extern const CardDef kAyatoCard, kXianglingCard, kXingqiuCard, kTartagliaBurstCard,
    kTartagliaStanceCard, kYelanCard, kKokomiCard;

// One row of the dispatch table: the keys it serves and its card, none for the card that says
// there is no analysis.
struct DispatchRow {
  std::array<std::string_view, 6> keys;
  const CardDef* card;
};
std::span<const DispatchRow> dispatchTable();

struct RowGains {
  const RowDef* def;
  std::array<std::optional<double>, 2> gains;  // per shown candidate
};
struct CardGains {
  const CardDef* def;  // nullptr: the no-analysis card
  std::vector<RowGains> rows;
};

// The cards of the current character in the order of the dispatch table, every gain computed.
std::vector<CardGains> analyse(const BuildState& s);

}  // namespace lumvarro::analysis
