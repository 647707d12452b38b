#pragma once
// How an attack is declared, once, for every view that shows it: the label key of its title, its
// scaling terms, its element and kind, and what the hit takes beyond its terms (its own damage
// bonuses, CRIT Rate and CRIT DMG, ignored DEF). The damage panels, the damage card and the panel
// analysis all read the same declaration (engine/damage/attacks/), so a game figure such as the
// share of DEF a hit adds stands here and nowhere else.
//
// The numbers of a declaration are constants, build-state members (`&BuildState::hit1DMG`) or
// captureless formulas over the state; a term or an option may hold under a condition (`Test`).

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/damage/calc_dmg.h"
#include "engine/damage/damage_types.h"
#include "engine/state/build_state.h"

namespace attacks {

// A number of the build. A whole number prints without a point in plain form; a real with one.
struct Amount {
  double value = 0.0;
  bool whole = false;

  constexpr Amount(int v) : value(v), whole(true) {}
  constexpr Amount(double v) : value(v), whole(false) {}
};

using StateNumber = double (*)(const BuildState&);
using AmountOf = Amount (*)(const BuildState&);
using StateTest = bool (*)(const BuildState&);
using StateElement = Element (*)(const BuildState&);

// A number a table reads: a constant, a member of the build state, or a formula over the state
// (one that gives an `Amount` says itself whether its value is whole).
class Number {
 public:
  constexpr Number() = default;
  constexpr Number(double constant) : constant_(constant) {}
  constexpr Number(int constant) : constant_(constant), whole_(true) {}
  constexpr Number(double BuildState::*member) : member_(member) {}
  template <class F>
  requires std::is_convertible_v<F, StateNumber>
  constexpr Number(F formula) : formula_(formula) {}
  template <class F>
  requires std::is_convertible_v<F, AmountOf>
  constexpr Number(F formula) : amount_(formula) {}

  double operator()(const BuildState& s) const { return amount(s).value; }
  Amount amount(const BuildState& s) const {
    if (amount_) return amount_(s);
    if (formula_) return formula_(s);
    if (member_) return s.*member_;
    return whole_ ? Amount(static_cast<int>(constant_)) : Amount(constant_);
  }

 private:
  double constant_ = 0.0;
  bool whole_ = false;
  double BuildState::*member_ = nullptr;
  StateNumber formula_ = nullptr;
  AmountOf amount_ = nullptr;
};

// A list of at most N items written as a braced list inside a constant table.
template <class T, std::size_t N>
class FixedList {
 public:
  static constexpr std::size_t capacity = N;

  constexpr FixedList() = default;
  constexpr FixedList(std::initializer_list<T> items) {
    for (const T& item : items) items_[size_++] = item;  // more than N does not compile
  }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr const T* begin() const { return items_.data(); }
  constexpr const T* end() const { return items_.data() + size_; }
  constexpr const T& operator[](std::size_t i) const { return items_[i]; }

 private:
  std::array<T, N> items_{};
  std::size_t size_ = 0;
};

// A condition over the build state: always true, a toggle (or its negation), or a formula.
class Test {
 public:
  constexpr Test() = default;
  constexpr Test(bool BuildState::*flag, bool expected = true) : flag_(flag), expected_(expected) {}
  template <class F>
  requires std::is_convertible_v<F, StateTest>
  constexpr Test(F formula) : formula_(formula) {}

  bool operator()(const BuildState& s) const {
    if (formula_) return formula_(s);
    if (flag_) return s.*flag_ == expected_;
    return true;
  }

 private:
  bool BuildState::*flag_ = nullptr;
  bool expected_ = true;
  StateTest formula_ = nullptr;
};

// True while the toggle is off.
constexpr Test unless(bool BuildState::*flag) {
  return Test(flag, false);
}

// The element of an attack: fixed, chosen by a toggle, or a formula over the state.
class ElementRule {
 public:
  constexpr ElementRule(Element element) : on_(element), off_(element) {}
  constexpr ElementRule(bool BuildState::*flag, Element on, Element off)
      : flag_(flag), on_(on), off_(off) {}
  template <class F>
  requires std::is_convertible_v<F, StateElement>
  constexpr ElementRule(F formula) : formula_(formula) {}

  Element operator()(const BuildState& s) const {
    if (formula_) return formula_(s);
    if (flag_) return s.*flag_ ? on_ : off_;
    return on_;
  }

