#pragma once
// The damage card's rows as const data: per character a block of rows, read by the one builder of
// card_damage_rows.h. The pieces (numbers, tests, element rules, terms, titles) are those of the
// main screen's damage tables (ui/damage/damage_table.h).
//
// Writing a block:
//  - `hitRow(title, attack)` is the hit of an attack declared in the engine
//    (engine/damage/attacks/), under the card's own title; `.times` multiplies it (a reaction the
//    card shows on its own); `loopRowOf<string>(title)` sums a string the engine declares
//    (`loopRowOf<string, true>` shows it reacting). Their figures are the engine's
//    (`attacks::hitFigures`, `attacks::loopFigures`), every bonus of the build inside.
//    `drawnRow(title, bars)` draws fixed bars under its title, with `.withFigures` a figures line
//    below them.
//  - `CardBlockDef{character, rows, layout, when}`: the rows a character adds to the box, one
//    column whose rows are centred on each other or aligned on their left edges, with a gap
//    between them.
//    A character may have several blocks: each that holds (`when`) adds its rows in table order.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/damage/attack_loop.h"
#include "ui/damage/damage_table.h"

namespace lumvarro::card {

using damage::ElementRule;
using damage::FixedList;
using damage::Number;
using damage::Test;
using damage::Title;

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
  // Single hits: the declared attack.
  attacks::AttackDef hit{};
  // Loop rows: the declared string, shown plain or reacting.
  const attacks::LoopDef* loop = nullptr;
  bool reacting = false;
  // Drawn rows: the bars in paint order and, with `figured`, the figures line of the given
  // figures (non-critical, expected, critical) under the gap below the bars.
  FixedList<DrawnBarDef, 3> bars{};
  bool figured = false;
  std::array<Number, 3> figures{};

  constexpr CardRowDef times(Number factor) const {
    CardRowDef row = *this;
    row.hit = row.hit.times(factor);
    return row;
  }
  constexpr CardRowDef withFigures(std::array<Number, 3> given) const {
    CardRowDef row = *this;
    row.figured = true;
    row.figures = given;
    return row;
  }
};

// The row of a declared attack (engine/damage/attacks/) under a title of the card's own.
constexpr CardRowDef hitRow(Title title, const attacks::AttackDef& attack) {
  CardRowDef row;
  row.title = title;
  row.element = attack.element;
  row.hit = attack;
  return row;
}

// The row of a string the engine declares (engine/damage/attack_loop.h), plain or reacting (the
// strikes it amplifies take its factor), of the element of its first strike's attack.
template <const attacks::LoopDef& kLoop, bool kReacting = false>
constexpr CardRowDef loopRowOf(Title title) {
  CardRowDef row;
  row.kind = CardRowKind::loop;
  row.title = title;
  row.element = kLoop.firstAttack().element;
  row.loop = &kLoop;
  row.reacting = kReacting;
  return row;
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
