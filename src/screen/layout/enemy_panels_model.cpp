/*
 * Turns the build state into the texts, colours and sliders of the enemy panels and tells QML
 * which part moved. A refresh first takes a cheap snapshot of the numbers and the language and
 * stops if it equals the last one. Otherwise it composes a full set of panels and compares it with
 * the set shown. One table of resistances drives both the snapshot and the columns, so their order
 * agrees.
 */
#include "screen/layout/enemy_panels_model.h"

#include <array>

#include "app/i18n/translated.h"
#include "app/i18n/translator.h"
#include "app/theme/material_colors.h"
#include "engine/tables/enemies.h"
#include "screen/handlers/input_card_handlers.h"
#include "screen/layout/input_card_texts.h"
#include "ui/results/element_colors.h"

namespace lumvarro::layout {
namespace {

namespace texts = input_card_texts;
using material::Swatch;

// Without a swatch the shade is ignored, as with the 500 of the physical row.
struct Resistance {
  std::string_view label;
  std::optional<Swatch> swatch;  // none: black
  int shade;
  int BuildState::*value;
};

// clang-format off
const std::array<Resistance, 8> kResistances{{
    {texts::physical, std::nullopt,     500, &BuildState::physicalRES},
    {texts::pyro,     Swatch::red,      500, &BuildState::pyroRES},
    {texts::hydro,    Swatch::blue,     500, &BuildState::hydroRES},
    {texts::dendro,   Swatch::green,    500, &BuildState::dendroRES},
    {texts::electro,  Swatch::purple,   500, &BuildState::electroRES},
    {texts::anemo,    Swatch::green,    700, &BuildState::anemoRES},
    {texts::cryo,     Swatch::blue,     100, &BuildState::cryoRES},
    {texts::geo,      Swatch::yellow,   500, &BuildState::geoRES},
}};
// clang-format on

}  // namespace

EnemyReadings readEnemy(const BuildState& s, const Translator& tr) {
  EnemyReadings readings{tr.language(),
                         {s.enemytype, s.enemylv, s.enemydefinput, s.defreductiontotal}};
  // Four numbers come before the resistances, and 4 + 8 fills the array of 12. A ninth resistance
  // stops the build here instead of writing past the end.
  static_assert(std::tuple_size_v<decltype(readings.numbers)> ==
                4 + std::tuple_size_v<decltype(kResistances)>);
  for (std::size_t i = 0; i < kResistances.size(); ++i)
    readings.numbers[4 + i] = s.*kResistances[i].value;
  return readings;
}

EnemyPanels buildEnemyPanels(const BuildState& s, const Translator& tr) {
  EnemyPanels panels;
  panels.resistanceTitle = translated(tr, texts::enemyResistancePanel);
  panels.enemyTypeLabel = translated(tr, texts::enemytype) + QStringLiteral(": ");
  for (const EnemyRow& enemy : enemyResTable)
    panels.enemies.push_back({translated(tr, enemy.name), enemy.key});
  panels.enemyIndex = indexOfValue(panels.enemies, s.enemytype);
  panels.enemyName = textAt(panels.enemies, panels.enemyIndex);
  // Each label keeps its element's hue, dark enough to read on the panel.
  for (const Resistance& res : kResistances) {
    panels.resistances.push_back(
        {translated(tr, res.label),
         results::readableText(res.swatch ? material::color(*res.swatch, res.shade)
                                          : QColor(Qt::black)),
         QString::number(s.*res.value)});
  }
  panels.defenceTitle = translated(tr, texts::enemyDefencePanel);
  panels.level =
      sliderRow(handlers::inputCardHandlers(), "setEnemylv",
                caption(tr, texts::enemyLv, ": ", QString::number(s.enemylv)), s.enemylv);
  // With an input of 20 and a total of 35, the caption says 35% while the slider stands at 20.
  panels.reduction =
      sliderRow(handlers::inputCardHandlers(), "setEnemydefinput",
                caption(tr, texts::enemyDefenceDebuff,
                        "%: ", QString::number(s.defreductiontotal) + QStringLiteral("%")),
                s.enemydefinput);
  return panels;
}

results::RoleValues toRoles(const ResistanceColumn& column) {
  return kResistanceRoles.values(column);
}

EnemyPanelsModel::EnemyPanelsModel(QObject* parent) : QObject(parent) {}

void EnemyPanelsModel::refresh(const BuildState& state, const Translator& tr) {
  EnemyReadings readings = readEnemy(state, tr);
  // read_ is empty until the first refresh, and an empty optional equals no value, so the first
  // call gets past this line.
  if (readings == read_) return;
  read_ = std::move(readings);
  EnemyPanels fresh = buildEnemyPanels(state, tr);
  if (fresh == panels_) return;
  // Both lists are updated while panels_ still holds the old rows to compare with, so this must
  // come before the move below.
  results::showRows(enemies_, panels_.enemies, fresh.enemies);
  results::showRows(resistances_, panels_.resistances, fresh.resistances);
  const bool texts =
      fresh.resistanceTitle != panels_.resistanceTitle ||
      fresh.enemyTypeLabel != panels_.enemyTypeLabel || fresh.enemyIndex != panels_.enemyIndex ||
      fresh.enemyName != panels_.enemyName || fresh.defenceTitle != panels_.defenceTitle;
  const bool level = fresh.level != panels_.level;
  const bool reduction = fresh.reduction != panels_.reduction;
  // The flags are worked out before this move and the signals sent after it, because the getters
  // read panels_ and a slot must find the new values there.
  panels_ = std::move(fresh);
  if (texts) Q_EMIT changed();
  if (level) Q_EMIT levelChanged();
  if (reduction) Q_EMIT reductionChanged();
}

}  // namespace lumvarro::layout
