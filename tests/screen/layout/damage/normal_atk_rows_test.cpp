// Each character's rows against the damage formula called directly with the terms, element, kind
// and named values written for that row, so a wrong ratio, element, kind or multiplier shows.

#include <gtest/gtest.h>

#include "engine/tables/characters.h"
#include "normal_atk_fixture.h"
#include "qstring_print.h"
#include "ui/results/element_colors.h"

namespace lumvarro {
namespace normal_atk_rows_test {

using enum Element;
using enum AttackKind;
using Terms = std::vector<BaseSectionItem>;

// Most rows scale with attack alone, so this wraps one ratio as the single term of the base
// section. Ratios are in percent points, as the terms written out by hand are: the row titled
// "(75%)" is checked with atkOf(75), not 0.75.
Terms atkOf(double ratio) {
  return {BaseSectionItem(ratio, TermType::allatk)};
}

// One row of one character and what the formula must be given to reproduce it. The table fills the
// fields by position, so their order matters, and a case that stops early leaves the crit bonuses
// at zero and extra at null.
struct RowCase {
  const char* character;
  // Goes to use() together with the character to turn on the switches the row depends on. A plain
  // function pointer is enough because the lambdas in the table capture nothing.
  void (*setup)(BuildState&);
  // The title is matched in two parts because the ratio between them depends on the build. Where
  // the ratio is fixed, as in "(75%)", it is part of the start.
  const char* titleStart;  // what the row's title starts with
  const char* titleEnd;    // and ends with
  // A function rather than a stored list, since the ratios are fields of the build and are known
  // only once the character has been chosen.
  Terms (*terms)(const BuildState&);
  Element element;
  AttackKind kind;
  // Crit bonuses for this row alone. The rate comes before the damage here, so a trailing "15" is
  // crit rate and a trailing "0, 70" is crit damage with no rate.
  double alonebonusCR = 0;
  double alonebonusCD = 0;
  // A bonus that reaches this row only through the formula's list of extras. Null means that the
  // list stays empty.
  double (*extra)(const BuildState&) = nullptr;
};

// The setup for rows that need no switch beyond what choosing the character gives.
void nothing(BuildState&) {}

// A count such as "×3" is checked in the title only: the expected figures are those of one hit and
// are not multiplied. Several characters appear both with and without a switch, so that a change
// of element, as from physical to cryo for ayaka, is covered on both sides.
const RowCase kCases[] = {
    {"ganyu", nothing, "Charged Aim Shoot Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.ganyuChargedAimShootDMG); }, cryo, charged},
    {"ganyu", nothing, "Frostflake Bloom:(", "%)",
     [](const BuildState& s) { return atkOf(s.ganyuFrostflakeArrowBloomDMG); }, cryo, charged, 0, 0,
     [](const BuildState& s) { return s.amosDMGbonus; }},
    {"ganyu", nothing, "6-Hit Damage:(", "%)", [](const BuildState& s) { return atkOf(s.hit6DMG); },
     physical, normal},
    {"yoimiya", nothing, "Kindling Arrow:(", "% ×3)",
     [](const BuildState& s) { return atkOf(s.yoimiyaKindlingArrowDMG); }, pyro, charged},
    {"yoimiya", nothing, "1-Hit Damage:(", "% ×2)",
     [](const BuildState& s) { return atkOf(s.hit1DMG); }, physical, normal},
    {"ayaka", nothing, "Charged Attack Damage:(", "% ×3)",
     [](const BuildState& s) { return atkOf(s.chargedAttackDMG); }, physical, charged},
    {"ayaka", [](BuildState& s) { s.ayakainfusionOn = true; }, "3-Hit Damage:(", "% ×3)",
     [](const BuildState& s) { return atkOf(s.hit3DMG); }, cryo, normal},
    {"raiden", nothing, "5-Hit Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.hit5DMG); }, physical, normal},
    {"raiden", nothing, "High Plunge Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.highPlungeDMG); }, physical, plunge},
    {"hutao", [](BuildState& s) { s.hutaoparamitaOn = true; }, "Charged Attack Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.chargedAttackDMG); }, pyro, charged},
    {"hutao", nothing, "6-Hit Damage:(", "% ×2)",
     [](const BuildState& s) { return atkOf(s.hit6DMG); }, physical, normal},
    {"itto",
     [](BuildState& s) {
       // All three switches are on for this row, which expects geo, a defence term and 70 crit
       // damage at once. The cases after it show that the 4-Hit row is geo with ittoroyaldescentOn
       // alone, and that Saichimonji Slash is physical with no switch.
       s.ittoroyaldescentOn = true;
       s.ittobloodlineOn = true;
       s.ittoc6On = true;
     },
     "Arataki Kesagiri Final Slash:(", "%)",
     [](const BuildState& s) {
       // Two terms with different bases: the slash's own ratio on attack and a fixed 35% of
       // defence. Leaving out the second would lower all three expected figures.
       return Terms{BaseSectionItem(s.ittoAratakiKesagiriFinalSlashDMG, TermType::allatk),
                    BaseSectionItem(35, TermType::alldef)};
     },
     geo, charged, 0, 70},
    {"itto", nothing, "Saichimonji Slash:(", "%)",
     [](const BuildState& s) { return atkOf(s.ittoSaichimonjiSlashDMG); }, physical, charged},
    {"itto", [](BuildState& s) { s.ittoroyaldescentOn = true; }, "4-Hit Damage:(", "% ×2)",
     [](const BuildState& s) { return atkOf(s.hit4DMG); }, geo, normal},
    {"eula", nothing, "Charged Attack Final Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.chargedAttackFinalDMG); }, physical, charged},
    {"eula", nothing, "5-Hit Damage:(", "% ×2)",
     [](const BuildState& s) { return atkOf(s.hit5DMG); }, physical, normal},
    {"xiao", [](BuildState& s) { s.xiaobaneOn = true; }, "High Plunge Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.highPlungeDMG); }, anemo, plunge},
    {"xiao", nothing, "Charged Attack Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.chargedAttackDMG); }, physical, charged},
    {"zhongli", nothing, "5-Hit Damage:(", "% ×4)",
     [](const BuildState& s) {
       // The HP term is small but belongs to the expected base: 1.39 means 1.39% of HP, not 139%.
       return Terms{BaseSectionItem(s.hit5DMG, TermType::allatk),
                    BaseSectionItem(1.39, TermType::allHP)};
     },
     physical, normal},
    {"zhongli", nothing, "Low Plunge Damage:(", "%)",
     [](const BuildState& s) {
       // The plunge takes the same 1.39% of HP as the normal hit above, though its kind is plunge.
       return Terms{BaseSectionItem(s.lowPlungeDMG, TermType::allatk),
                    BaseSectionItem(1.39, TermType::allHP)};
     },
     physical, plunge},
    {"yae", nothing, "Charged Attack Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.chargedAttackDMG); }, electro, charged},
    {"yae", nothing, "Low Plunge Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.lowPlungeDMG); }, electro, plunge},
    {"ayato", nothing, "Physical Plunge Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.plungeDMG); }, physical, plunge},
    {"ayato", nothing, "4-Hit Damage:(", "% ×2)",
     [](const BuildState& s) { return atkOf(s.hit4DMG); }, physical, normal},
    {"xiangling", [](BuildState& s) { s.xianglingc2On = true; }, "Oil Meets Fire Damage:(75%)",
     "%)", [](const BuildState&) { return atkOf(75); }, pyro, other},
    {"xiangling", nothing, "4-Hit Damage:(", "% ×4)",
     [](const BuildState& s) { return atkOf(s.hit4DMG); }, physical, normal},
    {"xingqiu", nothing, "5-Hit Damage:(", "% ×2)",
     [](const BuildState& s) { return atkOf(s.hit5DMG); }, physical, normal},
    {"xingqiu", nothing, "Charged Attack Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.chargedAttackDMG); }, physical, charged},
    {"yelan", nothing, "Breakthrough Barb Damage:(", "%)",
     [](const BuildState& s) {
       // This arrow scales with HP and has no attack term, so atkOf cannot be used.
       return Terms{BaseSectionItem(s.yelanBreakthroughBarbDMG, TermType::allHP)};
     },
     hydro, charged},
    {"yelan", [](BuildState& s) { s.yelanc6On = true; }, "Special Breakthrough Barb Damage:(",
     "% * 156%)",
     [](const BuildState& s) {
       // The title shows the 156% as a factor of its own, while the formula takes it inside the
       // ratio: a barb ratio of 20 is passed as 1.56 * 20 = 31.2. The title's end is what tells
       // that the factor is shown.
       return Terms{BaseSectionItem(1.56 * s.yelanBreakthroughBarbDMG, TermType::allHP)};
     },
     hydro, charged},
    {"yelan", nothing, "Charged Aim Shoot Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.yelanChargedAimShootDMG); }, hydro, charged},
    {"tartaglia", nothing, "Riptide Flash Damage:(", "% × 3)",
     [](const BuildState& s) { return atkOf(s.tartagliaRiptideFlashDMG); }, hydro, normal},
    {"tartaglia", nothing, "Aim Shoot Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.aimShootDMG); }, physical, normal},
    {"kokomi", [](BuildState& s) { s.kokominereidsascensionOn = true; }, "Charged Attack Damage:(",
     "%)",
     [](const BuildState& s) {
       // The HP ratio has a part from the build and a part from healing: a healbonus of 40 adds
       // 0.15 * 40 = 6 percent points. Charged and normal attacks read different bonus fields, so
       // the two cases must not share one list of terms.
       return Terms{
           BaseSectionItem(s.chargedAttackDMG, TermType::allatk),
           BaseSectionItem(s.kokomiNereidsAscensionChargedAttackDMGBonus + 0.15 * s.healbonus,
                           TermType::allHP)};
     },
     hydro, charged},
    {"kokomi", [](BuildState& s) { s.kokominereidsascensionOn = true; }, "2-Hit Damage:(", "%)",
     [](const BuildState& s) {
       // Same form as the charged attack, with the normal attack's bonus field. The High Plunge
       // row, under the same switch, expects attack alone.
       return Terms{
           BaseSectionItem(s.hit2DMG, TermType::allatk),
           BaseSectionItem(s.kokomiNereidsAscensionNormalAttackDMGBonus + 0.15 * s.healbonus,
                           TermType::allHP)};
     },
     hydro, normal},
    {"kokomi", [](BuildState& s) { s.kokominereidsascensionOn = true; }, "High Plunge Damage:(",
     "%)", [](const BuildState& s) { return atkOf(s.highPlungeDMG); }, hydro, plunge},
    {"kokomi", [](BuildState& s) { s.kokomic1On = true; }, "Swimming Fish Damage:(30%HP)", ")",
     [](const BuildState&) { return Terms{BaseSectionItem(30, TermType::allHP)}; }, hydro, other},
    {"tighnari", [](BuildState& s) { s.tighnaric1On = true; }, "Wreath Arrow DMG:(", "%)",
     [](const BuildState& s) { return atkOf(s.tighnariWreathArrowDMG); }, dendro, charged, 15},
    {"tighnari",
     [](BuildState& s) {
       // The first switch brings the 15 crit rate, as the Wreath Arrow case with only that switch
       // shows. The second goes with the row of the fixed 150% ratio.
       s.tighnaric1On = true;
       // The title start includes "(150%)" because another Clusterbloom row begins with the same
       // words. Without the number the lookup could return that one, whose ratio comes from the
       // build.
       s.tighnaric6On = true;
     },
     "Clusterbloom Arrow DMG:(150%)", "%)", [](const BuildState&) { return atkOf(150); }, dendro,
     charged, 15},
    {"tighnari", nothing, "Clusterbloom Arrow DMG:(", "%) ×4",
     [](const BuildState& s) { return atkOf(s.tighnariClusterbloomArrowDMG); }, dendro, charged},
    {"nilou", nothing, "Physical Plunge Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.plungeDMG); }, physical, plunge},
    {"nilou", nothing, "3-Hit Damage:(", "%)", [](const BuildState& s) { return atkOf(s.hit3DMG); },
     physical, normal},
    {"cyno",
     [](BuildState& s) {
       // Both switches are needed for this row's terms. The 3-Hit case further down sets the first
       // to false and expects physical.
       s.cynowolfsswiftnessOn = true;
       s.cynoauthorityOn = true;
     },
     "4-Hit Damage:(", "% ×2)",
     [](const BuildState& s) {
       // The second term is 150% of elemental mastery, added beside the hit's attack ratio.
       return Terms{BaseSectionItem(s.hit4DMG, TermType::allatk),
                    BaseSectionItem(150, TermType::allEM)};
     },
     electro, normal},
    {"cyno", [](BuildState& s) { s.cynowolfsswiftnessOn = true; },
     "Physical Charged Attack Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.chargedAttackDMG); }, electro, charged},
    {"cyno", [](BuildState& s) { s.cynowolfsswiftnessOn = false; }, "3-Hit Damage:(", "% ×2)",
     [](const BuildState& s) { return atkOf(s.hit3DMG); }, physical, normal},
    {"nahida", nothing, "4-Hit Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.hit4DMG); }, dendro, normal},
    {"nahida", nothing, "Charged Attack Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.chargedAttackDMG); }, dendro, charged},
    {"keqing", [](BuildState& s) { s.keqinginfusionOn = true; }, "5-Hit Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.hit5DMG); }, electro, normal},
    {"keqing", [](BuildState& s) { s.keqinginfusionOn = false; }, "Charged Attack Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.chargedAttackDMG); }, physical, charged},
    {"fischl", [](BuildState& s) { s.fischlc1On = true; }, "Raven Eyes Joint Attack DMG:(22%)", ")",
     [](const BuildState&) { return atkOf(22); }, physical, normal},
    {"fischl", nothing, "Charged Aim Shoot Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.fischlChargedAimShootDMG); }, electro, charged},
    {"wanderer", nothing, "3-Hit Damage:(", "% ×2)",
     [](const BuildState& s) { return atkOf(s.hit3DMG); }, anemo, normal},
    {"wanderer", nothing, "High Plunge Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.highPlungeDMG); }, anemo, plunge},
    {"alhaitham", [](BuildState& s) { s.alhaithammirrorcount = 2; }, "Charged Attack Damage:(",
     "% ×2)", [](const BuildState& s) { return atkOf(s.chargedAttackDMG); }, dendro, charged},
    {"alhaitham", nothing, "5-Hit Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.hit5DMG); }, physical, normal},
    {"dehya", nothing, "Charged Attack Spinning Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.chargedAttackSpinningDMG); }, physical, charged},
    {"dehya", nothing, "3-Hit Damage:(", "% ×2)",
     [](const BuildState& s) { return atkOf(s.hit3DMG); }, physical, normal},
    {"diy", nothing, "Cryo Charged Attack Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.manualchargedatk); }, cryo, charged},
    {"diy", nothing, "Dendro Plunge Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.manualplungeatk); }, dendro, plunge},
    {"diy", nothing, "Geo Normal Attack Damage:(", "%)",
     [](const BuildState& s) { return atkOf(s.manualnormalatk); }, geo, normal},
};

// Joins the shared fixture, which supplies the build s and the helpers use(), panel() and
// rowStarting(), with a RowCase as the test's parameter.
class NormalAtkRows : public testing::NormalAtkFixture,
                      public ::testing::WithParamInterface<RowCase> {};

TEST_P(NormalAtkRows, MatchTheFormulaWithTheRowsTerms) {
  const RowCase& c = GetParam();
  // Must come before panel(): the character and switches decide which rows exist and which ratios
  // they carry.
  use(c.character, c.setup);
  // Kept in a named local because row points to something looked up in it and is read until the
  // end of the test.
  const damage::DamagePanel p = panel();
  const results::DamageRow* row = rowStarting(p, QString::fromUtf8(c.titleStart));
  // Stops the test here when the title is not found, since the lines below dereference the
  // pointer.
  ASSERT_NE(row, nullptr) << c.character << " has no row " << c.titleStart;
  EXPECT_TRUE(row->title.endsWith(QString::fromUtf8(c.titleEnd))) << row->title.toStdString();
  // Read from the same build the panel was made from, so both sides use the same ratios at the
  // same levels.
  const Terms terms = c.terms(s);
  std::vector<double> extras;
  if (c.extra) extras.push_back(c.extra(s));
  // Designated initialisers have to follow the order in which DmgOptions declares its members,
  // which is crit damage first, the reverse of RowCase. The names keep the two from being swapped.
  const DmgOptions options{.alonebonusCD = c.alonebonusCD, .alonebonusCR = c.alonebonusCR};
  // The row's figures are expected in the order nc, exp, c, from the same terms and options. Only
  // the crit mode differs between the three calls.
  testing::expectFigures(row->figures,
                         {calcDMG(s, terms, extras, c.element, c.kind, CritMode::nc, options),
                          calcDMG(s, terms, extras, c.element, c.kind, CritMode::exp, options),
                          calcDMG(s, terms, extras, c.element, c.kind, CritMode::c, options)});
  // The colour is checked as well as the numbers, because two elements with equal bonuses and
  // resistances would give the same figures.
  EXPECT_EQ(row->colours[0], results::elementColors(c.element).nonCrit);
}

INSTANTIATE_TEST_SUITE_P(EveryCharacter, NormalAtkRows, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RowCase>& info) {
                           // Test names must be unique, and characters repeat, so the index is
                           // added: the first cases become ganyu_0, ganyu_1, ganyu_2 and
                           // yoimiya_3.
                           return std::string(info.param.character) + "_" +
                                  std::to_string(info.index);
                         });

TEST(NormalAtkTable, EveryCharacterHasABlock) {
  for (const CharacterRow& row : characterTable) {
    const auto blocks = layout::normal_atk::normalAtkBlocks();
    // Exactly one, so a character with no block fails and so does one listed twice.
    EXPECT_EQ(
        std::count_if(blocks.begin(), blocks.end(),
                      [&row](const damage::DamageBlock& b) { return b.character == row.key; }),
        1)
        << row.key;
  }
  // The loop cannot notice a block whose character is not in the table; the equal sizes rule that
  // out.
  EXPECT_EQ(layout::normal_atk::normalAtkBlocks().size(), std::size(characterTable));
}

}  // namespace normal_atk_rows_test
}  // namespace lumvarro
