// zuva's progress line: what it says, and that a terminal shows nothing of it once erased.

#include <gtest/gtest.h>

#include <sstream>

#include "tests/tools/zuva/ZuvaRunner.h"
#include "tools/zuva/Progress.h"

namespace test {
namespace {

struct DescribeCase {
  std::size_t done;
  std::size_t total;
  long long seconds;
  const char* line;
};

class Describe : public testing::TestWithParam<DescribeCase> {};

TEST_P(Describe, SaysFilesDoneOfTotalAndTheTimeElapsed) {
  const DescribeCase& c = GetParam();
  EXPECT_EQ(zuva::Progress::describe(c.done, c.total, std::chrono::seconds(c.seconds)), c.line);
}

// Minutes and seconds; hours once there are any.
INSTANTIATE_TEST_SUITE_P(Lines, Describe,
                         testing::Values(DescribeCase{0, 8, 0, "0 of 8 files, 0:00 elapsed"},
                                         DescribeCase{3, 8, 75, "3 of 8 files, 1:15 elapsed"},
                                         DescribeCase{99, 100, 3599, "99 of 100 files, 59:59 elapsed"},
                                         DescribeCase{12, 100, 3725, "12 of 100 files, 1:02:05 elapsed"}));

// The screen holds `lines` and then the progress line for `done` of 12 files; the clock runs on its
// own, so any time will do.
void expectScreen(const std::string& screen, const std::string& lines, std::size_t done) {
  const std::string start = lines + std::to_string(done) + " of 12 files, ";
  const std::string end = " elapsed";
  ASSERT_GT(screen.size(), start.size() + end.size()) << screen;
  EXPECT_EQ(screen.substr(0, start.size()), start) << screen;
  EXPECT_EQ(screen.substr(screen.size() - end.size()), end) << screen;
  const std::string time = screen.substr(start.size(), screen.size() - start.size() - end.size());
  EXPECT_EQ(time.find_first_not_of("0123456789:"), std::string::npos) << screen;
}

TEST(Progress, IsRewrittenInPlaceAndErasedWithoutATrace) {
  std::ostringstream terminal;
  std::ostringstream before;
  zuva::Progress progress(terminal, before, 12, true);
  progress.show(10);
  expectScreen(terminal_screen(terminal.str()), "", 10);
  // A shorter line covers all of the longer one before it.
  progress.show(9);
  expectScreen(terminal_screen(terminal.str()), "", 9);
  progress.erase();
  EXPECT_EQ(terminal_screen(terminal.str()), "");
  terminal << "zuva: a.wav: cannot read it\n";
  progress.show(11);
  expectScreen(terminal_screen(terminal.str()), "zuva: a.wav: cannot read it\n", 11);
}

TEST(Progress, DrawsNothingWhenDisabled) {
  std::ostringstream terminal;
  zuva::Progress progress(terminal, terminal, 3, false);
  progress.show(1);
  progress.erase();
  EXPECT_EQ(terminal.str(), "");
}

}  // namespace
}  // namespace test
