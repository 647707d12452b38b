#include "screen/layout/damage/damage_panels.h"

#include "app/my_home_page_state.h"
#include "screen/layout/damage/normal_atk_table.h"

namespace lumvarro {
namespace {

constexpr std::string_view kNormalAtkTitle = "Normal ATK DMG Panel";

}  // namespace

DamagePanels::DamagePanels(MyHomePageState& home, QObject* parent)
    : QObject(parent),
      home_(home),
      normalAtk_(kNormalAtkTitle, layout::normal_atk::normalAtkBlocks(),
                 layout::normal_atk::weaponProcRows()) {
  home_.addViewModel(this);
}

DamagePanels::~DamagePanels() {
  home_.removeViewModel(this);
}

void DamagePanels::refresh(const BuildState& state, const Translator& tr) {
  normalAtk_.setDmgScale(home_.dmgScale());
  normalAtk_.refresh(state, tr);
}

std::vector<std::string_view> DamagePanels::texts() {
  std::vector<std::string_view> texts{kNormalAtkTitle, "Non-Crit", "Expectation", "Crit"};
  const std::vector<std::string_view> rows = damage::tableTexts(
      layout::normal_atk::normalAtkBlocks(), layout::normal_atk::weaponProcRows());
  texts.insert(texts.end(), rows.begin(), rows.end());
  return texts;
}

}  // namespace lumvarro
