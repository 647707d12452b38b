// The "Normal ATK DMG Panel" blocks of "yelan" to "diy", in panel order.

#include "screen/layout/damage/normal_atk_table.h"

namespace lumvarro::layout::normal_atk {
namespace {

using namespace damage;
using enum Place;
using enum AttackKind;
using enum Element;
using S = BuildState;

constexpr DamageRowSpec kYae[] = {
    atkRow(header, titled("Charged Attack Damage"), &S::chargedAttackDMG, electro, charged),
};

constexpr DamageBlock kBlocks[] = {
    {"yae", kYae},
};

}  // namespace

std::span<const DamageBlock> blocksYelanToDiy() {
  return kBlocks;
}

}  // namespace lumvarro::layout::normal_atk
