#pragma once
// What reading outside JSON costs beside nlohmann's plain parse of the same text. A reader whose
// cost grows faster than its text (a pass over a whole list for each of its items) falls further
// behind the plain parse the longer the text; a linear one stays within a small factor of it at
// every size. Both are timed alike on the same machine, the quickest of a few rounds each, so a
// busy machine slows both and the ratio holds.

#include <algorithm>
#include <chrono>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace parse_cost {

// A reader that is linear in its text reads it within this many plain parses of it.
inline constexpr double kMostPlainParses = 3.0;

// `head`, then `count` empty objects separated by commas, then "]}".
inline std::string emptyObjects(std::string_view head, std::size_t count) {
  std::string text(head);
  text.reserve(text.size() + count * 3 + 2);
  for (std::size_t i = 0; i < count; ++i) text += i == 0 ? "{}" : ",{}";
  return text + "]}";
}

// As many empty objects after `head` as keep emptyObjects() within `bytes`.
inline std::size_t objectsWithin(std::size_t bytes, std::string_view head) {
  return (bytes - head.size() - 2 + 1) / 3;
}

// The quickest of `rounds` runs of `work`, in seconds.
template <typename Work>
double quickest(int rounds, Work work) {
  double best = std::numeric_limits<double>::infinity();
  for (int i = 0; i < rounds; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

// The quickest reading of `text` by `read` over the quickest plain parse of it (after one
// reading of each, which finds the memory cold).
template <typename Read>
double overPlainParse(const std::string& text, Read read, int rounds = 2) {
  const auto plain = [&text] {
    volatile bool discarded = nlohmann::json::parse(text).is_discarded();
    (void)discarded;
  };
  const auto reader = [&text, &read] { (void)read(text); };
  plain();
  reader();
  return quickest(rounds, reader) / quickest(rounds, plain);
}

}  // namespace parse_cost
