// The skill, burst and reaction panels: each row's figures against the damage formula called with
// the terms, bonuses, element, kind and named values the row stands for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "app/i18n/joined_words.h"
#include "app/i18n/translator.h"
#include "app/theme/material_colors.h"
#include "engine/buildcalc/buildcalc.h"
#include "engine/buildcalc/reaction_multipliers.h"
#include "qstring_print.h"
#include "screen/layout/damage/elemental_tables.h"
#include "ui/damage/damage_panel_model.h"
#include "ui/damage/damage_rows.h"
#include "ui/results/element_colors.h"
#include "ui/results/number_text.h"

namespace lumvarro::layout::elemental {
namespace {

using damage::DamagePanel;
using damage::PanelEntry;
using results::DamageTriple;
using enum Element;
using enum AttackKind;
using S = BuildState;

// Ratios are percentages of the stat, not fractions: the diy skill row titled 300.0% is
// atkTerm(300).
BaseSectionItem atkTerm(double ratio) {
  return {ratio, TermType::allatk};
}
BaseSectionItem hpTerm(double ratio) {
  return {ratio, TermType::allHP};
}
BaseSectionItem emTerm(double ratio) {
  return {ratio, TermType::allEM};
}

// The formula's three figures for one hit, times the multiplier.
DamageTriple direct(const S& s, std::vector<BaseSectionItem> terms, std::vector<double> extras,
                    Element element, AttackKind kind, const DmgOptions& options = {},
                    double multiplier = 1) {
  // The formula runs once for each crit mode with the same arguments. The order nc, exp, c has to
  // match the members nonCrit, expected and crit, because the triple is filled by position.
  return {calcDMG(s, terms, extras, element, kind, CritMode::nc, options) * multiplier,
          calcDMG(s, terms, extras, element, kind, CritMode::exp, options) * multiplier,
          calcDMG(s, terms, extras, element, kind, CritMode::c, options) * multiplier};
}

// Adds up the hits of a string figure by figure, so a hit that lands twice is listed twice or
// passed through times(). It relies on a default DamageTriple starting at zero.
DamageTriple sum(std::initializer_list<DamageTriple> hits) {
  DamageTriple total;
  for (const DamageTriple& hit : hits) {
    total.nonCrit += hit.nonCrit;
    total.expected += hit.expected;
    total.crit += hit.crit;
  }
  return total;
}

// Scales the three figures alike. Tests use it for a reaction's factor, for a number of equal
// hits, and for the extra share of a hit that is already counted once in a sum.
DamageTriple times(const DamageTriple& t, double factor) {
  return {t.nonCrit * factor, t.expected * factor, t.crit * factor};
}

// One tolerance serves the three figures. It is relative to the critical one, with a floor of
// 1e-9: a critical hit of 50000 may differ by 0.00005. This absorbs the rounding that comes from
// adding or multiplying in another order, but not a wrong term. The checks do not abort, so one
// run reports each figure that is off.
void expectFigures(const DamageTriple& shown, const DamageTriple& expected) {
  const double tolerance = 1e-9 * std::max(1.0, std::abs(expected.crit));
  EXPECT_NEAR(shown.nonCrit, expected.nonCrit, tolerance);
  EXPECT_NEAR(shown.expected, expected.expected, tolerance);
  EXPECT_NEAR(shown.crit, expected.crit, tolerance);
}

// A level-90 build with some crit and Elemental Mastery, so every term and bonus shows.
S buildOf(std::string_view character, const std::function<void(S&)>& options = {}) {
  S s;
  s.character = std::string(character);
  s.level = 90;
  s.weaponlv = 90;
  s.normalatklv = 9;
  s.eskilllv = 9;
  s.eburstlv = 9;
  s.stat1CRpercentOn = true;
  s.stat1CRpercent = 20;
  s.manualEMOn = true;
  s.manualEM = 120;
  // The options run before buildcalc, so that switches and stacks set there reach the figures it
  // derives. A test that wants to fix a result, such as EMtotal or hptotal, sets it on the
  // returned build instead, where no later calculation can replace it.
  if (options) options(s);
  buildcalc::buildcalc(s);
  return s;
}

// Built on first use and shared by the whole run. No language is set on it, so the expected texts
// and the panels both use its default language.
const Translator& translator() {
  static const Translator tr;
  return tr;
}

// A shown text from a pattern: the pieces between '|' are translated and joined.
QString shown(const char* pattern) {
  // The pattern is read as UTF-8 because titles hold characters such as × and ’. Each piece is
  // looked up by itself, so "Vaporize|:(195.0%)" is two lookups, and a piece has to be spelled
  // exactly as its translation key.
  QString text;
  // Labels in a row are joined as the app joins them: with a space between words where the
  // language needs one.
  for (const QString& piece : QString::fromUtf8(pattern).split(QLatin1Char('|')))
    text = joinedWords(text, translator().translate(piece));
  return text;
}

// Picks which table panelOf builds from.
enum class Panel { skill, burst, reactions };

// Builds the panel's data directly, without a window. Blocks are chosen by the character in the
// build, so a character without a block gets a panel with no sections. The reactions have no
// blocks by character: their table goes in as the rows that follow the blocks, with an empty block
// list before it.
DamagePanel panelOf(const S& s, Panel panel) {
  const Translator& tr = translator();
  switch (panel) {
    case Panel::skill:
      return damage::buildDamagePanel(s, tr, "Skill", skillBlocks());
    case Panel::burst:
      return damage::buildDamagePanel(s, tr, "Burst", burstBlocks());
    case Panel::reactions:
      break;
  }
  return damage::buildDamagePanel(s, tr, "Reactions", {}, reactionRows());
}

// Lists the entries in the order they are shown, section by section with the header before the
// body, which the lookups by position rely on. The pointers lead into the panel: keep it in a
// variable, or use the result within the same expression when the panel is a temporary.
std::vector<const PanelEntry*> entriesOf(const DamagePanel& panel) {
  std::vector<const PanelEntry*> entries;
  for (const auto& section : panel.sections) {
    for (const PanelEntry& entry : section.header) entries.push_back(&entry);
    for (const PanelEntry& entry : section.body) entries.push_back(&entry);
  }
  return entries;
}

// The `nth` entry whose title (or bar label) starts with the shown `pattern`; fails the test if
// none.
const PanelEntry& entry(const DamagePanel& panel, const char* pattern, int nth = 0) {
  // Returned after a failed lookup, so that the caller still gets a valid reference and the test
  // goes on to report its mismatches. It is static because the reference outlives the call.
  static const PanelEntry kNone;
  const QString prefix = shown(pattern);
  for (const PanelEntry* e : entriesOf(panel)) {
    const QString& shown = e->isBar ? e->bar.label : e->row.title;
    // The decrement sits behind the prefix check, so only matching entries are counted. With nth =
    // 1 the first match is passed over and the second returned. Several titles may share a prefix,
    // and then the panel's order decides.
    if (shown.startsWith(prefix) && nth-- == 0) return *e;
  }
  ADD_FAILURE() << "no row " << prefix.toStdString();
  return kNone;
}

// Reads the row side of the entry without looking at isBar, so it is meant for damage rows. The
// reference is good for as long as the panel lives.
const DamageTriple& figures(const DamagePanel& panel, const char* pattern, int nth = 0) {
  return entry(panel, pattern, nth).row.figures;
}

// One row of a panel and the formula call it stands for.
struct RowCase {
  const char* character;
  Panel panel;
  const char* title;  // prefix of the shown title
  // Null means the build of buildOf as it stands: a null function pointer makes an empty
  // std::function, which buildOf then skips.
  void (*options)(S&);
  // Called with the finished build, so the ratios it reads are the very ones the panel was built
  // from. Being a plain function pointer, it takes only lambdas without captures.
  DamageTriple (*expected)(const S&);
  const char* fullTitle = nullptr;  // checked when given
};

// Talent ratios are read from the build, while what a switch adds is written out as a number. The
// cases therefore check how a row is put together, not the size of the ratios. The attack kind
// does not follow from the panel: the skill panel also holds normal, charged and burst hits, and
// the kind decides which bonuses the formula counts.
const RowCase kRowCases[] = {
    {"ganyu", Panel::skill, "Trail of the Qilin DMG", nullptr,
     [](const S& s) { return direct(s, {atkTerm(s.ganyuTrailOfTheQilinDMG)}, {}, cryo, skill); }},
    {"ganyu", Panel::burst, "Celestial Shower/per Ice Shard", nullptr,
     [](const S& s) { return direct(s, {atkTerm(s.ganyuCelestialShowerDMG)}, {}, cryo, burst); }},
    {"ayaka", Panel::burst, "Soumetsu(Bloom)", nullptr,
     [](const S& s) { return direct(s, {atkTerm(s.ayakaSoumetsuBloomDMG)}, {}, cryo, burst); }},
    {"yoimiya", Panel::skill, "4-Hit Damage", nullptr,
     [](const S& s) {
       // The skill turns her normal attacks into Pyro hits and scales their ratio by a percentage:
       // a ratio of 60 with a bonus of 150 gives 60 * 150 / 100 = 90. The kind stays normal.
       return direct(s, {atkTerm(s.hit4DMG * s.yoimiyaTeikaFireDanceBonus / 100)}, {}, pyro,
                     normal);
     }},
    {"raiden", Panel::skill, "Transcendence: Baleful Omen Coordinated Atk", nullptr,
     [](const S& s) { return direct(s, {atkTerm(s.raidentranscendenceco)}, {}, electro, skill); }},
    {"hutao", Panel::skill, "Blood Blossom DMG", [](S& s) { s.hutaoc2On = true; },
     [](const S& s) {
       // The switch adds 10% of HP to the base damage as a second term. It is not a damage bonus,
       // which would go into the extras.
       return direct(s, {atkTerm(s.hutaoBloodBlossomDMG), hpTerm(10)}, {}, pyro, skill);
     }},
    {"hutao", Panel::burst, "Spirit Soother DMG", [](S& s) { s.lowHPOn = true; },
     [](const S& s) {
       // With lowHPOn set the row reads another ratio field and does not scale the usual one.
       return direct(s, {atkTerm(s.hutaoSpiritSootherLowHPDMG)}, {}, pyro, burst);
     }},
    {"eula", Panel::skill, "Roiling Rime", [](S& s) { s.eulac4On = true; },
     [](const S& s) {
       // A physical burst hit shown in the skill panel, at half the base ratio of the Lightfall
       // Sword and without its stacks. The 25 in the extras is the damage bonus that eulac4On
       // brings.
       return direct(s, {atkTerm(s.eulaLightfallSwordBaseDMG / 2)}, {25}, physical, burst);
     }},
    {"eula", Panel::burst, "Glacial Illumination", nullptr,
     [](const S& s) {
       return direct(s, {atkTerm(s.eulaGlacialIlluminationDMG / 2)}, {}, cryo, burst);
     }},
    {"eula", Panel::burst, "Lightfall Sword", [](S& s) { s.eulaglacialstack = 30; },
     [](const S& s) {
       // The stacks raise the ratio before the formula runs: a base of 100 with 10 a stack would
       // make 100 + 30 * 10 = 400. Since eulac4On is off here, its bonus counts as 0.
       return direct(s,
                     {atkTerm(s.eulaLightfallSwordBaseDMG + 30 * s.eulaLightfallSwordPerStackDMG)},
                     {0}, physical, burst);
     }},
    {"itto", Panel::skill, "Masatsu Zetsugi: Akaushi Burst DMG", nullptr,
     [](const S& s) { return direct(s, {atkTerm(s.ittoAkaushiBurstDMG)}, {}, geo, skill); }},
    {"xiao", Panel::skill, "Lemniscatic Wind Cycling DMG", nullptr,
     [](const S& s) {
       return direct(s, {atkTerm(s.xiaoLemniscaticWindCyclingDMG)}, {}, anemo, skill);
     }},
    {"yae", Panel::skill, "Yakan Evocation: Sesshou Sakura DMG", [](S& s) { s.yaec6On = true; },
     [](const S& s) {
       // The sixth constellation changes neither ratio nor bonus; it goes in as an option that
       // makes the hit ignore 60% of the enemy's defence.
       return direct(s, {atkTerm(s.yaeSesshouSakuraDMG)}, {}, electro, skill, {.ignoreDef = 60});
     }},
    {"yae", Panel::burst, "Tenko Thunderbolt DMG", nullptr,
     [](const S& s) { return direct(s, {atkTerm(s.yaeTenkoThunderboltDMG)}, {}, electro, burst); }},
    {"ayato", Panel::skill, "Shunsuiken 2-Hit Damage", [](S& s) { s.ayatoc1On = true; },
     [](const S& s) {
       // The HP term grows with the stacks, so the count is read from the build and not assumed.
       // The 40 comes from the first constellation.
       return direct(s,
                     {atkTerm(s.ayatoShunsuiken2hitDMG),
                      hpTerm(s.ayatoNamisenDMGBonus * s.ayatonamisenstack)},
                     {40}, hydro, normal);
     }},
    // The extra slash of the sixth constellation has no Namisen term.
    {"ayato", Panel::skill, "Shunsuiken Extra Damage",
     [](S& s) {
       // The sixth constellation brings the row and the first its bonus of 40, so both are needed.
       // The title counts two slashes, but the figures are those of one.
       s.ayatoc6On = true;
       s.ayatoc1On = true;
     },
     [](const S& s) { return direct(s, {atkTerm(450)}, {40}, hydro, normal); },
     "Shunsuiken Extra Damage|:(450% × 2)"},
    {"ayato", Panel::skill, "WaterIllusion Damage", nullptr,
     [](const S& s) { return direct(s, {atkTerm(s.ayatoWaterIllusionDMG)}, {}, hydro, skill); }},
    {"xiangling", Panel::burst, "Pyronado 2hit Swing Damage", nullptr,
     [](const S& s) {
       // Her polearm defaults to the Catch, whose burst crit rate every burst row counts.
       return direct(s, {atkTerm(s.xianglingPyronado2hitSwingDMG)}, {}, pyro, burst,
                     {.alonebonusCR = s.catchburstCRpercent});
     }},
    {"xingqiu", Panel::skill, "Guhua Sword:Fatal Rainscreen 2hit Damage",
     [](S& s) { s.xingqiuc4On = true; },
     [](const S& s) {
       // The fourth constellation multiplies the ratio itself: 200 would become 300. A bonus of 50
       // in the extras would give another result, since it would be added to the other damage
       // bonuses first.
       return direct(s, {atkTerm(s.xingqiuFatalRainscreen2hitDMG * 1.5)}, {}, hydro, skill);
     }},
    {"yelan", Panel::skill, "Lingering Lifeline Damage", nullptr,
     [](const S& s) { return direct(s, {hpTerm(s.yelanLingeringLifelineDMG)}, {}, hydro, skill); }},
    {"yelan", Panel::burst, "Addtional Exquisite Throw Damage", [](S& s) { s.yelanc2On = true; },
     [](const S& s) { return direct(s, {hpTerm(14)}, {}, hydro, burst); },
     "Addtional Exquisite Throw Damage|:(14%)"},
    {"tartaglia", Panel::skill, "Charged Attack Damage", nullptr,
     [](const S& s) {
       // Counts as a charged attack although it stands in the skill panel, so passing skill as the
       // kind would pick up the wrong bonuses.
       return direct(s, {atkTerm(s.tartagliaRagingTideChargedAttackDMG)}, {}, hydro, charged);
     }},
    {"tartaglia", Panel::burst, "Havoc:Obliteration Ranged Damage", nullptr,
     [](const S& s) {
       return direct(s, {atkTerm(s.tartagliaObliterationRangedDMG)}, {}, hydro, burst);
     }},
    {"kokomi", Panel::skill, "Bake Kurage Damage", [](S& s) { s.kokominereidsascensionOn = true; },
     [](const S& s) {
       // While the switch is on, the skill gains a second term on HP beside its ATK term, both
       // within one hit.
       return direct(s,
                     {atkTerm(s.kokomiKurageDMG), hpTerm(s.kokomiNereidsAscensionKurageDMGBonus)},
                     {}, hydro, skill);
     }},
    {"kokomi", Panel::burst, "Nereid's Ascension", nullptr,
     [](const S& s) { return direct(s, {hpTerm(s.kokomiNereidsAscensionDMG)}, {}, hydro, burst); }},
    {"tighnari", Panel::skill, "Vijnana-Phala Mine DMG", nullptr,
     [](const S& s) {
       return direct(s, {atkTerm(s.tighnariVijnanaPhalaMineDMG)}, {}, dendro, skill);
     }},
    {"tighnari", Panel::burst, "Secondary Tanglevine Shaft DMG", nullptr,
     [](const S& s) {
       return direct(s, {atkTerm(s.tighnariSecondaryTanglevineShaftDMG)}, {}, dendro, burst);
     }},
    {"nilou", Panel::skill, "Luminous Illusion DMG", [](S& s) { s.nilouc1On = true; },
     [](const S& s) {
       return direct(s, {hpTerm(s.nilouLuminousIllusionDMG)}, {65}, hydro, skill);
     }},
    {"nilou", Panel::burst, "Lingering Aeon DMG", [](S& s) { s.nilouc4On = true; },
     [](const S& s) { return direct(s, {hpTerm(s.nilouLingeringAeonDMG)}, {50}, hydro, burst); }},
    {"keqing", Panel::skill, "AoE Electro DMG", [](S& s) { s.keqingc1On = true; },
     [](const S& s) { return direct(s, {atkTerm(50)}, {}, electro, skill); },
     "AoE Electro DMG|:(50%)"},
    {"fischl", Panel::skill, "Oz’s Summoning DMG", [](S& s) { s.fischlc2On = true; },
     [](const S& s) {
       // The 200 is added to the ratio, so the row remains a single hit with a larger multiplier.
       return direct(s, {atkTerm(s.fischlOzsSummoningDMG + 200)}, {}, electro, skill);
     }},
    {"fischl", Panel::skill, "Stellar Predator DMG", [](S& s) { s.fischlstellarpredatorOn = true; },
     [](const S& s) {
       // The ratio is a share of another one: a charged shot of 100 gives 100 * 152.7 / 100 =
       // 152.7. The title prints the factor and the name of the shot, not the product.
       return direct(s, {atkTerm(s.fischlChargedAimShootDMG * 152.7 / 100)}, {}, electro, skill);
     },
     "Stellar Predator DMG|:(152.7%|Charged Aim Shoot Damage|)"},
    {"fischl", Panel::burst, "Additional DMG", [](S& s) { s.fischlc4On = true; },
     [](const S& s) { return direct(s, {atkTerm(222)}, {}, electro, burst); }},
    {"wanderer", Panel::skill, "Kuugo: Fushoudan 3-Hit additional DMG",
     [](S& s) { s.wandererc6On = true; },
     [](const S& s) {
       // Three factors follow one another: a third hit of 100 at 150% makes 150, and the
       // additional hit is 0.4 of that, so 60.
       return direct(s, {atkTerm(s.hit3DMG * s.wandererFushoudanDMG / 100 * 0.4)}, {}, anemo,
                     normal);
     }},
    {"wanderer", Panel::skill, "Kuugo: Toufukai DMG", nullptr,
     [](const S& s) {
       return direct(s, {atkTerm(s.chargedAttackDMG * s.wandererToufukaiDMG / 100)}, {}, anemo,
                     charged);
     }},
    {"wanderer", Panel::skill, "Wind arrow DMG",
     [](S& s) {
       // The figures are for a single arrow at 60%, while the four arrows appear in the title
       // alone. The kind is other, so bonuses tied to normal, charged, skill or burst hits stay
       // out.
       s.wanderergalesOn = true;
       s.wandererc1On = true;
     },
     [](const S& s) { return direct(s, {atkTerm(60)}, {}, anemo, other); },
     "Wind arrow DMG|:(60% ×4)"},
    {"wanderer", Panel::burst, "Kyougen: Five Ceremonial Plays DMG",
     [](S& s) {
       // The bonus depends on the stack count as well as on the switch: 30 stacks are expected to
       // give 120, which works out at 4 a stack.
       s.wandererc2On = true;
       s.wandererc2stack = 30;
     },
     [](const S& s) {
       return direct(s, {atkTerm(s.wandererFiveCeremonialPlaysDMG)}, {120}, anemo, burst);
     }},
    {"dehya", Panel::skill, "Molten Inferno:Field DMG",
     [](S& s) {
       // The two switches together bring a further HP term of 3.6 and a damage bonus of 50. The
       // term is listed apart from the talent's own HP ratio, but both feed the same base damage.
       s.dehyac1On = true;
       s.dehyac2On = true;
     },
     [](const S& s) {
       return direct(s, {atkTerm(s.dehyaFieldATKDMG), hpTerm(s.dehyaFieldHPBonus), hpTerm(3.6)},
                     {50}, pyro, skill);
     }},
    {"dehya", Panel::burst, "The Lioness' Bite: Incineration Drive DMG",
     [](S& s) {
       // The sixth constellation at 4 stacks gives 60 crit damage and 10 crit rate to this hit
       // alone, so they go into the options and not into the build's crit stats. The HP term of 6
       // belongs to the first constellation.
       s.dehyac1On = true;
       s.dehyac6On = true;
       s.dehyac6stack = 4;
     },
     [](const S& s) {
       return direct(s,
                     {atkTerm(s.dehyaIncinerationDriveATKDMG),
                      hpTerm(s.dehyaIncinerationDriveHPBonus), hpTerm(6)},
                     {}, pyro, burst, {.alonebonusCD = 60, .alonebonusCR = 10});
     }},
    {"cyno", Panel::skill, "Secret Rite: Chasmic Soulfarer DMG",
     [](S& s) { s.cynowolfsswiftnessOn = false; },
     [](const S& s) {
       return direct(s, {atkTerm(s.cynoChasmicSoulfarerDMG)}, {}, electro, skill);
     }},
    {"diy", Panel::skill, "Hydro|Elemental Skill Damage", nullptr,
     [](const S& s) { return direct(s, {atkTerm(300)}, {}, hydro, skill); },
     "Hydro|Elemental Skill Damage|:(300.0%)"},
    {"diy", Panel::burst, "Dendro|Elemental Burst Damage", nullptr,
     [](const S& s) { return direct(s, {atkTerm(500)}, {}, dendro, burst); },
     "Dendro|Elemental Burst Damage|:(500.0%)"},
};

TEST(ElementalPanels, RowsAreTheFormulaOfTheirTerms) {
  for (const RowCase& c : kRowCases) {
    SCOPED_TRACE(std::string(c.character) + " " + c.title);
    const S s = buildOf(c.character, c.options);
    const DamagePanel panel = panelOf(s, c.panel);
    // The search takes the first title with this prefix. A new case needs a prefix long enough not
    // to meet an earlier row of the same panel.
    const PanelEntry& row = entry(panel, c.title);
    expectFigures(row.row.figures, c.expected(s));
    if (c.fullTitle) {
      EXPECT_EQ(row.row.title, shown(c.fullTitle));
    }
  }
}

// Every block of both panels builds, each row in the order non-critical <= expected <= critical,
// and no summed row misses a hit.
TEST(ElementalPanels, EveryBlockBuildsOrderedFigures) {
  // Each table is paired with the panel made from it, and each block's own character makes the
  // build, so a block added to a table is covered without a change here.
  for (const auto& [blocks, kind] :
       {std::pair{skillBlocks(), Panel::skill}, std::pair{burstBlocks(), Panel::burst}}) {
    for (const damage::DamageBlock& block : blocks) {
      SCOPED_TRACE(std::string(block.character));
      const S s = buildOf(block.character);
      const DamagePanel panel = panelOf(s, kind);
      ASSERT_FALSE(panel.sections.empty());
      for (const PanelEntry* e : entriesOf(panel)) {
        if (e->isBar) continue;
        // A row whose terms came to nothing would show 0 and fail here. The two comparisons after
        // it allow equality, as a hit that cannot crit has three equal figures.
        EXPECT_GT(e->row.figures.nonCrit, 0) << e->row.title.toStdString();
        EXPECT_LE(e->row.figures.nonCrit, e->row.figures.expected);
        EXPECT_LE(e->row.figures.expected, e->row.figures.crit);
      }
    }
  }
}

TEST(ElementalPanels, ReactionRowsScaleTheRowTheyVary) {
  // The reaction bonuses are percentages set on the finished build: 100 leaves the reaction as it
  // is and 130 makes it 1.3 times as strong.
  S s = buildOf("dehya");
  s.meltbonus = 100;
  s.vaporizebonus = 130;
  const DamagePanel panel = panelOf(s, Panel::burst);
  const DamageTriple fist = figures(panel, "The Lioness' Bite: Flame-Mane's Fist DMG");
  // A Pyro hit vaporizes at 1.5, so 1.5 * 1.3 = 1.95 and the title reads 195.0%. It melts at 2.0
  // with a bonus of 100, hence 200.0%. The title's percentage and the factor on the figures have
  // to agree.
  expectFigures(figures(panel, "Vaporize"), times(fist, 1.5 * 1.3));
  expectFigures(figures(panel, "Melt"), times(fist, 2.0));
  EXPECT_EQ(entry(panel, "Vaporize").row.title, shown("Vaporize|:(195.0%)"));
  EXPECT_EQ(entry(panel, "Melt").row.title, shown("Melt|:(200.0%)"));
}

TEST(ElementalPanels, ZhongliTakesOneHPRatioEachForSkillAndBurst) {
  // The HP ratios are fixed numbers, 1.9 for both skill hits and 33 for the burst, beside ATK
  // ratios that come from the build.
  const S s = buildOf("zhongli");
  const DamagePanel skillPanel = panelOf(s, Panel::skill);
  expectFigures(figures(skillPanel, "Stone Stele Press DMG"),
                direct(s, {atkTerm(s.zhongliStoneStelePressDMG), hpTerm(1.9)}, {}, geo, skill));
  expectFigures(figures(skillPanel, "Resonance DMG"),
                direct(s, {atkTerm(s.zhongliResonanceDMG), hpTerm(1.9)}, {}, geo, skill));
  expectFigures(figures(panelOf(s, Panel::burst), "Planet Befall DMG"),
                direct(s, {atkTerm(s.zhongliPlanetBefallDMG), hpTerm(33)}, {}, geo, burst));
  const PanelEntry& shield = entry(skillPanel, "Jade Shield Absorption");
  EXPECT_TRUE(shield.isBar);
  EXPECT_DOUBLE_EQ(shield.bar.value, s.zhongliShieldHP);
  // Shields and heals are drawn at a fiftieth of their value, so 20000 makes a bar 400 wide. Lines
  // of HP use 500 instead.
  EXPECT_DOUBLE_EQ(shield.bar.width, s.zhongliShieldHP / 50);
}

TEST(ElementalPanels, LinesOfHPAndHealingOverTheirBars) {
  const S ganyu = buildOf("ganyu");
  const DamagePanel ganyuPanel = panelOf(ganyu, Panel::skill);
  const PanelEntry& qilin = entry(ganyuPanel, "Trail of the Qilin HP");
  // HP pools are far larger than heals, so their bars are divided by 500: 27710 HP makes 55.42.
  // The width takes the exact value, and only the label is rounded.
  EXPECT_DOUBLE_EQ(qilin.bar.width, ganyu.ganyuQilinHP / 500);
  EXPECT_EQ(qilin.bar.colour, material::color(material::Swatch::grey, 900));
  // Rounded to one decimal like the other lines of HP, not "27710.00448".
  EXPECT_EQ(qilin.bar.label, shown("Trail of the Qilin HP") + ":(" +
                                 QString::number(ganyu.ganyuQilinHP, 'f', 1) + ")");

  const S itto = buildOf("itto");
  const DamagePanel ittoPanel = panelOf(itto, Panel::skill);
  const PanelEntry& hp = entry(ittoPanel, "Masatsu Zetsugi: Akaushi Burst HP");
  // The summon has no HP figure of its own: both its bar and its label take his total HP.
  EXPECT_DOUBLE_EQ(hp.bar.width, itto.hptotal / 500);
  EXPECT_EQ(hp.bar.label, shown("Masatsu Zetsugi: Akaushi Burst HP") + ":(" +
                              QString::number(itto.hptotal, 'f', 1) + ")");

  const S kokomi = buildOf("kokomi");
  const DamagePanel kokomiPanel = panelOf(kokomi, Panel::burst);
  const PanelEntry& heal = entry(kokomiPanel, "HP Regeneration Per Hit");
  EXPECT_EQ(heal.bar.label, shown("HP Regeneration Per Hit") + ":(" +
                                QString::number(kokomi.kokomiBurstHeal, 'f', 1) + ")");
  // A heal uses the divisor 50 like the shield, not the 500 of the HP lines.
  EXPECT_DOUBLE_EQ(heal.bar.width, kokomi.kokomiBurstHeal / 50);
  EXPECT_EQ(heal.bar.colour, material::accent(material::Swatch::green, 400));
}

TEST(ElementalPanels, YoimiyaStringVaporizesHitsOneFourAndSeven) {
  S s = buildOf("yoimiya");
  s.vaporizebonus = 100;
  const DamagePanel panel = panelOf(s, Panel::skill);
  const double t = s.yoimiyaTeikaFireDanceBonus / 100;
  const auto hit = [&](double ratio) { return direct(s, {atkTerm(ratio * t)}, {}, pyro, normal); };
  // Seven hits in the order they land: the first and the fourth attack hit twice. The positions
  // matter for the reaction below, which is counted by place in this list.
  const DamageTriple string = sum({hit(s.hit1DMG), hit(s.hit1DMG), hit(s.hit2DMG), hit(s.hit3DMG),
                                   hit(s.hit4DMG), hit(s.hit4DMG), hit(s.hit5DMG)});
  expectFigures(figures(panel, "Teika Fire Dance|/|per loop|:"), string);
  // Hits 1, 4 and 7 of the string: the first 1-Hit, the 3-Hit and the 5-Hit.
  const DamageTriple reacting = sum({hit(s.hit1DMG), hit(s.hit3DMG), hit(s.hit5DMG)});
  // The string already holds each reacting hit once, so only what the reaction adds is summed on
  // top. At a bonus of 100 the factor is 1.5 and the extra 0.5; at 130 it would be 1.95 and 0.95.
  expectFigures(figures(panel, "Vaporize|:147Type"), sum({string, times(reacting, 0.5)}));
  EXPECT_EQ(entry(panel, "Vaporize|:147Type").row.titleColor,
            material::color(material::Swatch::red, 900));
  // The numbers are known only at run time, so they are joined to the translated name by hand. The
  // ×2 matches the two entries this attack has in the string.
  EXPECT_EQ(entry(panel, "1-Hit Damage").row.title,
            shown("1-Hit Damage") + ":(" + QString::fromStdString(numbertext::plain(s.hit1DMG)) +
                "%*" + QString::fromStdString(numbertext::plain(s.yoimiyaTeikaFireDanceBonus)) +
                "% ×2)");
}

TEST(ElementalPanels, TartagliaStringSumsItsSixHits) {
  // Each of the six ratios counts once, in contrast to Yoimiya's string, where two attacks hit
  // twice.
  const S s = buildOf("tartaglia");
  const auto hit = [&](double ratio) { return direct(s, {atkTerm(ratio)}, {}, hydro, normal); };
  expectFigures(figures(panelOf(s, Panel::skill), "Raging Tide Normal Attack Damage|/|per loop|:"),
                sum({hit(s.tartagliaRagingTide1hitDMG), hit(s.tartagliaRagingTide2hitDMG),
                     hit(s.tartagliaRagingTide3hitDMG), hit(s.tartagliaRagingTide4hitDMG),
                     hit(s.tartagliaRagingTide5hitDMG), hit(s.tartagliaRagingTide6hitDMG)}));
}

// Aggravate counts on hits 1, 4, 7 and 10 of the Starward Sword only.
TEST(ElementalPanels, KeqingWholeBurstTakesTheReactionOnFourHits) {
  S s = buildOf("keqing");
  // The flat addition is set after the calculation, so its size is known to differ from zero.
  // Without it, hits with and without the reaction would be equal and the test would prove nothing
  // about which of them react.
  s.aggravateadd = 800;
  const DamagePanel panel = panelOf(s, Panel::burst);
  const auto hit = [&](double ratio, bool ignorereaction) {
    return direct(s, {atkTerm(ratio)}, {}, electro, burst, {.ignorereaction = ignorereaction});
  };
  const DamageTriple slashWith = hit(s.keqingStarwardSwordConsecutiveSlashDMG, false);
  const DamageTriple slashWithout = hit(s.keqingStarwardSwordConsecutiveSlashDMG, true);
  // Ten hits: the first attack, eight slashes and the last attack. Hits 4 and 7 are slashes, so
  // two of the eight carry the reaction and six do not, while hits 1 and 10 are the first and last
  // attack.
  expectFigures(figures(panel, "Starward Sword whole DMG|:"),
                sum({hit(s.keqingStarwardSwordFirstAttackDMG, false), times(slashWith, 2),
                     times(slashWithout, 6), hit(s.keqingStarwardSwordLastAttackDMG, false)}));
  ASSERT_FALSE(panel.sections.empty());
  // The group opens by itself for her, and Ganyu's serves as the counterexample, so a default of
  // expanded for everyone would fail.
  EXPECT_TRUE(panel.sections[0].startsExpanded);
  EXPECT_EQ(panel.sections[0].body.size(), 3u);
  EXPECT_FALSE(panelOf(buildOf("ganyu"), Panel::burst).sections[0].startsExpanded);
}

TEST(ElementalPanels, AlhaithamBurstHasFourToTenInstancesAndTheEMBonusOnlyWithTheChip) {
  for (int mirrors = 0; mirrors <= 3; ++mirrors) {
    SCOPED_TRACE(mirrors);
    for (bool mysteries : {true, false}) {
      S s = buildOf("alhaitham", [&](S& b) {
        b.alhaithammirrorcount = mirrors;
        b.alhaithammysteriesOn = mysteries;
      });
      // Both values are set after buildcalc so that it cannot replace them. The reaction's
      // addition has to be other than zero for the instances with and without it to differ.
      s.spreadadd = 700;
      s.EMtotal = 1200;  // the bonus is held at 100
      const double bonus = mysteries ? 100 : 0;
      const auto instance = [&](bool ignorereaction) {
        return direct(s,
                      {atkTerm(s.alhaithamFettersOfPhenomenaInstanceATKDMG),
                       emTerm(s.alhaithamFettersOfPhenomenaInstanceEMDMG)},
                      {bonus}, dendro, burst, {.ignorereaction = ignorereaction});
      };
      const DamagePanel burstPanel = panelOf(s, Panel::burst);
      expectFigures(
          figures(burstPanel, "Particular Field: Fetters of Phenomena Single Instance DMG"),
          instance(false));
      // Instances 1, 4, 7 and 10 react: two of the first four, one more per two mirrors.
      const int total = 4 + 2 * mirrors;
      // For 0 to 3 mirrors the totals are 4, 6, 8 and 10, and the reacting instances 2, 2, 3 and
      // 4. The comparisons add as 0 or 1: the seventh instance exists from two mirrors on, the
      // tenth with three.
      const int reacting = 2 + (mirrors >= 2) + (mirrors >= 3);
      expectFigures(
          figures(burstPanel, "Particular Field: Fetters of Phenomena whole DMG|:"),
          sum({times(instance(false), reacting), times(instance(true), total - reacting)}));

      const DamagePanel skillPanel = panelOf(s, Panel::skill);
      // Without mirrors the row is missing altogether. entry() would record a failure for that, so
      // the titles are searched by hand and the rest of the round is skipped.
      if (mirrors == 0) {
        for (const PanelEntry* e : entriesOf(skillPanel))
          EXPECT_FALSE(e->row.title.startsWith(shown("Mirror Projection DMG")));
        continue;
      }
      const PanelEntry& mirror = entry(skillPanel, "Mirror Projection DMG");
      expectFigures(mirror.row.figures, direct(s,
                                               {atkTerm(s.alhaithamMirrorProjectionATKDMG),
                                                emTerm(s.alhaithamMirrorProjectionEMDMG)},
                                               {bonus}, dendro, skill));
      // The mirror count is written in the title only; the figures checked above are for one
      // projection.
      EXPECT_TRUE(mirror.row.title.endsWith("%EM)×" + QString::number(mirrors)));
    }
  }
}

TEST(ElementalPanels, CynoRowsFollowHisBurstState) {
  for (bool burstOn : {false, true}) {
    // Each switch is set explicitly, so the outcome does not hang on the defaults. The first row
    // depends on the burst state and the second, the bolt, is there in both.
    S s = buildOf("cyno", [&](S& b) {
      b.cynowolfsswiftnessOn = burstOn;
      b.cynofeatherfallOn = true;
      b.cynoauthorityOn = false;
    });
    const DamagePanel panel = panelOf(s, Panel::skill);
    std::vector<QString> titles;
    for (const PanelEntry* e : entriesOf(panel)) titles.push_back(e->row.title);
    // Asserted, not just expected, because titles[0] is read next.
    ASSERT_EQ(titles.size(), 2u);
    if (burstOn) {
      EXPECT_TRUE(titles[0].startsWith(shown("Mortuary Rite DMG")));
      // The extra bonus of 35 applies to Mortuary Rite; the bolt below is expected without one
      // although the same switches are on.
      expectFigures(figures(panel, "Mortuary Rite DMG"),
                    direct(s, {atkTerm(s.cynoMortuaryRiteDMG)}, {35}, electro, skill));
    } else {
      EXPECT_TRUE(titles[0].startsWith(shown("Secret Rite: Chasmic Soulfarer DMG")));
    }
    // Without his ascension passive's EM term the bolt is ATK only.
    expectFigures(figures(panel, "Duststalker Bolt DMG"),
                  direct(s, {atkTerm(100)}, {}, electro, skill));
    // Flipped on the finished build without a new calculation: the panel reads the switch itself
    // when it is built and adds the term of 250% EM.
    s.cynoauthorityOn = true;
    expectFigures(figures(panelOf(s, Panel::skill), "Duststalker Bolt DMG"),
                  direct(s, {atkTerm(100), emTerm(250)}, {}, electro, skill));
    EXPECT_TRUE(panelOf(s, Panel::burst).sections.empty());
  }
}

TEST(ElementalPanels, NahidaTriKarmaBonusAndCritRateFromMasteryAbove200) {
  struct Case {
    int em;
    double bonus;
    double critRate;
  };
  // Each point of mastery above 200 gives 0.1 bonus and 0.03 crit rate: 201 gives 0.1 and 0.03. At
  // 1200 the 1000 points would make 100 and 30, which are held at 80 and 24. The case of exactly
  // 200 pins the start of the range.
  for (const Case c : {Case{200, 0, 0}, Case{201, 0.1, 0.03}, Case{1200, 80, 24}}) {
    SCOPED_TRACE(c.em);
    S s = buildOf("nahida", [](S& b) {
      b.nahidaillusoryheartOn = true;
      b.nahidapyrocount = 2;
      b.nahidac6On = true;
    });
    s.EMtotal = c.em;
    const DamagePanel panel = panelOf(s, Panel::skill);
    expectFigures(figures(panel, "Tri-Karma Purification DMG"),
                  direct(s,
                         {atkTerm(s.nahidaTriKarmaPurificationATKDMG),
                          emTerm(s.nahidaTriKarmaPurificationEMDMG)},
                         {s.nahidaIllusoryHeart2PyroDMGBonus, c.bonus}, dendro, skill,
                         {.alonebonusCR = c.critRate}));
    // The sixth constellation's hit has fixed ratios of 200 and 400 but takes the same bonuses and
    // crit rate as the usual one.
    expectFigures(
        figures(panel, "Tri-Karma Purification: Karmic Oblivion DMG"),
        direct(s, {atkTerm(200), emTerm(400)}, {s.nahidaIllusoryHeart2PyroDMGBonus, c.bonus},
               dendro, skill, {.alonebonusCR = c.critRate}));
  }
  // No Pyro ally: no Illusory Heart bonus.
  S s = buildOf("nahida", [](S& b) { b.nahidaillusoryheartOn = true; });
  // Below 200 the mastery bonus must stop at zero. Unheld, 100 would give (100 - 200) * 0.1 = -10
  // and lower the damage, whereas the expected call has no bonus at all.
  s.EMtotal = 100;
  expectFigures(figures(panelOf(s, Panel::skill), "Tri-Karma Purification DMG"),
                direct(s,
                       {atkTerm(s.nahidaTriKarmaPurificationATKDMG),
                        emTerm(s.nahidaTriKarmaPurificationEMDMG)},
                       {}, dendro, skill));
}

TEST(ElementalPanels, RaidenResolveAndSecondConstellation) {
  for (int stacks : {0, 60}) {
    for (bool c2 : {false, true}) {
      S s = buildOf("raiden", [&](S& b) {
        b.raidenresolvestack = stacks;
        b.raidenc2On = c2;
      });
      // The stacks add to the hit's ratio, each by the same amount, so 0 stacks leave the talent
      // ratio alone.
      const double r = s.raidenResolveBonusInit * stacks;
      const DmgOptions options{.ignoreDef = c2 ? 60.0 : 0.0};
      const DamagePanel panel = panelOf(s, Panel::burst);
      expectFigures(figures(panel, "Musounohitotachi"),
                    direct(s, {atkTerm(s.raidenMusoushinsetsuMusounohitotachiDMG + r)}, {}, electro,
                           burst, options));
      // The charged attack takes the stacks' addition twice, in its figures as 2 * r. The title
      // prints r once and shows the doubling as ×2, so the two must be changed together.
      const PanelEntry& charged = entry(panel, "Charged Attack Damage");
      expectFigures(charged.row.figures,
                    direct(s, {atkTerm(s.raidenMusoushinsetsuChargedAttackDMG + 2 * r)}, {},
                           electro, burst, options));
      EXPECT_TRUE(charged.row.title.endsWith(shown("Resolve Bonus") + ":(" +
                                             QString::fromStdString(numbertext::twoDecimals(r)) +
                                             "% ×2)"));
    }
  }
  EXPECT_TRUE(entry(panelOf(buildOf("raiden"), Panel::burst), "Musounohitotachi")
                  .row.title.endsWith(shown("Resolve Bonus|:(0.00%)")));
}

TEST(ElementalPanels, EveryBurstRowCountsTheCatch) {
  // The first row of each block: a single hit, a summed row, a diy row.
  for (const char* character : {"ganyu", "keqing", "diy"}) {
    SCOPED_TRACE(character);
    S s = buildOf(character);
    // Copied, not held by reference, because the panel it is read from is a temporary that ends
    // with this statement.
    const DamageTriple before = panelOf(s, Panel::burst).sections[0].header[0].row.figures;
    // A higher crit rate changes how often a hit crits, not what a hit is worth. So the
    // non-critical and the critical figure must stay equal and only the expected one may rise.
    s.catchburstCRpercent = 12;
    const DamageTriple after = panelOf(s, Panel::burst).sections[0].header[0].row.figures;
    EXPECT_DOUBLE_EQ(after.nonCrit, before.nonCrit);
    EXPECT_DOUBLE_EQ(after.crit, before.crit);
    EXPECT_GT(after.expected, before.expected);
  }
  S ganyu = buildOf("ganyu");
  ganyu.catchburstCRpercent = 12;
  expectFigures(figures(panelOf(ganyu, Panel::burst), "Celestial Shower/per Ice Shard"),
                direct(ganyu, {atkTerm(ganyu.ganyuCelestialShowerDMG)}, {}, cryo, burst,
                       {.alonebonusCR = 12}));
  // Eula's Roiling Rime is a burst hit in the skill panel.
  S s = buildOf("eula");
  s.catchburstCRpercent = 12;
  // Whether the Catch counts is decided by the attack kind and not by the panel, so this burst hit
  // gets the 12 in the skill panel too. The extras hold 0 because eulac4On is off.
  expectFigures(figures(panelOf(s, Panel::skill), "Roiling Rime"),
                direct(s, {atkTerm(s.eulaLightfallSwordBaseDMG / 2)}, {0}, physical, burst,
                       {.alonebonusCR = 12}));
  // Dehya's sixth constellation adds its own crit rate on top.
  S dehya = buildOf("dehya", [](S& b) {
    b.dehyac6On = true;
    b.dehyac6stack = 4;
  });
  dehya.catchburstCRpercent = 12;
  // The two crit rates add up: 10 from the sixth constellation and 12 from the Catch make 22. The
  // HP term is 0 because the first constellation is off.
  expectFigures(figures(panelOf(dehya, Panel::burst), "The Lioness' Bite: Flame-Mane's Fist DMG"),
                direct(dehya,
                       {atkTerm(dehya.dehyaFlameManesFistATKDMG),
                        hpTerm(dehya.dehyaFlameManesFistHPBonus), hpTerm(0)},
                       {}, pyro, burst, {.alonebonusCD = 60, .alonebonusCR = 22}));
}

TEST(ElementalPanels, BurstPanelIsAbsentForFourCharacters) {
  // For these characters sections is empty, so sections[0] must not be read. Yelan is checked as
  // well, since a panel that was empty for everybody would pass the loop.
  for (const char* character : {"itto", "xiao", "cyno", "nahida"})
    EXPECT_TRUE(panelOf(buildOf(character), Panel::burst).sections.empty()) << character;
  EXPECT_FALSE(panelOf(buildOf("yelan"), Panel::burst).sections.empty());
}

TEST(ElementalPanels, YelanSecondConstellationHidesItsGroupWhole) {
  const DamagePanel off = panelOf(buildOf("yelan"), Panel::burst);
  // The sizes are asserted before a section is read by index. With the switch off the group is
  // gone, header and all, not left as an empty section: there are two sections against three.
  ASSERT_EQ(off.sections.size(), 2u);
  const DamagePanel on = panelOf(buildOf("yelan", [](S& s) { s.yelanc2On = true; }), Panel::burst);
  ASSERT_EQ(on.sections.size(), 3u);
  EXPECT_EQ(on.sections[2].body.size(), 1u);
}

TEST(ElementalPanels, DiyBlocksHaveTwelveRowsOfTheirMultiplier) {
  const S s = buildOf("diy");
  for (const auto& [panel, ratio] :
       {std::pair{Panel::skill, "300.0"}, std::pair{Panel::burst, "500.0"}}) {
    const DamagePanel p = panelOf(s, panel);
    ASSERT_EQ(p.sections.size(), 1u);
    EXPECT_EQ(p.sections[0].header.size() + p.sections[0].body.size(), 12u);
    for (const PanelEntry* e : entriesOf(p)) {
      // Plain hits have black titles and print the talent's multiplier. The rows that vary them
      // with a reaction print the reaction's factor instead, so the colour keeps them out of this
      // check.
      if (e->row.titleColor == QColor(Qt::black)) {
        EXPECT_TRUE(e->row.title.endsWith(QString(":(") + ratio + "%)"))
            << e->row.title.toStdString();
      }
    }
  }
  const DamagePanel p = panelOf(s, Panel::skill);
  // The factor depends on which element triggers: Cryo melts at 1.5 and Hydro vaporizes at 2,
  // whereas a Pyro hit has 1.5 for Vaporize and 2 for Melt. With a bonus of 100 this title would
  // read 150.0%.
  EXPECT_EQ(entry(p, "Cryo|Melt").row.title,
            shown("Cryo|Melt") + ":(" +
                QString::fromStdString(numbertext::oneDecimal(1.5 * s.meltbonus)) + "%)");
  expectFigures(figures(p, "Hydro|Vaporize"),
                times(direct(s, {atkTerm(300)}, {}, hydro, skill), 2 * s.vaporizebonus / 100));
}

TEST(ElementalPanels, TitlesInTheirFormats) {
  // Titles do not share one number format: this one prints two decimals and those after it use the
  // plain form. Exchanging a formatter alters the visible text even where the figures stay the
  // same.
  const S eula = buildOf("eula", [](S& s) { s.eulaglacialstack = 30; });
  EXPECT_EQ(
      entry(panelOf(eula, Panel::skill), "Roiling Rime").row.title,
      shown("Roiling Rime") + ":(" +
          QString::fromStdString(numbertext::twoDecimalsPlain(eula.eulaLightfallSwordBaseDMG / 2)) +
          "%)");
  EXPECT_EQ(entry(panelOf(eula, Panel::burst), "Glacial Illumination").row.title,
            shown("Glacial Illumination") + ":(" +
                QString::fromStdString(numbertext::plain(eula.eulaGlacialIlluminationDMG)) + "%)");
  const S xingqiu = buildOf("xingqiu", [](S& s) { s.xingqiuc4On = true; });
  EXPECT_EQ(
      entry(panelOf(xingqiu, Panel::skill), "Guhua Sword:Fatal Rainscreen 1hit Damage").row.title,
      shown("Guhua Sword:Fatal Rainscreen 1hit Damage") + ":(" +
          QString::fromStdString(numbertext::plain(xingqiu.xingqiuFatalRainscreen1hitDMG)) + "%)");
  const S nilou = buildOf("nilou");
  EXPECT_TRUE(entry(panelOf(nilou, Panel::skill), "Water Wheel DMG").row.title.endsWith("%HP)"));
}

// Like entry(), but a missing block gives null and no failure, so a test can check that a block is
// absent. The pointer leads into the panel and must not be followed once the panel is gone.
const PanelEntry* reactionBlock(const DamagePanel& panel, const char* header) {
  for (const PanelEntry* e : entriesOf(panel))
    if ((e->isBar ? e->bar.label : e->row.title).startsWith(shown(header))) return e;
  return nullptr;
}

TEST(ReactionsPanel, PlainBlocksShowTheDamageOverAnUnscaledBar) {
  S s = buildOf("ganyu");
  s.superconductbonus = 150;
  s.superconductDMG = 2345.67;
  s.electrochargedbonus = 100;
  s.electrochargedDMG = 1000;
  const DamagePanel panel = panelOf(s, Panel::reactions);
  const PanelEntry& superconduct = entry(panel, "Superconduct");
  ASSERT_TRUE(superconduct.isBar);
  EXPECT_EQ(superconduct.bar.label, shown("Superconduct|:(150.0%)"));
  EXPECT_EQ(superconduct.valueCaption, shown("DMG|:"));
  EXPECT_EQ(superconduct.valueText, "2345.7");
  EXPECT_EQ(superconduct.bar.colour, material::color(material::Swatch::lightBlue, 400));
  // The bar takes the exact damage, 2345.67 / 50 = 46.9134, while the text beside it is rounded to
  // 2345.7.
  EXPECT_DOUBLE_EQ(superconduct.bar.width, 2345.67 / 50);
  const PanelEntry& charged = entry(panel, "Electro-Charged");
  // The bonus of 100 is multiplied by the reaction's 2.4, hence 240.0%. The two ticks are written
  // out in the title and the value, but the bar stands for one of them and is 1000 / 50 = 20 wide.
  EXPECT_EQ(charged.bar.label, shown("Electro-Charged|:(240.0% × 2)"));
  EXPECT_EQ(charged.valueText, "1000.0 × 2");
  EXPECT_DOUBLE_EQ(charged.bar.width, 1000.0 / 50);
  // Without the Ocean-Hued Clam the panel starts with superconduct; with it, with the foam.
  EXPECT_EQ(entriesOf(panel).front()->bar.label, shown("Superconduct|:(150.0%)"));
  s.oceanhued4pOn = true;
  EXPECT_EQ(entriesOf(panelOf(s, Panel::reactions)).front()->bar.label,
            shown("Sea-Dyed Foam|:(30000HP)"));
  // The swirl block: its header over four lines, 5 apart; burning closes the panel.
  const DamagePanel swirlPanel = panelOf(s, Panel::reactions);
  const auto swirl = std::find_if(swirlPanel.sections.begin(), swirlPanel.sections.end(),
                                  [](const damage::PanelSection& section) {
                                    return section.header[0].bar.label.startsWith(shown("Swirl"));
                                  });
  ASSERT_LT(std::distance(swirl, swirlPanel.sections.end()), 6);
  // Five sections remain from the swirl header on: its four lines and burning. If the header were
  // not found the distance would be 0, so this also guards the indexing below.
  ASSERT_EQ(std::distance(swirl, swirlPanel.sections.end()), 5);
  const char* captions[] = {"DMG on Cryo|:", "DMG on Pyro|:", "DMG on Hydro|:", "DMG on Electro|:"};
  // Lines of one block stand 5 apart and the block is followed by 10. Only the first line carries
  // the label, which is how four sections read as a single block.
  const double gaps[] = {5, 5, 5, 10};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(swirl[i].header[0].valueCaption, shown(captions[i]));
    EXPECT_EQ(swirl[i].header[0].bar.label.isEmpty(), i > 0);
    EXPECT_EQ(swirl[i].gapAfter, gaps[i]);
  }
  EXPECT_EQ(swirl[4].gapAfter, 0);
}

TEST(ReactionsPanel, HeadersShowTheMultiplierTimesTheReactionFactor) {
  S s = buildOf("ganyu");
  // Giving each bonus the same 150 leaves the reaction's own factor as the one thing that differs
  // between headers: 4 makes 600.0%, 6 makes 900.0%, 2.4 makes 360.0% and 0.5 makes 75.0%.
  for (double S::*bonus : {&S::superconductbonus, &S::overloadedbonus, &S::bloombonus,
                           &S::hyperbloombonus, &S::burgeonbonus, &S::electrochargedbonus,
                           &S::shatteredbonus, &S::swirlbonus, &S::burningbonus})
    s.*bonus = 150;
  const DamagePanel panel = panelOf(s, Panel::reactions);
  for (const auto& [header, title] :
       {std::pair{"Superconduct", "Superconduct|:(150.0%)"},
        std::pair{"Overloaded", "Overloaded|:(600.0%)"}, std::pair{"Bloom", "Bloom|:(600.0%)"},
        std::pair{"Hyperbloom", "Hyperbloom|:(900.0%)"}, std::pair{"Burgeon", "Burgeon|:(900.0%)"},
        std::pair{"Electro-Charged", "Electro-Charged|:(360.0% × 2)"},
        std::pair{"Shattered", "Shattered|:(150.0%)"}, std::pair{"Swirl", "Swirl|:(150.0%)"},
        std::pair{"Burning", "Burning|:(75.0%)"}}) {
    SCOPED_TRACE(header);
    const PanelEntry* e = reactionBlock(panel, header);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->isBar ? e->bar.label : e->row.title, shown(title));
  }
}

