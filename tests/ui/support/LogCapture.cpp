#include "tests/ui/support/LogCapture.h"

#include <mutex>

namespace test {

namespace {

std::mutex gMutex;
std::vector<std::string> gLines;

void capture(util::LogLevel, char const* line, std::size_t length) {
  std::lock_guard lock(gMutex);
  gLines.emplace_back(line, length);
}

}  // namespace

LogCapture::LogCapture()
    : previousSink_(util::Log::setSink(capture)), previousLevel_(util::Log::getReportingLevel()) {
  util::Log::setReportingLevel(util::LOG_LEVEL_DEBUG4);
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

int LogCapture::count(std::string const& text) const {
  std::lock_guard lock(gMutex);
  int found = 0;
  for (std::string const& line : gLines) {
    found += line.find(text) != std::string::npos ? 1 : 0;
  }
  return found;
}

void LogCapture::clear() {
  std::lock_guard lock(gMutex);
  gLines.clear();
}

}  // namespace test
