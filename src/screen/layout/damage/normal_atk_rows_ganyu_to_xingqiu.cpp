// The "Normal ATK DMG Panel" blocks of "ganyu" to "xingqiu", in panel order: each row an attack the
// engine declares, under the panel's title.

#include "engine/damage/attacks/every_character.h"
#include "screen/layout/damage/normal_atk_rows.h"
#include "screen/layout/damage/normal_atk_table.h"
#include "ui/damage/loop_hits.h"

namespace lumvarro::layout::normal_atk {
namespace normal_atk_rows_ganyu_to_xingqiu {

using namespace table_names;
using attacks::kChargedFinalHit;
using attacks::kChargedHit;
using attacks::kChargedSpinningHit;
using attacks::kNormalHits;
using attacks::kPlungeHits;

namespace ganyu = attacks::ganyu;
// rowsOf() joins single rows and whole arrays in the order given. The number of endings sets how
// many rows normalHits() makes: the six here give "1-Hit Damage" to "6-Hit Damage". The normal
// hits, aim shot and plunges fall under the first header, so they must stay before the Frostflake
// headers.
constexpr auto kGanyu = rowsOf(
    attackRow(header, ganyu::kChargedAimShot), melt(kCryoMelt),
    normalHits(ganyu::kCommon, {kOnce, kOnce, kOnce, kOnce, kOnce, kOnce}), aimShot(ganyu::kCommon),
    plunges(ganyu::kCommon), attackRow(header, ganyu::kFrostflakeArrow), melt(kCryoMelt),
    attackRow(header, ganyu::kFrostflakeBloom), melt(kCryoMelt),
    summedLoop<ganyu::kFrostflakeAll>(header, colonTitle("Frostflake Arrow All")), melt(kCryoMelt));

namespace yoimiya = attacks::yoimiya;
// Endings go by position: the first and fourth hits are marked "×2". The Kindling Arrow is a plain
// row, outside the header's group.
constexpr auto kYoimiya = rowsOf(
    attackRow(header, yoimiya::kChargedAimShot),
    normalHits(yoimiya::kCommon, {kTwice, kOnce, kOnce, kTwice, kOnce}), aimShot(yoimiya::kCommon),
    plunges(yoimiya::kCommon), attackRow(row, yoimiya::kKindlingArrow, {.ending = kThrice}));

namespace ayaka = attacks::ayaka;
// The third ending marks the third hit "×3". An ending only words the title and does not multiply
// anything in the attack.
constexpr auto kAyaka = rowsOf(attackRow(header, ayaka::kChargedAttack, {.ending = kThrice}),
                               normalHits(ayaka::kCommon, {kOnce, kOnce, kThrice, kOnce, kOnce}),
                               plunges(ayaka::kCommon));

namespace raiden = attacks::raiden;
// The loop's sum heads the group and its hits stand below. kCommon(...) turns a hit shared by all
// characters into this character's own attack.
constexpr auto kRaiden = rowsOf(summedLoop<raiden::kNormalAttackString>(header, perLoopTitle()),
                                normalHits(raiden::kCommon, {kOnce, kOnce, kOnce, kTwice, kOnce}),
                                attackRow(inGroup, raiden::kCommon(kChargedHit), kTwoDecimals),
                                plunges(raiden::kCommon));

namespace hutao = attacks::hutao;
// The charged attack always shows, but its two reaction rows only while the flag is on. With the
// flag off, the normal hits follow the header directly.
constexpr auto kHutao = rowsOf(
    attackRow(header, hutao::kChargedAttack), vaporize(kPyroVaporize, inGroup, &S::hutaoparamitaOn),
    melt(kPyroMelt, inGroup, &S::hutaoparamitaOn),
    normalHits(hutao::kCommon, {kOnce, kOnce, kTwice, kTwice, kTwice, kTwice}),
    plunges(hutao::kCommon));

namespace itto = attacks::itto;
// The first header has no rows of its own, because another header follows at once. Everything
// after that belongs to the group of the second, kFinalSlash.
constexpr auto kItto =
    rowsOf(attackRow(header, itto::kComboSlash), attackRow(header, itto::kFinalSlash),
           attackRow(inGroup, itto::kSaichimonjiSlash),
           normalHits(itto::kCommon, {kOnce, kOnce, kTwice, kTwice}), plunges(itto::kCommon));

namespace eula = attacks::eula;
// The charged attack is made of two different hits, a spinning and a final one, so it takes two
// rows instead of the usual single kChargedHit.
constexpr auto kEula =
    rowsOf(summedLoop<eula::kNormalAttackString>(header, perLoopTitle()),
           normalHits(eula::kCommon, {kOnce, kOnce, kTwice, kOnce, kTwice}),
           attackRow(inGroup, eula::kCommon(kChargedSpinningHit)),
           attackRow(inGroup, eula::kCommon(kChargedFinalHit)), plunges(eula::kCommon));

namespace xiao = attacks::xiao;
// The high plunge is the header, so the first two plunges are listed one by one. plunges() would
// add the high plunge a second time.
constexpr auto kXiao =
    rowsOf(attackRow(header, xiao::kHighPlunge),
           normalHits(xiao::kCommon, {kOnce, kOnce, kTwice, kTwice, kTwice, kTwice}),
           attackRow(inGroup, xiao::kCommon(kChargedHit), kTwoDecimals),
           attackRow(inGroup, xiao::kCommon(kPlungeHits[0])),
           attackRow(inGroup, xiao::kCommon(kPlungeHits[1])));

// Zhongli's hits stand in one group under the loop, charged attack and plunges included.
namespace zhongli = attacks::zhongli;
// Binds a shared hit to Zhongli and puts it in the group; the ending defaults to a single strike.
constexpr DamageRowDef zhongliRow(const attacks::CommonHit& common,
                                  std::string_view ending = kOnce) {
  return attackRow(inGroup, zhongli::kCommon(common), {.ending = ending});
}
// The indexes count from zero, so kNormalHits[4], marked "×4", is the fifth hit. The order of the
// lines is the order on screen: six normal hits, the charged attack, then the three plunges.
constexpr DamageRowDef kZhongli[] = {
    summedLoop<zhongli::kNormalAttackString>(header, perLoopTitle()),
    zhongliRow(kNormalHits[0]),
    zhongliRow(kNormalHits[1]),
    zhongliRow(kNormalHits[2]),
    zhongliRow(kNormalHits[3]),
    zhongliRow(kNormalHits[4], kFourTimes),
    zhongliRow(kNormalHits[5]),
    zhongliRow(kChargedHit),
    zhongliRow(kPlungeHits[0]),
    zhongliRow(kPlungeHits[1]),
    zhongliRow(kPlungeHits[2]),
};

namespace yae = attacks::yae;
// No loop is summed here, so the charged attack heads the group. Three endings give three normal
// hits.
constexpr auto kYae =
    rowsOf(attackRow(header, yae::kCommon(kChargedHit)),
           normalHits(yae::kCommon, {kOnce, kOnce, kOnce}), plunges(yae::kCommon));

namespace ayato = attacks::ayato;
// The flag passed to plunges() puts "Physical" before the first plunge title only; the low and
// high plunges keep their plain names.
constexpr auto kAyato = rowsOf(summedLoop<ayato::kNormalAttackString>(header, perLoopTitle()),
                               normalHits(ayato::kCommon, {kOnce, kOnce, kOnce, kTwice, kOnce}),
                               attackRow(inGroup, ayato::kCommon(kChargedHit), kTwoDecimals),
                               plunges(ayato::kCommon, true));

namespace xiangling = attacks::xiangling;
// The last two rows depend on the same flag. Without it on the Vaporize row, that row would be
// left under the high plunge while the flag is off. The two must also stay adjacent, since the
// Vaporize row does not name its attack.
constexpr auto kXiangling = rowsOf(
    summedLoop<xiangling::kNormalAttackString>(header, perLoopTitle()),
    normalHits(xiangling::kCommon, {kOnce, kOnce, kTwice, kFourTimes, kOnce}),
    attackRow(inGroup, xiangling::kCommon(kChargedHit), kTwoDecimals), plunges(xiangling::kCommon),
    attackRow(inGroup, xiangling::kOilMeetsFire).shownWhen(&S::xianglingc2On),
    vaporize(kPyroVaporize, inGroup, &S::xianglingc2On));

namespace xingqiu = attacks::xingqiu;
// The third and fifth normal hits are marked "×2"; the charged attack's ratio is shown with two
// decimals.
constexpr auto kXingqiu = rowsOf(
    summedLoop<xingqiu::kNormalAttackString>(header, perLoopTitle()),
    normalHits(xingqiu::kCommon, {kOnce, kOnce, kTwice, kOnce, kTwice}),
    attackRow(inGroup, xingqiu::kCommon(kChargedHit), kTwoDecimals), plunges(xingqiu::kCommon));

// The order here is the order of the panel. Most entries come from rowsOf() and Zhongli's is a
// plain array; a block accepts both.
constexpr DamageBlock kBlocks[] = {
    {"ganyu", kGanyu},     {"yoimiya", kYoimiya}, {"ayaka", kAyaka}, {"raiden", kRaiden},
    {"hutao", kHutao},     {"itto", kItto},       {"eula", kEula},   {"xiao", kXiao},
    {"zhongli", kZhongli}, {"yae", kYae},         {"ayato", kAyato}, {"xiangling", kXiangling},
    {"xingqiu", kXingqiu},
};

}  // namespace normal_atk_rows_ganyu_to_xingqiu

// Views static storage, so the span stays valid after the call.
std::span<const damage::DamageBlock> blocksGanyuToXingqiu() {
  return normal_atk_rows_ganyu_to_xingqiu::kBlocks;
}

}  // namespace lumvarro::layout::normal_atk
