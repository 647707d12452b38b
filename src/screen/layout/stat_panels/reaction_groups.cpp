// The thirteen reaction groups of the Reaction Panel. A group's title shows its multiplier above
// 100; its rows hold the Elemental Mastery share and the set bonuses that enter the multiplier.
#include <cmath>

#include "engine/buildcalc/reaction_multipliers.h"
#include "screen/layout/stat_panels/reaction_rows.h"
#include "ui/common/stat_row_terms.h"

namespace lumvarro::layout::reactionpanel {
namespace reaction_groups {

using namespace terms;
using S = BuildState;
using material::Swatch;

// Tests the total, not the share a row shows, so the one condition serves the amplifying, catalyze
// and transformative entries alike.
bool hasMastery(const S& s) {
  return s.EMtotal != 0;
}

// The "EM" entry: the share that Elemental Mastery adds, in percent.
template <auto Fraction>
StatRowDef masteryShare() {
  // The member holds a fraction, so 0.25 is shown as 25.0.
  return entry(
      hasMastery, "EM", shade(Swatch::amber, 400),
      [](const S& s) -> Amount { return s.*Fraction * 100; }, Form::oneDecimal);
}

const Colour kWitch = shade(Swatch::red, 600);
const Colour kThunderbird = shade(Swatch::purple, 400);
// A set's term of the engine's reaction multipliers, in whole percent.
template <double (*Term)(const BuildState&)>
Amount termPercent(const S& s) {
  // Rounds before the cast because a product can land just under the whole number: a term of 0.29
  // times 100 is 28.999999999999996, which a bare cast would cut to 28.
  return static_cast<int>(std::lround(Term(s) * 100));
}
// Differs from kWitch40 only in the engine term it reads: this one goes with vaporize and melt,
// the other with overloaded, burgeon and burning. The percent comes from the engine, so the number
// in the name does not set what is shown.
const StatRowDef kWitch15 = entry(on<&S::witch4pOn>, "Crimson Witch of Flames 4 Set", kWitch,
                                  termPercent<buildcalc::witchAmplifyingTerm>);
const StatRowDef kWitch40 = entry(on<&S::witch4pOn>, "Crimson Witch of Flames 4 Set", kWitch,
                                  termPercent<buildcalc::witchTransformativeTerm>);
// The aggravate group's variant; superconduct, overloaded, hyperbloom and electro-charged take
// kThunderbird40 under the same switch and label.
const StatRowDef kThunderbird20 =
    entry(on<&S::thunderbird4pOn>, "Thundering Fury 4 Set", kThunderbird,
          termPercent<buildcalc::thunderbirdAggravateTerm>);
const StatRowDef kThunderbird40 =
    entry(on<&S::thunderbird4pOn>, "Thundering Fury 4 Set", kThunderbird,
          termPercent<buildcalc::thunderbirdTransformativeTerm>);
const StatRowDef kFlower = entry(on<&S::flower4pOn>, "Flower4", shade(Swatch::deepPurple, 400),
                                 termPercent<buildcalc::flowerTerm>);

// These shared entries are copied into the row lists below. Objects in one file are initialised
// from top to bottom, so they must stay above the lists.
const StatRowDef kAmplifying = masteryShare<&S::amplifyingEMbonus>();
const StatRowDef kCatalyze = masteryShare<&S::catalyzeEMbonus>();
const StatRowDef kTransformative = masteryShare<&S::transformativeEMbonus>();

// The groups keep the addresses of these lists, so each must live as long as kGroups does.
const std::vector<StatRowDef> kVaporizeRows{kAmplifying, kWitch15};
const std::vector<StatRowDef> kMeltRows{kAmplifying, kWitch15};
const std::vector<StatRowDef> kAggravateRows{kCatalyze, kThunderbird20};
const std::vector<StatRowDef> kSpreadRows{kCatalyze};
const std::vector<StatRowDef> kSuperconductRows{kTransformative, kThunderbird40};
const std::vector<StatRowDef> kOverloadedRows{kTransformative, kThunderbird40, kWitch40};
const std::vector<StatRowDef> kBloomRows{kTransformative, kFlower};
const std::vector<StatRowDef> kHyperbloomRows{kTransformative, kThunderbird40, kFlower};
const std::vector<StatRowDef> kBurgeonRows{kTransformative, kWitch40, kFlower};
const std::vector<StatRowDef> kElectroChargedRows{kTransformative, kThunderbird40};
const std::vector<StatRowDef> kShatteredRows{kTransformative};
const std::vector<StatRowDef> kSwirlRows{
    kTransformative, entry(on<&S::viridescent4pOn>, "VV4", shade(Swatch::green, 300),
                           termPercent<buildcalc::viridescentSwirlTerm>)};
const std::vector<StatRowDef> kBurningRows{kTransformative, kWitch40};

// The bonus a multiplier adds: 100 means none.
template <auto Multiplier>
double bonusOf(const S& s) {
  // The multipliers are already on the percent scale, unlike the mastery fractions: 150 gives a
  // bonus of 50 with no further scaling.
  return s.*Multiplier - 100;
}
template <auto Multiplier>
bool raised(const S& s) {
  // Strictly above, so a multiplier of exactly 100, whose bonus is 0, does not count as raised.
  return s.*Multiplier > 100;
}

// Stores the address of `rows`, not a copy. A temporary list would bind to the parameter and leave
// the group with a dangling pointer.
template <auto Multiplier>
StatGroupDef group(const char* title, const std::vector<StatRowDef>& rows) {
  return {title, bonusOf<Multiplier>, raised<Multiplier>, always, &rows};
}

// The panel adds its blocks in this order, after Elemental Mastery. The member, title and rows of
// a line are matched only by hand.
const std::vector<StatGroupDef> kGroups{
    group<&S::vaporizebonus>("Vaporize Damage Plus", kVaporizeRows),
    group<&S::meltbonus>("Melt Damage Plus", kMeltRows),
    group<&S::aggravatebonus>("Aggravate Damage Plus", kAggravateRows),
    group<&S::spreadbonus>("Spread Damage Plus", kSpreadRows),
    group<&S::superconductbonus>("Superconduct Damage Plus", kSuperconductRows),
    group<&S::overloadedbonus>("Overloaded Damage Plus", kOverloadedRows),
    group<&S::bloombonus>("Bloom Damage Plus", kBloomRows),
    group<&S::hyperbloombonus>("Hyperbloom Damage Plus", kHyperbloomRows),
    group<&S::burgeonbonus>("Burgeon Damage Plus", kBurgeonRows),
    group<&S::electrochargedbonus>("Electro-Charge Damage Plus", kElectroChargedRows),
    group<&S::shatteredbonus>("Shattered Damage Plus", kShatteredRows),
    group<&S::swirlbonus>("Swirl Damage Plus", kSwirlRows),
    group<&S::burningbonus>("Burning Damage Plus", kBurningRows),
};

}  // namespace reaction_groups

// The table is built during static initialisation, so another file's static initialiser must not
// rely on it being ready.
const std::vector<StatGroupDef>& reactionGroups() {
  return reaction_groups::kGroups;
}

}  // namespace lumvarro::layout::reactionpanel