TEST(ReactionsPanel, NahidasSecondConstellationLetsFiveReactionsCrit) {
  S s = buildOf("nilou");
  // The damages are round numbers set after the calculation, so the crit figures can be checked
  // without calling a formula.
  s.bloomDMG = 1000;
  s.bountifulcoreDMG = 3000;
  s.burningDMG = 400;
  s.superconductDMG = 500;
  for (bool crits : {false, true}) {
    s.nahidaconstellation2On2 = crits;
    const DamagePanel panel = panelOf(s, Panel::reactions);
    for (const auto& [header, damage] :
         {std::pair{"Bloom", 1000.0}, std::pair{"Bountiful Cores Bloom", 3000.0},
          std::pair{"Burning", 400.0}, std::pair{"Hyperbloom", s.hyperbloomDMG},
          std::pair{"Burgeon", s.burgeonDMG}}) {
      SCOPED_TRACE(header);
      const PanelEntry* e = reactionBlock(panel, header);
      ASSERT_NE(e, nullptr);
      // With the switch on, these five blocks change from a bar with one value into a row with
      // three figures, so whatever reads them has to look at isBar first.
      EXPECT_EQ(e->isBar, !crits);
      // The factors are those of a 20% crit rate with 100% crit damage: a bloom of 1000 shows
      // 1000, 1200 and 2000. They do not depend on the build's own crit stats.
      if (crits) expectFigures(e->row.figures, {damage, damage * 1.2, damage * 2});
      if (crits && std::string_view(header) == "Burning") {
        EXPECT_EQ(e->row.colours[2], material::color(material::Swatch::red, 900));
      }
    }
    // These two reactions must stay bars in both rounds, so the switch may not turn the whole
    // panel into rows.
    EXPECT_TRUE(entry(panel, "Superconduct").isBar);
    EXPECT_TRUE(entry(panel, "Swirl").isBar);
  }
}

