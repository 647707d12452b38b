/*
 * Carries out what a control's handler describes as data. The apply for a handler runs its single
 * store, or a compound's steps and then its formula; the apply for a store picks the variable by
 * shape and writes it. Neither notifies anyone, so redrawing is up to the caller.
 */
#include "ui/handlers/handler_shapes.h"

#include <algorithm>
#include <cmath>

namespace lumvarro::handlers {

int typedInt(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok ? value : 0;
}

double typedReal(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  return ok ? value : 0.0;
}

int chooseOrClearValue(int current, int k) {
  return current == k ? 0 : k;
}

SliderSteps sliderSteps(const Store& store, const BuildState& state) {
  return store.range ? store.range(state) : store.slider;
}

const Store* slideStore(const HandlerDef& handler) {
  if (handler.store.shape == Shape::slide) return &handler.store;
  if (handler.store.shape != Shape::compound) return nullptr;
  // Only the first slide step counts, so further ones in the same compound do not affect the range
  // shown.
  const auto step = std::ranges::find(handler.steps, Shape::slide, &Store::shape);
  return step == handler.steps.end() ? nullptr : &*step;
}

namespace {

template <class T>
T* variable(const Target& target, BuildState& state) {
  // Gives nullptr when the target is empty, null or of another type than the shape needs; the
  // store then changes nothing.
  const auto* member = std::get_if<T BuildState::*>(&target);
  return member && *member ? &(state.**member) : nullptr;
}

}  // namespace

void apply(const Store& store, BuildState& state, const QVariant& reported) {
  switch (store.shape) {
    case Shape::toggle:
      if (bool* v = variable<bool>(store.target, state)) *v = reported.toBool();
      break;
    case Shape::choose:
      if (int* v = variable<int>(store.target, state)) *v = store.k;
      break;
    case Shape::chooseOrClear:
      if (int* v = variable<int>(store.target, state)) *v = chooseOrClearValue(*v, store.k);
      break;
    case Shape::slide:
      if (int* v = variable<int>(store.target, state))
        *v = slideValue(sliderSteps(store, state), reported.toDouble());
      break;
    case Shape::pick:
      if (int* v = variable<int>(store.target, state)) *v = reported.toInt();
      break;
    case Shape::type:
      if (int* v = variable<int>(store.target, state)) *v = typedInt(reported.toString());
      break;
    case Shape::typeReal:
      if (double* v = variable<double>(store.target, state)) *v = typedReal(reported.toString());
      break;
    // A compound among a handler's steps ends here too, so compounds do not nest.
    case Shape::redraw:
    case Shape::compound:
      break;
  }
}

void apply(const HandlerDef& handler, BuildState& state, const QVariant& reported) {
  if (handler.store.shape != Shape::compound) {
    apply(handler.store, state, reported);
    return;
  }
  // The order matters: each step, and then the formula, sees what the earlier ones wrote, and all
  // get the same reported value.
  for (const Store& step : handler.steps) apply(step, state, reported);
  if (handler.formula) handler.formula(state, reported);
}

}  // namespace lumvarro::handlers
