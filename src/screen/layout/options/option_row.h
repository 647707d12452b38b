#pragma once
// One control of the options column, as data. A tile's content is const tables of OptionRow,
// read by one generic builder (option_tile.cpp) and drawn by one QML delegate per control.
//
// How to add a table:
//  1. In its own .cpp in this folder write `const std::array kMyRows{...}` with the row makers
//     below (chip, infoChip, choices, slider, stackSlider, dropDown, field, switchField,
//     infoField, checkBox, heading, gap; `when` adds a condition, `withTooltip` a fixed
//     tooltip). Each row names its character ("" for any), its label pieces, its handler and
//     the state member it shows. Return it from a function declared in option_tables.h.
//  2. Put the function into its tile's list of tables in options_column.cpp (the "Weapon",
//     "Artifact" and "Usual Buffs" tiles already list weaponOptionRows(), setOptionRows() and
//     teamBuffRows(), whose files start empty).
//  3. Give every handler a row names its entry in a handler table of src/screen/handlers
//     (handler_rows.h: toggle, choose, chooseOrClear, slide, pick, type, typeReal, redraw,
//     compound); the options' handler tables are listed in optionHandlerTables()
//     (option_handlers.cpp), and the "Weapon", "Artifact" and "Usual Buffs" ones start empty.
//  4. Translate every label piece that holds a letter in a language folder of assets/langs
//     ({en,zh,ja}.json; every folder is loaded). The options' text list is gathered from the
//     tables, so a missing translation fails the languages test.
//  Nothing else: no QML, no builder code. A text field keeps its text in a controller of
//  TextControllers (app/text_controllers.h) and calls its handler through the tile.

// Labels are pieces joined with nothing between them: a fixed piece holding a letter is
// translated (the English text is the key), any other fixed piece ("%", ": ", " +15% & ") is
// shown as it stands, and a number piece reads the build state and is written in its format. A
// figured piece is a translated text whose "%1" stands for its number, so that a figure inside a
// sentence is the engine's, in every language.

#include <QString>
#include <array>
#include <span>
#include <string_view>

#include "app/text_controllers.h"
#include "engine/state/build_state.h"
#include "ui/handlers/handler_shapes.h"

namespace lumvarro::options {

// Whether a fixed piece of a label is translated: it holds a letter.
constexpr bool translatable(std::string_view text) {
  for (const char c : text)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  return false;
}

// A number a label reads from the build state.
using Reading = double (*)(const BuildState&);
// whole: a whole-number variable's digits; oneDecimal: exactly one decimal; noDecimals: rounded
// to a whole number; plain: the shortest text that reads back as the number ("16.0", "46.6").
enum class Format { whole, oneDecimal, noDecimals, plain };

struct Piece {
  std::string_view text;
  Reading reading = nullptr;
  Format format = Format::whole;
  bool ownValue = false;  // the number of the row's own member

  constexpr Piece() = default;
  constexpr Piece(const char* fixed) : text(fixed) {}
  constexpr Piece(std::string_view fixed) : text(fixed) {}
  constexpr Piece(Reading number, Format shown) : reading(number), format(shown) {}
};

// The row's own member as a whole number ("Resolve Stack" + ": " + rowValue()).
constexpr Piece rowValue() {
  Piece piece;
  piece.ownValue = true;
  return piece;
}
constexpr Piece whole(Reading number) {
  return {number, Format::whole};
}
constexpr Piece oneDecimal(Reading number) {
  return {number, Format::oneDecimal};
}
constexpr Piece noDecimals(Reading number) {
  return {number, Format::noDecimals};
}
constexpr Piece plain(Reading number) {
  return {number, Format::plain};
}
// A translated text with "%1" where `number` (whole, oneDecimal, ...) is written:
// figured("Keen Sight:EM +%1", whole(amountOf<...>)).
constexpr Piece figured(std::string_view text, Piece number) {
  number.text = text;
  return number;
}

inline constexpr int kMaxPieces = 12;

struct Label {
  std::array<Piece, kMaxPieces> pieces{};
  int count = 0;