// Every text of the reactions panel reads at 4.5:1 on every light background of ours: a block's
// value is written in its bar's colour, darkened as far as it must be; the bar keeps its shade.
TEST(ReactionsPanel, EveryTextReadsWhileTheBarsKeepTheirShades) {
  const QList<QByteArray> names = damage::entryRoles().names();
  const results::DamageCaptions captions = results::damageCaptions(translator());
  const auto colourOf = [&](const results::RoleValues& roles, const char* role) {
    // A role is found by the place of its name in the list, so names and values must keep the same
    // order. A name missing from the list gives the index -1, which belongs to no value.
    return roles.at(names.indexOf(role)).value<QColor>();
  };
  S s = buildOf("nilou");
  int values = 0;
  for (bool crits : {false, true}) {
    s.nahidaconstellation2On2 = crits;
    const DamagePanel panel = panelOf(s, Panel::reactions);
    for (const PanelEntry* e : entriesOf(panel)) {
      const results::RoleValues roles = damage::toRoles(*e, captions);
      std::vector<const char*> textRoles{"titleColor", "nonCritTextColor", "expectedTextColor",
                                         "critTextColor"};
      // A bar has a single coloured text, its value, so the row's roles are replaced, not
      // extended. The bar's own colour is compared with the entry's to show that darkening the
      // text leaves it untouched.
      if (e->isBar) {
        textRoles = {"valueColor"};
        EXPECT_EQ(colourOf(roles, "barColor"), e->bar.colour);
        ++values;
      }
      for (const char* role : textRoles) {
        for (const QColor& background : results::lightBackgrounds())
          EXPECT_GE(results::contrastRatio(colourOf(roles, role), background),
                    results::kReadableContrast)
              << (e->isBar ? e->bar.label : e->row.title).toStdString() << " " << role << " on "
              << background.name().toStdString();
      }
    }
  }
  // Makes sure the loop met bars at all, as an empty panel would pass each check inside it.
  EXPECT_GE(values, 10);  // shattered and the four swirl lines among them
}

