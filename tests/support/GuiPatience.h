#pragma once
// How long a GUI test waits for something that must happen: long enough for AddressSanitizer with
// a software renderer (llvmpipe) beside another test job, so that running out means a fault, not
// a slow machine. A passing wait ends as soon as its condition holds, so the length costs nothing.
// Waits that show something does not happen keep their own short spans.

#include <chrono>

namespace test {

// Seconds, as the toolkit's run loop and timers take them.
inline constexpr double kGuiPatience = 20.0;

// When a wait that starts now gives up.
inline std::chrono::steady_clock::time_point guiDeadline() {
  return std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                std::chrono::duration<double>(kGuiPatience));
}

}  // namespace test
