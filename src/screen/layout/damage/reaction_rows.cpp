// The "Elemental Reactions Panel": one block per transformative reaction, whatever the character.
// A block is its header over "DMG:" and the damage in the reaction's colour, over a bar of the
// damage / 50 that the damage-bar scale leaves alone. While Nahida's second constellation lets
// them crit, bloom, the Bountiful Cores, hyperbloom, burgeon and burning show three figures
// instead: the damage, 1.2 and 2 times it.

#include "engine/buildcalc/reaction_multipliers.h"
#include "screen/layout/damage/elemental_row_parts.h"
#include "screen/layout/damage/elemental_tables.h"

namespace lumvarro::layout::elemental {

namespace reaction_rows {

using S = BuildState;
using material::Swatch;

// "<reaction>:(<multiplier x factor>%)", the multiplier with one decimal; the factor is the
// reaction's own (engine/buildcalc/reaction_multipliers.h).
template <auto kBonus, double kFactor>
constexpr Number kScaledBonus = [](const S& s) { return s.*kBonus * kFactor; };
constexpr Title bonusTitle(std::string_view key, Number scaledBonus,
                           std::string_view ending = "%)") {
  return {label(key), text(":("), number(scaledBonus, NumberFormat::oneDecimal), text(ending)};
}

// A plain block, or one line of the swirl block (no header).
constexpr DamageRowDef reactionLine(Title header, std::string_view caption, double S::*damage,
                                    Swatch swatch, int shade = 400, Test when = {}) {
  DamageRowDef row = barRow(header, damage, swatchPaint(swatch, shade), when);
  row.unscaledBar = true;
  row.valueCaption = caption;
  return row;
}
constexpr DamageRowDef reactionBlock(Title header, double S::*damage, Swatch swatch,
                                     int shade = 400, Test when = {}) {
  return reactionLine(header, "DMG", damage, swatch, shade, when);
}

// A reaction that crits while Nahida's second constellation is on: a plain block while it is
// off, three figures while it is on.
template <auto kDamage>
constexpr std::array<Number, 3> kCritFigures{
    kDamage, [](const S& s) { return s.*kDamage * buildcalc::kCriticalReactionExpected; },
    [](const S& s) { return s.*kDamage * buildcalc::kCriticalReactionCrit; }};
template <auto kDamage>
constexpr std::array<DamageRowDef, 2> critCapable(Title header, Swatch swatch, Test plain,
                                                  Test crits) {
  return {reactionBlock(header, kDamage, swatch, 500, plain),
          givenRow(header, kCritFigures<kDamage>, crits, Element::physical,
                   {.fromElement = false, .swatch = static_cast<int>(swatch)})
              .gapBelow(10)};
}

// Electro-charged strikes twice: the value is of one tick, followed by " × 2".
constexpr DamageRowDef twoTicks(DamageRowDef row) {
  row.valueEnding = " × 2";
  return row;
}

constexpr bool nilou(const S& s) {
  return s.character == "nilou";
}
constexpr Test kCritsOff = unless(&S::nahidaconstellation2On2);
constexpr Test kCritsOn = &S::nahidaconstellation2On2;
constexpr Test kNilouCritsOff = [](const S& s) { return nilou(s) && !s.nahidaconstellation2On2; };
constexpr Test kNilouCritsOn = [](const S& s) { return nilou(s) && s.nahidaconstellation2On2; };

// The foam's title names the most healing it holds: "Sea-Dyed Foam:(30000HP)".
constexpr Title kSeaDyedFoam{label("Sea-Dyed Foam"), text(":("),
                             number(buildcalc::kSeaDyedFoamHealingCap), text("HP)")};
constexpr Title kBloom = bonusTitle("Bloom", kScaledBonus<&S::bloombonus, buildcalc::kBloomFactor>);
constexpr Title kBountifulCores =
    bonusTitle("Bountiful Cores Bloom", &buildcalc::bountifulCorePercent);
constexpr Title kHyperbloom =
    bonusTitle("Hyperbloom", kScaledBonus<&S::hyperbloombonus, buildcalc::kHyperbloomFactor>);
constexpr Title kBurgeon =
    bonusTitle("Burgeon", kScaledBonus<&S::burgeonbonus, buildcalc::kBurgeonFactor>);
constexpr Title kBurning =
    bonusTitle("Burning", kScaledBonus<&S::burningbonus, buildcalc::kBurningFactor>);

constexpr auto kBloomBlocks = critCapable<&S::bloomDMG>(kBloom, Swatch::green, kCritsOff, kCritsOn);
constexpr auto kBountifulCoreBlocks = critCapable<&S::bountifulcoreDMG>(
    kBountifulCores, Swatch::green, kNilouCritsOff, kNilouCritsOn);
constexpr auto kHyperbloomBlocks =
    critCapable<&S::hyperbloomDMG>(kHyperbloom, Swatch::green, kCritsOff, kCritsOn);
constexpr auto kBurgeonBlocks =
    critCapable<&S::burgeonDMG>(kBurgeon, Swatch::green, kCritsOff, kCritsOn);
constexpr auto kBurningBlocks =
    critCapable<&S::burningDMG>(kBurning, Swatch::red, kCritsOff, kCritsOn);

constexpr DamageRowDef kRows[] = {
    reactionBlock(kSeaDyedFoam, &S::seadyedfoamDMG, Swatch::grey, 400, &S::oceanhued4pOn),
    reactionBlock(bonusTitle("Superconduct",
                             kScaledBonus<&S::superconductbonus, buildcalc::kSuperconductFactor>),
                  &S::superconductDMG, Swatch::lightBlue),
    reactionBlock(
        bonusTitle("Overloaded", kScaledBonus<&S::overloadedbonus, buildcalc::kOverloadedFactor>),
        &S::overloadedDMG, Swatch::red),
    kBloomBlocks[0],
    kBloomBlocks[1],
    kBountifulCoreBlocks[0],
    kBountifulCoreBlocks[1],
    kHyperbloomBlocks[0],
    kHyperbloomBlocks[1],
    kBurgeonBlocks[0],
    kBurgeonBlocks[1],
    twoTicks(reactionBlock(
        bonusTitle("Electro-Charged",
                   kScaledBonus<&S::electrochargedbonus, buildcalc::kElectroChargedFactor>,
                   "% × 2)"),
        &S::electrochargedDMG, Swatch::purple)),
    // Shattered and swirl show their multiplier alone, whatever their factor.
    reactionBlock(bonusTitle("Shattered", &S::shatteredbonus), &S::shatteredDMG, Swatch::grey),
    reactionLine(bonusTitle("Swirl", &S::swirlbonus), "DMG on Cryo", &S::swirlcryoDMG,
                 Swatch::lightBlue)
        .gapBelow(5),
    reactionLine({}, "DMG on Pyro", &S::swirlpyroDMG, Swatch::red).gapBelow(5),
    reactionLine({}, "DMG on Hydro", &S::swirlhydroDMG, Swatch::blue).gapBelow(5),
    reactionLine({}, "DMG on Electro", &S::swirlelectroDMG, Swatch::purple),
    kBurningBlocks[0].gapBelow(0),
    kBurningBlocks[1].gapBelow(0),
};

}  // namespace reaction_rows

std::span<const DamageRowDef> reactionRows() {
  return reaction_rows::kRows;
}

}  // namespace lumvarro::layout::elemental
