/*
 * Connects the constant row tables to four panel models and keeps those models current.
 * Construction hands each panel its title and rows and then registers the object with the home
 * state; a refresh passes the damage-bar scale, the build state and the translator on to the four
 * panels. A static function collects the texts of the same tables for translation.
 */
#include "screen/layout/damage/damage_panels.h"

#include "app/my_home_page_state.h"
#include "screen/layout/damage/elemental_tables.h"
#include "screen/layout/damage/normal_atk_table.h"

namespace lumvarro {
namespace {

constexpr std::string_view kNormalAtkTitle = "Normal ATK DMG Panel";
constexpr std::string_view kSkillTitle = "Elemental Skill Panel";
constexpr std::string_view kBurstTitle = "Elemental Burst Panel";
constexpr std::string_view kReactionsTitle = "Elemental Reactions Panel";

}  // namespace

// The reactions panel gets an empty block list because its rows are the same for every character.
DamagePanels::DamagePanels(MyHomePageState& home, QObject* parent)
    : QObject(parent),
      home_(home),
      normalAtk_(kNormalAtkTitle, layout::normal_atk::normalAtkBlocks(),
                 layout::normal_atk::weaponProcRows()),
      skill_(kSkillTitle, layout::elemental::skillBlocks()),
      burst_(kBurstTitle, layout::elemental::burstBlocks()),
      reactions_(kReactionsTitle, {}, layout::elemental::reactionRows()) {
  // Comes last, when all four panels exist and can take a refresh.
  home_.addViewModel(this);
}

DamagePanels::~DamagePanels() {
  // Runs before the panel members are destroyed, so the home state no longer holds this object by
  // then.
  home_.removeViewModel(this);
}

void DamagePanels::refresh(const BuildState& state, const Translator& tr) {
  for (damage::DamagePanelModel* panel : {&normalAtk_, &skill_, &burst_, &reactions_}) {
    // The scale is set before the refresh, so the rows are rebuilt with the current one.
    panel->setDmgScale(home_.dmgScale());
    panel->refresh(state, tr);
  }
}

std::vector<std::string_view> DamagePanels::texts() {
  // The titles and column heads are listed by hand; a new panel title must be added here too.
  std::vector<std::string_view> texts{kNormalAtkTitle, kSkillTitle,   kBurstTitle, kReactionsTitle,
                                      "Non-Crit",      "Expectation", "Crit"};
  const std::vector<std::string_view> rows = damage::tableTexts(
      layout::normal_atk::normalAtkBlocks(), layout::normal_atk::weaponProcRows());
  texts.insert(texts.end(), rows.begin(), rows.end());
  const std::vector<std::string_view> elemental = layout::elemental::texts();
  texts.insert(texts.end(), elemental.begin(), elemental.end());
  return texts;
}

}  // namespace lumvarro
