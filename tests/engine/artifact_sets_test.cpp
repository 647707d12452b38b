/*
 * Checks how choosing artifact sets turns into the bonus flags of a build. A build has two slots,
 * A and B, each standing for two pieces, and artifactstatcontrol stores a key in one of them and
 * then works out the set flags again from both. The tests fill the slots through wearing or by
 * direct calls, then compare the whole SetFlags part with an expected value built up from noFlags.
 * That way a flag left on by mistake fails a test just as a missing one does.
 */
#include "engine/sets/artifact_sets.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace {

// A default SetFlags has the three blizzard flags on, to match the default slots, so an expected
// value starts here and turns on just what the sets under test give.
SetFlags noFlags() {
  SetFlags flags;
  flags.blizzard2pOn = flags.blizzard4pOn = flags.blizzard4pfrozenOn = false;
  return flags;
}

// Binds to the SetFlags base of the build without a copy, so == leaves out everything else in the
// build. With a temporary build, use the result within the same full expression.
const SetFlags& flagsOf(const BuildState& s) {
  return s;
}

// After the first call slot B still holds the default blizzard, so the flags are in between; the
// second call settles them for the pair.
BuildState wearing(std::string_view a, std::string_view b) {
  BuildState s;
  artifactstatcontrol(s, "A", a);
  artifactstatcontrol(s, "B", b);
  return s;
}

TEST(ArtifactSets, StartUpFlagsMatchTheDefaultSlots) {
  const BuildState fresh;
  const BuildState selected = wearing("blizzard", "blizzard");
  EXPECT_EQ(flagsOf(fresh), flagsOf(selected));
  EXPECT_TRUE(fresh.blizzard4pfrozenOn);
}

TEST(ArtifactSets, FourWitchPiecesSetOnlyTheWitchFlags) {
  SetFlags expected = noFlags();
  expected.witch2pOn = expected.witch4pOn = true;
  EXPECT_EQ(flagsOf(wearing("witch", "witch")), expected);
}

// One slot of a set counts as two pieces. The blizzard four-piece flags, on in a fresh build, must
// go off here.
TEST(ArtifactSets, TwoDifferentSetsGiveTwoPieceFlagsOnly) {
  SetFlags expected = noFlags();
  expected.witch2pOn = expected.blizzard2pOn = true;
  EXPECT_EQ(flagsOf(wearing("witch", "blizzard")), expected);
}

TEST(ArtifactSets, ThundersootherPairSetsTheFourPieceFlagButNeverTheTwoPiece) {
  SetFlags expected = noFlags();
  expected.thundersoother4pOn = true;
  EXPECT_EQ(flagsOf(wearing("thundersoother", "thundersoother")), expected);
  EXPECT_FALSE(wearing("thundersoother", "witch").thundersoother2pOn);
}

// Viridescent Venerer's 4-piece flag is the wearer's swirl bonus; the RES cut stays the team buff.
TEST(ArtifactSets, SetFlagsLeaveTheTeamBuffsAlone) {
  // Running with the buffs both off and on shows that selecting a set neither sets nor clears
  // them. They lie outside SetFlags, or the comparison below would fail when buff is true.
  for (const bool buff : {false, true}) {
    BuildState s;
    s.vsetOn = buff;
    s.deepwood4On = buff;
    artifactstatcontrol(s, "A", "viridescent");
    artifactstatcontrol(s, "B", "viridescent");
    SetFlags expected = noFlags();
    expected.viridescent2pOn = expected.viridescent4pOn = true;
    EXPECT_EQ(flagsOf(s), expected);
    EXPECT_EQ(s.vsetOn, buff);

    // Slot A keeps viridescent, so this is one slot of each set and deepwood gives its two-piece
    // flag.
    artifactstatcontrol(s, "B", "deepwood");
    EXPECT_TRUE(s.deepwood2pOn);
    EXPECT_EQ(s.deepwood4On, buff);
  }
}

// The slot already holds blizzard, yet the call must still recompute: skipping the work for an
// unchanged key would keep the three edits made by hand.
TEST(ArtifactSets, ReselectingTheSameSetUndoesFlagsChangedByHand) {
  BuildState s;
  s.blizzard4pOn = false;
  s.blizzard4pfrozenOn = false;
  s.witch4pOn = true;
  artifactstatcontrol(s, "A", "blizzard");
  EXPECT_EQ(flagsOf(s), SetFlags{});
}

// A side other than "A" or "B" leaves both slots as they were, but the flags are still derived
// from them, which turns witch4pOn back on.
TEST(ArtifactSets, OtherSideStoresNothingAndRecomputesTheFlags) {
  BuildState s = wearing("witch", "witch");
  s.witch4pOn = false;
  artifactstatcontrol(s, "flower", "echo");  // as the record reader calls it
  EXPECT_EQ(s.artifactAselect, "witch");
  EXPECT_EQ(s.artifactBselect, "witch");
  EXPECT_TRUE(s.witch4pOn);
  EXPECT_FALSE(s.echo2pOn);

  // The side is matched with its case, so "a" is not slot A.
  artifactstatcontrol(s, "a", "echo");
  EXPECT_EQ(s.artifactAselect, "witch");
}

