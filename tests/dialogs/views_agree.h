#pragma once
// What the tests that hold the damage card and the panel analysis against the main screen's damage
// panels share: random builds of every kind a player can make, and the panels' rows of a build.

#include <QVariant>
#include <algorithm>
#include <optional>
#include <random>
#include <span>
#include <string_view>
#include <vector>

#include "app/i18n/translator.h"
#include "engine/buildcalc/buildcalc.h"
#include "engine/buildcalc/weapon_selection.h"
#include "engine/sets/artifact_sets.h"
#include "engine/tables/characters.h"
#include "engine/tables/weapon_list.h"
#include "engine/tables/weapon_table.h"
#include "screen/handlers/option_handlers.h"
#include "screen/layout/damage/elemental_tables.h"
#include "screen/layout/damage/normal_atk_table.h"
#include "ui/damage/damage_rows.h"

namespace lumvarro::testing {

enum class Panel { normalAtk, skill, burst, reactions };

// A row of a damage panel: the start of its title and, with `after` 1, the reaction row right
// under it.
struct PanelRowRef {
  Panel panel;
  const char* title;
  int after = 0;
};

inline damage::DamagePanel shownPanel(const BuildState& s, const Translator& tr, Panel panel) {
  switch (panel) {
    case Panel::normalAtk:
      return damage::buildDamagePanel(s, tr, "Panel", layout::normal_atk::normalAtkBlocks());
    case Panel::skill:
      return damage::buildDamagePanel(s, tr, "Panel", layout::elemental::skillBlocks());
    case Panel::burst:
      return damage::buildDamagePanel(s, tr, "Panel", layout::elemental::burstBlocks());
    case Panel::reactions:
      break;
  }
  return damage::buildDamagePanel(s, tr, "Panel", {}, layout::elemental::reactionRows());
}

inline QString titleOf(const damage::PanelEntry& entry) {
  return entry.isBar ? entry.bar.label : entry.row.title;
}

// The entries of one panel, top to bottom, every group open; bars with `withBars`.
inline std::vector<damage::PanelEntry> panelEntries(const BuildState& s, const Translator& tr,
                                                    Panel panel, bool withBars) {
  std::vector<damage::PanelEntry> entries;
  for (const damage::PanelSection& section : shownPanel(s, tr, panel).sections) {
    for (const auto* part : {&section.header, &section.body})
      for (const damage::PanelEntry& entry : *part)
        if (withBars || !entry.isBar) entries.push_back(entry);
  }
  return entries;
}

// The damage rows of one panel, top to bottom, every group open.
inline std::vector<results::DamageRow> panelRows(const BuildState& s, const Translator& tr,
                                                 Panel panel) {
  std::vector<results::DamageRow> rows;
  for (const damage::PanelEntry& entry : panelEntries(s, tr, panel, false))
    rows.push_back(entry.row);
  return rows;
}

// The entry `ref` names, if the panel shows it; `after` counts rows, not bars, unless `withBars`.
inline std::optional<damage::PanelEntry> panelEntry(const BuildState& s, const Translator& tr,
                                                    const PanelRowRef& ref, bool withBars) {
  const std::vector<damage::PanelEntry> entries = panelEntries(s, tr, ref.panel, withBars);
  const QString title = QString::fromUtf8(ref.title);
  const auto found = std::find_if(
      entries.begin(), entries.end(),
      [&](const damage::PanelEntry& entry) { return titleOf(entry).startsWith(title); });
  if (found == entries.end() || found - entries.begin() + ref.after >= std::ssize(entries))
    return std::nullopt;
  return *(found + ref.after);
}

// The figures of the damage row `ref` names, if the panel shows it.
inline std::optional<results::DamageTriple> panelFigures(const BuildState& s, const Translator& tr,
                                                         const PanelRowRef& ref) {
  const auto entry = panelEntry(s, tr, ref, false);
  if (!entry) return std::nullopt;
  return entry->row.figures;
}

// A random build of `character`: levels, talent levels, a weapon of its type (the Catch for every
// other polearm build), sets, main and sub stats, enemy, and random values of every switch, chip,
// slider and field of the options column but the manual adjusts.
class RandomBuilds {
 public:
  explicit RandomBuilds(unsigned seed) : rng_(seed) {}

