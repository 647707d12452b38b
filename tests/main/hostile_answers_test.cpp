// Answers and records nested as deep as their size caps allow are refused by every reader of
// outside JSON, on a thread with a 1 MiB stack (the usual default outside Linux); answers and
// records of many small objects are read in time linear in their length.
#include <gtest/gtest.h>

#include <QThread>
#include <functional>
#include <string>

#include "app/backend_answers.h"
#include "app/record/record_reader.h"
#include "app/services/http_client.h"
#include "import/profile_answer.h"
#include "import/profile_request.h"
#include "pages/shared_builds/content_list.h"
#include "pages/shared_builds/content_services.h"
#include "parse_cost.h"

namespace lumvarro::testing {
namespace {

// Runs `work` on a thread with a 1 MiB stack and waits for it; false if the thread did not end.
bool ranOnASmallStack(const std::function<void()>& work) {
  std::unique_ptr<QThread> thread(QThread::create(work));
  thread->setStackSize(1024 * 1024);
  thread->start();
  return thread->wait(60000);
}

// `bytes` of nesting: "[[[...]]]" or {"a":{"a":...}}, each about half its size deep.
std::string nested(std::size_t bytes, bool objects) {
  const std::string open = objects ? R"({"a":)" : "[";
  const std::string close = objects ? "}" : "]";
  const std::size_t depth = (bytes - 1) / (open.size() + close.size());
  std::string text;
  text.reserve(bytes);
  for (std::size_t i = 0; i < depth; ++i) text += open;
  text += "0";
  for (std::size_t i = 0; i < depth; ++i) text += close;
  return text;
}

// The same nesting where the reader looks: under "data"."attributes" of an answer.
std::string nestedInData(std::size_t bytes, bool objects) {
  return R"({"data":{"id":)" + nested(bytes - 96, objects) +
         R"(,"attributes":{"version":"3.0"}},"meta":{"pagination":{"pageCount":1}}})";
}

struct Reader {
  const char* name;
  std::size_t cap;
  std::function<bool(const std::string&)> refuses;  // true when the text was refused
  const char* listKey = "data";                     // where the reader looks for a list
};

const std::size_t kSmall = static_cast<std::size_t>(HttpClient::kSmallAnswerBytes);
const std::size_t kList = static_cast<std::size_t>(kMaxListBytes);
const std::size_t kProfile = static_cast<std::size_t>(profile::kMaxAnswerBytes);

const Reader kReaders[] = {
    {"build record", record::kMaxRecordBytes,
     [](const std::string& text) {
       return !std::holds_alternative<record::ParsedRecord>(record::readRecord(text));
     }},
    {"version", kSmall, [](const std::string& text) { return !backend::versionIn(text); }},
    {"notices", kSmall, [](const std::string& text) { return !backend::noticesIn(text); }},
    {"upload answer", kSmall, [](const std::string& text) { return !backend::uploadedIdIn(text); }},
    {"profile answer", kProfile,
     [](const std::string& text) { return !profile::readProfileAnswer(text).answer; },
     "avatarInfoList"},
    {"shared builds", kList,
     [](const std::string& text) {
       const auto list = content::decodeBuildList(200, text);
       return !list.items || list.items->empty();
     }},
    {"videos", kList,
     [](const std::string& text) {
       const auto list = content::decodeVideoList(200, text);
       return !list.items || list.items->empty();
     }},
    {"video page count", kList,
     [](const std::string& text) { return !content::decodePageCount(200, text).pageCount; }},
    {"saved build", record::kMaxRecordBytes,
     [](const std::string& text) { return !content::savedBuild(text); }},
};

TEST(NestedAnswers, EveryReaderRefusesNestingUpToItsCapOnASmallStack) {
  for (const Reader& reader : kReaders) {
    for (const bool objects : {false, true}) {
      for (const bool inData : {false, true}) {
        SCOPED_TRACE(std::string(reader.name) + (objects ? ", objects" : ", lists") +
                     (inData ? ", under data" : ", whole"));
        const std::string text =
            inData ? nestedInData(reader.cap, objects) : nested(reader.cap, objects);
        ASSERT_LE(text.size(), reader.cap);
        bool refused = false;
        ASSERT_TRUE(ranOnASmallStack([&] { refused = reader.refuses(text); }));
        EXPECT_TRUE(refused);
      }
    }
  }
}

// Nesting within the limit is read as before: a build list whose items carry nested extras.
TEST(NestedAnswers, NestingWithinTheLimitIsRead) {
  const std::string extra = nested(100, false);  // 50 levels, inside an item at depth 3
  const std::string body =
      R"({"data":[{"id":1,"extra":)" + extra +
      R"(,"attributes":{"character":"ganyu","buildinfo":"{\"weapon\":\"amos\"}"}}],)"
      R"("meta":{"pagination":{"pageCount":1}}})";
  const auto list = content::decodeBuildList(200, body);
  ASSERT_TRUE(list.items) << list.error;
  EXPECT_EQ(list.items->size(), 1u);
}

// A list of empty objects where the reader looks for one, 200,000 of them and as many as the
// reader's cap holds: each reader reads it within a few plain parses of the same text, so its
// time grows no faster than the text.
TEST(ManyObjects, EveryReaderReadsThemInTimeLinearInTheirNumber) {
  for (const Reader& reader : kReaders) {
    const std::string head =
        std::string(R"({"meta":{"pagination":{"pageCount":1}},")") + reader.listKey + R"(":[)";
    for (const std::size_t objects :
         {std::size_t{200000}, parse_cost::objectsWithin(reader.cap, head)}) {
      SCOPED_TRACE(std::string(reader.name) + ", " + std::to_string(objects) + " objects");
      const std::string text = parse_cost::emptyObjects(head, objects);
      EXPECT_LE(parse_cost::overPlainParse(text, reader.refuses), parse_cost::kMostPlainParses);
    }
  }
}

}  // namespace
}  // namespace lumvarro::testing
