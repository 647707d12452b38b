#pragma once
// A build of one character for the Normal ATK DMG Panel, and ways to find its rows by title.

#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <string_view>
#include <vector>

#include "app/i18n/translator.h"
#include "engine/buildcalc/buildcalc.h"
#include "screen/layout/damage/normal_atk_table.h"
#include "ui/damage/damage_rows.h"

namespace lumvarro::testing {

class NormalAtkFixture : public ::testing::Test {
 protected:
  using Setup = void (*)(BuildState&);

  // The default build with `character`, `setup` applied before the stat computation.
  void use(std::string_view character, Setup setup = nullptr) {
    s = BuildState{};
    s.character = std::string(character);
    if (setup) setup(s);
    buildcalc::buildcalc(s);
  }

  damage::DamagePanel panel() const {
    return damage::buildDamagePanel(s, tr, "Normal ATK DMG Panel",
                                    layout::normal_atk::normalAtkBlocks(),
                                    layout::normal_atk::weaponProcRows());
  }

  // Every entry in panel order: each section's header rows, then its body rows.
  static std::vector<const damage::PanelEntry*> entries(const damage::DamagePanel& p) {
    std::vector<const damage::PanelEntry*> all;
    for (const damage::PanelSection& section : p.sections) {
      for (const damage::PanelEntry& entry : section.header) all.push_back(&entry);
      for (const damage::PanelEntry& entry : section.body) all.push_back(&entry);
    }
    return all;
  }

  // The first row whose title starts with `start`, or nullptr.
  static const results::DamageRow* rowStarting(const damage::DamagePanel& p, const QString& start) {
    for (const damage::PanelEntry* entry : entries(p))
      if (entry->row.title.startsWith(start)) return &entry->row;
    return nullptr;
  }

  BuildState s;
  Translator tr;
};

inline void expectFigures(const results::DamageTriple& shown, const results::DamageTriple& expected,
                          double relative = 1e-12) {
  EXPECT_NEAR(shown.nonCrit, expected.nonCrit, relative * std::abs(expected.nonCrit));
  EXPECT_NEAR(shown.expected, expected.expected, relative * std::abs(expected.expected));
  EXPECT_NEAR(shown.crit, expected.crit, relative * std::abs(expected.crit));
}

}  // namespace lumvarro::testing
