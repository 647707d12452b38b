/*
 * Pins the table that ties the names in a build record to variables of the build state. The
 * expected names and kinds are rebuilt here by hand and compared with recordKeys position by
 * position, so adding, moving or renaming a key has to be done in both places. The other tests
 * check lookup by name, the agreement between a key's kind and its stored member pointer, and that
 * writing through such a pointer reaches the right variable.
 */
#include "engine/state/record_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/state/build_state.h"

namespace {

using Expected = std::vector<std::pair<std::string, RecordKind>>;

// The record's keys as the build record lays them out: header, five artifact slots, enemy,
// team buffs, manual extras.
Expected expectedRecordKeys() {
  using enum RecordKind;
  Expected keys = {{"character", Text},       {"level", Int},           {"normalatklv", Int},
                   {"eskilllv", Int},         {"eburstlv", Int},        {"Constellation", Int},
                   {"weapon", Text},          {"weaponlv", Int},        {"weaponref", Int},
                   {"artifactAselect", Text}, {"artifactBselect", Text}};
  // The kind follows the stat: percentages are Real, while flat values and EM are Int. The order
  // here is also the order inside a slot.
  const std::pair<const char*, RecordKind> subStats[] = {
      {"atkpercent", Real}, {"hppercent", Real}, {"defpercent", Real}, {"CDpercent", Real},
      {"CRpercent", Real},  {"EM", Int},         {"ERpercent", Real},  {"atk", Int},
      {"hp", Int},          {"def", Int}};
  // The first two slots have no main stat key, which the null pointer marks, so they yield 22 keys
  // and the other three 23. That makes 2 x 22 + 3 x 23 = 113 slot keys.
  const struct {
    const char* mainStat;
    const char* star;
    const char* level;
  } slots[] = {{nullptr, "fstar", "flv"},
               {nullptr, "pstar", "plv"},
               {"artifact3mainstatcat", "sstar", "slv"},
               {"artifact4mainstatcat", "gstar", "glv"},
               {"artifact5mainstatcat", "cstar", "clv"}};
  int slotNumber = 1;
  for (const auto& slot : slots) {
    if (slot.mainStat != nullptr) keys.emplace_back(slot.mainStat, Int);
    keys.emplace_back(slot.star, Int);
    keys.emplace_back(slot.level, Int);
    for (const auto& [stat, kind] : subStats) {
      // Slot 3 with CRpercent becomes stat3CRpercent, and its switch stat3CRpercentOn comes
      // directly before it.
      const std::string name = "stat" + std::to_string(slotNumber) + stat;
      keys.emplace_back(name + "On", Bool);
      keys.emplace_back(name, kind);
    }
    ++slotNumber;
  }
  for (const char* name : {"enemylv", "enemydefinput", "enemytype"}) keys.emplace_back(name, Int);
  // Position counts as much as spelling: gorouc6On and kujouc6On sit near the end, apart from the
  // other gorou and kujo keys.
  const Expected team = {{"vsetOn", Bool},
                         {"pyro2On", Bool},
                         {"hydro2On", Bool},
                         {"tena4pOn", Bool},
                         {"nob4pOn", Bool},
                         {"cryo2On", Bool},
                         {"geo2On", Bool},
                         {"dendro2On", Bool},
                         {"dendro2p1On", Bool},
                         {"dendro2p2On", Bool},
                         {"deepwood4On", Bool},
                         {"zhonglieOn", Bool},
                         {"dragonslayerOn", Bool},
                         {"bennetbasicatk", Int},
                         {"kujobasicatk", Int},
                         {"bennetqlv", Int},
                         {"kujoelv", Int},
                         {"bennetqOn", Bool},
                         {"bennetc1On", Bool},
                         {"kujoeOn", Bool},
                         {"kazuhatOn", Bool},
                         {"kazuhaem", Int},
                         {"superconductOn", Bool},
                         {"raideneOn", Bool},
                         {"raidenelv", Int},
                         {"goroue1On", Bool},
                         {"goroue3On", Bool},
                         {"goroutalentOn", Bool},
                         {"gorouelv", Int},
                         {"shenheepressOn", Bool},
                         {"shenheeholdOn", Bool},
                         {"shenheqOn", Bool},
                         {"shenheatk", Int},
                         {"shenheelv", Int},
                         {"shenheqlv", Int},
                         {"yunjinqOn", Bool},
                         {"yunjinqlv", Int},
                         {"yunjindef", Int},
                         {"yunjinpartynum", Int},
                         {"yunjinc2On", Bool},
                         {"monaqlv", Int},
                         {"monaqOn", Bool},
                         {"elegyfortheendbuffOn", Bool},
                         {"freedomswornbuffOn", Bool},
                         {"elegyfortheendref", Int},
                         {"freedomswornref", Int},
                         {"faruzanqlv", Int},
                         {"faruzanqOn", Bool},
                         {"faruzantalentOn", Bool},
                         {"faruzanbasicatk", Int},
                         {"faruzanc6On", Bool},
                         {"gorouc6On", Bool},
                         {"kujouc6On", Bool},
                         {"nahidaconstellation2On1", Bool},
                         {"nahidaconstellation2On2", Bool}};
  // A fatal ASSERT cannot be used here because it returns without a value, and this function
  // returns one. EXPECT records the failure and goes on.
  EXPECT_EQ(team.size(), 55u);
  keys.insert(keys.end(), team.begin(), team.end());
  for (const char* extra : {"atk", "basicatk", "atkpercent", "CRpercent", "CDpercent", "EM",
                            "DMGpercent", "resdebuff", "hppercent", "defpercent", "ERpercent"}) {
    // Manual extras are Int even for percentages, unlike the slot stats of the same name.
    keys.emplace_back(std::string("manual") + extra + "On", Bool);
    keys.emplace_back(std::string("manual") + extra, Int);
  }
  for (const char* diy : {"manualnormalatk", "manualchargedatk", "manualplungeatk",
                          "manualelementalskill", "manualelementalburst"})
    keys.emplace_back(diy, Real);
  return keys;
}

TEST(RecordKeys, ListsTheRecordKeysInRecordOrderWithTheirKinds) {
  const Expected expected = expectedRecordKeys();
  // The parts add up to 11 header + 113 slot + 3 enemy + 55 team + 22 manual + 5 multiplier keys =
  // 209. Both sizes are asserted first because the loop indexes both lists with the same i.
  ASSERT_EQ(expected.size(), 209u);
  ASSERT_EQ(recordKeys.size(), 209u);
  EXPECT_EQ(recordKeys.front().name, "character");
  EXPECT_EQ(recordKeys.back().name, "manualelementalburst");
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(recordKeys[i].name, expected[i].first) << "position " << i;
    EXPECT_EQ(recordKeys[i].kind, expected[i].second) << expected[i].first;
  }
}

