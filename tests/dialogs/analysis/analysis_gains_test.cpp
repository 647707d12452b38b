// The gains of the analysis cards against the worked figures of their formulas.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "dialogs/analysis/analysis_cards.h"
#include "dialogs/analysis/analysis_rows.h"
#include "engine/buildcalc/buildcalc.h"
#include "engine/tables/characters.h"

namespace lumvarro::analysis {
namespace {

// A gain as its text shows the figure: one digit after the point, "—" for none.
std::string shown(std::optional<double> gain) {
  // No gain and a gain of zero read differently, "—" against "0.0", so the expectations below tell
  // a row that cannot be computed from one that merely adds nothing.
  if (!gain) return "—";
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", *gain);
  return text;
}

// The gains of the one card of the state's character, row by row: "a" or "a b".
std::vector<std::string> rowsOf(const BuildState& s, std::size_t card = 0) {
  std::vector<std::string> rows;
  const std::vector<CardGains> cards = analyse(s);
  // EXPECT rather than ASSERT, because ASSERT needs a function returning void. The next line
  // therefore guards the index, and the caller's `.at()` then throws on the empty result instead
  // of reading past the end.
  EXPECT_GT(cards.size(), card);
  if (cards.size() <= card) return rows;
  for (const RowGains& row : cards[card].rows) {
    std::string text = shown(row.gains[0]);
    // A row with one candidate gives a text without a space, such as "8.7"; its second gain is not
    // read.
    if (row.def->count == 2) text += " " + shown(row.gains[1]);
    rows.push_back(text);
  }
  return rows;
}

// Sets the totals by hand and does not run buildcalc, so each expected figure follows from these
// numbers. Percent candidates count on the base and are divided by the total: ATK +10 % is 80 over
// 2000, a gain of 4.0, not 10. A test that changes a total does not move the figures derived from
// it.
BuildState closedFormBuild(const char* character) {
  BuildState s;
  s.character = character;
  s.atkbase = 800;
  s.atktotal = 2000;
  s.hpbase = 15000;
  s.hptotal = 30000;
  s.CRtotal = 60;
  s.CDtotal = 120;
  s.EMtotal = 0;
  s.ERtotal = 100;
  return s;
}

// The multiplier is 1 - r/200 below 0, 1 - r/100 from there to 75, and 1/(1 + r/25) above. The
// cases cover each piece and the crossings: from 5 to -5 it is 1.025 over 0.95, so 7.9; from 80 to
// 70 it is 0.30 over 0.238, so 26.0. At 800 and above the expected result is no gain at all.
TEST(ResDebuffRow, GainsOverTheRangeOfTheResistance) {
  const std::vector<std::pair<int, std::string>> cases{
      {10, "11.1"}, {0, "5.0"}, {-20, "4.5"}, {75, "40.0"}, {80, "26.0"}, {85, "10.0"},
      {86, "9.9"},  {5, "7.9"}, {800, "—"},   {805, "—"},   {999, "—"}};
  for (const auto& [res, expected] : cases) {
    Target target;
    target.res = res;
    EXPECT_EQ(shown(gainOf(resDebuffGain(target, kResCandidate[0]))), expected) << res;
  }
}

// The mastery bonus is 2.78 x EM / (EM + 1400), so gains shrink as mastery grows: from 0 to 100 it
// adds 0.185, shown as 18.5, while from 100 to 200 it is 1.3475 over 1.1853, or 13.7. The witch
// effect adds 0.15 to the same sum, which dilutes the first gain to 0.1853 over 1.15, or 16.1.
TEST(AmplifyingMasteryRow, GainsWithAndWithoutTheWitchEffect) {
  struct Case {
    int mastery;
    bool witch;
    const char* gains;
  };
  for (const Case& c : {Case{0, false, "18.5 4.5"}, Case{100, false, "13.7 3.3"},
                        Case{500, false, "5.9 1.4"}, Case{0, true, "16.1 3.9"}}) {
    BuildState s = closedFormBuild("xiangling");
    s.EMtotal = c.mastery;
    s.witch4pOn = c.witch;
    EXPECT_EQ(rowsOf(s).at(5), c.gains) << c.mastery << " " << c.witch;
  }
}

// The average hit is 1 + 0.6 x 1.2 = 1.72. Crit rate +10 makes it 1.84, a gain of 7.0; crit damage
// +10 makes it 1.78, a gain of 3.5. The smaller candidates, +3.9 and +7.8, both add 0.0468 and so
// share the 2.7.
TEST(ClosedFormCards, CritRowsAtRate60AndDamage120) {
  for (const char* character : {"raiden", "hutao", "eula", "xiao", "yae", "ayato", "xiangling",
                                "xingqiu", "tartaglia", "yelan"}) {
    const std::vector<std::string> rows = rowsOf(closedFormBuild(character));
    EXPECT_EQ(rows.at(1), "7.0 2.7") << character;
    EXPECT_EQ(rows.at(2), "3.5 2.7") << character;
  }
}

// The Catch's CRIT Rate counts on the burst cards, as on their rows, and on no other card.
TEST(ClosedFormCards, TheCatchCountsOnBurstsOnly) {
  for (const char* character : {"xiangling", "raiden", "eula", "xingqiu", "yae", "hutao"}) {
    BuildState s = closedFormBuild(character);
    s.catchburstCRpercent = 40;
    const bool burst =
        std::string_view(character) != "yae" && std::string_view(character) != "hutao";
    // At 100 % the rate has nothing left to gain; at 60 % it gains as without the Catch.
    EXPECT_EQ(rowsOf(s).at(1), burst ? "0.0 0.0" : "7.0 2.7") << character;
    // With the Catch the rate is 100 % and the average hit 2.2, so crit damage +10 adds 0.1 over
    // 2.2, or 4.5.
    EXPECT_EQ(rowsOf(s).at(2), burst ? "4.5 3.5" : "3.5 2.7") << character;
  }
}

// Xiangling's sixth constellation is part of the pyro bonus behind Pyronado's row and her card.
TEST(ClosedFormCards, XianglingKeepsHerSixthConstellation) {
  BuildState s = closedFormBuild("xiangling");
  s.pyroDMGbonus = 15;
  // The flag must add nothing on top of the 15 already in the bonus; a second 15 would give 0.1
  // over 1.30, or 7.7.
  s.xianglingc6On = true;
  EXPECT_EQ(rowsOf(s).at(3), "8.7");  // 0.1 over 1.15
}

TEST(ClosedFormCards, CritRowsAtTheLimitAndBelowZero) {
  BuildState s = closedFormBuild("tartaglia");
  s.CRtotal = 100;
  s.CDtotal = 200;
  EXPECT_EQ(rowsOf(s).at(1), "0.0 0.0");
  EXPECT_EQ(rowsOf(s).at(2), "3.3 2.6");
  s.CRtotal = 95;
  s.CDtotal = 100;
  // Only 5 of the 10 points fit under the limit: 2.0 over 1.95. The +3.9 candidate stays below it,
  // at 98.9, and gains in full.
  EXPECT_EQ(rowsOf(s).at(1), "2.6 2.0");
  // A negative rate counts as 0, as in the damage formula: no crit, nothing for crit damage.
  s.CRtotal = -10;
  s.CDtotal = 50;
  EXPECT_EQ(rowsOf(s).at(2), "0.0 0.0");
  s.CRtotal = -50;
  s.CDtotal = 200;
  EXPECT_EQ(rowsOf(s).at(1), "0.0 0.0");
  EXPECT_EQ(rowsOf(s).at(2), "0.0 0.0");
}

// The crit rows count the rate as the damage formula does: kept in 0..100, a rate that is not a
// number leaves no gain.
TEST(CritRows, CountTheRateAsTheDamageFormulaDoes) {
  // Calls the two formulas directly on a bare Target, without a card or a build.
  struct Case {
    double rate;
    double dmg;
    const char* critRate;  // the gains of +10 % and +3.9 % crit rate
    const char* critDmg;   // the gains of +10 % and +7.8 % crit damage
  };
  // The candidate is added before the rate is clamped. At -5, +10 ends at 5 and gains 5.0, while
  // +3.9 ends at -1.1, still counts as 0 and gains nothing; clamping first would give 10.0 and
  // 3.9.
  const Case cases[] = {
      {-50, 200, "0.0 0.0", "0.0 0.0"}, {-5, 100, "5.0 0.0", "0.0 0.0"},
      {0, 100, "10.0 3.9", "0.0 0.0"},  {95, 100, "2.6 2.0", "4.9 3.8"},
      {120, 100, "0.0 0.0", "5.0 3.9"}, {std::nan(""), 100, "— —", "— —"},
  };
  for (const Case& c : cases) {
    Target target;
    target.critRate = c.rate;
    target.critDmg = c.dmg;
    const auto gains = [&](GainFormula formula, const std::array<Candidate, 2>& candidates) {
      return shown(gainOf(formula(target, candidates[0]))) + " " +
             shown(gainOf(formula(target, candidates[1])));
    };
    EXPECT_EQ(gains(&critRateGain, kCritRateCandidates), c.critRate) << c.rate;
    EXPECT_EQ(gains(&critDamageGain, kCritDamageCandidates), c.critDmg) << c.rate;
  }
}

TEST(ClosedFormCards, IttoWorkedExample) {
  BuildState s = closedFormBuild("itto");
  s.atktotal = 1000;
  s.atkbase = 900;
  s.ittoAratakiKesagiriComboSlashDMG = 200;
  s.deftotal = 2000;
  s.defbase = 800;
  s.ittoDEF2ATK = 100;
  s.ittoroyaldescentOn = true;
  s.ittobloodlineOn = true;
  s.weapon = "redhorn";
  s.weaponref = 1;
  // 200 % of 1000 ATK is 2000; the other 1500 is 0.75 x 2000 DEF from Bloodline and Redhorn.
  EXPECT_DOUBLE_EQ(kIttoCard.model(s).base, 3500);
  const std::vector<std::string> rows = rowsOf(s);
  EXPECT_EQ(rows.at(0), "5.1 3.0");
  // DEF +10 % is 80 points. Each counts 1.00 x 2.00 through the conversion to ATK and 0.75 through
  // the flat terms, so 80 x 2.75 = 220 over 3500 gives 6.3.
  EXPECT_EQ(rows.at(5), "6.3 4.6");

  // Without the burst, Bloodline and Redhorn DEF adds nothing; ATK is base over total.
  s.ittoroyaldescentOn = false;
  // All three sources of DEF scaling have to go; any one left on would keep the DEF row above
  // zero.
  s.ittobloodlineOn = false;
  s.weapon = "whiteblind";
  EXPECT_EQ(rowsOf(s).at(5), "0.0 0.0");
  EXPECT_EQ(rowsOf(s).at(0), "9.0 5.2");
}

TEST(ClosedFormCards, YaeBonusAndMastery) {
  BuildState s = closedFormBuild("yae");
  s.electroDMGbonus = 46.6;
  const std::vector<std::string> rows = rowsOf(s);
  // 0.1 over 1.466. Mastery feeds the same bonus sum at 0.15 points per EM, so +100 adds 0.15 over
  // 1.466, or 10.2.
  EXPECT_EQ(rows.at(3), "6.8");
  EXPECT_EQ(rows.at(5), "10.2 2.4");
}

TEST(ClosedFormCards, TsubaAtRecharge292) {
  BuildState s = closedFormBuild("xingqiu");
  // This is the whole bonus the gains are divided by. The card does not add the set's share to it:
  // a rise of 2 points is 2 over 146.6, or 1.4.
  s.hydroDMGbonus = 46.6;
  EXPECT_EQ(rowsOf(s).at(5), "0.0 0.0");  // no set effect
  s.tsuba4pOn = true;
  s.ERtotal = 292;
  // The set's bonus rises up to its limit of 75: by 2 for "+10%", by 1.625 for "+6.5%".
  EXPECT_EQ(rowsOf(s).at(5), "1.4 1.1");
  // The set stands at 73.375 here, so both candidates reach the limit of 75 and gain the same
  // 1.625 points.
  s.ERtotal = 293.5;
  EXPECT_EQ(rowsOf(s).at(5), "1.1 1.1");
  s.ERtotal = 300;
  EXPECT_EQ(rowsOf(s).at(5), "0.0 0.0");

  // Raiden: her own 0.4 x ER always counts; the set up to its limit.
  BuildState r = closedFormBuild("raiden");
  // The electro bonus is 0, so 0.4 x 10 and 0.4 x 6.5 points show directly as 4.0 and 2.6. With
  // the set at 292 they become 4 + 2 and 2.6 + 1.625.
  EXPECT_EQ(rowsOf(r).at(5), "4.0 2.6");
  r.tsuba4pOn = true;
  r.ERtotal = 292;
  EXPECT_EQ(rowsOf(r).at(5), "6.0 4.2");
}

TEST(ClosedFormCards, RaidenEngulfingLightningUntilItsLimit) {
  BuildState s = closedFormBuild("raiden");
  s.engulfinglightningpassive1On = true;
  s.weaponref = 1;
  s.ERtotal = 250;
  s.atkbase = 1000;
  s.atktotal = 2800;
  // (2800 + 28) x 1.04 over 2800.
  EXPECT_EQ(rowsOf(s).at(5).substr(0, 3), "5.0");
  // Past the weapon's limit more recharge brings no ATK, which leaves just her own 4.0 and 2.6.
  s.ERtotal = 390;
  EXPECT_EQ(rowsOf(s).at(5), "4.0 2.6");
}

TEST(ClosedFormCards, HutaoHpThroughHomaAndParamita) {
  BuildState s = closedFormBuild("hutao");
  // Without Homa or Paramita nothing in the hit scales with HP, yet the row is still listed.
  s.weapon = "deathmatch";
  EXPECT_EQ(rowsOf(s).size(), 7u);
  EXPECT_EQ(rowsOf(s).at(6), "0.0 0.0");
  s.weapon = "homa";
  s.weaponref = 1;
  // 1500 HP x 0.8% = 12 ATK over 2000.
  EXPECT_EQ(rowsOf(s).at(6), "0.6 0.3");
  s.hutaoparamitaOn = true;
  s.eskilllv = 1;  // 3.84 % of HP; the limit is 4 x 800 ATK, tested on the present HP
  s.hptotal = 50000;
  // Homa and Paramita add up: 1500 HP x (0.8 % + 3.84 %) = 69.6 ATK over 2000. Paramita gives 1920
  // ATK at 50000 HP, below the limit of 3200; at 90000 it would give 3456, so just Homa's share
  // still gains.
  EXPECT_EQ(rowsOf(s).at(6), "3.5 2.0");
  s.hptotal = 90000;
  EXPECT_EQ(rowsOf(s).at(6), "0.6 0.3");
}

TEST(ClosedFormCards, KokomiWithTheBurstOffAndMoonglow) {
  BuildState s = closedFormBuild("kokomi");
  s.hit1DMG = 100;
  // With the burst off and this weapon the hit has no HP term, so the HP row is zero.
  s.weapon = "prototype";
  const std::vector<std::string> rows = rowsOf(s);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows.at(1), "0.0 0.0");
  EXPECT_EQ(rows.at(4), "0.0");
  s.weapon = "moonglow";
  s.weaponref = 1;
  // P = 2000 + 300; HP +10%: 0.1 x 15000 x 1.0 / 2300.
  EXPECT_EQ(rowsOf(s).at(1), "0.7 0.4");
}

TEST(ClosedFormCards, AyatoWithoutNamisenStacks) {
  BuildState s = closedFormBuild("ayato");
  s.ayatoShunsuiken2hitDMG = 100;
  s.ayatoNamisenDMGBonus = 1;
  // Without stacks the base is ATK alone, 2000. Four stacks at 1 % of 30000 HP add 1200, so ATK
  // +10 % drops to 80 over 3200, or 2.5, and HP +10 % gains 60 over 3200, or 1.9.
  s.ayatonamisenstack = 0;
  EXPECT_EQ(rowsOf(s).at(5), "0.0 0.0");
  EXPECT_EQ(rowsOf(s).at(0), "4.0 2.3");
  // Stacks add the Namisen term to the base: HP counts, ATK is diluted.
  s.ayatonamisenstack = 4;
  EXPECT_EQ(rowsOf(s).at(5), "1.9 1.1");
  EXPECT_EQ(rowsOf(s).at(0), "2.5 1.5");
}

TEST(ClosedFormCards, TartagliasTwoCardsMatchWithoutFlatTerms) {
  BuildState s = closedFormBuild("tartaglia");
  s.tartagliaRagingTide1hitDMG = 80;
  ASSERT_EQ(analyse(s).size(), 2u);
  EXPECT_EQ(rowsOf(s, 0).size(), 6u);
  EXPECT_EQ(rowsOf(s, 1).size(), 5u);
  EXPECT_EQ(rowsOf(s, 0).at(0), rowsOf(s, 1).at(0));
  // Yun Jin's flat damage enlarges the base of the stance card but not of the burst card, so the
  // same ATK gains less there.
  s.yunjinqOn = true;
  s.yunjindef = 2000;
  // Compares texts, not numbers. The order holds because both figures have a single digit before
  // the point.
  EXPECT_LT(rowsOf(s, 1).at(0), rowsOf(s, 0).at(0));
}

TEST(ClosedFormCards, NoTotalsGiveNoGain) {
  BuildState s = closedFormBuild("xiangling");
  // The hit itself is zero, so there is no ratio to form and the row shows no gain instead of
  // dividing by zero.
  s.atktotal = 0;
  EXPECT_EQ(rowsOf(s).at(0), "— —");
  s.pyroRES = 999;
  EXPECT_EQ(rowsOf(s).at(4), "—");
}

// Cards on the damage formula: a computed build, the probes through calcDMG.
class ProbeCards : public ::testing::Test {
 protected:
  // Unlike closedFormBuild, this runs buildcalc, since calcDMG reads computed fields. Changes made
  // to the result afterwards are not propagated.
  BuildState build(const char* character) {
    BuildState s;
    s.character = character;
    buildcalc::buildcalc(s);
    return s;
  }
  static double gain(double probed, double base) { return probed / base * 100 - 100; }
};

TEST_F(ProbeCards, EveryCardHasItsRowsAndFiniteGains) {
  const std::vector<std::pair<const char*, std::size_t>> cards{
      {"ganyu", 6},  {"yoimiya", 5},   {"ayaka", 6},  {"nahida", 6},
      {"keqing", 6}, {"alhaitham", 6}, {"fischl", 6}, {"wanderer", 5}};
  for (const auto& [character, count] : cards) {
    const std::vector<std::string> rows = rowsOf(build(character));
    EXPECT_EQ(rows.size(), count) << character;
    // Finds a missing gain in either candidate of the row.
    for (const std::string& row : rows) EXPECT_EQ(row.find("—"), std::string::npos) << character;
  }
}

TEST_F(ProbeCards, CritRateAtOrAbove100GivesNothing) {
  BuildState s = build("ganyu");
  s.CRtotal = 100;
  EXPECT_EQ(rowsOf(s).at(1), "0.0 0.0");
  s.CRtotal = 130;
  EXPECT_EQ(rowsOf(s).at(1), "0.0 0.0");
}

TEST_F(ProbeCards, ImmuneEnemyShowsNoGain) {
  BuildState s = build("ganyu");
  s.EMtotal = 0;
  s.witch4pOn = false;
  s.cryoRES = 999;
  // Set by hand together with the resistance, because buildcalc has already run and would not
  // derive the factor again.
  s.cryoRESfactor = 0.0;
  const std::vector<std::string> rows = rowsOf(s);
  // Each of these five texts may hold dashes and spaces only; a single digit fails it.
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_EQ(rows.at(i).find_first_not_of("— "), std::string::npos) << i;
  EXPECT_EQ(rows.at(5), "18.5 4.5");  // the amplifying row does not use the hit
}

TEST_F(ProbeCards, NahidaPassiveAtTheRaisedMastery) {
  BuildState s = build("nahida");
  s.nahidaillusoryheartOn = false;
  // Chosen so that the two candidates fall on either side of the passive's threshold of 200 EM:
  // +100 reaches 250, +23 only 173.
  s.EMtotal = 150;
  Target target = kNahidaCard.model(s);
  EXPECT_TRUE(target.extras.empty());
  EXPECT_EQ(target.bonusCR, 0.0);
  // Recomputes the expected hit through calcDMG with the passive's share given explicitly, so the
  // card's own handling of it is what is being checked.
  const auto damage = [&](std::vector<double> extras, double critRate, Probe probe) {
    return calcDMG(s, target.terms, extras, Element::dendro, AttackKind::skill, CritMode::exp,
                   {.alonebonusCR = critRate, .bonusstring = probe});
  };
  const double old = damage({}, 0.0, Probe::none);
  const CardGains card = analyse(s).at(0);
  // 50 EM above 200 bring 0.1 damage bonus and 0.03 crit rate each, so 5.0 and 1.5. They must be
  // taken at the raised mastery; the present 150 would give none.
  EXPECT_DOUBLE_EQ(*card.rows.at(5).gains[0], gain(damage({5.0}, 1.5, Probe::em100), old));
  EXPECT_DOUBLE_EQ(*card.rows.at(5).gains[1], gain(damage({}, 0.0, Probe::em23), old));

  s.EMtotal = 200;
  // The threshold is exclusive: exactly 200 adds no entry, while 201 adds one of 0.1.
  EXPECT_TRUE(kNahidaCard.model(s).extras.empty());
  s.EMtotal = 201;
  target = kNahidaCard.model(s);
  ASSERT_EQ(target.extras.size(), 1u);
  EXPECT_NEAR(target.extras[0], 0.1, 1e-12);
  EXPECT_NEAR(target.bonusCR, 0.03, 1e-12);

  // 800 EM above the threshold give 80 and 24, the passive's limits, so +100 EM must leave both
  // unchanged and gain through the probe alone.
  s.EMtotal = 1000;
  s.nahidaillusoryheartOn = true;
  s.nahidapyrocount = 2;
  target = kNahidaCard.model(s);
  // The comparison depends on order: the Illusory Heart bonus comes before the mastery bonus.
  EXPECT_EQ(target.extras, (std::vector<double>{s.nahidaIllusoryHeart2PyroDMGBonus, 80.0}));
  EXPECT_DOUBLE_EQ(target.bonusCR, 24.0);
  const double capped = damage(target.extras, 24.0, Probe::none);
  EXPECT_DOUBLE_EQ(*analyse(s).at(0).rows.at(5).gains[0],
                   gain(damage(target.extras, 24.0, Probe::em100), capped));
}

TEST_F(ProbeCards, AlhaithamMasteryBonusOnTheProbeSide) {
  BuildState s = build("alhaitham");
  s.EMtotal = 950;
  const Target target = kAlhaithamCard.model(s);
  EXPECT_EQ(target.extras, (std::vector<double>{95.0}));
  const auto damage = [&](std::vector<double> extras, Probe probe) {
    return calcDMG(s, target.terms, extras, Element::dendro, AttackKind::burst, CritMode::exp,
                   {.bonusstring = probe});
  };
  const double old = damage({95.0}, Probe::none);
  const CardGains card = analyse(s).at(0);
  // The bonus is 0.1 per EM up to 100. At 1050 EM it would be 105 and is cut to 100; at 973 it is
  // 97.3 and counts in full.
  EXPECT_DOUBLE_EQ(*card.rows.at(5).gains[0], gain(damage({100.0}, Probe::em100), old));
  EXPECT_DOUBLE_EQ(*card.rows.at(5).gains[1], gain(damage({(950 + 23) * 0.1}, Probe::em23), old));
}

TEST(Dispatch, EveryCharacterHasItsCards) {
  const std::vector<std::string> none{"zhongli", "tighnari", "nilou", "cyno", "diy", "dehya"};
  EXPECT_EQ(dispatchTable().size(), 22u);
  for (const CharacterRow& row : characterTable) {
    BuildState s;
    s.character = std::string(row.key);
    const std::vector<CardGains> cards = analyse(s);
    const bool withoutAnalysis = std::ranges::find(none, s.character) != none.end();
    // Characters without an analysis still get one card, with a null `def`; code that walks the
    // cards has to test for it. Only a key outside the table gives an empty list.
    ASSERT_EQ(cards.size(), s.character == "tartaglia" ? 2u : 1u) << s.character;
    EXPECT_EQ(cards[0].def == nullptr, withoutAnalysis) << s.character;
  }
  BuildState unknown;
  unknown.character = "nobody";
  EXPECT_TRUE(analyse(unknown).empty());
}

// Pins the total number of rows, so a row added to or dropped from a card shows up here even when
// no figure is checked for it.
TEST(Dispatch, RowCountsOfTheTwoKindsOfCard) {
  std::size_t probeRows = 0;
  for (const CardDef* card : {&kGanyuCard, &kYoimiyaCard, &kAyakaCard, &kNahidaCard, &kKeqingCard,
                              &kAlhaithamCard, &kFischlCard, &kWandererCard})
    probeRows += card->rows.size();
  EXPECT_EQ(probeRows, 46u);
  std::size_t closedRows = 0;
  for (const CardDef* card :
       {&kRaidenCard, &kHutaoCard, &kEulaCard, &kIttoCard, &kXiaoCard, &kYaeCard, &kAyatoCard,
        &kXianglingCard, &kXingqiuCard, &kTartagliaBurstCard, &kTartagliaStanceCard, &kYelanCard,
        &kKokomiCard})
    closedRows += card->rows.size();
  EXPECT_EQ(closedRows, 76u);
}

}  // namespace
}  // namespace lumvarro::analysis
