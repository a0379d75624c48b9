#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "util/Log.h"

namespace {

std::string localTime() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%H:%M:%S", &local);
  return text;
}

class LogTest : public ::testing::Test {
 protected:
  test::LogCapture log_;
};

TEST_F(LogTest, LineIsPrefixTimeAndMessage) {
  const std::string before = localTime();
  util::Log(util::LOG_LEVEL_WARNING).getOutputStream() << "Thing: value " << 42 << ".";
  const std::string after = localTime();
  const std::vector<std::string> captured = log_.lines();
  ASSERT_EQ(captured.size(), 1u);
  const std::string& line = captured[0];
  const std::string prefix = "- WARNING ";
  ASSERT_EQ(line.size(), prefix.size() + before.size() + std::string(": Thing: value 42.\n").size()) << line;
  EXPECT_EQ(line.substr(0, prefix.size()), prefix);
  const std::string time = line.substr(prefix.size(), before.size());
  EXPECT_TRUE(time == before || time == after) << time;
  EXPECT_EQ(line.substr(prefix.size() + time.size()), ": Thing: value 42.\n");
}

struct LevelCase {
  const char* name;
  util::LogLevel message;
  util::LogLevel reporting;
  bool written;
  const char* prefix;  // up to the time
  const char* indent;  // after ": "
};

class LogLevels : public LogTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LogLevels, FilterNameAndIndent) {
  const LevelCase& c = GetParam();
  util::Log::setReportingLevel(c.reporting);
  util::Log::log(c.message, "text");
  const std::vector<std::string> captured = log_.lines();
  if (!c.written) {
    EXPECT_TRUE(captured.empty());
    return;
  }
  ASSERT_EQ(captured.size(), 1u);
  const std::string& line = captured[0];
  EXPECT_EQ(line.substr(0, std::string(c.prefix).size()), c.prefix) << line;
  EXPECT_EQ(line.substr(line.find(": ") + 2), std::string(c.indent) + "text\n") << line;
}

INSTANTIATE_TEST_SUITE_P(
    All, LogLevels,
    ::testing::Values(
        LevelCase{"ErrorAtWarning", util::LOG_LEVEL_ERROR, util::LOG_LEVEL_WARNING, true, "- ERROR ", ""},
        LevelCase{"WarningAtWarning", util::LOG_LEVEL_WARNING, util::LOG_LEVEL_WARNING, true, "- WARNING ",
                  ""},
        LevelCase{"InfoAtWarning", util::LOG_LEVEL_INFO, util::LOG_LEVEL_WARNING, false, "", ""},
        LevelCase{"InfoAtInfo", util::LOG_LEVEL_INFO, util::LOG_LEVEL_INFO, true, "- INFO ", ""},
        LevelCase{"DebugAtDebug", util::LOG_LEVEL_DEBUG, util::LOG_LEVEL_DEBUG, true, "- DEBUG ", ""},
        LevelCase{"Debug1", util::LOG_LEVEL_DEBUG1, util::LOG_LEVEL_DEBUG4, true, "- DEBUG ", "\t"},
        LevelCase{"Debug2AtDebug4", util::LOG_LEVEL_DEBUG2, util::LOG_LEVEL_DEBUG4, true, "- DEBUG ", "\t\t"},
        LevelCase{"Debug2AtDebug1", util::LOG_LEVEL_DEBUG2, util::LOG_LEVEL_DEBUG1, false, "", ""},
        LevelCase{"Debug4", util::LOG_LEVEL_DEBUG4, util::LOG_LEVEL_DEBUG4, true, "- DEBUG ", "\t\t\t\t"},
        LevelCase{"OutOfRangeIsError", static_cast<util::LogLevel>(9), static_cast<util::LogLevel>(9), true,
                  "- ERROR ", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LogTest, ReportingLevelResetsToInfo) {
  util::Log::setReportingLevel(util::LOG_LEVEL_DEBUG4);
  util::Log::setReportingLevel();
  EXPECT_EQ(util::Log::getReportingLevel(), util::LOG_LEVEL_INFO);
}

TEST_F(LogTest, NothingIsWrittenWithoutAPrefix) {
  { util::Log unused(util::LOG_LEVEL_ERROR); }
  util::Log().getOutputStream() << "default";
  const std::vector<std::string> captured = log_.lines();
  ASSERT_EQ(captured.size(), 1u);
  EXPECT_EQ(captured[0].rfind("- INFO ", 0), 0u);
}

TEST(LogSystemSink, WritesOneWholeLineToStandardError) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::fflush(stderr);
  int saved = dup(STDERR_FILENO);
  dup2(fileno(file), STDERR_FILENO);
  const std::string line = "- WARNING 12:00:00: through the default sink\n";
  util::Log::writeToSystemLog(util::LOG_LEVEL_WARNING, line.c_str(), line.size());
  dup2(saved, STDERR_FILENO);
  close(saved);
  std::rewind(file);
  char buffer[256] = {};
  std::size_t read = std::fread(buffer, 1, sizeof buffer - 1, file);
  std::fclose(file);
  EXPECT_EQ(std::string(buffer, read), line);
}

}  // namespace
