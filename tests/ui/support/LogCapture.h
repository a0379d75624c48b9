#pragma once
// Collects the log lines written while it lives, in place of the system log.

#include <string>
#include <vector>

#include "util/Log.h"

namespace test {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(LogCapture const&) = delete;
  LogCapture& operator=(LogCapture const&) = delete;

  std::vector<std::string> lines() const;
  // How many lines contain `text`.
  int count(std::string const& text) const;
  void clear();

 private:
  util::LogSink previousSink_;
  util::LogLevel previousLevel_;
};

}  // namespace test