// Slot B keeps the default blizzard, so its two-piece flag is the one left on.
TEST(ArtifactSets, UnknownKeyIsStoredAndMatchesNoSet) {
  BuildState s;
  artifactstatcontrol(s, "A", "nosuchset");
  EXPECT_EQ(s.artifactAselect, "nosuchset");
  SetFlags expected = noFlags();
  expected.blizzard2pOn = true;
  EXPECT_EQ(flagsOf(s), expected);
}

// The table has 21 sets; blizzard, witch, thundersoother and deepwood have tests of their own
// above. The flags are pointers to members, so one loop can set and compare them by name.
TEST(ArtifactSets, EachSetPairSetsItsOwnFlags) {
  struct Case {
    const char* set;
    bool SetFlags::*twoPiece;
    bool SetFlags::*fourPiece;  // null: the set has none
  };
  const Case cases[] = {
      {"troupe", &SetFlags::troupe2pOn, &SetFlags::troupe4pOn},
      {"royal", &SetFlags::royal2pOn, &SetFlags::royal4pOn},
      {"gladiator", &SetFlags::gladiator2pOn, &SetFlags::gladiator4pOn},
      {"maiden", &SetFlags::maiden2pOn, &SetFlags::maiden4pOn},
      {"thunderbird", &SetFlags::thunderbird2pOn, &SetFlags::thunderbird4pOn},
      {"reminiscenceofshime", &SetFlags::reminiscenceofshime2pOn,
       &SetFlags::reminiscenceofshime4pOn},
      {"tsuba", &SetFlags::tsuba2pOn, &SetFlags::tsuba4pOn},
      {"pale", &SetFlags::pale2pOn, &SetFlags::pale4pOn},
      {"husk", &SetFlags::husk2pOn, &SetFlags::husk4pOn},
      {"blood", &SetFlags::blood2pOn, nullptr},
      {"viridescent", &SetFlags::viridescent2pOn, &SetFlags::viridescent4pOn},
      {"archaic", &SetFlags::archaic2pOn, nullptr},
      {"tenacity", &SetFlags::tenacity2pOn, &SetFlags::tenacity4pOn},
      {"bolide", &SetFlags::bolide2pOn, &SetFlags::bolide4pOn},
      {"echo", &SetFlags::echo2pOn, &SetFlags::echo4pOn},
      {"vermillion", &SetFlags::vermillion2pOn, &SetFlags::vermillion4pOn},
      {"heartofdepth", &SetFlags::heartofdepth2pOn, &SetFlags::heartofdepth4pOn},
      {"oceanhued", &SetFlags::oceanhued2pOn, &SetFlags::oceanhued4pOn},
      {"glideddream", &SetFlags::glideddream2pOn, &SetFlags::glideddream4pOn},
      {"desert", &SetFlags::desert2pOn, &SetFlags::desert4pOn},
      {"flower", &SetFlags::flower2pOn, &SetFlags::flower4pOn},
  };
  for (const Case& c : cases) {
    SetFlags expected = noFlags();
    expected.*c.twoPiece = true;
    if (c.fourPiece != nullptr) expected.*c.fourPiece = true;
    EXPECT_EQ(flagsOf(wearing(c.set, c.set)), expected) << c.set;

    // Beside maiden, each set gets one slot and must give its two-piece flag without its
    // four-piece one. Maiden itself is skipped, since two maiden slots make a full set.
    SetFlags half = noFlags();
    half.*c.twoPiece = true;
    half.maiden2pOn = true;
    if (std::string_view(c.set) != "maiden") {
      EXPECT_EQ(flagsOf(wearing("maiden", c.set)), half) << c.set;
    }
  }
}

// Position matters as well as content: the entries at 0, 21 and the end are pinned. The std::set
// drops duplicates, so its size of 25 proves that no key occurs twice.
TEST(ArtifactSets, PickerListHoldsTheTwentyFiveSetsInOrder) {
  const auto sets = artifactSets();
  ASSERT_EQ(sets.size(), 25u);
  EXPECT_EQ(sets.front().key, "blizzard");
  EXPECT_EQ(sets.front().label, "Blizzard Strayer");
  EXPECT_EQ(sets[21].key, "glideddream");
  EXPECT_EQ(sets[21].label, "Gilded Dreams");
  EXPECT_EQ(sets.back().key, "flower");
  std::set<std::string_view> keys;
  for (const ArtifactSetEntry& set : sets) keys.insert(set.key);
  EXPECT_EQ(keys.size(), 25u);
}

}  // namespace
