#pragma once
// Helpers of the stat-card tests: finding entries, reading a block's texts and widths, and a table
// of engine builds with many sources on, for the checks that a card's legend adds up to the
// engine's totals.

#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <optional>
#include <ostream>

#include "app/i18n/translator.h"
#include "engine/buildcalc/buildcalc.h"
#include "engine/buildcalc/weapon_selection.h"
#include "engine/sets/artifact_sets.h"
#include "ui/common/stat_card_model.h"

namespace lumvarro::layout::checks {

// A fixture that computes a build with the engine and lays one card out from it.
template <StatCard (*Build)(const BuildState&, const Translator&, int)>
class CardTest : public ::testing::Test {
 protected:
  StatCard card(BuildState& s) const {
    buildcalc::buildcalc(s);
    return Build(s, tr_, 10);
  }

  Translator tr_;
};

inline QStringList firsts(const StatBlock& block) {
  QStringList texts;
  for (const results::LegendRow& row : block.rows.legend) texts << row.first;
  return texts;
}

inline QStringList seconds(const StatBlock& block) {
  QStringList texts;
  for (const results::LegendRow& row : block.rows.legend) texts << row.second;
  return texts;
}

// The legend entries whose first text is `first`, in order.
inline std::vector<results::LegendRow> entries(const StatBlock& block, const QString& first) {
  std::vector<results::LegendRow> found;
  for (const results::LegendRow& row : block.rows.legend)
    if (row.first == first) found.push_back(row);
  return found;
}

inline std::optional<results::LegendRow> entry(const StatBlock& block, const QString& first) {
  const auto found = entries(block, first);
  if (found.empty()) return std::nullopt;
  return found.front();
}

// The exact numbers the legend entries stand for, added up.
inline double legendSum(const StatBlock& block) {
  double sum = 0;
  for (const results::LegendRow& row : block.rows.legend) sum += row.value;
  return sum;
}

// The width QML draws a segment with.
inline double drawn(const results::StatBar& bar) {
  return results::toRoles(bar).at(results::kStatBarRoles.names().indexOf("barWidth")).toDouble();
}

// Every segment of a card is drawn with a finite width of at least 0.
inline bool everyWidthDrawable(const StatCard& card) {
  for (const StatBlock& block : card.blocks) {
    for (const results::StatBar& bar : block.rows.bars) {
      const double width = drawn(bar);
      if (!std::isfinite(width) || width < 0) return false;
    }
  }
  return true;
}

inline void wear(BuildState& s, const char* character, const char* weapon, int refinement = 1) {
  s.character = character;
  s.lastcharacter = character;  // keeps the weapon chosen here
  buildcalc::weaponstatcontrol(s, weapon);
  s.weaponref = refinement;
}

inline void sets(BuildState& s, const char* a, const char* b) {
  artifactstatcontrol(s, "A", a);
  artifactstatcontrol(s, "B", b);
}

// A build whose sets, goblet and weapon options add nothing to crit, damage bonuses or Elemental
// Mastery.
inline BuildState bare() {
  BuildState s;
  sets(s, "gladiator", "tenacity");
  s.artifact4mainstatcat = 2;
  s.lastcharacter = s.character;  // keeps the weapon options set here
  s.amospassive1On = s.amospassive2On = s.khajpassiveOn = false;
  return s;
}

struct EngineBuild {
  const char* name;
  void (*setUp)(BuildState&);
};
inline void PrintTo(const EngineBuild& build, std::ostream* os) {
  *os << build.name;
}

// Ganyu with Amos' Bow, the blizzard 4-piece, a crit circlet and cryo team buffs.
inline void ganyuBlizzard(BuildState& s) {
  wear(s, "ganyu", "amos", 2);
  s.amospassive1On = s.amospassive2On = true;
  s.amosstack = 3;
  sets(s, "blizzard", "blizzard");
  s.artifact4mainstatcat = 8;
  s.artifact5mainstatcat = 6;
  s.stat1CRpercentOn = s.stat2CRpercentOn = s.stat3CDpercentOn = s.stat4CDpercentOn = true;
  s.stat1CRpercent = 3.9;
  s.stat2CRpercent = 10.5;
  s.stat3CDpercent = 14.0;
  s.stat4CDpercent = 7.8;
  s.ganyuundividedheartOn = s.ganyuharmonyOn = true;
  s.cryo2On = s.shenheqOn = s.kazuhatOn = s.monaqOn = s.kujouc6On = true;
  s.kazuhaem = 960;
  s.stat5EMOn = true;
  s.stat5EM = 42;
}

// Hu Tao with Homa, the witch 4-piece at two stacks, a negative manual CRIT Rate and team buffs.
inline void hutaoWitch(BuildState& s) {
  wear(s, "hutao", "homa");
  sets(s, "witch", "witch");
  s.witch4pstack = 2;
  s.artifact4mainstatcat = 6;
  s.artifact3mainstatcat = 4;
  s.lowHPOn = s.hutaoc6On = true;
  s.manualCRpercentOn = true;
  s.manualCRpercent = -50;
  s.manualEMOn = true;
  s.manualEM = 40;
  s.elegyfortheendbuffOn = s.freedomswornbuffOn = true;
  s.freedomswornref = 3;
  s.gorouc6On = s.goroue3On = true;
}

// Raiden with The Catch at refinement 3 and the emblem set.
inline void raidenEmblem(BuildState& s) {
  wear(s, "raiden", "catch", 3);
  sets(s, "tsuba", "tsuba");
  s.artifact3mainstatcat = 5;
  s.stat2ERpercentOn = true;
  s.stat2ERpercent = 11.0;
  s.artifact5mainstatcat = 5;
  s.faruzanc6On = s.skywardharppassiveOn = true;
  s.dendro2On = s.dendro2p1On = true;
}

// Ayaka with Mistsplitter at two emblem stacks, her own options and Shenhe.
inline void ayakaMistsplitter(BuildState& s) {
  wear(s, "ayaka", "mistsplitterreforged");
  s.mistsplitterreforgedpassive1On = s.mistsplitterreforgedpassive2On = true;
  s.mistsplitterreforgedstack = 2;
  sets(s, "blizzard", "reminiscenceofshime");
  s.ayakaamatsumiOn = s.ayakakantenOn = s.ayakac6On = true;
  s.shenheeholdOn = s.shenheepressOn = true;
  s.yunjinc2On = true;
  s.thunderbird2pOn = false;
}

// Nilou at high HP with the Key of Khaj-Nisut, the flower set and dendro resonance.
inline void nilouBloom(BuildState& s) {
  wear(s, "nilou", "khaj", 2);
  s.khajstack = 3;
  s.khajpassiveOn = true;
  sets(s, "flower", "flower");
  s.flower4pstack = 3;
  s.nilouc6On = s.niloucourtOn = s.niloudreamydanceOn = true;
  s.artifact3mainstatcat = 1;
  s.artifact4mainstatcat = 1;
  s.artifact5mainstatcat = 1;
  s.dendro2On = s.dendro2p1On = s.dendro2p2On = true;
  s.stat1hppercentOn = s.stat2hppercentOn = true;
  s.stat1hppercent = 40;
  s.stat2hppercent = 40;
}

// Tighnari with gilded dreams and deepwood, his own options and constellations.
inline void tighnariGilded(BuildState& s) {
  wear(s, "tighnari", "slingshot", 4);
  sets(s, "glideddream", "deepwood");
  s.tighnarikeensightOn = s.tighnaric2On = s.tighnaric4On1 = s.tighnaric4On2 = true;
  s.artifact3mainstatcat = 4;
  s.stat2EMOn = s.stat4EMOn = true;
  s.stat2EM = 21;
  s.stat4EM = 37;
}

// Kokomi with her constellation, the heart of depth set and a team mate's negative EM.
inline void kokomiDepth(BuildState& s) {
  wear(s, "kokomi", "widsith");
  s.widsithchoice = 3;
  sets(s, "heartofdepth", "heartofdepth");
  s.kokomic6On = true;
  s.kazuhatOn = true;
  s.kazuhaem = -800;
  s.manualCDpercentOn = true;
  s.manualCDpercent = 12;
}

// Xiao with his own bonuses, the viridescent and desert sets and Faruzan.
inline void xiaoDesert(BuildState& s) {
  wear(s, "xiao", "primordialjadewingedspear");
  s.primordialjadewingedspearfullOn = true;
  sets(s, "desert", "desert");
  s.xiaobaneOn = true;
  s.xiaodissolutionbonus = 15;
  s.faruzanqOn = s.faruzanc6On = true;
  s.raideneOn = true;
}

// Yae with Kagura's Verity at three stacks and the thunderbird set.
inline void yaeKagura(BuildState& s) {
  wear(s, "yae", "kagura", 2);
  s.kagurastack = 3;
  sets(s, "thunderbird", "thunderbird");
  s.yaec4On = true;
  s.artifact4mainstatcat = 9;
  s.stat3EMOn = true;
  s.stat3EM = 58;
  s.nahidaconstellation2On2 = true;
}

// Eula with the pale flame set at two stacks and Gorou's skill.
inline void eulaPale(BuildState& s) {
  wear(s, "eula", "serpent", 5);
  s.serpentstack = 4;
  sets(s, "pale", "pale");
  s.pale4pstack = 2;
  s.eulac1On = true;
  s.artifact4mainstatcat = 5;
  s.goroue1On = s.goroue3On = true;
}

// Wanderer with Memory of Dust, four Viridescent Venerer pieces and an Elemental Mastery sands.
inline void wandererVV(BuildState& s) {
  wear(s, "wanderer", "memoryofdust", 3);
  sets(s, "viridescent", "viridescent");
  s.artifact3mainstatcat = 4;
}

// Tartaglia with Elegy for the End, its team buff and the troupe set, whose 4-piece counts for a
// bow user.
inline void tartagliaElegy(BuildState& s) {
  wear(s, "tartaglia", "elegyfortheend", 2);
  sets(s, "troupe", "troupe");
  s.elegyfortheendbuffOn = true;
  s.elegyfortheendref = 1;
}

// Itto with the troupe set, whose 4-piece gives a claymore user's charged attacks nothing.
inline void ittoTroupe(BuildState& s) {
  wear(s, "itto", "unforged", 2);
  sets(s, "troupe", "troupe");
}

inline const std::vector<EngineBuild>& engineBuilds() {
  static const std::vector<EngineBuild> builds{
      {"ganyu_blizzard", ganyuBlizzard}, {"hutao_witch", hutaoWitch},
      {"raiden_emblem", raidenEmblem},   {"ayaka_mistsplitter", ayakaMistsplitter},
      {"nilou_bloom", nilouBloom},       {"tighnari_gilded", tighnariGilded},
      {"kokomi_depth", kokomiDepth},     {"xiao_desert", xiaoDesert},
      {"yae_kagura", yaeKagura},         {"eula_pale", eulaPale},
      {"wanderer_vv", wandererVV},       {"tartaglia_elegy", tartagliaElegy},
      {"itto_troupe", ittoTroupe},
  };
  return builds;
}

inline BuildState computed(const EngineBuild& build) {
  BuildState s;
  build.setUp(s);
  buildcalc::buildcalc(s);
  return s;
}

}  // namespace lumvarro::layout::checks
