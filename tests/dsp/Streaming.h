#pragma once
// Feeds a stream to a processor in calls of a repeating pattern of sizes, the way hosts cut audio into
// blocks of varying length.

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <vector>

namespace test {

// Calls feed(first, count) for consecutive pieces of `total` frames whose sizes cycle through `sizes`.
template <typename Feed>
void feedInCalls(std::size_t total, const std::vector<std::size_t>& sizes, Feed feed) {
  std::size_t first = 0;
  for (std::size_t call = 0; first < total; ++call) {
    const std::size_t count = std::min(sizes[call % sizes.size()], total - first);
    feed(first, count);
    first += count;
  }
}

// Call-size patterns shared by the streaming tests.
struct CallPattern {
  const char* name;
  std::vector<std::size_t> sizes;
};

inline void PrintTo(const CallPattern& pattern, std::ostream* out) {
  *out << pattern.name;
}

inline const std::vector<CallPattern>& callPatterns() {
  static const std::vector<CallPattern> patterns = {
      {"Whole", {1u << 30}},     {"Ones", {1}},
      {"Hundreds", {100}},       {"FullBlocks", {4096}},
      {"TenThousands", {10000}}, {"Mixed", {1, 7, 100, 4096, 31, 10000, 2}},
  };
  return patterns;
}

}  // namespace test
