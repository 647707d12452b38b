// libFuzzer target for the reader of the game-profile service's answer: any input is refused with
// a message or read into entries that are whole: a fully equipped entry has its five artifacts or
// says why not.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "import/profile_answer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lumvarro::profile;
  const ProfileReading reading =
      readProfileAnswer(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!reading.answer) {
    if (reading.error.empty()) std::abort();
    return 0;
  }
  for (const auto& entry : reading.answer->avatarInfoList) {
    if (!entry) continue;
    const bool full = entry->equipCount == kFullEquipment;
    const bool read = entry->fault.empty() && entry->artifacts.size() == kArtifactCount;
    if (full && !read && entry->fault.empty()) std::abort();
    if (!full && !entry->artifacts.empty()) std::abort();
  }
  return 0;
}
