#pragma once
// The runs of rows that most blocks of the "Normal ATK DMG Panel" share.

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/damage/attacks/common.h"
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

// "1-Hit Damage" to "<N>-Hit Damage" in a group: the character's normal attack hits as the engine
// declares them, with the title endings given.
template <std::size_t N>
constexpr std::array<damage::DamageRowDef, N> normalHits(const attacks::CommonHits& hits,
                                                         const std::string_view (&endings)[N]) {
  static_assert(N >= 1 && N <= attacks::kNormalHits.size());
  std::array<damage::DamageRowDef, N> rows{};
  for (std::size_t i = 0; i < N; ++i)
    rows[i] = damage::attackRow(damage::Place::inGroup, hits(attacks::kNormalHits[i]),
                                {.ending = endings[i]});
  return rows;
}

// "Plunge Damage", "Low Plunge Damage" and "High Plunge Damage" in a group, the first after the
// label "Physical" where `physicalLabel`.
constexpr std::array<damage::DamageRowDef, 3> plunges(const attacks::CommonHits& hits,
                                                      bool physicalLabel = false) {
  using damage::Place;
  const attacks::AttackDef plunge = hits(attacks::kPlungeHits[0]);
  return {damage::attackRow(
              Place::inGroup,
              physicalLabel ? damage::titled("Physical", plunge.name) : damage::titled(plunge.name),
              plunge),
          damage::attackRow(Place::inGroup, hits(attacks::kPlungeHits[1])),
          damage::attackRow(Place::inGroup, hits(attacks::kPlungeHits[2]))};
}

// "Aim Shoot Damage" in a group.
constexpr damage::DamageRowDef aimShot(const attacks::CommonHits& hits) {
  return damage::attackRow(damage::Place::inGroup, hits(attacks::kAimShotHit));
}

}  // namespace lumvarro::layout::normal_atk
