// Reading outside JSON made of many small objects, through each reader the app has, beside the
// plain parse of the same text: a reader whose time grows faster than the plain parse's stalls the
// app on a hostile answer.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "app/backend_answers.h"
#include "app/record/outside_json.h"
#include "app/record/record_reader.h"
#include "import/profile_answer.h"
#include "pages/shared_builds/content_list.h"

namespace {

// `head`, then `count` empty objects in a list, then the closing brackets.
std::string emptyObjects(std::string_view head, std::size_t count) {
  std::string text(head);
  text.reserve(text.size() + count * 3 + 2);
  for (std::size_t i = 0; i < count; ++i) text += i == 0 ? "{}" : ",{}";
  return text + "]}";
}

// As many empty objects as fit in `bytes`.
std::size_t objectsIn(std::size_t bytes, std::string_view head) {
  return (bytes - head.size() - 2 + 1) / 3;
}

using Reader = void (*)(std::string_view);

struct Case {
  const char* name;
  std::string_view head;
  std::size_t objects;
  Reader read;
};

constexpr std::string_view kProfile = R"({"avatarInfoList":[)";
constexpr std::string_view kRecord = R"({"character":[)";
constexpr std::string_view kList = R"({"meta":{"pagination":{"pageCount":1}},"data":[)";
constexpr std::string_view kVersion = R"({"data":[)";

void readProfile(std::string_view text) {
  benchmark::DoNotOptimize(lumvarro::profile::readProfileAnswer(text));
}
void readRecord(std::string_view text) {
  benchmark::DoNotOptimize(record::readRecord(text));
}
void readVideoList(std::string_view text) {
  benchmark::DoNotOptimize(lumvarro::content::decodeVideoList(200, text));
}
void readBuildList(std::string_view text) {
  benchmark::DoNotOptimize(lumvarro::content::decodeBuildList(200, text));
}
void readVersion(std::string_view text) {
  benchmark::DoNotOptimize(lumvarro::backend::versionIn(text));
}
void outsideParse(std::string_view text) {
  benchmark::DoNotOptimize(outside_json::parse(text));
}
void plainParse(std::string_view text) {
  benchmark::DoNotOptimize(nlohmann::json::parse(text));
}

// The answers and records of a hostile service or file: 200,000 objects, and each reader's cap.
const Case kCases[] = {
    {"ProfileAnswer/200000", kProfile, 200000, readProfile},
    {"ProfileAnswer/2MiB", kProfile, objectsIn(2 << 20, kProfile), readProfile},
    {"Record/1MiB", kRecord, objectsIn(record::kMaxRecordBytes, kRecord), readRecord},
    {"VideoList/1MiB", kList, objectsIn(1 << 20, kList), readVideoList},
    {"VideoList/4MiB", kList, objectsIn(4 << 20, kList), readVideoList},
    {"BuildList/4MiB", kList, objectsIn(4 << 20, kList), readBuildList},
    {"Version/64KiB", kVersion, objectsIn(64 << 10, kVersion), readVersion},
};

void run(benchmark::State& state, const Case& c, Reader read) {
  const std::string text = emptyObjects(c.head, c.objects);
  for (auto _ : state) read(text);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

const bool registered = [] {
  for (const Case& c : kCases) {
    benchmark::RegisterBenchmark((std::string("OutsideJson/") + c.name).c_str(), run, c, c.read)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("OutsideJson/Parse/") + c.name).c_str(), run, c,
                                 outsideParse)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("OutsideJson/PlainParse/") + c.name).c_str(), run, c,
                                 plainParse)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
