// Every stat panel's parts add up to the engine's totals on random builds of every character: the
// Basic Panel's bar segments, the Crit, Damageplus and Reaction Panels' legends.

#include <gtest/gtest.h>

#include <string>

#include "../../../dialogs/views_agree.h"
#include "app/i18n/translator.h"
#include "engine/tables/characters.h"
#include "screen/layout/basic_panel_model.h"
#include "screen/layout/stat_panels/crit_panel.h"
#include "screen/layout/stat_panels/damageplus_panel.h"
#include "screen/layout/stat_panels/reaction_panel.h"

// A named namespace: the file builds in a batch with others that have helpers of these names.
namespace lumvarro::layout::panel_sums_on_random_builds {

constexpr int kBuildsPerCharacter = 80;

// The Damageplus Panel's groups in the card's order and the engine's totals they add up to.
constexpr double BuildState::*kDamageBonusTotals[] = {
    &BuildState::normalDMGbonus,   &BuildState::chargedDMGbonus, &BuildState::plungeDMGbonus,
    &BuildState::physicalDMGbonus, &BuildState::pyroDMGbonus,    &BuildState::hydroDMGbonus,
    &BuildState::cryoDMGbonus,     &BuildState::electroDMGbonus, &BuildState::anemoDMGbonus,
    &BuildState::geoDMGbonus,      &BuildState::dendroDMGbonus,  &BuildState::skillDMGbonus,
    &BuildState::burstDMGbonus,    &BuildState::allDMGbonus};

// The Reaction Panel's groups after its Elemental Mastery block and the multipliers whose part
// above 100 they show.
constexpr double BuildState::*kReactionMultipliers[] = {
    &BuildState::vaporizebonus,       &BuildState::meltbonus,         &BuildState::aggravatebonus,
    &BuildState::spreadbonus,         &BuildState::superconductbonus, &BuildState::overloadedbonus,
    &BuildState::bloombonus,          &BuildState::hyperbloombonus,   &BuildState::burgeonbonus,
    &BuildState::electrochargedbonus, &BuildState::shatteredbonus,    &BuildState::swirlbonus,
    &BuildState::burningbonus};

double legendSum(const StatBlock& block) {
  double sum = 0;
  for (const results::LegendRow& row : block.rows.legend) sum += row.value;
  return sum;
}

double barSum(const StatBlock& block) {
  double sum = 0;
  for (const results::StatBar& bar : block.rows.bars) sum += bar.value;
  return sum;
}

// Close to the engine's figure up to the rounding of a sum taken in another order.
void expectSum(double parts, double total, const std::string& where) {
  EXPECT_NEAR(parts, total, 1e-9 * std::max(1.0, std::abs(total))) << where;
}

void checkBasicPanel(const BuildState& s, const Translator& tr, const std::string& where) {
  const BasicPanel p = buildBasicPanel(s, tr, 10);
  expectSum(barSum(p.atk), s.atktotal, where + " ATK");
  expectSum(barSum(p.hp), s.hptotal, where + " HP");
  expectSum(barSum(p.def), s.deftotal, where + " DEF");
  expectSum(barSum(p.energyRecharge), s.ERtotal, where + " Energy Recharge");
  expectSum(barSum(p.shield), s.shieldbonus, where + " shield");
  // Maiden4 is the share of the incoming healing bonus, the rest that of the healing bonus.
  double healing = 0;
  double incoming = 0;
  for (std::size_t i = 0; i < p.healing.rows.legend.size(); ++i)
    (p.healing.rows.legend[i].first == "Maiden4" ? incoming : healing) +=
        p.healing.rows.legend[i].value;
  expectSum(healing, s.healbonus, where + " healing");
  expectSum(incoming, s.incominghealbonus, where + " incoming healing");
}

void checkCritPanel(const BuildState& s, const Translator& tr, const std::string& where) {
  const StatCard c = critpanel::build(s, tr, 10);
  expectSum(legendSum(c.blocks[critpanel::critRate]), s.CRtotal, where + " CRIT Rate");
  expectSum(legendSum(c.blocks[critpanel::critDmg]), s.CDtotal, where + " CRIT DMG");
  expectSum(legendSum(c.blocks[critpanel::burst]), s.catchburstCRpercent, where + " burst CRIT");
}

void checkDamageplusPanel(const BuildState& s, const Translator& tr, const std::string& where) {
  const StatCard c = damageplus::build(s, tr, 10);
  ASSERT_EQ(c.blocks.size(), std::size(kDamageBonusTotals));
  for (std::size_t g = 0; g < c.blocks.size(); ++g)
    expectSum(legendSum(c.blocks[g]), s.*kDamageBonusTotals[g],
              where + " " + c.blocks[g].summary.toStdString());
}

void checkReactionPanel(const BuildState& s, const Translator& tr, const std::string& where) {
  const StatCard c = reactionpanel::build(s, tr, 10);
  ASSERT_EQ(c.blocks.size(), std::size(kReactionMultipliers) + 1);
  expectSum(legendSum(c.blocks[0]), s.EMtotal, where + " Elemental Mastery");
  for (std::size_t g = 1; g < c.blocks.size(); ++g)
    expectSum(legendSum(c.blocks[g]), s.*kReactionMultipliers[g - 1] - 100,
              where + " " + c.blocks[g].summary.toStdString());
}

TEST(StatPanelsOnRandomBuilds, EveryPanelsPartsAddUpToTheEngineTotals) {
  const Translator tr;
  lumvarro::testing::RandomBuilds builds(20240611);
  for (const CharacterRow& character : characterTable) {
    for (int i = 0; i < kBuildsPerCharacter; ++i) {
      BuildState s = builds.next(character.key);
      buildcalc::buildcalc(s);
      const std::string where = std::string(character.key) + " build " + std::to_string(i);
      checkBasicPanel(s, tr, where);
      checkCritPanel(s, tr, where);
      checkDamageplusPanel(s, tr, where);
      checkReactionPanel(s, tr, where);
      if (HasFailure()) return;
    }
  }
}

}  // namespace lumvarro::layout::panel_sums_on_random_builds