TEST(RecordKeys, NamesAreUniqueAndFoundByName) {
  std::set<std::string_view> names;
  for (const auto& key : recordKeys) {
    EXPECT_TRUE(names.insert(key.name).second) << key.name;
    // Comparing addresses shows that the lookup returns the table's own entry and not a copy, so
    // the loop has to bind key by reference.
    EXPECT_EQ(findRecordKey(key.name), &key);
  }
  EXPECT_EQ(findRecordKey("constellation"), nullptr);  // the key is spelt with a capital C
  EXPECT_EQ(findRecordKey("aggravateOn"), nullptr);    // options stay outside the record
  EXPECT_EQ(findRecordKey(""), nullptr);
}

TEST(RecordKeys, KindMatchesTheMemberType) {
  // The number of a kind must equal the index of the matching alternative in the member variant.
  // Reordering the enum or the variant alone breaks this, and std::get chosen by kind would then
  // throw.
  for (const auto& key : recordKeys)
    EXPECT_EQ(static_cast<std::size_t>(key.kind), key.member.index()) << key.name;
}

TEST(RecordKeys, MembersReachTheNamedVariables) {
  BuildState s;
  // std::get needs the exact pointer type of the key, so double is required here even though the
  // assigned value is the integer 5.
  s.*std::get<double BuildInputs::*>(findRecordKey("stat3CRpercent")->member) = 5;
  s.*std::get<int BuildInputs::*>(findRecordKey("Constellation")->member) = 6;
  s.*std::get<std::string BuildInputs::*>(findRecordKey("weapon")->member) = "rust";
  s.*std::get<bool BuildInputs::*>(findRecordKey("kujouc6On")->member) = true;
  EXPECT_EQ(s.stat3CRpercent, 5.0);
  EXPECT_EQ(s.Constellation, 6);
  EXPECT_EQ(s.weapon, "rust");
  EXPECT_TRUE(s.kujouc6On);
  // The same stat in the next slot must stay untouched, which catches an entry wired to its
  // neighbour's variable.
  EXPECT_EQ(s.stat4CRpercent, 0.0);
}

}  // namespace
