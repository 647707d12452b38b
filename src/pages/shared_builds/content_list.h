#pragma once
// The content back end's list answers (shared builds and recommended videos) and the saved builds
// of the preferences, read into plain records before anything is shown.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumvarro::content {

// What every listed build shows of its record: a few keys and the record text itself.
struct ListedBuild {
  std::string character;
  std::optional<int> cons;
  std::string weapon;
  std::optional<int> weaponref;
  std::string artifactAselect;
  std::string artifactBselect;
  std::string buildinfo;
};

// One saved build.
using SBuild = ListedBuild;

// One shared build of the back end; `character` is the item's attribute, not the record's.
struct DBuild : ListedBuild {
  std::string id;
  std::optional<bool> isofficial;
  std::optional<std::string> cntitle;
  std::optional<std::string> cninfo;
};

// One recommended video; every field may be absent.
struct DVideo {
  std::optional<long long> id;
  std::optional<std::string> title;
  std::optional<std::string> user;
  std::optional<std::string> videolink;
  std::optional<std::string> videoimagelink;
  std::optional<std::string> buildlink;
  std::optional<std::string> description;
};

// The items a page asks the back end for, and the most a page shows of an answer's list.
inline constexpr std::size_t kPageSize = 24;

// What one list answer gave: the page count is read before the items, so an answer whose list
// fails may still carry it; `items` is set when the list was read, leaving out any item that
// could not be. Only the first kPageSize entries of the list are looked at.
template <typename Item>
struct ListAnswer {
  std::optional<int> pageCount;
  std::optional<std::vector<Item>> items;
  std::string error;           // why `items` is missing
  std::size_t skipped = 0;     // items of the list that could not be read and are left out
  std::string firstSkipped;    // why the first of them was left out
  std::size_t beyondPage = 0;  // entries past the first kPageSize, not looked at
};

// The largest page count an answer is taken to report; a larger one is held here, one below 1
// at 1.
inline constexpr int kMaxPageCount = 99999;

inline constexpr std::string_view kFailedToLoad = "Failed to load";

// Reads a shared-builds answer (status and body).
ListAnswer<DBuild> decodeBuildList(int status, std::string_view body);
// Reads a videos answer; its page count is left out (the page asks for it on its own).
ListAnswer<DVideo> decodeVideoList(int status, std::string_view body);
// Reads the page count of a videos answer; `items` stays empty.
ListAnswer<DVideo> decodePageCount(int status, std::string_view body);

// A saved record text as a saved build, or nullopt when it is not a readable build record.
std::optional<SBuild> savedBuild(std::string_view text);
// The saved record texts (oldest first) as saved builds, newest first, unreadable ones left out.
std::vector<SBuild> savedBuilds(const std::vector<std::string>& texts);

// Paths and queries below the back end's base address.
std::string communityQuery(int page, std::string_view filter);
std::string verifiedQuery(int page, std::string_view filter);
std::string videoListQuery(int page);
std::string videoCountQuery();

}  // namespace lumvarro::content
