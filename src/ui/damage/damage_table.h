#pragma once
// Damage-row tables: the rows of a damage panel written as const data and read by one builder
// (damage_rows.h), so no panel has code of its own per character.
//
// Adding a panel's table:
//  1. Write each character's block as `constexpr DamageRowDef kName[] = {...};` (or
//     `constexpr auto kName = rowsOf(...)`, which joins single rows and runs of rows), one entry
//     per row in the order the panel shows them. Rows are made by `attackRow`, `summedLoop`
//     (loop_hits.h), `melt`/`vaporize`, `givenRow` and `barRow`. A row says where it stands
//     (`place`: header of a collapsible group, in the body of the group above, or a row of its
//     own), its title (`titled`, `fixedTitle`, `perLoopTitle`, ... or raw `TitlePiece`s) and what
//     it shows; `.shownWhen` and `.gapBelow` change the rest. A hit is an attack the engine
//     declares (engine/damage/attacks/), written with `attackRow`: its figures are the engine's
//     (`attacks::hitFigures`), every bonus of the build inside, and the row adds only its place
//     and title. A summed row sums a string of hits the engine declares
//     (engine/damage/attack_loop.h, `attacks::loopFigures`), of the element and kind of its first
//     strike's attack: a game figure stands in the engine only. (`damageRow` writes a hit of
//     terms of its own, which no panel of the app does.)
//     Numbers are constants, build-state members (`&BuildState::hit1DMG`) or captureless lambdas
//     over the state. A Melt or Vaporize row stands right after the row it varies and repeats it
//     with the reaction's factor in place of the hit's multiplier (on every strike of a string).
//  2. List the blocks: `constexpr DamageBlock kPanel[] = {{"ganyu", kGanyu}, ...};`.
//  3. Give the title key and the blocks to a `DamagePanelModel` (damage_panel_model.h) that the
//     damage column owns, and lay it out with `DamagePanel.qml`.
//  4. `tableTexts(kPanel)` (damage_rows.h) lists every label key for the view's text list; each
//     needs an entry in the view's language files.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/damage/attack_def.h"
#include "engine/damage/attack_loop.h"
#include "engine/damage/damage_types.h"
#include "engine/state/build_state.h"
#include "ui/common/label_parts.h"

namespace lumvarro::damage {

using labels::firstRatio;
using labels::label;
using labels::Number;
using labels::number;
using labels::NumberFormat;
using labels::StateNumber;
using labels::text;
using labels::TitlePiece;
// The attack vocabulary of the engine (engine/damage/attack_def.h): a row of an attack reads its
// declaration through `attackRow`.
using attacks::atk;
using attacks::AttackDef;
using attacks::def;
using attacks::ElementRule;
using attacks::em;
using attacks::FixedList;
using attacks::hp;
using attacks::kCryoMelt;
using attacks::kHydroVaporize;
using attacks::kPyroMelt;
using attacks::kPyroVaporize;
using attacks::StateElement;
using attacks::StateTest;
using attacks::Term;
using attacks::Test;
using attacks::unless;

using Title = FixedList<TitlePiece, 8>;

// What the usual title form lets a row change: the format of the value and the ending.
struct TitleForm {
  NumberFormat format = NumberFormat::plain;
  std::string_view ending = "%)";
};

// "<label>:(<first ratio>%)".
constexpr Title titled(std::string_view key, TitleForm form = {}) {
  return {label(key), text(":("), firstRatio(form.format), text(form.ending)};
}
// "<label><label>:(<first ratio>%)", the two labels joined without a separator.
constexpr Title titled(std::string_view first, std::string_view second, TitleForm form = {}) {
  return {label(first), label(second), text(":("), firstRatio(form.format), text(form.ending)};
}
// "<label>:(<value>%)" with a value other than the first ratio.
constexpr Title valueTitled(std::string_view key, Number value, TitleForm form = {}) {
  return {label(key), text(":("), number(value, form.format), text(form.ending)};
}
// "<label><fixed text>".
constexpr Title fixedTitle(std::string_view key, std::string_view fixed) {
  return {label(key), text(fixed)};
}
constexpr Title fixedTitle(std::string_view first, std::string_view second,
                           std::string_view fixed) {
  return {label(first), label(second), text(fixed)};
}
// "<label>:" (no value).
constexpr Title colonTitle(std::string_view key) {
  return {label(key), text(":")};
}
// "<label>/<per loop>:", the title of a whole attack string.
constexpr Title perLoopTitle(std::string_view key = "Normal Attack Damage") {
  return {label(key), text("/"), label("per loop"), text(":")};
}

// A row's colours: the three shades of its element unless a Material swatch is named.
struct Paint {
  bool fromElement = true;
  int swatch = 0;  // material::Swatch
  std::array<int, 3> shades{500, 700, 900};
  bool accent = false;  // accent shades (100, 200, 400, 700) in place of primary ones
};

enum class Place : std::uint8_t { header, inGroup, row };
enum class RowKind : std::uint8_t { damage, summed, reaction, given, bar };
enum class Reaction : std::uint8_t { melt, vaporize };

struct DamageRowDef {
  Place place = Place::row;
  Test when{};
  RowKind kind = RowKind::damage;
  Title title{};
  ElementRule element = Element::physical;
  AttackKind attack = AttackKind::normal;
  // Damage rows: the attack whose hit the row shows.
  AttackDef hit{};
  // Summed rows: the string of hits, shown plain or reacting.
  const attacks::LoopDef* loop = nullptr;
  bool reacting = false;
  // Reaction rows: the reaction, f, and a label shown before the reaction's name.
  Reaction reaction = Reaction::melt;
  double factor = 1.0;
  std::string_view reactionLabel{};
  // Given rows: the three figures. Bar rows: the value in `figures[0]`, drawn as a bar of
  // value / `barDivisor` at the damage-bar scale (at full length with `unscaledBar`).
  std::array<Number, 3> figures{};
  Paint paint{};
  double barDivisor = 50;
  bool unscaledBar = false;
  // Bar rows: a line between the title and the bar, the translated caption and ":" beside the
  // value with one decimal and this ending, in the bar's colour (none without a caption).
  std::string_view valueCaption{};
  std::string_view valueEnding{};
  // A title in this shade of red (0: black, as every row but the reaction rows).
  int redTitleShade = 0;
  // Header rows: the group starts expanded.
  bool startsExpanded = false;
  // The gap below a row of its own (place `row`).
  double gapAfter = 10;
  // Damage and summed rows: the hit or the string is one the engine declares (`attackRow`,
  // `summedLoop` of a declared string), not the table's own.
  bool declared = false;

