#pragma once
// The content back end's small answers, read from their bodies: the latest version, the notices
// in one language and the id of an uploaded build. Standard C++: every reader refuses text nested
// past a depth and reads what it needs in place.

#include <optional>
#include <string>
#include <string_view>

namespace lumvarro::backend {

// "data"."attributes"."version" of a version answer when it is a text.
std::optional<std::string> versionIn(std::string_view body);

struct NoticeTexts {
  std::string emergency;
  std::string history;
};

// The notices of a notifications answer in its three languages; a missing text or one of another
// kind reads as "". nullopt when the body is no JSON object.
struct Notices {
  NoticeTexts cn;
  NoticeTexts en;
  NoticeTexts jp;
};
std::optional<Notices> noticesIn(std::string_view body);

// "data"."id" of an upload answer as text (a text as it stands, an integer in decimal).
std::optional<std::string> uploadedIdIn(std::string_view body);

}  // namespace lumvarro::backend
