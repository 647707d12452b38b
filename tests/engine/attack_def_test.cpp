// The declared attacks: their terms as the damage formula takes them, and their sum at chosen
// stats, which the panel analysis works with.

#include "engine/damage/attack_def.h"

#include <gtest/gtest.h>

#include "engine/damage/attacks/every_character.h"

namespace attack_def_test {

BuildState ittoState(bool bloodline) {
  BuildState s;
  s.ittoAratakiKesagiriComboSlashDMG = 180.4;
  s.ittobloodlineOn = bloodline;
  s.atktotal = 1200;
  s.deftotal = 2500;
  s.hptotal = 20000;
  s.EMtotal = 80;
  return s;
}

// A term whose condition is off is treated in one of two ways, chosen per term: itto's DEF term
// stays in the list with ratio 0, while cyno's second term drops out and shortens the span.
TEST(DeclaredAttack, ATermOffItsConditionIsPassedAsZeroOrLeftOut) {
  const BuildState off = ittoState(false);
  const attacks::TermItems itto(off, attacks::itto::kComboSlash.terms);
  ASSERT_EQ(itto.span().size(), 2U);
  EXPECT_EQ(itto.span()[1].type(), TermType::alldef);
  EXPECT_DOUBLE_EQ(itto.span()[1].ratio(), 0.0);
  EXPECT_DOUBLE_EQ(
      attacks::TermItems(ittoState(true), attacks::itto::kComboSlash.terms).span()[1].ratio(),
      35.0);

  BuildState cyno;
  cyno.cynowolfsswiftnessOn = true;
  cyno.cynoauthorityOn = false;
  EXPECT_EQ(attacks::TermItems(cyno, attacks::cyno::k1Hit.terms).span().size(), 1U);
  cyno.cynoauthorityOn = true;
  EXPECT_EQ(attacks::TermItems(cyno, attacks::cyno::k1Hit.terms).span().size(), 2U);
}

// The stats come from the last argument, not from the build: the third case asks for ATK 1500 and
// DEF 3000 on a build with 1200 and 2500, and gets 2706 + 1050 = 3756.
TEST(DeclaredAttack, TermsAtStatsAddEachShareOfItsStat) {
  struct Case {
    bool bloodline;
    double atk;
    double def;
    double expected;
  };
  const Case cases[] = {
      {false, 1200, 2500, 1200 * 1.804},
      {true, 1200, 2500, 1200 * 1.804 + 0.35 * 2500},
      {true, 1500, 3000, 1500 * 1.804 + 0.35 * 3000},
  };
  for (const Case& c : cases) {
    const BuildState s = ittoState(c.bloodline);
    // Starting from the build's own stats keeps HP and EM filled in when ATK and DEF are replaced.
    attacks::TermStats at = attacks::statsOf(s);
    at.atk = c.atk;
    at.def = c.def;
    EXPECT_NEAR(attacks::termsAt(s, attacks::itto::kComboSlash.terms, at), c.expected, 1e-9)
        << c.bloodline << " " << c.atk;
  }
  // The build's own stats, an HP term and an EM term.
  BuildState dehya = ittoState(false);
  // The field takes 60% of ATK, 1% of HP and, with dehyac1On, another 3.6% of HP: 720 + 200 + 720
  // = 1640.
  dehya.dehyaFieldATKDMG = 60;
  dehya.dehyaFieldHPBonus = 1;
  dehya.dehyac1On = true;
  EXPECT_NEAR(attacks::termsAt(dehya, attacks::dehya::kField.terms, attacks::statsOf(dehya)),
              1200 * 0.6 + 20000 * 0.01 + 20000 * 0.036, 1e-9);
  BuildState nahida = ittoState(false);
  // 100% of ATK 1200 plus 200% of EM 80 gives 1360.
  nahida.nahidaTriKarmaPurificationATKDMG = 100;
  nahida.nahidaTriKarmaPurificationEMDMG = 200;
  EXPECT_NEAR(attacks::termsAt(nahida, attacks::nahida::kTriKarmaPurification.terms,
                               attacks::statsOf(nahida)),
              1200 + 160, 1e-9);
}

// The attack definitions are shared constants, so these options must be worked out from the build
// at each call. Switching a flag on the same build has to change the next answer.
TEST(DeclaredAttack, OptionsReadTheBuild) {
  BuildState s;
  s.raidenc2On = true;
  s.ittoc6On = true;
  EXPECT_DOUBLE_EQ(attacks::raiden::kMusounohitotachi.ignoredDef(s), 60.0);
  EXPECT_DOUBLE_EQ(attacks::itto::kComboSlash.critDamage(s), 70.0);
  s.raidenc2On = false;
  s.ittoc6On = false;
  EXPECT_DOUBLE_EQ(attacks::raiden::kMusounohitotachi.ignoredDef(s), 0.0);
  EXPECT_DOUBLE_EQ(attacks::itto::kComboSlash.critDamage(s), 0.0);
  s.ittoroyaldescentOn = true;
  EXPECT_EQ(attacks::itto::kComboSlash.element(s), Element::geo);
  s.ittoroyaldescentOn = false;
  EXPECT_EQ(attacks::itto::kComboSlash.element(s), Element::physical);
}

}  // namespace attack_def_test