TEST(ReactionsPanel, BountifulCoresMultiplier) {
  S s = buildOf("nilou");
  // With no mastery and both switches off the inner multiplier is 1, and the reaction's factor of
  // 4 makes it 400.0%.
  s.EMtotal = 0;
  s.niloudreamydanceOn = false;
  s.flower4pOn = false;
  EXPECT_EQ(entry(panelOf(s, Panel::reactions), "Bountiful Cores Bloom").bar.label,
            shown("Bountiful Cores Bloom|:(400.0%)"));
  // Nilou's term is held at 4 from 30000 + 4 / 9 * 100000 HP on.
  s.niloudreamydanceOn = true;
  // Each 1000 HP above 30000 gives 0.09, so 80000 HP would add 4.5, which is held at 4. The
  // multiplier is 1 + 4 = 5, and 5 * 4 reads 2000.0%.
  s.hptotal = 80000;
  EXPECT_DOUBLE_EQ(buildcalc::bountifulCoreMultiplier(s), 5.0);
  EXPECT_EQ(entry(panelOf(s, Panel::reactions), "Bountiful Cores Bloom").bar.label,
            shown("Bountiful Cores Bloom|:(2000.0%)"));
  // Below the hold: 10000 HP over the threshold add 0.9, so 1 + 0.9 = 1.9.
  s.hptotal = 40000;
  EXPECT_DOUBLE_EQ(buildcalc::bountifulCoreMultiplier(s), 1.9);
  // The flower 4-piece at 2 stacks adds 0.6 whatever the dreamy dance.
  s.flower4pOn = true;
  s.flower4pstack = 2;
  EXPECT_DOUBLE_EQ(buildcalc::bountifulCoreMultiplier(s), 2.5);
  s.niloudreamydanceOn = false;
  EXPECT_DOUBLE_EQ(buildcalc::bountifulCoreMultiplier(s), 1.6);
  s.EMtotal = 1000;
  // The mastery term for 1000 is 16 / 3, about 5.33. It is added to the 1 and to the flower's 0.6,
  // not multiplied with them, and makes about 6.93.
  EXPECT_DOUBLE_EQ(buildcalc::bountifulCoreMultiplier(s), 1 + 16.0 / 3 + 0.6);
  // Only Nilou's column has the block.
  EXPECT_EQ(reactionBlock(panelOf(buildOf("ganyu"), Panel::reactions), "Bountiful Cores Bloom"),
            nullptr);
}

}  // namespace
}  // namespace lumvarro::layout::elemental
