#pragma once
// Collects the log lines written while it lives (one at a time per process).

#include <string>
#include <vector>

#include "util/Log.h"

namespace test {

class LogCapture {
 public:
  explicit LogCapture(util::LogLevel level = util::LOG_LEVEL_WARNING)
      : previousLevel_(util::Log::getReportingLevel()), previousSink_(util::Log::setSink(&collect)) {
    lines().clear();
    util::Log::setReportingLevel(level);
  }
  ~LogCapture() {
    util::Log::setSink(previousSink_);
    util::Log::setReportingLevel(previousLevel_);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The messages, without the "- LEVEL HH:MM:SS: " prefix and the newline.
  static std::vector<std::string> messages() {
    std::vector<std::string> result;
    for (const std::string& line : lines()) {
      const std::size_t start = line.find(": ");
      result.push_back(line.substr(start + 2, line.size() - start - 3));
    }
    return result;
  }

 private:
  static std::vector<std::string>& lines() {
    static std::vector<std::string> collected;
    return collected;
  }
  static void collect(util::LogLevel, const char* line, std::size_t length) {
    lines().emplace_back(line, length);
  }

  util::LogLevel previousLevel_;
  util::LogSink previousSink_;
};

}  // namespace test