 private:
  bool BuildState::*flag_ = nullptr;
  Element on_ = Element::physical;
  Element off_ = Element::physical;
  StateElement formula_ = nullptr;
};

// One scaling term. Under a false `when` the term is left out, or passed with ratio 0.
struct Term {
  enum class Otherwise : std::uint8_t { absent, zero };

  TermType type = TermType::allatk;
  Number ratio{};
  Test when{};
  Otherwise otherwise = Otherwise::absent;

  constexpr Term onlyIf(Test test) const { return {type, ratio, test, Otherwise::absent}; }
  constexpr Term orZeroUnless(Test test) const { return {type, ratio, test, Otherwise::zero}; }
};

constexpr Term atk(Number ratio) {
  return {TermType::allatk, ratio, {}, Term::Otherwise::absent};
}
constexpr Term hp(Number ratio) {
  return {TermType::allHP, ratio, {}, Term::Otherwise::absent};
}
constexpr Term def(Number ratio) {
  return {TermType::alldef, ratio, {}, Term::Otherwise::absent};
}
constexpr Term em(Number ratio) {
  return {TermType::allEM, ratio, {}, Term::Otherwise::absent};
}

// The factor of an amplifying reaction, by the element of the hit that triggers it: a cryo hit
// melts for 1.5 and a pyro hit for 2; a pyro hit vaporizes for 1.5 and a hydro hit for 2.
inline constexpr double kCryoMelt = 1.5;
inline constexpr double kPyroMelt = 2.0;
inline constexpr double kPyroVaporize = 1.5;
inline constexpr double kHydroVaporize = 2.0;

using Terms = FixedList<Term, 4>;
using Bonuses = FixedList<Number, 3>;

// One attack. `name` is the label key its title starts with (views translate it).
struct AttackDef {
  std::string_view name{};
  Terms terms{};
  ElementRule element = Element::physical;
  AttackKind kind = AttackKind::normal;
  Bonuses extra{};        // damage bonuses of this hit only
  Number critRate{};      // CRIT Rate of this hit only
  Number critDamage{};    // CRIT DMG of this hit only
  Number ignoredDef{};    // % of the enemy's DEF this hit ignores
  Number multiplier = 1;  // times its damage

  // Copies with one thing changed, for writing a declaration on one line.
  constexpr AttackDef withExtra(Bonuses bonuses) const {
    AttackDef attack = *this;
    attack.extra = bonuses;
    return attack;
  }
  constexpr AttackDef withCritRate(Number rate) const {
    AttackDef attack = *this;
    attack.critRate = rate;
    return attack;
  }
  constexpr AttackDef withCritDamage(Number damage) const {
    AttackDef attack = *this;
    attack.critDamage = damage;
    return attack;
  }
  constexpr AttackDef ignoringDef(Number percent) const {
    AttackDef attack = *this;
    attack.ignoredDef = percent;
    return attack;
  }
  constexpr AttackDef times(Number factor) const {
    AttackDef attack = *this;
    attack.multiplier = factor;
    return attack;
  }
};

constexpr AttackDef attack(std::string_view name, Terms terms, ElementRule element,
                           AttackKind kind) {
  AttackDef declared;
  declared.name = name;
  declared.terms = terms;
  declared.element = element;
  declared.kind = kind;
  return declared;
}

// The terms as the damage formula takes them in the state; absent terms are left out.
class TermItems {
 public:
  TermItems(const BuildState& s, const Terms& terms) {
    for (const Term& term : terms) {
      if (term.when(s))
        items_[size_++] = BaseSectionItem(term.ratio(s), term.type);
      else if (term.otherwise == Term::Otherwise::zero)
        items_[size_++] = BaseSectionItem(0.0, term.type);
    }
  }
  std::span<const BaseSectionItem> span() const { return {items_.data(), size_}; }

 private:
  std::array<BaseSectionItem, 4> items_{
      BaseSectionItem(0.0, TermType::allatk), BaseSectionItem(0.0, TermType::allatk),
      BaseSectionItem(0.0, TermType::allatk), BaseSectionItem(0.0, TermType::allatk)};
  std::size_t size_ = 0;
};

// The stats a hit's terms scale with, where a view works a hit out at stats other than the
// build's own (a raised DEF, a raised ATK).
struct TermStats {
  double atk = 0.0;
  double hp = 0.0;
  double def = 0.0;
  double em = 0.0;
};

// The build's own stats.
TermStats statsOf(const BuildState& s);

// The sum of the terms at these stats, in term order: each ratio / 100 times its stat, a flat
// term as it stands.
double termsAt(const BuildState& s, const Terms& terms, const TermStats& stats);

}  // namespace attacks
