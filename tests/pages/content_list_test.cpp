// The content back end's list answers and the saved builds, read into plain records.

#include "pages/shared_builds/content_list.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/record/record_writer.h"

namespace lumvarro::content {
namespace {

using nlohmann::json;

std::string recordOf(const std::string& character) {
  nlohmann::ordered_json record = record::exportdata(BuildState{});
  record["character"] = character;
  return record.dump();
}

json buildItem(const json& id, const std::string& character) {
  return {{"id", id}, {"attributes", {{"character", character}, {"buildinfo", recordOf("ganyu")}}}};
}

std::string envelope(const json& data, int pageCount = 3) {
  return json{{"data", data}, {"meta", {{"pagination", {{"pageCount", pageCount}}}}}}.dump();
}

TEST(ContentQueries, AreTheBackEndsAddresses) {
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
  EXPECT_EQ(first.id, "57");
  EXPECT_EQ(first.character, "hutao");  // the record inside names ganyu
  EXPECT_EQ(first.buildinfo, recordOf("ganyu"));
  EXPECT_EQ(first.isofficial, true);
  EXPECT_EQ(first.cntitle, "<b>title</b>");
  EXPECT_FALSE(first.cninfo);
  EXPECT_FALSE(list.items->back().isofficial);
  EXPECT_EQ(list.pageCount, 7);
}

TEST(BuildList, FailsAsAWholeButKeepsThePageCount) {
  json noBuildinfo = buildItem(1, "ganyu");
  noBuildinfo["attributes"].erase("buildinfo");
  json notARecord = buildItem(2, "ganyu");
  notARecord["attributes"]["buildinfo"] = "[1,2]";
  json numericCharacter = buildItem(3, "ganyu");
  numericCharacter["attributes"]["character"] = 5;
  for (const json& bad : {noBuildinfo, notARecord, numericCharacter, json("text")}) {
    const auto list = decodeBuildList(200, envelope({buildItem(9, "ganyu"), bad}, 4));
    EXPECT_FALSE(list.items) << bad.dump();
    EXPECT_EQ(list.pageCount, 4) << bad.dump();
  }
}

TEST(BuildList, FailsOnStatusShapeOrBody) {
  const auto notFound = decodeBuildList(404, R"({"error":{"status":404}})");
  EXPECT_FALSE(notFound.items);
  EXPECT_FALSE(notFound.pageCount);
  EXPECT_EQ(notFound.error, kFailedToLoad);
  const auto html = decodeBuildList(500, "<html>Internal error</html>");
  EXPECT_FALSE(html.items);
  EXPECT_NE(html.error, kFailedToLoad);  // the decoder's own error
  EXPECT_FALSE(decodeBuildList(200, R"({"data":[]})").items);
  EXPECT_FALSE(decodeBuildList(200, envelope(json::object())).items);
}

TEST(VideoList, ReadsAttributesAndFailsOnANumericTitle) {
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
  EXPECT_EQ(read.id, 12);
  EXPECT_EQ(read.title, "A");
  EXPECT_EQ(read.buildlink, "https://b.example/1");
  EXPECT_FALSE(read.description);
  EXPECT_FALSE(read.videoimagelink);

  json numeric = video;
  numeric["attributes"]["title"] = 5;
  EXPECT_FALSE(decodeVideoList(200, envelope(json::array({video, numeric}))).items);
  EXPECT_TRUE(decodeVideoList(200, envelope(json::array())).items->empty());
  EXPECT_EQ(decodePageCount(200, envelope(json::array(), 7)).pageCount, 7);
  EXPECT_FALSE(decodePageCount(200, R"({"data":[]})").pageCount);
}

TEST(SavedBuilds, NewestFirstSkippingTextsThatAreNoRecord) {
  const std::vector<std::string> texts{recordOf("ganyu"), "{not json", R"({"character":"hutao"})",
                                       recordOf("hutao")};
  const std::vector<SBuild> builds = savedBuilds(texts);
  ASSERT_EQ(builds.size(), 2u);
  EXPECT_EQ(builds[0].character, "hutao");
  EXPECT_EQ(builds[1].character, "ganyu");
  EXPECT_EQ(builds[1].buildinfo, texts[0]);
  EXPECT_TRUE(builds[1].cons);
  EXPECT_FALSE(builds[1].weapon.empty());
}

}  // namespace
}  // namespace lumvarro::content
