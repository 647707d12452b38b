#pragma once
// The runs of rows that most blocks of the "Normal ATK DMG Panel" share.

#include <array>
#include <cstddef>
#include <string_view>

#include "ui/damage/damage_table.h"

namespace lumvarro::layout::normal_atk {

// The names the block tables write without qualification.
namespace table_names {
using namespace damage;
using enum damage::Place;
using enum AttackKind;
using enum Element;
using S = BuildState;
}  // namespace table_names

// Title endings: one hit, or one hit of an attack that strikes n times.
inline constexpr std::string_view kOnce = "%)";
inline constexpr std::string_view kTwice = "% ×2)";
inline constexpr std::string_view kThrice = "% ×3)";
inline constexpr std::string_view kFourTimes = "% ×4)";

inline constexpr damage::TitleForm kTwoDecimals{.format = damage::NumberFormat::twoDecimalsPlain};

// "1-Hit Damage" to "<N>-Hit Damage" in a group: normal attacks of `hit1DMG` to `hit<N>DMG` of
// total ATK, with the title endings given.
template <std::size_t N>
constexpr std::array<damage::DamageRowDef, N> normalHits(damage::ElementRule element,
                                                         const std::string_view (&endings)[N]) {
  static_assert(N >= 1 && N <= 6);
  constexpr std::array<std::string_view, 6> labels{"1-Hit Damage", "2-Hit Damage", "3-Hit Damage",
                                                   "4-Hit Damage", "5-Hit Damage", "6-Hit Damage"};
  constexpr std::array<double BuildState::*, 6> ratios{&BuildState::hit1DMG, &BuildState::hit2DMG,
                                                       &BuildState::hit3DMG, &BuildState::hit4DMG,
                                                       &BuildState::hit5DMG, &BuildState::hit6DMG};
  std::array<damage::DamageRowDef, N> rows{};
  for (std::size_t i = 0; i < N; ++i)
    rows[i] =
        damage::atkRow(damage::Place::inGroup, damage::titled(labels[i], {.ending = endings[i]}),
                       ratios[i], element, AttackKind::normal);
  return rows;
}

// "Plunge Damage", "Low Plunge Damage" and "High Plunge Damage" in a group, the first after the
// label "Physical" where `physicalLabel`.
constexpr std::array<damage::DamageRowDef, 3> plunges(damage::ElementRule element,
                                                      bool physicalLabel = false) {
  using damage::Place;
  return {damage::atkRow(Place::inGroup,
                         physicalLabel ? damage::titled("Physical", "Plunge Damage")
                                       : damage::titled("Plunge Damage"),
                         &BuildState::plungeDMG, element, AttackKind::plunge),
          damage::atkRow(Place::inGroup, damage::titled("Low Plunge Damage"),
                         &BuildState::lowPlungeDMG, element, AttackKind::plunge),
          damage::atkRow(Place::inGroup, damage::titled("High Plunge Damage"),
                         &BuildState::highPlungeDMG, element, AttackKind::plunge)};
}

// "Aim Shoot Damage" in a group: a normal attack, physical.
constexpr damage::DamageRowDef aimShot() {
  return damage::atkRow(damage::Place::inGroup, damage::titled("Aim Shoot Damage"),
                        &BuildState::aimShootDMG, Element::physical, AttackKind::normal);
}

}  // namespace lumvarro::layout::normal_atk
