#include "util/Log.h"

#include <atomic>
#include <ctime>
#include <string>

namespace util {

namespace {

std::atomic<int> reportingLevel{LOG_LEVEL_INFO};
std::atomic<FILE*> recordedFile{nullptr};
std::atomic<LogSink> currentSink{&Log::writeToSystemLog};

}  // namespace

Log::Log() : Log(LOG_LEVEL_INFO) {}

Log::Log(LogLevel level) : level_(level) {}

Log::~Log() {
  if (!prefixWritten_) {
    return;
  }
  stream_ << '\n';
  const std::string line = stream_.str();
  currentSink.load()(level_, line.c_str(), line.size());
}

std::ostream& Log::getOutputStream() {
  if (!prefixWritten_) {
    prefixWritten_ = true;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    char time[16] = "";
    if (localtime_r(&now, &local)) {
      std::strftime(time, sizeof time, "%H:%M:%S", &local);
    }
    stream_ << "- " << getLevelName(level_) << ' ' << time << ": ";
    if (level_ > LOG_LEVEL_DEBUG && level_ < LOG_LEVEL__count) {
      stream_ << std::string(level_ - LOG_LEVEL_DEBUG, '\t');
    }
  }
  return stream_;
}

void Log::log(LogLevel level, const char* message) {
  if (level > getReportingLevel()) {
    return;
  }
  Log(level).getOutputStream() << message;
}

LogLevel Log::getReportingLevel() {
  return static_cast<LogLevel>(reportingLevel.load(std::memory_order_relaxed));
}

void Log::setReportingLevel(LogLevel level) {
  reportingLevel.store(level, std::memory_order_relaxed);
}

void Log::setReportingLevel() {
  setReportingLevel(LOG_LEVEL_INFO);
}

void Log::setFile(FILE* file) {
  recordedFile.store(file);
}

FILE* Log::getFile() {
  return recordedFile.load();
}

LogSink Log::setSink(LogSink sink) {
  return currentSink.exchange(sink ? sink : &Log::writeToSystemLog);
}

const char* Log::getLevelName(LogLevel level) {
  switch (level) {
    case LOG_LEVEL_WARNING:
      return "WARNING";
    case LOG_LEVEL_INFO:
      return "INFO";
    case LOG_LEVEL_DEBUG:
    case LOG_LEVEL_DEBUG1:
    case LOG_LEVEL_DEBUG2:
    case LOG_LEVEL_DEBUG3:
    case LOG_LEVEL_DEBUG4:
      return "DEBUG";
    default:
      return "ERROR";
  }
}

}  // namespace util
