#pragma once
// The progress of a long "zuva measure" on standard error, for a person watching a terminal: one
// line, "3 of 8 files, 0:12 elapsed", rewritten in place with carriage returns and erased at the
// end. Whoever writes other text to the same terminal erases the line first and shows it again
// after, so that the text is not written over it. Spaces, not terminal control codes, erase it, so
// it works on any terminal; a terminal narrower than the line wraps it and leaves the wrapped part.
//
// Threads: one thread, the one that prints the report.

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>

namespace zuva {

class Progress {
 public:
  // Draws nothing unless `enabled`; `before` (standard output, often the same terminal) is flushed
  // before each drawing so that its text comes out above the line.
  Progress(std::ostream& out, std::ostream& before, std::size_t total, bool enabled);
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // Draws the line for `done` files of the total, with the time since construction, unless it
  // would read as it does already.
  void show(std::size_t done);
  // Leaves the cursor at the start of an empty line.
  void erase();

  // What the line says.
  static std::string describe(std::size_t done, std::size_t total, std::chrono::seconds elapsed);

 private:
  std::ostream& out_;
  std::ostream& before_;
  std::size_t total_;
  bool enabled_;
  std::chrono::steady_clock::time_point start_;
  std::string shown_;
  std::size_t shownLength_ = 0;  // the width to cover when erasing; 0: nothing on the line
};

}  // namespace zuva
