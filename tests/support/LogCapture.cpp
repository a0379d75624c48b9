#include "tests/support/LogCapture.h"

#include <mutex>

namespace test {

namespace {

std::mutex gMutex;
std::vector<std::string> gLines;

void capture(util::LogLevel, const char* line, std::size_t length) {
  std::lock_guard lock(gMutex);
  gLines.emplace_back(line, length);
}

}  // namespace

LogCapture::LogCapture(util::LogLevel level)
    : previousSink_(util::Log::setSink(capture)), previousLevel_(util::Log::getReportingLevel()) {
  util::Log::setReportingLevel(level);
  clear();
}

LogCapture::~LogCapture() {
  util::Log::setSink(previousSink_);
  util::Log::setReportingLevel(previousLevel_);
}

std::vector<std::string> LogCapture::lines() const {
  std::lock_guard lock(gMutex);
  return gLines;
}

std::vector<std::string> LogCapture::messages() const {
  std::vector<std::string> result;
  for (const std::string& line : lines()) {
    const std::size_t start = line.find(": ") + 2;
    const std::size_t end = line.ends_with('\n') ? line.size() - 1 : line.size();
    result.push_back(line.substr(start, end - start));
  }
  return result;
}

int LogCapture::count(const std::string& text) const {
  std::lock_guard lock(gMutex);
  int found = 0;
  for (const std::string& line : gLines) {
    found += line.find(text) != std::string::npos ? 1 : 0;
  }
  return found;
}

void LogCapture::clear() {
  std::lock_guard lock(gMutex);
  gLines.clear();
}

}  // namespace test
