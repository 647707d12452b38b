// The content back end's list answers and the saved builds, read into plain records.

#include "pages/shared_builds/content_list.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/record/record_writer.h"

namespace lumvarro::content {
namespace {

using nlohmann::json;

// A default build exported whole, with the name alone replaced, so two records made here differ in
// nothing but their character. The ordered JSON keeps the exporter's key order, which lets tests
// compare the dumped text exactly.
std::string recordOf(const std::string& character) {
  nlohmann::ordered_json record = record::exportdata(BuildState{});
  record["character"] = character;
  return record.dump();
}

// The record inside names ganyu whatever character is passed, so a test that passes another name
// can tell which of the two the decoder took.
json buildItem(const json& id, const std::string& character) {
  return {{"id", id}, {"attributes", {{"character", character}, {"buildinfo", recordOf("ganyu")}}}};
}

// Takes any JSON as data, so that a test can also hand over an object where a list belongs. The
// default count of 3 is for tests that don't look at it.
std::string envelope(const json& data, int pageCount = 3) {
  return json{{"data", data}, {"meta", {{"pagination", {{"pageCount", pageCount}}}}}}.dump();
}

TEST(ContentQueries, AreTheBackEndsAddresses) {
  // "ALL" stands for no filter: it adds no character part to the address, here or in the verified
  // query. The whole text is compared, so the order of the parts is pinned too: the community
  // query puts the filter after the paging, the verified one before it.
  EXPECT_EQ(communityQuery(3, "ALL"),
            "/api/dbuilds?populate=*&sort[0]=updatedAt%3Adesc&pagination[page]=3"
            "&pagination[pageSize]=24");
  EXPECT_EQ(communityQuery(1, "ganyu"),
            "/api/dbuilds?populate=*&sort[0]=updatedAt%3Adesc&pagination[page]=1"
            "&pagination[pageSize]=24&filters[character][$eq]=ganyu");
  EXPECT_EQ(verifiedQuery(2, "hutao"),
            "/api/dbuilds?populate=*&sort[0]=updatedAt%3Adesc&filters[character][$eq]=hutao"
            "&filters[verified][$eq]=true&pagination[page]=2&pagination[pageSize]=24");
  EXPECT_EQ(verifiedQuery(1, "ALL"),
            "/api/dbuilds?populate=*&sort[0]=updatedAt%3Adesc&filters[verified][$eq]=true"
            "&pagination[page]=1&pagination[pageSize]=24");
  EXPECT_EQ(videoListQuery(4),
            "/api/d-videos?populate=*&sort[0]=updatedAt%3Adesc&pagination[page]=4"
            "&pagination[pageSize]=24");
  // A page count holds only for one page size, so the count is asked with the same 24 as the
  // lists, though with no page or order.
  EXPECT_EQ(videoCountQuery(), "/api/d-videos?populate=*&pagination[pageSize]=24");
}

TEST(BuildList, ReadsEachItemWithTheAttributesCharacter) {
  json item = buildItem(57, "hutao");
  item["attributes"]["official"] = true;
  item["attributes"]["CNtitle"] = "<b>title</b>";
  const auto list = decodeBuildList(200, envelope({item, buildItem(58, "ganyu")}, 7));
  ASSERT_TRUE(list.items) << list.error;
  ASSERT_EQ(list.items->size(), 2u);
  const DBuild& first = list.items->front();
  // The back end's number 57 is held as text.
  EXPECT_EQ(first.id, "57");
  EXPECT_EQ(first.character, "hutao");  // the record inside names ganyu
  // The record's text is kept exactly as sent, not parsed and written out again.
  EXPECT_EQ(first.buildinfo, recordOf("ganyu"));
  EXPECT_EQ(first.isofficial, true);
  // Markup passes through untouched; the decoder neither strips nor escapes it.
  EXPECT_EQ(first.cntitle, "<b>title</b>");
  // A missing attribute does not spoil an item: the absent CNinfo, and official on the second
  // item, just test false.
  EXPECT_FALSE(first.cninfo);
  EXPECT_FALSE(list.items->back().isofficial);
  EXPECT_EQ(list.pageCount, 7);
}

// A spoiled item is left out; the good ones around it are shown and the page count is kept.
TEST(BuildList, LeavesOutASpoiledItemAndKeepsTheRest) {
  json noBuildinfo = buildItem(1, "ganyu");
  noBuildinfo["attributes"].erase("buildinfo");
  json notARecord = buildItem(2, "ganyu");
  // Valid JSON, but a list where a record has to be an object.
  notARecord["attributes"]["buildinfo"] = "[1,2]";
  json numericCharacter = buildItem(3, "ganyu");
  numericCharacter["attributes"]["character"] = 5;
  json nestedRecord = buildItem(4, "ganyu");
  // 5000 brackets opened and closed again: well-formed text whose depth must cost this one item,
  // not the whole list.
  nestedRecord["attributes"]["buildinfo"] = std::string(5000, '[') + std::string(5000, ']');
  json hugeConstellation = buildItem(5, "ganyu");
  // 5000000000 is past the 2147483647 a 32-bit int can hold, so the number must be refused rather
  // than cut down.
  hugeConstellation["attributes"]["buildinfo"] =
      R"({"character":"ganyu","Constellation":5000000000})";
  json noId = buildItem(6, "ganyu");
  noId.erase("id");
  // The last two are entries that are no objects at all. They are wrapped in json because the
  // elements of a braced list in a range-for must share one type.
  for (const json& bad : {noBuildinfo, notARecord, numericCharacter, nestedRecord,
                          hugeConstellation, noId, json("text"), json(nullptr)}) {
    // The bad item stands between two good ones, so stopping at it would lose item 9 and show
    // here.
    const auto list =
        decodeBuildList(200, envelope({buildItem(8, "hutao"), bad, buildItem(9, "ganyu")}, 4));
    // The nested case dumps to over 10000 characters; the cut keeps a failure message readable.
    ASSERT_TRUE(list.items) << bad.dump().substr(0, 80);
    ASSERT_EQ(list.items->size(), 2u) << bad.dump().substr(0, 80);
    EXPECT_EQ(list.items->front().id, "8");
    EXPECT_EQ(list.items->back().id, "9");
    EXPECT_EQ(list.skipped, 1u);
    EXPECT_FALSE(list.firstSkipped.empty());
    EXPECT_EQ(list.pageCount, 4);
  }
}

// A list longer than the page asked for is cut at a page: the entries beyond are not looked at,
// however many the answer holds, and a spoiled one among the first counts against the page.
TEST(BuildList, ReadsAtMostAPageOfItems) {
  json builds = json::array();
  for (int id = 1; id <= 30; ++id)
    builds.push_back(id == 2 ? json("text") : buildItem(id, "ganyu"));
  const auto list = decodeBuildList(200, envelope(builds));
  ASSERT_TRUE(list.items) << list.error;
  // With a page of 24, entries 1 to 24 are looked at and entry 2 is spoiled: 23 items remain, the
  // last has id 24, and 30 - 24 = 6 lie beyond. No later entry moves up to fill the gap.
  EXPECT_EQ(list.items->size(), kPageSize - 1);
  EXPECT_EQ(list.items->back().id, std::to_string(kPageSize));
  EXPECT_EQ(list.skipped, 1u);
  EXPECT_EQ(list.beyondPage, 30 - kPageSize);

  // A title alone makes a readable video; no id or link is required.
  const json video = {{"attributes", {{"title", "T"}}}};
  const auto videos = decodeVideoList(200, envelope(json(std::vector<json>(100000, video))));
  ASSERT_TRUE(videos.items) << videos.error;
  EXPECT_EQ(videos.items->size(), kPageSize);
  EXPECT_EQ(videos.beyondPage, 100000 - kPageSize);
}

// Page counts below 1 or beyond any real list are held at 1 (the page answered exists) and at the
// largest count, never wrapped round.
TEST(BuildList, OddPageCountsAreHeldInRange) {
  // The counts are kept as text and pasted into the body unquoted, since the largest, 2^64 - 1,
  // fits no signed type. Cast to a signed 64-bit number it would become -1, and 3000000000 would
  // turn negative in 32 bits.
  const struct {
    const char* count;
    int shown;
  } cases[] = {{"7", 7},
               {"0", 1},
               {"-1", 1},
               {"-9223372036854775808", 1},
               {"3000000000", kMaxPageCount},
               {"5000000000000000000", kMaxPageCount},
               {"18446744073709551615", kMaxPageCount}};
  for (const auto& c : cases) {
    const std::string body =
        std::string(R"({"data":[],"meta":{"pagination":{"pageCount":)") + c.count + "}}}";
    EXPECT_EQ(decodeBuildList(200, body).pageCount, c.shown) << c.count;
    EXPECT_EQ(decodePageCount(200, body).pageCount, c.shown) << c.count;
  }
  // A fraction is not rounded: there is then no count at all.
  EXPECT_FALSE(decodePageCount(200, R"({"meta":{"pagination":{"pageCount":7.5}}})").pageCount);
}

TEST(BuildList, FailsOnStatusShapeOrBody) {
  const auto notFound = decodeBuildList(404, R"({"error":{"status":404}})");
  EXPECT_FALSE(notFound.items);
  EXPECT_FALSE(notFound.pageCount);
  EXPECT_EQ(notFound.error, kFailedToLoad);
  const auto html = decodeBuildList(500, "<html>Internal error</html>");
  EXPECT_FALSE(html.items);
  EXPECT_NE(html.error, kFailedToLoad);  // the decoder's own error
  // The data is a proper empty list, but without a page count the whole answer fails.
  EXPECT_FALSE(decodeBuildList(200, R"({"data":[]})").items);
  EXPECT_FALSE(decodeBuildList(200, envelope(json::object())).items);
}

TEST(VideoList, ReadsAttributesAndLeavesOutAVideoWithANumericTitle) {
  const json video = {{"id", 1},
                      {"attributes",
                       {{"id", 12},
                        {"title", "A"},
                        {"user", "u"},
                        {"videolink", "https://v.example/1"},
                        {"dbuildlink", "https://b.example/1"}}}};
  const auto list = decodeVideoList(200, envelope(json::array({video})));
  ASSERT_TRUE(list.items) << list.error;
  const DVideo& read = list.items->front();
  // The id comes from the attributes (12), not from the item around them (1).
  EXPECT_EQ(read.id, 12);
  EXPECT_EQ(read.title, "A");
  EXPECT_EQ(read.buildlink, "https://b.example/1");
  EXPECT_FALSE(read.description);
  EXPECT_FALSE(read.videoimagelink);

  json numeric = video;
  numeric["attributes"]["title"] = 5;
  const auto spoiled = decodeVideoList(200, envelope(json::array({video, numeric, video})));
  ASSERT_TRUE(spoiled.items);
  EXPECT_EQ(spoiled.items->size(), 2u);  // the video with a numeric title is left out
  EXPECT_EQ(spoiled.skipped, 1u);
  // An empty list is a success with no items, unlike a failure, where items itself is unset.
  EXPECT_TRUE(decodeVideoList(200, envelope(json::array())).items->empty());
  EXPECT_EQ(decodePageCount(200, envelope(json::array(), 7)).pageCount, 7);
  EXPECT_FALSE(decodePageCount(200, R"({"data":[]})").pageCount);
}

TEST(SavedBuilds, NewestFirstSkippingTextsThatAreNoRecord) {
  // Texts are stored oldest first. The third is valid JSON and names a character, yet lacks the
  // rest of a record, so it is skipped like the broken one.
  const std::vector<std::string> texts{recordOf("ganyu"), "{not json", R"({"character":"hutao"})",
                                       recordOf("hutao")};
  const std::vector<SBuild> builds = savedBuilds(texts);
  ASSERT_EQ(builds.size(), 2u);
  EXPECT_EQ(builds[0].character, "hutao");
  EXPECT_EQ(builds[1].character, "ganyu");
  // The stored text is handed on unchanged, while cons and weapon are read out of it.
  EXPECT_EQ(builds[1].buildinfo, texts[0]);
  EXPECT_TRUE(builds[1].cons);
  EXPECT_FALSE(builds[1].weapon.empty());
}

}  // namespace
}  // namespace lumvarro::content
