#pragma once
// Collects the log lines written while it lives, in place of the system log, and sets the
// reporting level for that time. Lines are kept process-wide: one capture at a time (a
// nested one takes over and clears what the outer one had collected).
//
// Threads: lines may be logged from any thread; the readers take the same lock.

#include <string>
#include <vector>

#include "util/Log.h"

namespace test {

class LogCapture {
 public:
  explicit LogCapture(util::LogLevel level = util::LOG_LEVEL_WARNING);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Whole lines: "- LEVEL HH:MM:SS: message\n".
  std::vector<std::string> lines() const;
  // The messages alone, without the prefix and the newline.
  std::vector<std::string> messages() const;
  // How many lines contain `text`.
  int count(const std::string& text) const;
  void clear();

 private:
  util::LogSink previousSink_;
  util::LogLevel previousLevel_;
};

}  // namespace test