  // Copies with one thing changed, for writing a row on one line.
  constexpr DamageRowDef shownWhen(Test test) const { return with<&DamageRowDef::when>(test); }
  constexpr DamageRowDef gapBelow(double height) const {
    return with<&DamageRowDef::gapAfter>(height);
  }
  constexpr DamageRowDef titleInRed(int shade) const {
    return with<&DamageRowDef::redTitleShade>(shade);
  }
  constexpr DamageRowDef expandedAtStart() const {
    return with<&DamageRowDef::startsExpanded>(true);
  }

 private:
  template <auto Field, class Value>
  constexpr DamageRowDef with(const Value& value) const {
    DamageRowDef row = *this;
    row.*Field = value;
    return row;
  }
};

// A damage row of a hit of terms of the table's own, with nothing beyond them.
constexpr DamageRowDef damageRow(Place place, Title title, FixedList<Term, 4> terms,
                                 ElementRule element, AttackKind attack) {
  DamageRowDef row;
  row.place = place;
  row.title = title;
  row.hit = attacks::attack({}, terms, element, attack);
  row.element = element;
  row.attack = attack;
  return row;
}

// The row of a declared attack (engine/damage/attacks/) under a title of the view's own: the
// engine's figures of its hit.
constexpr DamageRowDef attackRow(Place place, Title title, const AttackDef& attack) {
  DamageRowDef row = damageRow(place, title, attack.terms, attack.element, attack.kind);
  row.hit = attack;
  row.declared = true;
  return row;
}
// The same under the usual title, "<attack's label>:(<first ratio>%)".
constexpr DamageRowDef attackRow(Place place, const AttackDef& attack, TitleForm form = {}) {
  return attackRow(place, titled(attack.name, form), attack);
}

// A row of given figures (non-critical, expected, critical) in the shades of `paint`; a row of
// its own with no gap below unless `gapBelow` gives one.
constexpr DamageRowDef givenRow(Title title, std::array<Number, 3> figures, Test when = {},
                                ElementRule element = Element::physical, Paint paint = {}) {
  DamageRowDef row;
  row.when = when;
  row.kind = RowKind::given;
  row.title = title;
  row.figures = figures;
  row.element = element;
  row.paint = paint;
  row.gapAfter = 0;
  return row;
}

// A row of a title over one bar of `value` in shade 900 of `paint` (the third of its shades).
constexpr DamageRowDef barRow(Title title, Number value, Paint paint, Test when = {}) {
  DamageRowDef row;
  row.when = when;
  row.kind = RowKind::bar;
  row.title = title;
  row.figures = {value, 0, 0};
  row.paint = paint;
  return row;
}

// A Melt or Vaporize variant of the nearest row above that is not a reaction row.
constexpr DamageRowDef melt(double factor, Place place = Place::inGroup, Test when = {},
                            std::string_view reactionLabel = {}) {
  DamageRowDef row;
  row.place = place;
  row.when = when;
  row.kind = RowKind::reaction;
  row.reaction = Reaction::melt;
  row.factor = factor;
  row.reactionLabel = reactionLabel;
  return row;
}
constexpr DamageRowDef vaporize(double factor, Place place = Place::inGroup, Test when = {},
                                std::string_view reactionLabel = {}) {
  DamageRowDef row = melt(factor, place, when, reactionLabel);
  row.reaction = Reaction::vaporize;
  return row;
}

// The rows of a block written as single rows and runs of rows (arrays from a row maker), joined in
// order: rowsOf(header, hitRows, melt(1.5), ...).
constexpr std::array<DamageRowDef, 1> asRows(const DamageRowDef& row) {
  return {row};
}
template <std::size_t N>
constexpr const std::array<DamageRowDef, N>& asRows(const std::array<DamageRowDef, N>& rows) {
  return rows;
}
template <std::size_t... N>
constexpr std::array<DamageRowDef, (N + ...)> joinRows(
    const std::array<DamageRowDef, N>&... parts) {
  std::array<DamageRowDef, (N + ...)> rows{};
  std::size_t next = 0;
  const auto append = [&](const auto& part) {
    for (const DamageRowDef& row : part) rows[next++] = row;
  };
  (append(parts), ...);
  return rows;
}
template <class... Parts>
constexpr auto rowsOf(const Parts&... parts) {
  return joinRows(asRows(parts)...);
}

// The rows of one character in one panel.
struct DamageBlock {
  std::string_view character{};
  std::span<const DamageRowDef> rows{};
};

}  // namespace lumvarro::damage
