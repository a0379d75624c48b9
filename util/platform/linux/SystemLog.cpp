// Linux forms of the log's system services: syslog stands in for the platform log, and
// standard error is the documented fallback for hosts whose output nobody reads in syslog.

#include <sys/syslog.h>
#include <unistd.h>

#include "util/Log.h"

namespace util {

namespace {

int syslogPriority(LogLevel level) {
  switch (level) {
    case LOG_LEVEL_WARNING:
      return LOG_WARNING;
    case LOG_LEVEL_INFO:
      return LOG_INFO;
    case LOG_LEVEL_ERROR:
      return LOG_ERR;
    default:
      return level > LOG_LEVEL_INFO && level < LOG_LEVEL__count ? LOG_DEBUG : LOG_ERR;
  }
}

}  // namespace

void Log::writeToSystemLog(LogLevel level, const char* line, std::size_t length) {
  // syslog ends the record itself; hand it the line without its newline.
  int textLength = static_cast<int>(length > 0 && line[length - 1] == '\n' ? length - 1 : length);
  syslog(LOG_USER | syslogPriority(level), "%.*s", textLength, line);
  // One write per line keeps lines from concurrent threads whole.
  std::size_t written = 0;
  while (written < length) {
    ssize_t n = write(STDERR_FILENO, line + written, length - written);
    if (n <= 0) {
      break;
    }
    written += static_cast<std::size_t>(n);
  }
}

}  // namespace util
