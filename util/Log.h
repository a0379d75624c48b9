#pragma once
// The diagnostic log: one line per message, "- LEVEL HH:MM:SS: " then the message.
//
// Callers test the level before composing a message:
//   if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING)
//     util::Log(util::LOG_LEVEL_WARNING).getOutputStream() << "Thing: bad value " << v << ".";
//
// Thread contract: any thread except the audio thread (composing a line allocates). The
// reporting level and the sink are process-wide and may be read and changed from any
// thread; each Log object belongs to one thread.

#include <cstddef>
#include <cstdio>
#include <sstream>

namespace util {

enum LogLevel : int {
  LOG_LEVEL_ERROR = 0,
  LOG_LEVEL_WARNING = 1,
  LOG_LEVEL_INFO = 2,
  LOG_LEVEL_DEBUG = 3,
  LOG_LEVEL_DEBUG1 = 4,
  LOG_LEVEL_DEBUG2 = 5,
  LOG_LEVEL_DEBUG3 = 6,
  LOG_LEVEL_DEBUG4 = 7,
  LOG_LEVEL__count = 8
};

// Receives every finished line, newline included. Called on the logging thread.
using LogSink = void (*)(LogLevel level, const char* line, std::size_t length);

class Log {
 public:
  Log();
  explicit Log(LogLevel level);
  // Hands the line to the sink, when a prefix was written.
  ~Log();
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;

  // Writes the line prefix on the first call; the message follows it.
  std::ostream& getOutputStream();

  // Writes `message` when `level` passes the reporting level.
  static void log(LogLevel level, const char* message);

  static LogLevel getReportingLevel();
  static void setReportingLevel(LogLevel level);
  // Back to LOG_LEVEL_INFO.
  static void setReportingLevel();

  // Recorded for callers that ask for it; lines always go to the sink.
  static void setFile(FILE* file);
  static FILE* getFile();

  // Replaces where lines go (tests capture them); returns the previous sink.
  static LogSink setSink(LogSink sink);
  // The default sink: the system log, and one write to standard error per line.
  static void writeToSystemLog(LogLevel level, const char* line, std::size_t length);

  // "ERROR", "WARNING", "INFO" or "DEBUG"; out-of-range levels are "ERROR".
  static const char* getLevelName(LogLevel level);

 private:
  std::ostringstream stream_;
  LogLevel level_;
  bool prefixWritten_ = false;
};

// The calling thread's system-wide identifier, for " thread=" in life-cycle traces.
long get_thread_id();

}  // namespace util
