// The panel-wide rules of the Normal ATK DMG Panel: summed rows, Melt and Vaporize rows, weapon
// rows, element toggles and the groups of a block.

#include <gtest/gtest.h>

#include "app/theme/material_colors.h"
#include "engine/buildcalc/weapon_selection.h"
#include "normal_atk_fixture.h"
#include "qstring_print.h"
#include "ui/results/element_colors.h"
#include "ui/results/number_text.h"

namespace lumvarro {
namespace normal_atk_panel_test {

using testing::expectFigures;

// Lookup prefix for the loop row in the Cyno test. It matches the loopTitle text in kLoops, so a
// changed title has to be changed in both places.
const QString kLoopTitle = QStringLiteral("Normal Attack Damage/per loop:");

// One build and the summed row it must show. Hits are title prefixes looked up with rowStarting,
// which returns the first match, so listing a prefix twice adds the same row twice. Raiden's two
// "4-Hit" entries count her single 4-Hit row two times. The order of the hits has no effect, but
// their number does.
struct LoopCase {
  const char* character;
  void (*setup)(BuildState&);
  const char* loopTitle;
  std::vector<const char*> hits;  // the starts of the titles of the rows it adds
};

// Setup for builds that need no change. Having a real function lets every table entry be called
// the same way, and it is also the second arm of the conditional in the Ayaka test.
void nothing(BuildState&) {}

// The hit lists, written out again from the character descriptions.
const LoopCase kLoops[] = {
    {"raiden",
     nothing,
     "Normal Attack Damage/per loop:",
     {"1-Hit", "2-Hit", "3-Hit", "4-Hit", "4-Hit", "5-Hit"}},
    {"eula",
     nothing,
     "Normal Attack Damage/per loop:",
     {"1-Hit", "2-Hit", "3-Hit", "3-Hit", "4-Hit", "5-Hit", "5-Hit"}},
    {"zhongli",
     nothing,
     "Normal Attack Damage/per loop:",
     {"1-Hit", "2-Hit", "3-Hit", "4-Hit", "5-Hit", "5-Hit", "5-Hit", "5-Hit", "6-Hit"}},
    {"ayato",
     nothing,
     "Normal Attack Damage/per loop:",
     {"1-Hit", "2-Hit", "3-Hit", "4-Hit", "4-Hit", "5-Hit"}},
    {"xiangling",
     nothing,
     "Normal Attack Damage/per loop:",
     {"1-Hit", "2-Hit", "3-Hit", "3-Hit", "4-Hit", "4-Hit", "4-Hit", "4-Hit", "5-Hit"}},
    {"xingqiu",
     nothing,
     "Normal Attack Damage/per loop:",
     {"1-Hit", "2-Hit", "3-Hit", "3-Hit", "4-Hit", "5-Hit", "5-Hit"}},
    {"cyno",
     [](BuildState& s) { s.cynowolfsswiftnessOn = false; },
     "Normal Attack Damage/per loop:",
     {"1-Hit", "2-Hit", "3-Hit", "3-Hit", "4-Hit"}},
    {"cyno",
     nothing,
     "Normal Attack Damage/per loop:",
     {"1-Hit", "2-Hit", "3-Hit", "4-Hit", "4-Hit", "5-Hit"}},
    {"fischl",
     nothing,
     "Normal Attack Damage/per loop:",
     {"1-Hit", "2-Hit", "3-Hit", "4-Hit", "5-Hit"}},
    // The 3-Hit strikes twice, yet the loop counts it once.
    {"dehya", nothing, "Normal Attack Damage/per loop:", {"1-Hit", "2-Hit", "3-Hit", "4-Hit"}},
    {"ganyu", nothing, "Frostflake Arrow All:", {"Frostflake Arrow:(", "Frostflake Bloom:("}},
};

class NormalAtkPanel : public testing::NormalAtkFixture {};

// Rebuilds each loop total from the figures of the rows shown in the same panel, so it checks that
// the panel agrees with itself and does not check the damage formula.
TEST_F(NormalAtkPanel, SummedRowsAreTheSumsOfTheirHitRows) {
  for (const LoopCase& c : kLoops) {
    use(c.character, c.setup);
    // These are set after use(), which replaces the whole state and runs the stat computation. Set
    // any earlier, they would be lost.
    s.aggravateadd = 0;  // the reaction switches of the hits must not matter here
    s.spreadadd = 0;
    const damage::DamagePanel p = panel();
    const results::DamageRow* loop = rowStarting(p, QString::fromUtf8(c.loopTitle));
    ASSERT_NE(loop, nullptr) << c.character;
    // The lookup matches only the start of a title, so this comparison also rules out extra text
    // after the colon.
    EXPECT_EQ(loop->title, QString::fromUtf8(c.loopTitle));
    EXPECT_EQ(loop->titleColor, QColor(Qt::black));
    results::DamageTriple sum;
    for (const char* hit : c.hits) {
      const results::DamageRow* row = rowStarting(p, QString::fromUtf8(hit));
      ASSERT_NE(row, nullptr) << c.character << " " << hit;
      sum.nonCrit += row->figures.nonCrit;
      sum.expected += row->figures.expected;
      sum.crit += row->figures.crit;
    }
    // expectFigures adds no message of its own, so the trace is what names the character when a
    // figure differs.
    SCOPED_TRACE(c.character);
    expectFigures(loop->figures, sum);
  }
}

// Compares the loop total with one computed hit by hit through calcDMG, where the reaction is
// switched on or off for each strike separately.
TEST_F(NormalAtkPanel, InCynosBurstOnlyTheFirstHitAndTheFirst4HitTakeAggravate) {
  use("cyno", [](BuildState& s) { s.cynoauthorityOn = false; });
  // A large nonzero value makes a strike that takes the reaction differ clearly from one that
  // ignores it. With 0 the two kinds would not be told apart by the sum.
  s.aggravateadd = 800;
  const damage::DamagePanel p = panel();
  // Gives the non-crit Electro normal attack damage of one strike. It captures the state by
  // reference, so it reads the same values, including the 800, that the panel was built from.
  const auto figure = [&](double ratio, bool ignorereaction) {
    return calcDMG(s, std::vector{BaseSectionItem(ratio, TermType::allatk)}, {}, Element::electro,
                   AttackKind::normal, CritMode::nc, {.ignorereaction = ignorereaction});
  };
  // Six strikes from five multipliers: hit4DMG enters twice, first with the reaction and then
  // without it. Only hit1DMG and that first hit4DMG pass false.
  const double expected = figure(s.hit1DMG, false) + figure(s.hit2DMG, true) +
                          figure(s.hit3DMG, true) + figure(s.hit4DMG, false) +
                          figure(s.hit4DMG, true) + figure(s.hit5DMG, true);
  EXPECT_NEAR(rowStarting(p, kLoopTitle)->figures.nonCrit, expected, 1e-9 * expected);
  EXPECT_EQ(rowStarting(p, "5-Hit Damage")->colours[0],
            results::elementColors(Element::electro).nonCrit);

  // The switch is read again by running the stat computation on the existing state. With it off
  // the panel has no 5-Hit row, in line with the shorter Cyno entry in kLoops, which ends at
  // 4-Hit.
  s.cynowolfsswiftnessOn = false;
  buildcalc::buildcalc(s);
  EXPECT_EQ(rowStarting(panel(), "5-Hit Damage"), nullptr);
}

// Every Melt or Vaporize row shows f x the bonus in its title and f x bonus / 100 times the
// figures of the row above it that it varies.
TEST_F(NormalAtkPanel, ReactionRowsScaleTheRowTheyVary) {
  struct ReactionCase {
    const char* character;
    void (*setup)(BuildState&);
    // Reaction rows expected in the whole panel, across all sections.
    int rows;
  };
  const ReactionCase cases[] = {
      {"ganyu", nothing, 4}, {"hutao", [](BuildState& s) { s.hutaoparamitaOn = true; }, 2},
      {"hutao", nothing, 0}, {"yelan", [](BuildState& s) { s.yelanc6On = true; }, 3},
      {"yelan", nothing, 2}, {"xiangling", [](BuildState& s) { s.xianglingc2On = true; }, 1},
      {"diy", nothing, 12},
  };
  for (const ReactionCase& c : cases) {
    SCOPED_TRACE(c.character);
    use(c.character, c.setup);
    // A bonus of 100 makes bonus / 100 equal to 1, so the figures scale by f alone and the titles
    // can only read 200.0% or 150.0%.
    s.meltbonus = 100;
    s.vaporizebonus = 100;
    int reactionRows = 0;
    // The latest row that is not a reaction row. Several reaction rows in a row are all compared
    // with it and not with each other, and it carries over from a section's header to its body.
    const results::DamageRow* varied = nullptr;
    const damage::DamagePanel p = panel();
    for (const damage::PanelEntry* entry : entries(p)) {
      const QString& title = entry->row.title;
      const bool melt = title.contains(QStringLiteral("Melt:("));
      if (!melt && !title.contains(QStringLiteral("Vaporize:("))) {
        varied = &entry->row;
        continue;
      }
      ++reactionRows;
      ASSERT_NE(varied, nullptr);
      EXPECT_EQ(entry->row.titleColor, material::color(material::Swatch::red));
      // The element of the varied row is recognised by its non-crit colour, the first of its three
      // colours.
      const bool ofPyro = varied->colours[0] == results::elementColors(Element::pyro).nonCrit;
      const bool ofCryo = varied->colours[0] == results::elementColors(Element::cryo).nonCrit;
      const bool ofHydro = varied->colours[0] == results::elementColors(Element::hydro).nonCrit;
      ASSERT_TRUE(melt ? ofPyro || ofCryo : ofPyro || ofHydro) << title.toStdString();
      // Melt on Pyro and Vaporize on Hydro double the damage, and the other two pairings give 1.5.
      // A Cryo row showing 1000 needs a Melt row of 1500, while a Pyro row of 1000 needs one of
      // 2000.
      const double f = (melt && ofPyro) || (!melt && ofHydro) ? 2.0 : 1.5;
      EXPECT_TRUE(
          title.endsWith(f == 2.0 ? QStringLiteral(":(200.0%)") : QStringLiteral(":(150.0%)")))
          << title.toStdString();
      EXPECT_EQ(entry->row.colours, varied->colours);
      expectFigures(entry->row.figures, {varied->figures.nonCrit * f, varied->figures.expected * f,
                                         varied->figures.crit * f});
    }
    // Without this count a panel that lost its reaction rows would pass, since the checks in the
    // loop run only for rows that are found. It also proves that Hu Tao has none with the default
    // build.
    EXPECT_EQ(reactionRows, c.rows);
  }
}

TEST_F(NormalAtkPanel, DiyReactionRowsNameTheirElementFirstAndFollowTheTypedMultiplier) {
  use("diy", [](BuildState& s) { s.manualchargedatk = 321.5; });
  const damage::DamagePanel p = panel();
  // The size checks here and on the body below stop the test before an index could run past the
  // end.
  ASSERT_EQ(p.sections.size(), 3u);
  EXPECT_EQ(p.sections[1].header[0].row.title,
            QStringLiteral("Physical Charged Attack Damage:(321.5%)"));
  ASSERT_EQ(p.sections[1].body.size(), 11u);
  EXPECT_TRUE(p.sections[1].body[1].row.title.startsWith(QStringLiteral("Cryo Melt:(")));
  EXPECT_TRUE(p.sections[1].body[3].row.title.startsWith(QStringLiteral("Pyro Vaporize:(")));
  EXPECT_TRUE(p.sections[1].body[4].row.title.startsWith(QStringLiteral("Pyro Melt:(")));
  EXPECT_TRUE(p.sections[1].body[9].row.title.startsWith(QStringLiteral("Hydro Vaporize:(")));
}

TEST_F(NormalAtkPanel, TheAyakaInfusionRecoloursTheBlockAndSwitchesItsElement) {
  for (const bool infused : {false, true}) {
    use("ayaka", infused ? [](BuildState& s) { s.ayakainfusionOn = true; } : nothing);
    // Set after use() so that the reset does not clear it. Being nonzero, it makes the crit figure
    // below depend on which element the panel chose.
    s.cryoDMGbonus = 46.6;  // the cryo bonus counts only while infused
    const Element element = infused ? Element::cryo : Element::physical;
    const damage::DamagePanel p = panel();
    ASSERT_EQ(p.sections.size(), 1u);
    for (const damage::PanelEntry* entry : entries(p))
      EXPECT_EQ(entry->row.colours[1], results::elementColors(element).expected)
          << entry->row.title.toStdString();
    const std::vector terms{BaseSectionItem(s.hit1DMG, TermType::allatk)};
    // The panel figure must equal a direct calculation with the expected element, so a block that
    // changed only its colours would fail here.
    EXPECT_DOUBLE_EQ(rowStarting(p, "1-Hit Damage")->figures.crit,
                     calcDMG(s, terms, {}, element, AttackKind::normal, CritMode::c));
  }
}

TEST_F(NormalAtkPanel, GroupsOfABlockAndTheRowsOutsideThem) {
  use("itto");
  damage::DamagePanel p = panel();
  ASSERT_EQ(p.sections.size(), 1u);
  ASSERT_EQ(p.sections[0].header.size(), 2u);  // both Arataki Kesagiri rows show collapsed
  EXPECT_TRUE(p.sections[0].header[1].row.title.startsWith("Arataki Kesagiri Final Slash:("));
  EXPECT_TRUE(p.sections[0].body[0].row.title.startsWith("Saichimonji Slash:("));

  use("fischl", [](BuildState& s) { s.fischlc1On = true; });
  p = panel();
  // A lower bound, because the weapon's sections come after the two that are checked.
  ASSERT_GE(p.sections.size(), 2u);  // then the rows of Fischl's default weapon
  EXPECT_TRUE(p.sections[0].group);
  EXPECT_FALSE(p.sections[1].group);
  EXPECT_TRUE(p.sections[1].header[0].row.title.startsWith("Raven Eyes Joint Attack DMG:(22%)"));
  EXPECT_EQ(p.sections[1].gapAfter, 10);

  use("tighnari", [](BuildState& s) { s.tighnaric6On = false; });
  p = panel();
  ASSERT_EQ(p.sections.size(), 3u);
  // The percentage comes from the computed stat, so the test fixes the wording, the number format
  // and the ×4 suffix but not the value itself.
  EXPECT_EQ(p.sections[2].header[0].row.title,
            "Clusterbloom Arrow DMG:(" +
                QString::fromStdString(numbertext::plain(s.tighnariClusterbloomArrowDMG)) +
                "%) ×4");

  use("xiao");
  EXPECT_TRUE(panel().sections[0].header[0].row.title.startsWith("High Plunge Damage:("));
}

TEST_F(NormalAtkPanel, TitlesShowTheirValueInTheFormOfTheRow) {
  use("raiden");
  // The stats are overwritten after the computation, which panel() does not run again, so the
  // titles show exactly these numbers.
  s.chargedAttackDMG = 183.456;  // shown rounded to two decimals
  s.hit1DMG = 48;                // shown plain
  const damage::DamagePanel p = panel();
  EXPECT_EQ(rowStarting(p, "Charged Attack Damage")->title, "Charged Attack Damage:(183.46%)");
  EXPECT_EQ(rowStarting(p, "1-Hit Damage")->title, "1-Hit Damage:(48.0%)");

  use("yelan", [](BuildState& s) { s.yelanc6On = true; });
  // The title keeps both factors apart, so 11.52 and 156% appear side by side and not as their
  // product.
  s.yelanBreakthroughBarbDMG = 11.52;
  EXPECT_EQ(rowStarting(panel(), "Special")->title,
            "Special Breakthrough Barb Damage:(11.52% * 156%)");
}

// Titles and gaps run in parallel, one entry for each section the weapon adds. Figures may be
// shorter or empty, and then the numbers of those rows are not compared. Each triple lists its
// members in the order non-crit, expected, crit, as DamageTriple takes them.
struct WeaponCase {
  const char* weapon;
  std::vector<QString> titles;
  std::vector<double> gaps;
  std::vector<std::array<double BuildState::*, 3>> figures;
};

// Runs every weapon behind two different characters, so the weapon sections are checked after
// blocks of different content. The amos entry expects no section at all.
TEST_F(NormalAtkPanel, WeaponRowsFollowEveryBlockForTheirWeapon) {
  const WeaponCase cases[] = {
      {"amos", {}, {}, {}},
      {"skywardharp",
       {"Echoing Ballad Physical AoE:(125%)"},
       {0},
       {{&BuildState::skywardharpDMGnc, &BuildState::skywardharpDMGexp,
         &BuildState::skywardharpDMGc}}},
      {"skywardblade",
       {"Sky-Piercing Fang additional ATK:(40%)"},
       {0},
       {{&BuildState::skywardbladeDMGnc, &BuildState::skywardbladeDMGexp,
         &BuildState::skywardbladeDMGc}}},
      {"skywardspine", {"Black Wing Vacuum Blade AoE:(100%)"}, {0}, {}},
      {"skywardpride", {"Vacuum Blade:(160%)"}, {0}, {}},
      {"skywardatlas", {"Skyward Atlas Physical DMG:(320%)"}, {0}, {}},
      {"snowtomb",
       {"Everfrost Icicle:(140%)", "Everfrost Icicle(Affected by Cryo):(360%)"},
       {5, 0},
       {{&BuildState::snowtombDMGnc, &BuildState::snowtombDMGexp, &BuildState::snowtombDMGc},
        {&BuildState::snowtombcryoDMGnc, &BuildState::snowtombcryoDMGexp,
         &BuildState::snowtombcryoDMGc}}},
      {"sealord", {"A Huge Onrush of Tuna:(200%)"}, {0}, {}},
      {"theviridescenthunt", {"The Viridescent Hunt DMG:(80%)"}, {0}, {}},
      {"dragonspine",
       {"Dragon Spine:(140%)", "Dragon Spine Cryo:(360%)"},
       {10, 0},
       {{&BuildState::dragonspineDMGnc, &BuildState::dragonspineDMGexp,
         &BuildState::dragonspineDMGc},
        {&BuildState::dragonspinecryoDMGnc, &BuildState::dragonspinecryoDMGexp,
         &BuildState::dragonspinecryoDMGc}}},
      {"crescentpike", {"Crescent Pike:(40%)"}, {0}, {}},
  };
  for (const char* character : {"diy", "ganyu"}) {
    for (const WeaponCase& c : cases) {
      SCOPED_TRACE(std::string(character) + " " + c.weapon);
      s = BuildState{};
      s.character = character;
      s.lastcharacter = character;  // keeps the weapon chosen below
      buildcalc::weaponstatcontrol(s, c.weapon);
      // The percentages in the table hold for this refinement, which has to be set before the
      // stats are computed.
      s.weaponref = 5;
      buildcalc::buildcalc(s);
      const damage::DamagePanel p = panel();
      // Weapon sections come last, so what remains after taking off the expected titles belongs to
      // the character. For diy with snowtomb, 5 sections less 2 titles leave 3.
      const std::size_t blockSections = p.sections.size() - c.titles.size();
      for (std::size_t i = 0; i < c.titles.size(); ++i) {
        const damage::PanelSection& section = p.sections[blockSections + i];
        ASSERT_EQ(section.header.size(), 1u);
        const results::DamageRow& row = section.header[0].row;
        EXPECT_EQ(row.title, c.titles[i]);
        EXPECT_EQ(section.gapAfter, c.gaps[i]);
        EXPECT_EQ(row.colours[0], material::color(material::Swatch::grey, 500));
        EXPECT_EQ(row.colours[1], material::color(material::Swatch::grey, 700));
        EXPECT_EQ(row.colours[2], material::color(material::Swatch::grey, 900));
        if (i < c.figures.size())
          expectFigures(row.figures, {s.*c.figures[i][0], s.*c.figures[i][1], s.*c.figures[i][2]},
                        0);
      }
      // Rebuilds the character with the default weapon, which must add no section for this
      // comparison to hold. Equal counts show that the tested weapon added as many sections as it
      // has titles. It replaces the state, so it has to follow the figure checks.
      use(character);
      EXPECT_EQ(blockSections, panel().sections.size());
    }
  }
}

}  // namespace normal_atk_panel_test
}  // namespace lumvarro
