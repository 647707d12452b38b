// The damage card's rows of every character: titles in English and figures worked out from the
// damage formula with each row's terms, bonuses, element, kind and arguments.

#include <gtest/gtest.h>

#include <functional>

#include "app/i18n/translator.h"
#include "card_damage_expect.h"
#include "engine/buildcalc/buildcalc.h"

namespace lumvarro::card {
namespace card_damage_blocks_test {

using namespace formula;
using enum Element;
using enum AttackKind;

// One row as the card should show it. The figures stay zero for a row that has none, such as
// Kokomi's regeneration line, which is given by its title alone.
struct Expected {
  QString title;
  results::DamageTriple figures{};
};

// One build with the rows it should produce. The test computes the character's build, lets `setup`
// change it, and hands the changed build both to `rows` and to the card, so both sides work from
// the same numbers.
struct Case {
  // Appears in failure messages; several cases may share a name, as the nahida and alhaitham loops
  // do.
  const char* name;
  const char* character;
  // Runs after buildcalc, so a derived value written here, such as EMtotal or meltbonus, is not
  // computed over again by the test.
  std::function<void(BuildState&)> setup;  // over the computed build
  // Takes the build as an argument because the talent ratios are known only once it has been
  // computed.
  std::function<std::vector<Expected>(const BuildState&)> rows;
};

// A build of the character at level 90 with talents 9, as the last redraw computed it.
BuildState computed(const char* character) {
  // Level and talent levels must be set before buildcalc runs, since the ratios that the cases
  // read, such as chargedAttackDMG, come from the computed build.
  BuildState s;
  s.character = character;
  s.level = 90;
  s.normalatklv = 9;
  s.eskilllv = 9;
  s.eburstlv = 9;
  buildcalc::buildcalc(s);
  return s;
}

// The setup for cases that need no change to the computed build.
void nothing(BuildState&) {}

// The bonus is a percentage in which 100 means no change: 100 gives a multiplier of 1.5, and 120
// would give 1.8. The pyro rows of yoimiya, hutao and xiangling use this one.
double vaporize15(const BuildState& s) {
  return 1.5 * s.vaporizebonus / 100;
}
// The stronger factor, used for the hydro rows of yelan and tartaglia; a bonus of 100 gives a
// multiplier of 2.
double vaporize2(const BuildState& s) {
  return 2 * s.vaporizebonus / 100;
}

// The expected figures are put together from hits. A hit lists its terms (a ratio in percent of
// ATK, DEF, HP or EM), then its own damage bonuses, then whether it ignores the reaction addition,
// then its reaction multiplier; members left out keep their defaults.
std::vector<Case> cases() {
  std::vector<Case> all;
  // ganyu: the amos bonus goes to the bloom only; both hits melt in the second row.
  all.push_back({"ganyu", "ganyu",
                 [](BuildState& s) {
                   // The value reappears as the literal {32} on the bloom hit alone, so a bonus
                   // that also reached the arrow would change the figures.
                   s.amosDMGbonus = 32;
                   s.meltbonus = 121.5;
                 },
                 [](const BuildState& s) -> std::vector<Expected> {
                   // 1.5 × 121.5 / 100 is 1.8225. The title prints it as a percentage with one
                   // decimal, 182.25 rounded to 182.3.
                   const double melt = 1.5 * s.meltbonus / 100;
                   // Builds both rows from the same two hits, so the melt row differs from the
                   // plain one by the multiplier alone.
                   const auto arrows = [&](double multiplier) {
                     return figuresOf(
                         s,
                         {{{atkTerm(s.ganyuFrostflakeArrowDMG)}, {}, false, multiplier},
                          {{atkTerm(s.ganyuFrostflakeArrowBloomDMG)}, {32}, false, multiplier}},
                         cryo, charged);
                   };
                   return {{"Frostflake Arrow All:", arrows(1)},
                           {"Frostflake Arrow All Melt:(182.3%)", arrows(melt)}};
                 }});
  // yoimiya: T lights all seven hits, as on the skill panel; hits 1, 4 and 7 vaporize.
  all.push_back(
      {"yoimiya", "yoimiya", [](BuildState& s) { s.yoimiyaTeikaFireDanceBonus = 161.74; },
       [](const BuildState& s) -> std::vector<Expected> {
         const double t = s.yoimiyaTeikaFireDanceBonus;
         // Seven hits come from five ratios, because hits 1 and 4 of the combo strike twice. Each
         // is scaled by T: with 161.74 a ratio of 100 becomes 161.74.
         const std::vector<double> ratios{
             s.hit1DMG * t / 100, s.hit1DMG * t / 100, s.hit2DMG * t / 100, s.hit3DMG * t / 100,
             s.hit4DMG * t / 100, s.hit4DMG * t / 100, s.hit5DMG * t / 100};
         std::vector<Hit> plain, vaporized;
         for (std::size_t i = 0; i < ratios.size(); ++i) {
           plain.push_back({{atkTerm(ratios[i])}});
           // Positions 0, 3 and 6 are the first, fourth and seventh strikes, which is the "147" in
           // the title. They carry the first, third and fifth ratios; the strikes between keep a
           // multiplier of 1.
           const bool vaporizes = i == 0 || i == 3 || i == 6;
           vaporized.push_back({{atkTerm(ratios[i])}, {}, false, vaporizes ? vaporize15(s) : 1});
         }
         return {
             {"Teika Fire Dance/per loop:", figuresOf(s, plain, pyro, normal)},
             {"Teika Fire Dance/per loop Vaporize:147Type", figuresOf(s, vaporized, pyro, normal)}};
       }});
  for (const bool infusion : {false, true}) {
    all.push_back({infusion ? "ayaka infused" : "ayaka", "ayaka",
                   [infusion](BuildState& s) { s.ayakainfusionOn = infusion; },
                   [infusion](const BuildState& s) -> std::vector<Expected> {
                     // The infusion changes the element of the charged attack from physical to
                     // cryo, while Soumetsu is cryo in both cases. The "×3" belongs to the title;
                     // the figures are those of a single hit.
                     return {{"Charged Attack Damage:(" + held(s.chargedAttackDMG) + "% ×3)",
                              figuresOf(s, {{{atkTerm(s.chargedAttackDMG)}}},
                                        infusion ? cryo : physical, charged)},
                             {"Soumetsu (Cutting):(" + held(s.ayakaSoumetsuCuttingDMG) + "%)",
                              figuresOf(s, {{{atkTerm(s.ayakaSoumetsuCuttingDMG)}}}, cryo, burst)}};
                   }});
  }
  all.push_back({"raiden without stacks", "raiden", [](BuildState& s) { s.raidenresolvestack = 0; },
                 [](const BuildState& s) -> std::vector<Expected> {
                   // Without stacks the resolve part is still printed, as 0.00%, and the ratio is
                   // the bare one.
                   const double musou = s.raidenMusoushinsetsuMusounohitotachiDMG;
                   return {{"Musou no Hitotachi:(" + held(musou) + "%) + Resolve Bonus:(0.00%)",
                            figuresOf(s, {{{atkTerm(musou)}}}, electro, burst)}};
                 }});
  all.push_back(
      {"raiden with c2 and 60 stacks", "raiden",
       [](BuildState& s) {
         s.raidenresolvestack = 60;
         s.raidenc2On = true;
       },
       [](const BuildState& s) -> std::vector<Expected> {
         // The bonus per stack times 60 is added to the ratio itself, not counted as a damage
         // bonus, so it scales with ATK like the rest of the hit. The title shows the two parts
         // separately.
         const double resolve = s.raidenResolveBonusInit * 60;
         const double musou = s.raidenMusoushinsetsuMusounohitotachiDMG;
         return {{"Musou no Hitotachi:(" + held(musou) + "%) + Resolve Bonus:(" +
                      hundredths(resolve) + "%)",
                  figuresOf(s, {{{atkTerm(musou + resolve)}}}, electro, burst, {.ignoreDef = 60})}};
       }});
  all.push_back({"eula with c4", "eula",
                 [](BuildState& s) {
                   // Thirteen stacks add thirteen times the per-stack ratio to the base. The title
                   // shows the sum, while the 25 of the fourth constellation is a damage bonus and
                   // appears in the figures alone.
                   s.eulaglacialstack = 13;
                   s.eulac4On = true;
                 },
                 [](const BuildState& s) -> std::vector<Expected> {
                   const double lightfall =
                       s.eulaLightfallSwordBaseDMG + s.eulaLightfallSwordPerStackDMG * 13;
                   return {{"Lightfall Sword:(" + hundredthsShort(lightfall) + "%)",
                            figuresOf(s, {{{atkTerm(lightfall)}, {25}}}, physical, burst)}};
                 }});
  // hutao: the charged attack vaporizes while Paramita Papilio makes it pyro, and is the physical
  // hit of the main screen without it.
  struct HutaoState {
    // The three states cover both elements of the charged attack and both Spirit Soother ratios;
    // low HP is tried together with Paramita.
    const char* name;
    bool paramita;
    bool lowHP;
  };
  for (const HutaoState& state : {HutaoState{"hutao in Paramita", true, false},
                                  HutaoState{"hutao in Paramita at low HP", true, true},
                                  HutaoState{"hutao outside Paramita", false, false}}) {
    all.push_back(
        {state.name, "hutao",
         [state](BuildState& s) {
           s.hutaoparamitaOn = state.paramita;
           s.lowHPOn = state.lowHP;
         },
         [state](const BuildState& s) -> std::vector<Expected> {
           // Low HP swaps the ratio of Spirit Soother and leaves the charged attack as it is.
           const double soother =
               state.lowHP ? s.hutaoSpiritSootherLowHPDMG : s.hutaoSpiritSootherDMG;
           // The title's percentage is the multiplier times 100. Spirit Soother carries this
           // suffix in all three states, the charged attack just while it is pyro.
           const QString vaporize = "Vaporize:(" + tenths(1.5 * s.vaporizebonus) + "%)";
           const QString chargedTitle = "Charged Attack Damage:(" + held(s.chargedAttackDMG) + "%)";
           // Title, element and multiplier have to change together: outside Paramita the suffix
           // goes, the hit turns physical and its multiplier falls back to the default.
           Expected chargedRow =
               state.paramita
                   ? Expected{chargedTitle + " " + vaporize,
                              figuresOf(s,
                                        {{{atkTerm(s.chargedAttackDMG)}, {}, false, vaporize15(s)}},
                                        pyro, charged)}
                   : Expected{chargedTitle,
                              figuresOf(s, {{{atkTerm(s.chargedAttackDMG)}}}, physical, charged)};
           return {chargedRow,
                   {"Spirit Soother DMG:(" + held(soother) + "%) " + vaporize,
                    figuresOf(s, {{{atkTerm(soother)}, {}, false, vaporize15(s)}}, pyro, burst)}};
         }});
  }
  // itto: the DEF term stays with ratio 0 without Bloodline; the sixth constellation's CRIT DMG
  // +70 enters the card, as it enters his row on the main screen.
  all.push_back({"itto outside his burst", "itto",
                 [](BuildState& s) {
                   s.ittobloodlineOn = false;
                   s.ittoroyaldescentOn = false;
                   s.ittoc6On = true;
                 },
                 [](const BuildState& s) -> std::vector<Expected> {
                   const double slash = s.ittoAratakiKesagiriComboSlashDMG;
                   return {{"Arataki Kesagiri Combo Slash:(" + held(slash) + "%)",
                            figuresOf(s, {{{atkTerm(slash), defTerm(0)}}}, physical, charged,
                                      {.alonebonusCD = 70})}};
                 }});
  all.push_back({"itto in his burst with Bloodline", "itto",
                 [](BuildState& s) {
                   s.ittobloodlineOn = true;
                   s.ittoroyaldescentOn = true;
                 },
                 [](const BuildState& s) -> std::vector<Expected> {
                   // Bloodline supplies the DEF term of 35 % and the burst turns the slash to geo.
                   // The title keeps showing the ATK ratio alone. The sixth constellation is not
                   // switched on here, so no extra CRIT DMG is expected.
                   const double slash = s.ittoAratakiKesagiriComboSlashDMG;
                   return {{"Arataki Kesagiri Combo Slash:(" + held(slash) + "%)",
                            figuresOf(s, {{{atkTerm(slash), defTerm(35)}}}, geo, charged)}};
                 }});
  all.push_back({"xiao outside his burst", "xiao", [](BuildState& s) { s.xiaobaneOn = false; },
                 [](const BuildState& s) -> std::vector<Expected> {
                   // The state decides the element of the plunge row only; the skill row stays
                   // anemo with the burst off.
                   const double cycling = s.xiaoLemniscaticWindCyclingDMG;
                   return {{"High Plunge Damage:(" + held(s.highPlungeDMG) + "%)",
                            figuresOf(s, {{{atkTerm(s.highPlungeDMG)}}}, physical, plunge)},
                           {"Lemniscatic Wind Cycling DMG:(" + hundredthsShort(cycling) + "%)",
                            figuresOf(s, {{{atkTerm(cycling)}}}, anemo, skill)}};
                 }});
  // zhongli: Planet Befall adds 33 % of max HP (Dominance of Earth), as the main screen does.
  all.push_back(
      {"zhongli", "zhongli", nothing, [](const BuildState& s) -> std::vector<Expected> {
         // The title names the ATK ratio alone, so the HP share can be seen in the figures but not
         // in the text.
         return {{"Planet Befall DMG:(" + held(s.zhongliPlanetBefallDMG) + "%)",
                  figuresOf(s, {{{atkTerm(s.zhongliPlanetBefallDMG), hpTerm(33)}}}, geo, burst)}};
       }});
  all.push_back(
      {"yae with c6", "yae", [](BuildState& s) { s.yaec6On = true; },
       [](const BuildState& s) -> std::vector<Expected> {
         // The sixth constellation ignores 60 % of DEF for the Sesshou Sakura row. The burst row
         // below has no such argument, so a setting that leaked from one row to the next would
         // show.
         return {{"Yakan Evocation: Sesshou Sakura DMG:(" + held(s.yaeSesshouSakuraDMG) + "%)",
                  figuresOf(s, {{{atkTerm(s.yaeSesshouSakuraDMG)}}}, electro, skill,
                            {.ignoreDef = 60})},
                 {"Tenko Thunderbolt DMG:(" + held(s.yaeTenkoThunderboltDMG) + "%)",
                  figuresOf(s, {{{atkTerm(s.yaeTenkoThunderboltDMG)}}}, electro, burst)}};
       }});
  all.push_back(
      {"ayato with c1 and four stacks", "ayato",
       [](BuildState& s) {
         s.ayatoc1On = true;
         s.ayatonamisenstack = 4;
       },
       [](const BuildState& s) -> std::vector<Expected> {
         // The HP ratio is the bonus per stack times four and sits beside the ATK ratio in one
         // hit. The 40 from the first constellation is a damage bonus on top, and the title
         // mentions neither.
         const double shunsuiken = s.ayatoShunsuiken1hitDMG;
         return {{"Shunsuiken 1-Hit Damage:(" + held(shunsuiken) + "%)",
                  figuresOf(s, {{{atkTerm(shunsuiken), hpTerm(s.ayatoNamisenDMGBonus * 4)}, {40}}},
                            hydro, normal)}};
       }});
  all.push_back({"xingqiu", "xingqiu", nothing, [](const BuildState& s) -> std::vector<Expected> {
                   return {{"Guhua Sword: Raincutter Rain Sword Damage:(" +
                                held(s.xingqiuRaincutterDMG) + "%)",
                            figuresOf(s, {{{atkTerm(s.xingqiuRaincutterDMG)}}}, hydro, burst)}};
                 }});
  // xiangling holds The Catch: its burst CRIT Rate counts on her burst.
  all.push_back(
      {"xiangling with the catch", "xiangling",
       [](BuildState& s) { ASSERT_GT(s.catchburstCRpercent, 0); },
       [](const BuildState& s) -> std::vector<Expected> {
         return {{"Pyronado Damage:(" + held(s.xianglingPyronadoDMG) + "%) Vaporize:(" +
                      tenths(1.5 * s.vaporizebonus) + "%)",
                  figuresOf(s, {{{atkTerm(s.xianglingPyronadoDMG)}, {}, false, vaporize15(s)}},
                            pyro, burst, {.alonebonusCR = s.catchburstCRpercent})}};
       }});
  all.push_back(
      {"yelan", "yelan", nothing, [](const BuildState& s) -> std::vector<Expected> {
         // Both rows scale with max HP and have no ATK term. The reaction multiplier belongs to
         // the first row; the "× 3" of the second is title text, and its figures are for one
         // throw.
         return {{"Lingering Lifeline Damage:(" + held(s.yelanLingeringLifelineDMG) +
                      "%) Vaporize:(" + tenths(2 * s.vaporizebonus) + "%)",
                  figuresOf(s, {{{hpTerm(s.yelanLingeringLifelineDMG)}, {}, false, vaporize2(s)}},
                            hydro, skill)},
                 {"Exquisite Throw Damage:(" + held(s.yelanExquisiteThrowDMG) + "% × 3)",
                  figuresOf(s, {{{hpTerm(s.yelanExquisiteThrowDMG)}}}, hydro, burst)}};
       }});
  all.push_back(
      {"tartaglia", "tartaglia", nothing, [](const BuildState& s) -> std::vector<Expected> {
         // The percentage in the title and the multiplier in the hit both come from vaporizebonus,
         // so they have to agree: a bonus of 100 would print 200.0% and double the damage.
         return {
             {"Havoc: Obliteration Melee Damage:(" + held(s.tartagliaObliterationMeleeDMG) +
                  "%) Vaporize:(" + tenths(2 * s.vaporizebonus) + "%)",
              figuresOf(s, {{{atkTerm(s.tartagliaObliterationMeleeDMG)}, {}, false, vaporize2(s)}},
                        hydro, burst)}};
       }});
  for (const bool burstOn : {false, true}) {
    all.push_back(
        {burstOn ? "kokomi in her burst" : "kokomi", "kokomi",
         [burstOn](BuildState& s) {
           s.kokominereidsascensionOn = burstOn;
           // In the burst 15 % of this healing bonus joins the HP ratio: 0.15 × 35 = 5.25 points
           // on top of the burst's own value. Outside it the ratio is 0, although the healing
           // bonus is still set.
           s.healbonus = 35;
           // Has a second decimal so that rounding shows: the title must read 1234.6.
           s.kokomiKurageHeal = 1234.56;
         },
         [burstOn](const BuildState& s) -> std::vector<Expected> {
           const double bonus =
               burstOn ? s.kokomiNereidsAscensionChargedAttackDMGBonus + 0.15 * 35 : 0.0;
           return {{"Charged Attack Damage:(" + held(s.chargedAttackDMG) + "%)",
                    figuresOf(s, {{{atkTerm(s.chargedAttackDMG), hpTerm(bonus)}}}, hydro, charged)},
                   {"Bake-Kurage Regeneration:(1234.6)"}};
         }});
  }
  all.push_back({"tighnari with c1", "tighnari", [](BuildState& s) { s.tighnaric1On = true; },
                 [](const BuildState& s) -> std::vector<Expected> {
                   // The first constellation gives 15 more CRIT Rate to this row. The figures are
                   // for one arrow, and the "×4" stands in the title alone.
                   return {
                       {"Clusterbloom Arrow DMG:(" + held(s.tighnariClusterbloomArrowDMG) + "%) ×4",
                        figuresOf(s, {{{atkTerm(s.tighnariClusterbloomArrowDMG)}}}, dendro, charged,
                                  {.alonebonusCR = 15})}};
                 }});
  // cyno: in his burst the passive adds 150 % EM to each hit; outside it the row is physical and
  // the passive changes nothing.
  for (const bool burstOn : {false, true}) {
    all.push_back(
        {burstOn ? "cyno in his burst" : "cyno", "cyno",
         [burstOn](BuildState& s) {
           s.cynowolfsswiftnessOn = burstOn;
           s.cynoauthorityOn = true;
           // Large enough to show in the figures if a hit that should ignore the reaction were to
           // take the addition.
           s.aggravateadd = 1500;
         },
         [burstOn](const BuildState& s) -> std::vector<Expected> {
           // The flag marks hits that do not take the aggravate addition. In the burst the first
           // and the fourth of the six strikes take it, and the fourth ratio strikes twice, once
           // with the addition and once without.
           const auto hit = [&](double ratio, bool ignorereaction) {
             return Hit{{atkTerm(ratio), emTerm(150)}, {}, ignorereaction};
           };
           // Outside the burst there are five strikes, with the third ratio used twice. They carry
           // no EM term and ignore the addition, though the passive and aggravateadd are both set.
           const auto physicalHit = [](double ratio) { return Hit{{atkTerm(ratio)}, {}, true}; };
           const results::DamageTriple figures =
               burstOn
                   ? figuresOf(s,
                               {hit(s.hit1DMG, false), hit(s.hit2DMG, true), hit(s.hit3DMG, true),
                                hit(s.hit4DMG, false), hit(s.hit4DMG, true), hit(s.hit5DMG, true)},
                               electro, normal)
                   : figuresOf(
                         s,
                         {physicalHit(s.hit1DMG), physicalHit(s.hit2DMG), physicalHit(s.hit3DMG),
                          physicalHit(s.hit3DMG), physicalHit(s.hit4DMG)},
                         physical, normal);
           return {{"Normal Attack Damage/per loop:", figures}};
         }});
  }
  // nahida: no Illusory Heart bonus with no pyro ally; the mastery bonus and rate start above 200
  // and stop at 80 and 24.
  struct Mastery {
    // EM 201 is 1 above the threshold and gives 0.1 bonus and 0.03 rate. EM 1100 is 900 above and
    // would give 90 and 27, so the limits of 80 and 24 apply; both are first reached at 1000.
    int em;
    double bonus;
    double rate;
  };
  for (const Mastery m : {Mastery{200, 0, 0}, Mastery{201, 0.1, 0.03}, Mastery{1100, 80, 24}}) {
    all.push_back({"nahida", "nahida",
                   [m](BuildState& s) {
                     // Written over the computed total, so the case does not depend on the mastery
                     // that the default equipment would give.
                     s.EMtotal = m.em;
                     s.nahidaillusoryheartOn = true;
                     // The burst is on but the count is 0, so what remains is the mastery bonus
                     // under test.
                     s.nahidapyrocount = 0;
                   },
                   [m](const BuildState& s) -> std::vector<Expected> {
                     return {{"Tri-Karma Purification DMG",
                              figuresOf(s,
                                        {{{atkTerm(s.nahidaTriKarmaPurificationATKDMG),
                                           emTerm(s.nahidaTriKarmaPurificationEMDMG)},
                                          {m.bonus}}},
                                        dendro, skill, {.alonebonusCR = m.rate})}};
                   }});
  }
  all.push_back({"nahida with two pyro allies", "nahida",
                 [](BuildState& s) {
                   // Below 200, so the mastery passive adds neither bonus nor rate, and the bonus
                   // for two pyro allies stands alone in the expected hit.
                   s.EMtotal = 150;
                   s.nahidaillusoryheartOn = true;
                   s.nahidapyrocount = 2;
                 },
                 [](const BuildState& s) -> std::vector<Expected> {
                   return {{"Tri-Karma Purification DMG",
                            figuresOf(s,
                                      {{{atkTerm(s.nahidaTriKarmaPurificationATKDMG),
                                         emTerm(s.nahidaTriKarmaPurificationEMDMG)},
                                        {s.nahidaIllusoryHeart2PyroDMGBonus}}},
                                      dendro, skill)}};
                 }});
  // keqing: the aggravate addition counts on the slashes whose flag lets it.
  all.push_back(
      {"keqing", "keqing", [](BuildState& s) { s.aggravateadd = 1500; },
       [](const BuildState& s) -> std::vector<Expected> {
         const double slash = s.keqingStarwardSwordConsecutiveSlashDMG;
         // The total is the sum of ten hits: the first attack, eight slashes and the last attack.
         std::vector<Hit> sword{{{atkTerm(s.keqingStarwardSwordFirstAttackDMG)}}};
         // True means that the slash ignores the aggravate addition, so of the eight slashes the
         // third and the sixth take it. Moving a flag keeps the title and changes the figures.
         for (const bool ignorereaction : {true, true, false, true, true, false, true, true})
           sword.push_back({{atkTerm(slash)}, {}, ignorereaction});
         sword.push_back({{atkTerm(s.keqingStarwardSwordLastAttackDMG)}});
         return {
             {"Stellar Restoration Slashing DMG:(" + held(s.keqingStellarRestorationSlashingDMG) +
                  "%)",
              figuresOf(s, {{{atkTerm(s.keqingStellarRestorationSlashingDMG)}}}, electro, skill)},
             {"Starward Sword Total DMG:", figuresOf(s, sword, electro, burst)}};
       }});
  all.push_back({"fischl", "fischl", nothing, [](const BuildState& s) -> std::vector<Expected> {
                   // Titles are compared character by character, and this one has a curly
                   // apostrophe where the title of Dehya's burst has a straight one.
                   return {{"Oz’s ATK DMG:(" + held(s.fischlOzsATKDMG) + "%)",
                            figuresOf(s, {{{atkTerm(s.fischlOzsATKDMG)}}}, electro, skill)}};
                 }});
  // wanderer: Kuugo first, then Kyougen with 4 % per stack of his second constellation.
  all.push_back(
      {"wanderer with c2 at 50 stacks", "wanderer",
       [](BuildState& s) {
         s.wandererc2On = true;
         // 50 stacks at 4 % each make the 200 in the bonus list of the Kyougen row; the Kuugo row
         // gets none of it.
         s.wandererc2stack = 50;
       },
       [](const BuildState& s) -> std::vector<Expected> {
         // Kuugo's percentage is a share of the first normal hit and not of ATK, so the ratios are
         // multiplied: a hit of 100 % at a share of 150 % would give 150 % ATK.
         const double plays = s.wandererFiveCeremonialPlaysDMG;
         return {
             {"Kuugo: Fushoudan 1-Hit DMG:(" + held(s.wandererFushoudanDMG) + "%1-Hit Damage)",
              figuresOf(s, {{{atkTerm(s.hit1DMG * s.wandererFushoudanDMG / 100)}}}, anemo, normal)},
             {"Kyougen: Five Ceremonial Plays DMG:(" + held(plays) + "% ×5)",
              figuresOf(s, {{{atkTerm(plays)}, {200}}}, anemo, burst)}};
       }});
  // alhaitham: the burst's bonus is a tenth of EM, at most 100.
  for (const auto& [em, bonus] :
       {std::pair{999, 99.9}, std::pair{1000, 100.0}, std::pair{1500, 100.0}}) {
    // The three masteries surround the limit: 999 gives 99.9, 1000 gives exactly 100, and 1500
    // would give 150 but is held at 100. The bonus is expected on the burst row alone.
    all.push_back({"alhaitham", "alhaitham", [em](BuildState& s) { s.EMtotal = em; },
                   [bonus](const BuildState& s) -> std::vector<Expected> {
                     const double rushAtk = s.alhaithamAnElaborationOnFormRushATKDMG;
                     const double rushEm = s.alhaithamAnElaborationOnFormRushEMDMG;
                     const double fettersAtk = s.alhaithamFettersOfPhenomenaInstanceATKDMG;
                     const double fettersEm = s.alhaithamFettersOfPhenomenaInstanceEMDMG;
                     return {{"Universality: An Elaboration on Form Rush DMG:(" + held(rushAtk) +
                                  "%ATK + " + held(rushEm) + "%EM)",
                              figuresOf(s, {{{atkTerm(rushAtk), emTerm(rushEm)}}}, dendro, skill)},
                             {"Particular Field: Fetters of Phenomena Single Instance DMG:(" +
                                  held(fettersAtk) + "%ATK + " + held(fettersEm) + "%)",
                              figuresOf(s, {{{atkTerm(fettersAtk), emTerm(fettersEm)}, {bonus}}},
                                        dendro, burst)}};
                   }});
  }
  for (const bool constellations : {false, true}) {
    all.push_back({constellations ? "dehya with c1, c2 and c6" : "dehya", "dehya",
                   [constellations](BuildState& s) {
                     // The three constellations are switched together, so the case checks their
                     // joint effect.
                     s.dehyac1On = s.dehyac2On = s.dehyac6On = constellations;
                     // Set in both cases: the stack must have no effect while the sixth
                     // constellation is off. With it on, the single stack goes with 10 CRIT Rate
                     // and 15 CRIT DMG on the burst row.
                     s.dehyac6stack = 1;
                   },
                   [constellations](const BuildState& s) -> std::vector<Expected> {
                     const Translator tr;
                     // The key is looked up because the title shows the text it maps to. The HP
                     // ratios added by the constellations, 3.6 for the field and 6 for the fist,
                     // are terms of their own and do not enter the printed percentages.
                     const QString field = tr.translate(QStringLiteral("Molten Inferno:Field DMG"));
                     return {{field + ":(" + held(s.dehyaFieldATKDMG) + "%ATK + " +
                                  held(s.dehyaFieldHPBonus) + "%HP)",
                              figuresOf(s,
                                        {{{atkTerm(s.dehyaFieldATKDMG), hpTerm(s.dehyaFieldHPBonus),
                                           hpTerm(constellations ? 3.6 : 0)},
                                          {constellations ? 50.0 : 0.0}}},
                                        pyro, skill)},
                             {"The Lioness' Bite: Flame-Mane's Fist DMG:(" +
                                  held(s.dehyaFlameManesFistATKDMG) + "%ATK + " +
                                  held(s.dehyaFlameManesFistHPBonus) + "%HP)",
                              figuresOf(s,
                                        {{{atkTerm(s.dehyaFlameManesFistATKDMG),
                                           hpTerm(s.dehyaFlameManesFistHPBonus),
                                           hpTerm(constellations ? 6 : 0)}}},
                                        pyro, burst,
                                        {.alonebonusCD = constellations ? 15.0 : 0.0,
                                         .alonebonusCR = constellations ? 10.0 : 0.0})}};
                   }});
  }
  return all;
}

TEST(CardDamageBlocks, TitlesAndFiguresOfEveryCharacter) {
  // A Translator on which no language was set gives the English texts that the expected titles are
  // written in.
  const Translator tr;
  for (const Case& c : cases()) {
    BuildState s = computed(c.character);
    // Must come before both `rows` and cardDamageGroups, or the two sides would be worked out from
    // different builds.
    c.setup(s);
    const std::vector<Expected> expected = c.rows(s);
    // The groups are flattened into one list, because the cases state rows in order and leave the
    // grouping to the next test.
    std::vector<CardDamageRow> shown;
    for (const CardDamageGroup& group : cardDamageGroups(s, tr))
      shown.insert(shown.end(), group.rows.begin(), group.rows.end());
    // Stops at a differing count, because the loop indexes both lists by the same i.
    ASSERT_EQ(shown.size(), expected.size()) << c.name;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const std::string where = std::string(c.name) + " row " + std::to_string(i + 1);
      EXPECT_EQ(shown[i].title, expected[i].title) << where;
      // A row without figures is compared by title alone; its expected triple is just the zero
      // default.
      if (shown[i].figured) expectFigures(shown[i].figures, expected[i].figures, where);
    }
  }
}

// How the rows of each character stand: a lone row, or a group centred or left-aligned, with a
// gap of 10 between alhaitham's and dehya's rows; wanderer's two blocks are two lone rows.
TEST(CardDamageBlocks, GroupsOfEachCharacter) {
  const Translator tr;
  struct Shape {
    const char* character;
    // One entry per group, so {1, 1} means two groups of one row while {2} means one group of two.
    // An empty list means that no group is drawn, and the alignment and spacing given beside it
    // are then not looked at.
    std::vector<std::size_t> rows;  // per group
    bool centred;
    double spacing;
  };
  const std::vector<Shape> shapes{
      {"ganyu", {2}, true, 0},   {"raiden", {1}, true, 0},      {"kokomi", {2}, true, 0},
      {"keqing", {2}, true, 0},  {"wanderer", {1, 1}, true, 0}, {"alhaitham", {2}, true, 10},
      {"dehya", {2}, false, 10}, {"nilou", {1}, true, 0},       {"diy", {}, true, 0},
  };
  for (const Shape& shape : shapes) {
    const std::vector<CardDamageGroup> groups = cardDamageGroups(computed(shape.character), tr);
    // An equal count is needed before shape.rows[i] may be read for each group.
    ASSERT_EQ(groups.size(), shape.rows.size()) << shape.character;
    for (std::size_t i = 0; i < groups.size(); ++i) {
      EXPECT_EQ(groups[i].rows.size(), shape.rows[i]) << shape.character;
      EXPECT_EQ(groups[i].centred, shape.centred) << shape.character;
      EXPECT_EQ(groups[i].spacing, shape.spacing) << shape.character;
    }
  }
}

// A row whose element follows a state is grey (physical) while that state is off.
TEST(CardDamageBlocks, PhysicalWhileTheStateIsOffDrawsGreyBars) {
  const Translator tr;
  struct StateCase {
    const char* character;
    // The member pointer lets one loop switch a different flag for each character.
    bool BuildState::*state;
    QRgb shade500On;
  };
  // Written as alpha, red, green, blue. The FF in front matters, because QColor::fromRgba keeps
  // the alpha it is given.
  const QRgb grey500 = 0xFF9E9E9E;
  for (const StateCase& c : {StateCase{"ayaka", &BuildState::ayakainfusionOn, 0xFF03A9F4},
                             StateCase{"itto", &BuildState::ittoroyaldescentOn, 0xFFFFEB3B},
                             StateCase{"xiao", &BuildState::xiaobaneOn, 0xFF4CAF50},
                             StateCase{"cyno", &BuildState::cynowolfsswiftnessOn, 0xFF9C27B0}}) {
    for (const bool on : {false, true}) {
      BuildState s = computed(c.character);
      s.*c.state = on;
      // The row is copied out, because the list of groups is a temporary that ends with this
      // statement. For these four characters the first row is the one whose element follows the
      // state.
      const CardDamageRow row = cardDamageGroups(s, tr).at(0).rows.at(0);
      // The bar at index 2 is read next, so a shorter list has to stop the test.
      ASSERT_EQ(row.bars.size(), 3u) << c.character;
      EXPECT_EQ(row.bars[2].colour, QColor::fromRgba(on ? c.shade500On : grey500))
          << c.character << " " << on;
    }
  }
}

// The regeneration line: a title over one green bar 400 wide, no figures.
TEST(CardDamageBlocks, KokomiRegenerationIsATitleOverAGreenBar) {
  const Translator tr;
  BuildState s = computed("kokomi");
  // The regeneration line is the second row, below the charged attack in the same group.
  const CardDamageRow regeneration = cardDamageGroups(s, tr).at(0).rows.at(1);
  // This flag is what makes the test of all characters skip the figures of the row.
  EXPECT_FALSE(regeneration.figured);
  EXPECT_TRUE(regeneration.centred);
  ASSERT_EQ(regeneration.bars.size(), 1u);
  EXPECT_EQ(regeneration.bars[0].width, 400);
  EXPECT_EQ(regeneration.bars[0].colour, QColor::fromRgba(0xFF00E676));
}

}  // namespace card_damage_blocks_test
}  // namespace lumvarro::card