  constexpr Label() = default;
  template <class... P>
  requires(sizeof...(P) >= 1 && sizeof...(P) <= kMaxPieces) constexpr Label(P... piece)
      : pieces{Piece(piece)...}, count(sizeof...(P)) {}

  constexpr bool empty() const { return count == 0; }
};

enum class Control {
  chip,      // filter chip: selected while `member` is true; tapping reports the opposite
  infoChip,  // display chip: always selected, or while `member` is true when it names one
  choices,   // a row of choice chips numbered `numbers`; handler name + number per chip
  slider,    // label, then a slider at `member`; range from the handler
  dropDown,  // label, then a drop-down of `numbers`
  field,     // a text field labelled `label`, text in `controller`
  checkBox,  // a checkbox before its label
  heading,   // a left-aligned heading
  gap,       // a small vertical gap
};

enum class FieldKind {
  digits,   // digits only, at most `maxLength`
  decimal,  // digits, at most one point and two decimals, at most `maxLength` characters
};

// What a field takes: digits only, or digits, a point and decimals; at most `wholeDigits`
// before the point and `decimals` after it.
struct FieldShape {
  bool decimal = false;
  int wholeDigits = 0;  // 0: any number of digits
  int decimals = 0;
};

// The numbers of a row of choice chips or of a drop-down: first, first + step, ..., last.
struct Numbers {
  int first = 0;
  int last = -1;
  int step = 1;
};

// A further condition of a row or a tile.
using Condition = bool (*)(const BuildState&);

// One chip of a choice row whose chips are not simply numbered: its label, the value it stores
// (it is selected while the row's member holds it) and its own handler. A labelled chip composes
// its label like a filter chip and shows it as its tooltip too.
struct ChoiceChip {
  Label label;
  int value = 0;
  std::string_view handler;
  bool tooltip = false;
};

struct OptionRow {
  Control control = Control::heading;
  std::string_view character;  // shown only while `character` is this key; "" for any
  Label label;
  std::string_view handler;  // "" : tapping does nothing
  handlers::Target member{};
  std::string_view tooltip;  // a chip's tooltip when it is not the label
  Piece indicator;           // a slider's value label when it is not the member's number
  Numbers numbers{};
  // Text fields
  QString TextControllers::*controller = nullptr;
  FieldKind fieldKind = FieldKind::digits;
  int maxLength = 0;
  // A field of a build-record value: its kind and length come from the key's domain instead.
  std::string_view recordKey;
  // A field's chip before it: a switch (`chipMember`) or, without one, a display chip
  Label chipLabel;
  std::string_view chipHandler;
  handlers::BoolVar chipMember = nullptr;
  Condition shown = nullptr;  // nullptr: no further condition
  // Choice rows with chips of their own (labels, values and handler names)
  std::span<const ChoiceChip> chips{};
  // A display chip selected under a condition other than a switch
  Condition selectedWhen = nullptr;
};

// ---- Row makers -------------------------------------------------------------------------------

constexpr OptionRow makeRow(Control control, std::string_view character = "", Label label = {},
                            std::string_view handler = "", handlers::Target member = {}) {
  OptionRow made;
  made.control = control;
  made.character = character;
  made.label = label;
  made.handler = handler;
  made.member = member;
  return made;
}

constexpr OptionRow chip(std::string_view character, Label label, std::string_view handler,
                         handlers::BoolVar selected) {
  return makeRow(Control::chip, character, label, handler, selected);
}

// A display chip; `selectedBy` nullptr: always selected. `handler` "" : a tap does nothing.
constexpr OptionRow infoChip(std::string_view character, Label label, std::string_view handler,
                             handlers::BoolVar selectedBy = nullptr) {
  OptionRow row = makeRow(Control::infoChip, character, label, handler);
  if (selectedBy) row.member = selectedBy;
  return row;
}

// Choice chips k = numbers...; chip k calls handler prefix + k ("chooseXiaoconquerorbonus" + "5").
constexpr OptionRow choices(std::string_view character, std::string_view handlerPrefix,
                            handlers::IntVar value, Numbers numbers) {
  OptionRow row = makeRow(Control::choices, character, {}, handlerPrefix, value);
  row.numbers = numbers;
  return row;
}

// A row of the given choice chips on `value`.
constexpr OptionRow choiceChips(std::string_view character, handlers::IntVar value,
                                std::span<const ChoiceChip> chips) {
  OptionRow row = makeRow(Control::choices, character, {}, "", value);
  row.chips = chips;
  return row;
}

// A slider captioned with its label as given; the value label shows `indicator`, or the
// position's number when `indicator` is empty.
constexpr OptionRow slider(std::string_view character, Label label, std::string_view handler,
                           handlers::IntVar position, Piece indicator = {}) {
  OptionRow row = makeRow(Control::slider, character, label, handler, position);
  row.indicator = indicator;
  return row;
}
// The usual slider: its name, ": " and the position's number.
constexpr OptionRow stackSlider(std::string_view character, std::string_view name,
                                std::string_view handler, handlers::IntVar position) {
  return slider(character, {name, ": ", rowValue()}, handler, position);
}

constexpr OptionRow dropDown(std::string_view character, Label label, std::string_view handler,
                             handlers::IntVar value, Numbers items) {
  OptionRow row = makeRow(Control::dropDown, character, label, handler, value);
  row.numbers = items;
  return row;
}

constexpr OptionRow field(std::string_view character, Label label, std::string_view handler,
                          QString TextControllers::*controller, FieldKind kind, int maxLength) {
  OptionRow row = makeRow(Control::field, character, label, handler);
  row.controller = controller;
  row.fieldKind = kind;
  row.maxLength = maxLength;
  return row;
}

// A field that shows a build-record value: it takes what the key's domain admits.
constexpr OptionRow recordField(std::string_view character, Label label, std::string_view handler,
                                QString TextControllers::*controller, std::string_view recordKey) {
  OptionRow row = makeRow(Control::field, character, label, handler);
  row.controller = controller;
  row.recordKey = recordKey;
  return row;
}

// A switch chip followed by the field of its amount, a build-record value.
constexpr OptionRow switchField(Label chipLabel, std::string_view chipHandler,
                                handlers::BoolVar chipMember, Label fieldLabel,
                                std::string_view handler, QString TextControllers::*controller,
                                std::string_view recordKey) {
  OptionRow row = recordField("", fieldLabel, handler, controller, recordKey);
  row.chipLabel = chipLabel;
  row.chipHandler = chipHandler;
  row.chipMember = chipMember;
  return row;
}

// A display chip followed by a field with the same label, a build-record value.
constexpr OptionRow infoField(Label label, std::string_view chipHandler, std::string_view handler,
                              QString TextControllers::*controller, std::string_view recordKey) {
  OptionRow row = recordField("", label, handler, controller, recordKey);
  row.chipLabel = label;
  row.chipHandler = chipHandler;
  return row;
}

constexpr OptionRow checkBox(std::string_view character, Label label, std::string_view handler,
                             handlers::BoolVar checked) {
  return makeRow(Control::checkBox, character, label, handler, checked);
}

constexpr OptionRow heading(Label label) {
  return makeRow(Control::heading, "", label);
}

constexpr OptionRow gap() {
  return makeRow(Control::gap);
}

// The same row shown only under a further condition.
constexpr OptionRow when(Condition condition, OptionRow row) {
  row.shown = condition;
  return row;
}

// A display chip selected while `condition` holds.
constexpr OptionRow selectedWhile(Condition condition, OptionRow row) {
  row.selectedWhen = condition;
  return row;
}

// A chip whose tooltip is a fixed text instead of its label.
constexpr OptionRow withTooltip(std::string_view tooltip, OptionRow row) {
  row.tooltip = tooltip;
  return row;
}

}  // namespace lumvarro::options