  // The inputs only: run buildcalc::buildcalc on it.
  BuildState next(std::string_view character) {
    BuildState s;
    s.character = std::string(character);
    s.lastcharacter = s.character;  // keep the weapon chosen here
    s.level = oneOf({20, 40, 50, 60, 70, 80, 90});
    s.normalatklv = between(1, 15);
    s.eskilllv = between(1, 15);
    s.eburstlv = between(1, 15);
    chooseWeapon(s);
    artifactstatcontrol(s, "A", setKey());
    artifactstatcontrol(s, "B", setKey());
    s.artifact3mainstatcat = between(1, 7);
    s.artifact4mainstatcat = between(1, 12);
    s.artifact5mainstatcat = between(1, 7);
    s.stat1CRpercentOn = s.stat2CDpercentOn = s.stat3atkpercentOn = s.stat4EMOn = true;
    s.stat1CRpercent = between(0, 400) / 10.0;
    s.stat2CDpercent = between(0, 800) / 10.0;
    s.stat3atkpercent = between(0, 300) / 10.0;
    s.stat4EM = between(0, 300);
    s.stat5hppercentOn = s.stat5ERpercentOn = chance(0.5);
    s.stat5hppercent = between(0, 300) / 10.0;
    s.stat5ERpercent = between(0, 300) / 10.0;
    s.enemytype = between(1, 150);
    s.enemylv = between(1, 100);
    randomOptions(s);
    return s;
  }

 private:
  int between(int low, int high) { return std::uniform_int_distribution(low, high)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }
  int oneOf(std::initializer_list<int> values) {
    return *(values.begin() + between(0, static_cast<int>(values.size()) - 1));
  }

  std::string_view setKey() {
    const auto sets = artifactSets();
    return sets[static_cast<std::size_t>(between(0, static_cast<int>(sets.size()) - 1))].key;
  }

  void chooseWeapon(BuildState& s) {
    const CharacterRow* row = findCharacter(s.character);
    const auto type = row ? weaponTypeFromText(row->wtype) : std::nullopt;
    if (!type) return;
    std::vector<std::string_view> keys;
    for (const WeaponListEntry& entry : weaponList())
      if (entry.type == *type) keys.push_back(entry.key);
    if (keys.empty()) return;
    const bool theCatch = *type == WeaponType::polearm && chance(0.5);
    buildcalc::weaponstatcontrol(
        s, theCatch
               ? "catch"
               : keys[static_cast<std::size_t>(between(0, static_cast<int>(keys.size()) - 1))]);
    s.weaponlv = oneOf({20, 40, 50, 60, 70, 80, 90});
    s.weaponref = between(1, 5);
  }

  // A control of the weapon tile shows only for its own weapon.
  static bool ofOtherWeapon(const handlers::HandlerDef& handler, const BuildState& s) {
    if (const auto* flag = std::get_if<handlers::BoolVar>(&handler.store.target)) {
      for (const WeaponToggle& toggle : weaponToggles())
        if (static_cast<handlers::BoolVar>(toggle.flag) == *flag) return toggle.weapon != s.weapon;
    }
    if (const auto* stack = std::get_if<handlers::IntVar>(&handler.store.target)) {
      for (const WeaponStackSetting& setting : weaponStackSettings())
        if (static_cast<handlers::IntVar>(setting.stack) == *stack)
          return setting.weapon != s.weapon;
    }
    return false;
  }

  void randomOptions(BuildState& s) {
    using handlers::Shape;
    const auto weaponTable = handlers::weaponOptionHandlers();
    for (const auto table :
         {handlers::talentOptionHandlers(), handlers::constellationOptionHandlers(), weaponTable,
          handlers::setOptionHandlers(), handlers::teamBuffHandlers()}) {
      for (const handlers::HandlerDef& handler : table) {
        if (table.data() == weaponTable.data() && ofOtherWeapon(handler, s)) continue;
        switch (handler.store.shape) {
          case Shape::toggle:
            handlers::apply(handler, s, chance(0.4));
            break;
          case Shape::choose:
          case Shape::chooseOrClear:
            if (chance(0.3)) handlers::apply(handler, s, QVariant());
            break;
          case Shape::slide: {
            const handlers::SliderSteps steps = handlers::sliderSteps(handler.store, s);
            if (chance(0.6)) handlers::apply(handler, s, between(steps.min, steps.max));
            break;
          }
          case Shape::type:
          case Shape::typeReal:
            if (chance(0.5)) handlers::apply(handler, s, QString::number(between(0, 3000)));
            break;
          case Shape::pick:
          case Shape::redraw:
          case Shape::compound:
            break;
        }
      }
    }
  }

  std::mt19937 rng_;
};

}  // namespace lumvarro::testing
