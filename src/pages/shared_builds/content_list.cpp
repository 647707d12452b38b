/*
 * Decodes the server's build and video lists, reads builds saved as text, and composes the queries
 * that ask for the lists. The small readers throw BadShape when a value has the wrong form.
 * readItems() catches that for each item, so one bad entry does not cost the list, while decoded()
 * turns a failure of the whole answer into its error text. Queries and decoding share kPageSize,
 * so the page asked for and the page read have the same length.
 */
#include "pages/shared_builds/content_list.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <variant>

#include "app/record/outside_json.h"
#include "app/record/record_reader.h"

namespace lumvarro::content {
namespace {

using nlohmann::json;

// Its text ends up in ListAnswer::error or firstSkipped. readItems() catches this type alone, so
// any other exception within an item fails the whole list.
struct BadShape : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using outside_json::member;

// The text as JSON, refused past the nesting limit; a text that is no JSON fails the read.
json parsed(std::string_view text) {
  outside_json::Parsed result = outside_json::parse(text);
  if (result.fault != outside_json::Fault::none)
    throw BadShape("the text " + std::string(outside_json::faultText(result.fault)));
  return std::move(result.value);
}

// A whole number as the answer wrote it; nullopt for a value beyond a 64-bit integer.
std::optional<long long> wholeNumber(const json& value) {
  // The library would convert a larger unsigned value without complaint: 9223372036854775807
  // passes, but one more would turn negative. Callers must have checked that the value is an
  // integer.
  if (value.is_number_unsigned() &&
      value.get<unsigned long long>() >
          static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
    return std::nullopt;
  return value.get<long long>();
}

// A missing member is nullopt, but one of another type throws; the other optional readers keep the
// same distinction.
std::optional<std::string> optionalText(const json& object, const char* name) {
  const json* value = member(object, name);
  if (!value) return std::nullopt;
  if (!value->is_string()) throw BadShape(std::string(name) + " is not a text");
  return value->get<std::string>();
}

std::optional<long long> optionalInteger(const json& object, const char* name) {
  const json* value = member(object, name);
  if (!value) return std::nullopt;
  // 3.0 is refused as well, since the library holds it as a floating-point number.
  if (!value->is_number_integer()) throw BadShape(std::string(name) + " is not an integer");
  const std::optional<long long> whole = wholeNumber(*value);
  if (!whole) throw BadShape(std::string(name) + " is too large");
  return whole;
}

std::optional<int> optionalInt(const json& object, const char* name) {
  const std::optional<long long> value = optionalInteger(object, name);
  if (!value) return std::nullopt;
  // Checked before the cast, so 2147483648 is reported as out of range and not narrowed to another
  // number.
  if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
    throw BadShape(std::string(name) + " is out of range");
  return static_cast<int>(*value);
}

std::optional<bool> optionalTruth(const json& object, const char* name) {
  const json* value = member(object, name);
  if (!value) return std::nullopt;
  // Neither 1 nor the text "true" is taken for a truth value.
  if (!value->is_boolean()) throw BadShape(std::string(name) + " is not a truth value");
  return value->get<bool>();
}

json objectOf(std::string_view text) {
  json value = parsed(text);
  if (!value.is_object()) throw BadShape("the build record is not an object");
  return value;
}

// The record keys both kinds of listed build show.
void readRecordKeys(const json& record, ListedBuild& build) {
  // Missing texts become empty and do not throw; whether such a build can be shown is settled
  // later by commonCard().
  build.cons = optionalInt(record, "Constellation");
  build.weapon = optionalText(record, "weapon").value_or("");
  build.weaponref = optionalInt(record, "weaponref");
  build.artifactAselect = optionalText(record, "artifactAselect").value_or("");
  build.artifactBselect = optionalText(record, "artifactBselect").value_or("");
}

// The reference points into item, so the item must outlive its use.
const json& attributesOf(const json& item) {
  if (!item.is_object()) throw BadShape("an item is not an object");
  const json* attributes = member(item, "attributes");
  if (!attributes || !attributes->is_object()) throw BadShape("an item has no attributes");
  return *attributes;
}

DBuild buildOf(const json& item) {
  const json& attributes = attributesOf(item);
  const std::optional<std::string> buildinfo = optionalText(attributes, "buildinfo");
  if (!buildinfo) throw BadShape("an item has no buildinfo");
  // buildinfo is a text that itself contains JSON, hence a second parse, under the same nesting
  // limit as the answer around it.
  const json record = objectOf(*buildinfo);
  DBuild build;
  const json* id = member(item, "id");
  // The number 42 and the text "42" both give the id "42"; an item with any other kind of id is
  // left out.
  if (id && id->is_number_integer())
    build.id = std::to_string(id->get<long long>());
  else if (id && id->is_string())
    build.id = id->get<std::string>();
  else
    throw BadShape("an item has no id");
  // The character comes from the item's attributes here, whereas savedBuild() takes it from the
  // record.
  build.character = optionalText(attributes, "character").value_or("");
  readRecordKeys(record, build);
  // The text is kept exactly as received, not written out again from the parsed record.
  build.buildinfo = *buildinfo;
  build.isofficial = optionalTruth(attributes, "official");
  build.cntitle = optionalText(attributes, "CNtitle");
  build.cninfo = optionalText(attributes, "CNinfo");
  return build;
}

DVideo videoOf(const json& item) {
  const json& attributes = attributesOf(item);
  // Each field may be missing; only a wrong type drops the video. The values are matched by
  // position, and as six of them are optional texts, swapping two would still compile.
  return {optionalInteger(attributes, "id"),          optionalText(attributes, "title"),
          optionalText(attributes, "user"),           optionalText(attributes, "videolink"),
          optionalText(attributes, "videoimagelink"), optionalText(attributes, "dbuildlink"),
          optionalText(attributes, "description")};
}

// The body as JSON (decoded before the status is looked at), failing on any other status than 200.
json envelopeOf(int status, std::string_view body) {
  json envelope = parsed(body);
  // Because parsing came first, an error page that is not JSON is reported as unreadable text, and
  // this message appears only for a JSON body.
  if (status != 200) throw BadShape(std::string(kFailedToLoad));
  if (!envelope.is_object()) throw BadShape("the answer is not an object");
  return envelope;
}

// Reads meta.pagination.pageCount. A count of 0 or -3 gives 1, and one too large for 64 bits gives
// kMaxPageCount, where optionalInteger() would throw.
int pageCountOf(const json& envelope) {
  const json* pagination = outside_json::memberAt(envelope, {"meta", "pagination"});
  if (!pagination || !pagination->is_object()) throw BadShape("the answer has no pagination");
  const json* count = member(*pagination, "pageCount");
  if (!count) throw BadShape("the answer has no page count");
  if (!count->is_number_integer()) throw BadShape("pageCount is not an integer");
  // A count below 1 (the page answered exists) or beyond any real list is held at the nearest
  // sensible count.
  const long long whole = wholeNumber(*count).value_or(kMaxPageCount);
  return static_cast<int>(std::clamp<long long>(whole, 1, kMaxPageCount));
}

// The items of the answer's list, up to a page of them; an item that cannot be read is left out
// and counted, and the rest are shown. A list longer than the page asked for is cut: a page never
// builds more cards than it shows.
template <typename Item, typename Convert>
void readItems(const json& envelope, ListAnswer<Item>& answer, Convert convert) {
  const json* data = member(envelope, "data");
  if (!data || !data->is_array()) throw BadShape("the answer's data is not a list");
  // With kPageSize + 3 entries, the first kPageSize are read and beyondPage is 3.
  const std::size_t looked = std::min(data->size(), kPageSize);
  answer.beyondPage = data->size() - looked;
  std::vector<Item> items;
  items.reserve(looked);
  for (std::size_t i = 0; i < looked; ++i) {
    try {
      items.push_back(convert((*data)[i]));
    } catch (const BadShape& e) {
      // The count is compared before it goes up, so only the first failure stores its reason;
      // later ones are just counted.
      if (answer.skipped++ == 0) answer.firstSkipped = e.what();
    }
  }
  // Handed over after the loop, so a failure halfway never leaves a partial list in the answer.
  answer.items = std::move(items);
}

// Runs read on an empty answer and keeps standard exceptions from reaching the caller. Only items
// and error are changed on failure, so a page count read earlier stays in the answer.
template <typename Item, typename Read>
ListAnswer<Item> decoded(Read read) {
  ListAnswer<Item> answer;
  try {
    read(answer);
  } catch (const std::exception& e) {
    answer.items.reset();
    answer.error = e.what();
  }
  return answer;
}

}  // namespace

ListAnswer<DBuild> decodeBuildList(int status, std::string_view body) {
  return decoded<DBuild>([&](ListAnswer<DBuild>& answer) {
    const json envelope = envelopeOf(status, body);
    // Builds need the pagination in the same answer: without it the decoding fails before any item
    // is read.
    answer.pageCount = pageCountOf(envelope);
    readItems(envelope, answer, buildOf);
  });
}

ListAnswer<DVideo> decodeVideoList(int status, std::string_view body) {
  // The temporary envelope lives until readItems() returns, which is long enough because the items
  // copy their texts. The page count is not looked at here; decodePageCount() reads it from an
  // answer of its own.
  return decoded<DVideo>(
      [&](ListAnswer<DVideo>& answer) { readItems(envelopeOf(status, body), answer, videoOf); });
}

// Fills in no items even on success, so the caller has to go by the page count and the error.
ListAnswer<DVideo> decodePageCount(int status, std::string_view body) {
  return decoded<DVideo>([&](ListAnswer<DVideo>& answer) {
    answer.pageCount = pageCountOf(envelopeOf(status, body));
  });
}

std::optional<SBuild> savedBuild(std::string_view text) {
  // The record reader decides whether the text is a valid record; its result is not used further,
  // and the few keys a card shows are read from the JSON below.
  if (!std::holds_alternative<record::ParsedRecord>(record::readRecord(text))) return std::nullopt;
  try {
    const json record = objectOf(text);
    SBuild build;
    build.character = optionalText(record, "character").value_or("");
    readRecordKeys(record, build);
    build.buildinfo = std::string(text);
    return build;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Goes from the last text to the first and leaves out unreadable ones: a, b, c with b unreadable
// gives c, a. Positions in the result therefore do not match those in texts.
std::vector<SBuild> savedBuilds(const std::vector<std::string>& texts) {
  std::vector<SBuild> builds;
  for (auto it = texts.rbegin(); it != texts.rend(); ++it)
    if (std::optional<SBuild> build = savedBuild(*it)) builds.push_back(std::move(*build));
  return builds;
}

namespace {
// %3A is an encoded colon, so the list is sorted by updatedAt:desc, the latest update first.
constexpr std::string_view kBuilds = "/api/dbuilds?populate=*&sort[0]=updatedAt%3Adesc";
const std::string kPageSizeQuery = "&pagination[pageSize]=" + std::to_string(kPageSize);
// This filter value means no filter: the character condition is left out of the query altogether.
constexpr std::string_view kAll = "ALL";
}  // namespace

// Page 2 with "ALL" asks for the second page of all builds; another filter must equal the
// character's stored name exactly.
std::string communityQuery(int page, std::string_view filter) {
  std::string query =
      std::string(kBuilds) + "&pagination[page]=" + std::to_string(page) + kPageSizeQuery;
  if (filter != kAll) query += "&filters[character][$eq]=" + std::string(filter);
  return query;
}

// Like communityQuery(), but limited to builds marked as verified; both conditions apply when a
// character is given too.
std::string verifiedQuery(int page, std::string_view filter) {
  std::string query(kBuilds);
  if (filter != kAll) query += "&filters[character][$eq]=" + std::string(filter);
  return query + "&filters[verified][$eq]=true&pagination[page]=" + std::to_string(page) +
         kPageSizeQuery;
}

std::string videoListQuery(int page) {
  return "/api/d-videos?populate=*&sort[0]=updatedAt%3Adesc&pagination[page]=" +
         std::to_string(page) + kPageSizeQuery;
}

// No page or sort order is given, as only the page count is wanted. The page size must match
// videoListQuery(), or the count would not fit the pages it fetches.
std::string videoCountQuery() {
  return "/api/d-videos?populate=*" + kPageSizeQuery;
}

}  // namespace lumvarro::content
