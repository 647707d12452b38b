// The "Normal ATK DMG Panel" blocks of "yelan" to "diy", in panel order: each row an attack the
// engine declares, under the panel's title.

#include <array>

#include "engine/damage/attacks/every_character.h"
#include "screen/layout/damage/normal_atk_rows.h"
#include "screen/layout/damage/normal_atk_table.h"
#include "ui/damage/loop_hits.h"

namespace lumvarro::layout::normal_atk {
namespace normal_atk_rows_yelan_to_diy {

using namespace table_names;
using attacks::kChargedFinalHit;
using attacks::kChargedHit;
using attacks::kChargedSpinningHit;
using attacks::kNormalHits;

// "<name>:(<barb ratio>% * <share>%)": the sixth constellation's barb as a share of the barb.
constexpr Title kSpecialBarbTitle{label(attacks::yelan::kSpecialBreakthroughBarb.name),
                                  text(":("),
                                  number(&S::yelanBreakthroughBarbDMG),
                                  text("% * "),
                                  number(attacks::yelan::kSpecialBreakthroughBarbShare),
                                  text("%)")};

namespace yelan = attacks::yelan;
// Both Vaporize rows without a condition belong to the attack just before them, the barb and the
// charged aim shot. The last two rows appear together under one flag; the attack takes a
// ready-made title because it shows a product of two percentages, which the usual single-ratio
// title cannot.
constexpr auto kYelan = rowsOf(
    attackRow(header, yelan::kBreakthroughBarb), vaporize(kHydroVaporize),
    normalHits(yelan::kCommon, {kOnce, kOnce, kOnce, kOnce}), aimShot(yelan::kCommon),
    plunges(yelan::kCommon), attackRow(inGroup, yelan::kChargedAimShot), vaporize(kHydroVaporize),
    attackRow(header, kSpecialBarbTitle, yelan::kSpecialBreakthroughBarb).shownWhen(&S::yelanc6On),
    vaporize(kHydroVaporize, inGroup, &S::yelanc6On));

namespace tartaglia = attacks::tartaglia;
// The flash is marked "× 3" in its title only, while the burst keeps the default ending. Both stay
// in the group of the charged aim shot.
constexpr auto kTartaglia =
    rowsOf(attackRow(header, tartaglia::kChargedAimShot),
           normalHits(tartaglia::kCommon, {kOnce, kOnce, kOnce, kOnce, kOnce, kOnce}),
           aimShot(tartaglia::kCommon), plunges(tartaglia::kCommon),
           attackRow(inGroup, tartaglia::kRiptideFlash, {.ending = "% × 3)"}),
           attackRow(inGroup, tartaglia::kRiptideBurst));

namespace kokomi = attacks::kokomi;
// The three normal hits are declared for this character alone, so they are listed singly;
// normalHits() would take the shared versions from kCommon. Only the plunges come from there. The
// last row scales with HP, as its ending says, and needs its flag.
constexpr auto kKokomi = rowsOf(
    attackRow(header, kokomi::kChargedAttack), attackRow(inGroup, kokomi::k1Hit),
    attackRow(inGroup, kokomi::k2Hit), attackRow(inGroup, kokomi::k3Hit), plunges(kokomi::kCommon),
    attackRow(inGroup, kokomi::kSwimmingFish, {.ending = "%HP)"}).shownWhen(&S::kokomic1On));

namespace tighnari = attacks::tighnari;
// The ending closes the bracket itself, so "%) ×4" puts the count outside: "(<ratio>%) ×4". The
// endings used by normalHits() keep it inside. The last three attacks are plain rows outside the
// group, and the final one depends on a flag.
constexpr auto kTighnari =
    rowsOf(attackRow(header, tighnari::kChargedAimShot),
           normalHits(tighnari::kCommon, {kOnce, kOnce, kTwice, kOnce}), aimShot(tighnari::kCommon),
           plunges(tighnari::kCommon), attackRow(row, tighnari::kWreathArrow),
           attackRow(row, tighnari::kClusterbloomArrow, {.ending = "%) ×4"}),
           attackRow(row, tighnari::kClusterbloomArrowC6).shownWhen(&S::tighnaric6On));

namespace nilou = attacks::nilou;
// The charged attack heads the group, and the first plunge title is led by "Physical".
constexpr auto kNilou =
    rowsOf(attackRow(header, nilou::kCommon(kChargedHit), kTwoDecimals),
           normalHits(nilou::kCommon, {kOnce, kOnce, kOnce}), plunges(nilou::kCommon, true));

namespace cyno = attacks::cyno;

// His normal attacks as the engine declares them (in his burst with Authority they add Elemental
// Mastery).
constexpr DamageRowDef cynoHit(const attacks::AttackDef& hit, std::string_view ending = kOnce) {
  // Takes a finished attack, not a shared hit as normalHits() does, because these hits have
  // declarations of their own.
  return attackRow(inGroup, hit, {.ending = ending});
}

// His charged and plunge titles name "Physical" whatever the element.
constexpr attacks::AttackDef kCynoCharged = cyno::kCommon(kChargedHit);
// Rows come in pairs with opposite conditions, so one version of each shows at a time. Flag on:
// the Pathclearer loop, with the third hit once, the fourth "×2" and a fifth hit. Flag off: the
// plain loop, with the third hit "×2", the fourth once and no fifth. A change to one half of a
// pair usually needs a matching look at the other, or a hit appears twice or not at all.
constexpr auto kCyno =
    rowsOf(summedLoop<cyno::kPathclearerString>(header, perLoopTitle(), &S::cynowolfsswiftnessOn),
           summedLoop<cyno::kPlainString>(header, perLoopTitle(), unless(&S::cynowolfsswiftnessOn)),
           cynoHit(cyno::k1Hit), cynoHit(cyno::k2Hit),
           cynoHit(cyno::k3Hit).shownWhen(&S::cynowolfsswiftnessOn),
           cynoHit(cyno::k3Hit, kTwice).shownWhen(unless(&S::cynowolfsswiftnessOn)),
           cynoHit(cyno::k4Hit, kTwice).shownWhen(&S::cynowolfsswiftnessOn),
           cynoHit(cyno::k4Hit).shownWhen(unless(&S::cynowolfsswiftnessOn)),
           cynoHit(cyno::k5Hit).shownWhen(&S::cynowolfsswiftnessOn),
           attackRow(inGroup, titled("Physical", kCynoCharged.name, kTwoDecimals), kCynoCharged),
           plunges(cyno::kCommon, true));

namespace nahida = attacks::nahida;
// Four endings, so four normal hits under the charged attack.
constexpr auto kNahida =
    rowsOf(attackRow(header, nahida::kCommon(kChargedHit), kTwoDecimals),
           normalHits(nahida::kCommon, {kOnce, kOnce, kOnce, kOnce}), plunges(nahida::kCommon));

namespace keqing = attacks::keqing;
// Here too the charged attack is the header, as no loop is summed; five normal hits follow.
constexpr auto kKeqing = rowsOf(attackRow(header, keqing::kCommon(kChargedHit), kTwoDecimals),
                                normalHits(keqing::kCommon, {kOnce, kOnce, kOnce, kOnce, kOnce}),
                                plunges(keqing::kCommon));

namespace fischl = attacks::fischl;
// The joint attack is a plain row, so it stands apart from the loop's group, and it shows only
// while its flag is on.
constexpr auto kFischl = rowsOf(
    summedLoop<fischl::kNormalAttackString>(header, perLoopTitle()),
    normalHits(fischl::kCommon, {kOnce, kOnce, kOnce, kOnce, kOnce}), aimShot(fischl::kCommon),
    plunges(fischl::kCommon), attackRow(inGroup, fischl::kChargedAimShot),
    attackRow(row, fischl::kRavenJointAttack).shownWhen(&S::fischlc1On));

namespace wanderer = attacks::wanderer;
// The third normal hit is marked "×2" in its title.
constexpr auto kWanderer =
    rowsOf(attackRow(header, wanderer::kCommon(kChargedHit), kTwoDecimals),
           normalHits(wanderer::kCommon, {kOnce, kOnce, kTwice}), plunges(wanderer::kCommon));

namespace alhaitham = attacks::alhaitham;
// The form is written out because kTwoDecimals sets the format but not the ending, and both are
// needed. C++ requires the named fields in the order of their declaration, so the format stays
// before the ending.
constexpr auto kAlhaitham =
    rowsOf(attackRow(header, alhaitham::kCommon(kChargedHit),
                     {.format = NumberFormat::twoDecimalsPlain, .ending = kTwice}),
           normalHits(alhaitham::kCommon, {kOnce, kOnce, kTwice, kOnce, kOnce}),
           plunges(alhaitham::kCommon));

namespace dehya = attacks::dehya;
// The charged attack appears as two rows, spinning and final, like Eula's. The third normal hit is
// marked "×2".
constexpr auto kDehya =
    rowsOf(summedLoop<dehya::kNormalAttackString>(header, perLoopTitle()),
           normalHits(dehya::kCommon, {kOnce, kOnce, kTwice, kOnce}),
           attackRow(inGroup, dehya::kCommon(kChargedSpinningHit)),
           attackRow(inGroup, dehya::kCommon(kChargedFinalHit)), plunges(dehya::kCommon));

// One group of the custom character: its typed multiplier as a physical header over one row per
// element and the Melt and Vaporize rows of cryo, pyro and hydro.
constexpr std::array<DamageRowDef, 12> diyGroup(const attacks::CommonHit& multiplier) {
  // Gives the typed multiplier one element and leads its title with that element's key. Without
  // the key the rows of a group would all have the same name. The reference capture is fine
  // because the lambda is used only inside this call.
  const auto as = [&multiplier](Place place, std::string_view elementKey, Element element) {
    return attackRow(place, titled(elementKey, multiplier.name),
                     attacks::diy::as(multiplier, element));
  };
  // The array has exactly twelve places. A thirteenth row does not compile, but a missing one
  // leaves a default-made row at the end without an error. The empty third argument of the
  // reaction rows means no condition and is there to reach the element key after it.
  return {as(header, "Physical", physical),
          as(inGroup, "Cryo", cryo),
          melt(kCryoMelt, inGroup, {}, "Cryo"),
          as(inGroup, "Pyro", pyro),
          vaporize(kPyroVaporize, inGroup, {}, "Pyro"),
          melt(kPyroMelt, inGroup, {}, "Pyro"),
          as(inGroup, "Anemo", anemo),
          as(inGroup, "Electro", electro),
          as(inGroup, "Geo", geo),
          as(inGroup, "Hydro", hydro),
          vaporize(kHydroVaporize, inGroup, {}, "Hydro"),
          as(inGroup, "Dendro", dendro)};
}

// Three groups of twelve rows make 36, each group opened by its own "Physical" header.
constexpr auto kDiy =
    rowsOf(diyGroup(attacks::diy::kNormalAttack), diyGroup(attacks::diy::kChargedAttack),
           diyGroup(attacks::diy::kPlunge));

// Listed in panel order, with the custom character last. A row table without an entry here is not
// part of what the function below returns.
constexpr DamageBlock kBlocks[] = {
    {"yelan", kYelan},       {"tartaglia", kTartaglia}, {"kokomi", kKokomi},
    {"tighnari", kTighnari}, {"nilou", kNilou},         {"cyno", kCyno},
    {"nahida", kNahida},     {"keqing", kKeqing},       {"fischl", kFischl},
    {"wanderer", kWanderer}, {"alhaitham", kAlhaitham}, {"dehya", kDehya},
    {"diy", kDiy},
};

}  // namespace normal_atk_rows_yelan_to_diy

// Views static storage, so callers may hold the span without copying the blocks.
std::span<const damage::DamageBlock> blocksYelanToDiy() {
  return normal_atk_rows_yelan_to_diy::kBlocks;
}

}  // namespace lumvarro::layout::normal_atk
