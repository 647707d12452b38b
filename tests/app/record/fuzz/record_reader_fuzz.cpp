// libFuzzer target for the build-record reader: any input is refused with a message or read, and
// a record that was read writes a text that reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "app/record/record_reader.h"
#include "app/record/record_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = record::readRecord(text);
  if (const auto* error = std::get_if<record::RecordError>(&read)) {
    if (error->message.empty()) std::abort();
    return 0;
  }
  BuildState s;
  record::applyRecord(std::get<record::ParsedRecord>(read), s);
  const auto again = record::readRecord(record::recordText(s));
  if (!std::holds_alternative<record::ParsedRecord>(again)) std::abort();
  return 0;
}
