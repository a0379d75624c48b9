#pragma once
// A stand-in for the desktop's dialog tools: a temporary directory that becomes the whole
// PATH, into which a test writes a fake "zenity" or "kdialog" script that records its
// arguments and prints a chosen answer. Without any script written, PATH holds neither
// tool. The previous PATH comes back when the fixture goes.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace test {

class FakeDialogToolTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zuva-dialog-tool-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    directory_ = pattern;
    if (char const* path = std::getenv("PATH")) {
      previousPath_ = path;
    }
    setenv("PATH", directory_.c_str(), 1);
  }

  void TearDown() override {
    if (previousPath_) {
      setenv("PATH", previousPath_->c_str(), 1);
    } else {
      unsetenv("PATH");
    }
    for (char const* name : {"zenity", "kdialog", "answer", "arguments"}) {
      unlink((directory_ + "/" + name).c_str());
    }
    rmdir(directory_.c_str());
  }

  // A tool named `program` that prints `answer` (nothing: it prints nothing and fails, as
  // a cancelled panel does), after `pause` (a sleep(1) argument) when one is given.
  void installTool(char const* program, std::optional<std::string> const& answer,
                   char const* pause = nullptr) {
    std::string const path = directory_ + "/" + program;
    {
      std::ofstream script(path);
      script << "#!/bin/sh\n"
             << "printf '%s\\n' \"$@\" > '" << directory_ << "/arguments'\n";
      if (pause != nullptr) {
        script << "/bin/sleep " << pause << "\n";
      }
      if (answer) {
        std::ofstream(directory_ + "/answer") << *answer << "\n";
        script << "/bin/cat '" << directory_ << "/answer'\n";
      } else {
        script << "exit 1\n";
      }
    }
    ASSERT_EQ(chmod(path.c_str(), 0700), 0);
  }

  // The arguments the last tool run was given, one per entry.
  std::vector<std::string> arguments() const {
    std::ifstream file(directory_ + "/arguments");
    std::vector<std::string> result;
    for (std::string line; std::getline(file, line);) {
      result.push_back(line);
    }
    return result;
  }

  std::string const& directory() const { return directory_; }

 private:
  std::string directory_;
  std::optional<std::string> previousPath_;
};

}  // namespace test
