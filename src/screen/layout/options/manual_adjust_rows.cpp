#include <array>

#include "screen/layout/options/option_tables.h"

namespace lumvarro::options {
namespace {

using S = BuildState;
using T = TextControllers;
constexpr FieldKind kDigits = FieldKind::digits;
// A multiplier: digits, one point and two decimals; 7 characters keep it finite ("9999.99").
constexpr FieldKind kDecimal = FieldKind::decimal;
constexpr int kMultiplierLength = 7;

const std::array kManualAdjustRows{
    switchField({"ATK"}, "setManualatkOn", &S::manualatkOn, {"Bonus atk", ":"}, "setManualatk",
                &T::manualatkController, kDigits, 4),
    switchField({"Crit Rate", "%"}, "setManualCRpercentOn", &S::manualCRpercentOn,
                {"Bonus Crit Rate", "%:"}, "setManualCRpercent", &T::manualCRpercentController,
                kDigits, 2),
    switchField({"ATK", "%"}, "setManualatkpercentOn", &S::manualatkpercentOn, {"Bonus atk", "%:"},
                "setManualatkpercent", &T::manualatkpercentController, kDigits, 3),
    switchField({"Crit Damage", "%"}, "setManualCDpercentOn", &S::manualCDpercentOn,
                {"Bonus Crit Damage", "%:"}, "setManualCDpercent", &T::manualCDpercentController,
                kDigits, 3),
    switchField({"EM"}, "setManualEMOn", &S::manualEMOn, {"Bonus EM", ":"}, "setManualEM",
                &T::manualEMController, kDigits, 3),
    switchField({"Damage Bonus", "%"}, "setManualDMGpercentOn", &S::manualDMGpercentOn,
                {"Damage Bonus", "%:"}, "setManualDMGpercent", &T::manualDMGpercentController,
                kDigits, 3),
    switchField({"RES debuff"}, "setManualresdebuffOn", &S::manualresdebuffOn,
                {"Enemy Res Decrease", ":"}, "setManualresdebuff", &T::manualresdebuffController,
                kDigits, 2),
    switchField({"Basic ATK"}, "setManualbasicatkOn", &S::manualbasicatkOn,
                {"Bonus basic atk", ":"}, "setManualbasicatk", &T::manualbasicatkController,
                kDigits, 4),
    gap(),
    switchField({"HP", "%"}, "setManualhppercentOn", &S::manualhppercentOn, {"Bonus hp", "%:"},
                "setManualhppercent", &T::manualhppercentController, kDigits, 3),
    switchField({"DEF", "%"}, "setManualdefpercentOn", &S::manualdefpercentOn, {"Bonus def", "%:"},
                "setManualdefpercent", &T::manualdefpercentController, kDigits, 3),
    gap(),
    switchField({"Energy Recharge", "%"}, "setManualERpercentOn", &S::manualERpercentOn,
                {"Bonus ER", "%:"}, "setManualERpercent", &T::manualERpercentController, kDigits,
                3),
};

const std::array kDiyRows{
    infoField({"Normal Attack DMG", "%"}, "redrawDiyChip", "setManualnormalatk",
              &T::manualnormalatkController, kDecimal, kMultiplierLength),
    infoField({"Charged Attack DMG", "%"}, "redrawChargedAttackDMGChip", "setManualchargedatk",
              &T::manualchargedatkController, kDecimal, kMultiplierLength),
    infoField({"Plunge Damage", "%"}, "redrawPlungeDamageChip", "setManualplungeatk",
              &T::manualplungeatkController, kDecimal, kMultiplierLength),
    infoField({"Elemental Skill DMG", "%"}, "redrawElementalSkillDMGChip",
              "setManualelementalskill", &T::manualelementalskillController, kDecimal,
              kMultiplierLength),
    infoField({"Elemental Burst DMG", "%"}, "redrawElementalBurstDMGChip",
              "setManualelementalburst", &T::manualelementalburstController, kDecimal,
              kMultiplierLength),
};

}  // namespace

std::span<const OptionRow> manualAdjustRows() {
  return kManualAdjustRows;
}

std::span<const OptionRow> diyRows() {
  return kDiyRows;
}

}  // namespace lumvarro::options
