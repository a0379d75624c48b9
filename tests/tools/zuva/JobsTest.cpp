// zuva measure --jobs: files measured at once are reported as one at a time, in the order given,
// failures in their place; and the progress line shows on a terminal only, and leaves nothing.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/meter/Signals.h"
#include "tests/tools/zuva/ZuvaRunner.h"

namespace test {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A long file first, so that with several workers the short ones behind it finish before it, and
// every kind of failure between measured files.
class MixedFiles {
 public:
  explicit MixedFiles(const ZuvaRunner& zuva) {
    files_.push_back(zuva.write("long.wav", sine(2, 48000.0, 1000.0, amplitudeOf(-20.0), 12.0), 2, 48000));
    files_.push_back(zuva.path("missing.wav"));
    files_.push_back(zuva.write("short.wav", sine(1, 44100.0, 500.0, amplitudeOf(-26.0), 0.5), 1, 44100));
    const std::string junk = zuva.path("junk.wav");
    std::ofstream(junk) << "not audio at all";
    files_.push_back(junk);
    const std::string empty = zuva.path("empty.wav");
    std::ofstream{empty};
    files_.push_back(empty);
    files_.push_back(zuva.write("medium.wav", sine(2, 48000.0, 1000.0, amplitudeOf(-30.0), 4.0), 2, 48000));
  }

  const std::vector<std::string>& get() const { return files_; }
  // Those that cannot be measured, in order.
  std::vector<std::string> failing() const { return {files_[1], files_[3], files_[4]}; }

 private:
  std::vector<std::string> files_;
};

struct ReportCase {
  const char* name;
  std::vector<std::string> options;
  bool history;
};

class SameReport : public testing::TestWithParam<ReportCase> {};

TEST_P(SameReport, WhateverTheNumberOfJobs) {
  const ReportCase& c = GetParam();
  ZuvaRunner zuva;
  const MixedFiles files(zuva);
  const auto measure = [&](const std::vector<std::string>& jobs, const std::string& csv) {
    std::vector<std::string> arguments = {"measure"};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.insert(arguments.end(), jobs.begin(), jobs.end());
    if (c.history) {
      arguments.insert(arguments.end(), {"--history", zuva.path(csv)});
    }
    arguments.insert(arguments.end(), files.get().begin(), files.get().end());
    return zuva.run(arguments);
  };

  const ZuvaRun one = measure({"--jobs", "1"}, "one.csv");
  EXPECT_EQ(one.status, 1);
  // One at a time, the failures are reported in the order given, and nothing else is.
  std::istringstream errors(one.errors);
  std::vector<std::string> lines;
  for (std::string line; std::getline(errors, line);) {
    lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), files.failing().size()) << one.errors;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].rfind("zuva: " + files.failing()[i] + ": cannot read it: ", 0), 0u) << lines[i];
  }
  if (c.history) {
    EXPECT_NE(readFile(zuva.path("one.csv")).find("medium.wav,4.0000,"), std::string::npos);
  }

  const struct {
    const char* name;
    std::vector<std::string> jobs;
  } others[] = {{"four", {"--jobs", "4"}}, {"more jobs than files", {"--jobs", "9"}}, {"one per core", {}}};
  for (const auto& other : others) {
    SCOPED_TRACE(other.name);
    const std::string csv = std::string(other.name) + ".csv";
    const ZuvaRun run = measure(other.jobs, csv);
    EXPECT_EQ(run.status, one.status);
    EXPECT_EQ(run.out, one.out);
    EXPECT_EQ(run.errors, one.errors);
    if (c.history) {
      EXPECT_EQ(readFile(zuva.path(csv)), readFile(zuva.path("one.csv")));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Reports, SameReport,
                         testing::Values(ReportCase{"Text", {}, false}, ReportCase{"Json", {"--json"}, false},
                                         ReportCase{"History", {}, true}),
                         [](const testing::TestParamInfo<ReportCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(Jobs, TheJsonReportKeepsTheOrderOfTheFiles) {
  ZuvaRunner zuva;
  const MixedFiles files(zuva);
  std::vector<std::string> arguments = {"measure", "--json", "--jobs", "4"};
  arguments.insert(arguments.end(), files.get().begin(), files.get().end());
  const ZuvaRun run = zuva.run(arguments);
  const nlohmann::json figures = run.json();
  ASSERT_EQ(figures.size(), files.get().size());
  for (std::size_t i = 0; i < files.get().size(); ++i) {
    SCOPED_TRACE(files.get()[i]);
    EXPECT_EQ(figures[i].at("file"), files.get()[i]);
  }
  EXPECT_NEAR(figures[0].at("duration").get<double>(), 12.0, 0.01);
  EXPECT_NEAR(figures[2].at("maxTruePeak").at(0).get<double>(), -26.0, 0.2);
  EXPECT_NEAR(figures[5].at("integratedLoudness").get<double>(), -30.0, 0.1);
}

struct WatchedCase {
  const char* name;
  std::vector<std::string> options;
  std::size_t fileCount;
  bool progress;
};

class Watched : public testing::TestWithParam<WatchedCase> {};

// On a terminal the line comes and goes; what stays on the screen is what a file would hold.
TEST_P(Watched, TheProgressLineShowsOnATerminalAndLeavesNothing) {
  const WatchedCase& c = GetParam();
  ZuvaRunner zuva;
  const MixedFiles files(zuva);
  std::vector<std::string> arguments = {"measure", "--jobs", "2"};
  arguments.insert(arguments.end(), c.options.begin(), c.options.end());
  arguments.insert(arguments.end(), files.get().begin(), files.get().begin() + std::ptrdiff_t(c.fileCount));

  const ZuvaRun inFile = zuva.run(arguments);
  EXPECT_EQ(inFile.errors.find('\r'), std::string::npos) << inFile.errors;
  const ZuvaRun onTerminal = zuva.run(arguments, true);
  EXPECT_EQ(onTerminal.status, inFile.status);
  EXPECT_EQ(onTerminal.out, inFile.out);
  EXPECT_EQ(terminal_screen(onTerminal.errors), inFile.errors);
  const std::string line = " of " + std::to_string(c.fileCount) + " files, ";
  EXPECT_EQ(onTerminal.errors.find(line) != std::string::npos, c.progress) << onTerminal.errors;
  EXPECT_EQ(onTerminal.errors.find('\r') != std::string::npos, c.progress) << onTerminal.errors;
}

INSTANTIATE_TEST_SUITE_P(Terminals, Watched,
                         testing::Values(WatchedCase{"SeveralFiles", {}, 6, true},
                                         WatchedCase{"OneFile", {}, 1, false},
                                         WatchedCase{"Json", {"--json"}, 6, false}),
                         [](const testing::TestParamInfo<WatchedCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace test
