#pragma once
// The damage card's rows as const data: per character a block of rows, read by the one builder of
// card_damage_rows.h. The pieces (numbers, tests, element rules, terms, titles) are those of the
// main screen's damage tables (ui/damage/damage_table.h).
//
// Writing a block:
//  - `hitRow(title, attack)` is the hit of an attack declared in the engine
//    (engine/damage/attacks/), under the card's own title; `strike(attack)` is such a hit inside
//    a loop; `.times` multiplies a row's hit (a reaction the card shows on its own);
//    `loopRow(title, hits, hitsOf)` sums a list of `CardHitDef`s of the element and kind of the
//    declared attack `hitsOf`; `loopRowOf<string>(title)` sums a string the engine declares
//    (`loopRowOf<string, true>` shows it reacting); `drawnRow(title, bars)`
//    draws fixed bars under its title, with `.withFigures` a figures line below them.
//  - `CardBlockDef{character, rows, layout, when}`: the rows a character adds to the box, one
//    column whose rows are centred on each other or aligned on their left edges, with a gap
//    between them.
//    A character may have several blocks: each that holds (`when`) adds its rows in table order.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/damage/attack_loop.h"
#include "ui/damage/damage_table.h"

namespace lumvarro::card {

using damage::ElementRule;
using damage::FixedList;
using damage::Number;
using damage::Term;
using damage::Test;
using damage::Title;

// One hit: its scaling terms, its own damage bonuses (a bonus that does not apply is written as
// 0, which the formula adds as nothing), whether it leaves out the flat aggravate and spread
// additions, the factor of its damage, and while what a loop counts it.
struct CardHitDef {
  attacks::Terms terms{};
  attacks::Bonuses extra{};
  bool ignorereaction = false;
  Number multiplier = 1;
  Test when{};
};

// Which colour a fixed bar takes: a shade of the row's element or a colour of its own.
enum class BarShade : std::uint8_t { nonCrit, expected, crit, fixed };

struct DrawnBarDef {
  double width = 0;
  BarShade shade = BarShade::fixed;
  std::uint32_t argb = 0;  // 0xAARRGGBB
};

constexpr DrawnBarDef shadeBar(double width, BarShade shade) {
  return {width, shade, 0};
}
constexpr DrawnBarDef colourBar(double width, std::uint32_t argb) {
  return {width, BarShade::fixed, argb};
}

enum class CardRowKind : std::uint8_t { hit, loop, drawn };

struct CardRowDef {
  CardRowKind kind = CardRowKind::hit;
  Title title{};
  ElementRule element = Element::physical;
  AttackKind attack = AttackKind::normal;
  // Single hits: the hit and the arguments the formula takes for it.
  CardHitDef hit{};
  Number alonebonusCR{};
  Number alonebonusCD{};
  Number ignoreDef{};
  // Loop rows: the hits summed in list order.
  std::span<const CardHitDef> hits{};
  // Drawn rows: the bars in paint order and, with `figured`, the figures line of the given
  // figures (non-critical, expected, critical) under the gap below the bars.
  FixedList<DrawnBarDef, 3> bars{};
  bool figured = false;
  std::array<Number, 3> figures{};

  constexpr CardRowDef times(Number factor) const {
    CardRowDef row = *this;
    row.hit.multiplier = factor;
    return row;
  }
  constexpr CardRowDef withFigures(std::array<Number, 3> given) const {
    CardRowDef row = *this;
    row.figured = true;
    row.figures = given;
    return row;
  }
};

constexpr CardRowDef hitRow(Title title, attacks::Terms terms, ElementRule element,
                            AttackKind attack) {
  CardRowDef row;
  row.title = title;
  row.element = element;
  row.attack = attack;
  row.hit.terms = terms;
  return row;
}

// One hit of a declared attack (engine/damage/attacks/): its terms and own bonuses, with or
// without the flat reaction additions, times `multiplier`.
constexpr CardHitDef strike(const attacks::AttackDef& attack, bool ignorereaction = false,
                            Number multiplier = 1) {
  return {attack.terms, attack.extra, ignorereaction, multiplier};
}

// The row of a declared attack under a title of the card's own: the hit and everything it takes
// beyond its terms.
constexpr CardRowDef hitRow(Title title, const attacks::AttackDef& attack) {
  CardRowDef row = hitRow(title, attack.terms, attack.element, attack.kind);
  row.hit = strike(attack, false, attack.multiplier);
  row.alonebonusCR = attack.critRate;
  row.alonebonusCD = attack.critDamage;
  row.ignoreDef = attack.ignoredDef;
  return row;
}

constexpr CardRowDef loopRow(Title title, std::span<const CardHitDef> hits, ElementRule element,
                             AttackKind attack) {
  CardRowDef row;
  row.kind = CardRowKind::loop;
  row.title = title;
  row.element = element;
  row.attack = attack;
  row.hits = hits;
  return row;
}

// A loop of hits whose element and kind are those of the declared attack `hitsOf`, the attack its
// hits are of.
constexpr CardRowDef loopRow(Title title, std::span<const CardHitDef> hits,
                             const attacks::AttackDef& hitsOf) {
  return loopRow(title, hits, hitsOf.element, hitsOf.kind);
}

// The strikes of a string the engine declares (engine/damage/attack_loop.h), plain or reacting
// (the strikes it amplifies take its factor), each counted while its condition holds.
template <const attacks::LoopDef& kLoop, bool kReacting = false>
inline constexpr auto kLoopStrikes = [] {
  std::array<CardHitDef, kLoop.hits.size()> hits{};
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const attacks::LoopHit& hit = kLoop.hits[i];
    hits[i] = strike(*hit.attack, !hit.flatReaction,
                     kReacting && hit.amplified ? kLoop.amplifier : Number(1));
    hits[i].when = hit.when;
  }
  return hits;
}();

// The loop row of a declared string, of the element and kind of its first strike's attack.
template <const attacks::LoopDef& kLoop, bool kReacting = false>
constexpr CardRowDef loopRowOf(Title title) {
  return loopRow(title, kLoopStrikes<kLoop, kReacting>, kLoop.firstAttack());
}

// A title over fixed bars; shades are taken from `element`.
constexpr CardRowDef drawnRow(Title title, FixedList<DrawnBarDef, 3> bars,
                              ElementRule element = Element::physical) {
  CardRowDef row;
  row.kind = CardRowKind::drawn;
  row.title = title;
  row.element = element;
  row.bars = bars;
  return row;
}

// How the rows of a block stand on each other.
struct BlockLayout {
  bool centred = true;  // false: aligned on their left edges
  double spacing = 0;   // the gap between neighbouring rows
};

struct CardBlockDef {
  std::string_view character{};
  std::span<const CardRowDef> rows{};
  BlockLayout layout{};
  Test when{};
};

// The blocks of "ganyu" to "kokomi", and of "tighnari" to "dehya", in the order the box tests
// them: the first list, then the second.
std::span<const CardBlockDef> cardBlocksGanyuToKokomi();
std::span<const CardBlockDef> cardBlocksTighnariToDehya();

}  // namespace lumvarro::card
