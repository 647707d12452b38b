#pragma once
// Row makers of the handler tables: one call per named handler, saying its shape and its variable.

#include <span>
#include <string_view>

#include "ui/handlers/handler_shapes.h"

namespace lumvarro::handlers {

constexpr HandlerDef toggle(std::string_view name, BoolVar variable) {
  return {name, {Shape::toggle, variable}};
}
constexpr HandlerDef choose(std::string_view name, IntVar variable, int k) {
  return {name, {Shape::choose, variable, k}};
}
constexpr HandlerDef chooseOrClear(std::string_view name, IntVar variable, int k) {
  return {name, {Shape::chooseOrClear, variable, k}};
}
constexpr HandlerDef slide(std::string_view name, IntVar variable, SliderSteps steps) {
  return {name, {Shape::slide, variable, 0, steps}};
}
// A slider whose steps follow the build when it is moved.
constexpr HandlerDef slide(std::string_view name, IntVar variable, SliderRange range) {
  return {name, {Shape::slide, variable, 0, {}, range}};
}
// A slider over one of the enemy's DEF inputs: only what shows damage or the enemy follows it.
constexpr HandlerDef slideEnemyDefence(std::string_view name, IntVar variable, SliderSteps steps) {
  return {name, {Shape::slide, variable, 0, steps}, {}, nullptr, ViewSource::enemyDefence};
}
constexpr HandlerDef pick(std::string_view name, IntVar variable) {
  return {name, {Shape::pick, variable}};
}
constexpr HandlerDef type(std::string_view name, IntVar variable) {
  return {name, {Shape::type, variable}};
}
constexpr HandlerDef typeReal(std::string_view name, RealVar variable) {
  return {name, {Shape::typeReal, variable}};
}
constexpr HandlerDef redraw(std::string_view name) {
  return {name, {Shape::redraw}};
}
// Several stores in one change step: `steps` in order, then `formula` when given.
constexpr HandlerDef compound(std::string_view name, std::span<const Store> steps,
                              Formula formula = nullptr) {
  return {name, {Shape::compound}, steps, formula};
}

}  // namespace lumvarro::handlers
