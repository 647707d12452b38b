#pragma once
// What a control does to the build: one of nine shapes, each a store into a build variable.

#include <QString>
#include <QVariant>
#include <span>
#include <string_view>
#include <variant>

#include "app/slider_steps.h"
#include "app/view_model.h"
#include "engine/state/build_state.h"

namespace lumvarro::handlers {

enum class Shape {
  toggle,         // filter chip, checkbox: the reported truth value
  choose,         // choice chip: k
  chooseOrClear,  // choice chip: 0 when the variable holds k, else k
  slide,          // slider: the value at the reported division, truncated
  pick,           // drop-down: the item's whole number
  type,           // whole-number field: the text read leniently, no number gives 0
  typeReal,       // real field: the text read as a real, no number gives 0
  redraw,         // display chip: no store
  compound,       // several stores in one change step
};

using BoolVar = bool BuildState::*;
using IntVar = int BuildState::*;
using RealVar = double BuildState::*;
using Target = std::variant<std::monostate, BoolVar, IntVar, RealVar>;

// A slider whose range follows the build (a range that widens with a constellation).
using SliderRange = SliderSteps (*)(const BuildState&);

// One store: its shape, its variable and the shape's constant (k or the slider's steps). A slide
// store with `range` takes its steps from the build at the moment it is moved.
struct Store {
  Shape shape = Shape::redraw;
  Target target{};
  int k = 0;
  SliderSteps slider{};
  SliderRange range = nullptr;
};

// A formula store of a compound handler, given the reported value.
using Formula = void (*)(BuildState&, const QVariant& reported);

// A named handler. For a compound handler `store` is unused and `steps` then `formula` run in
// that order; every other handler runs `store` alone. `stored` is what its change step tells the
// redraw it touched.
struct HandlerDef {
  std::string_view name;
  Store store{};
  std::span<const Store> steps{};
  Formula formula = nullptr;
  ViewSources stored = ViewSource::build;
};

// A whole-number field's text: blanks around it ignored, no number gives 0.
int typedInt(const QString& text);
// A real field's text; no number gives 0.
double typedReal(const QString& text);
// choose-or-clear: 0 when the variable holds exactly k, else k.
int chooseOrClearValue(int current, int k);

// The steps of a slide store for the build as it stands.
SliderSteps sliderSteps(const Store& store, const BuildState& state);
// The slide store of a handler: its own store, or a compound handler's first slide step; nullptr
// for a handler that moves no slider.
const Store* slideStore(const HandlerDef& handler);

// Applies one store to the build (no change step).
void apply(const Store& store, BuildState& state, const QVariant& reported);
// Applies a whole handler to the build (no change step).
void apply(const HandlerDef& handler, BuildState& state, const QVariant& reported);

}  // namespace lumvarro::handlers
