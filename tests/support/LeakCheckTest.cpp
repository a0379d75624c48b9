// The leak check at exit, as every test meets it: the GL driver's own one-time blocks never count
// as leaks, because the driver is held past the toolkit's exit handlers; a block we lose still
// fails the program. Runs LeakCheckProbe in a child process with the test's sanitizer options.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
  bool passed = false;
  std::string output;
};

Outcome runProbe(std::string const& argument) {
  Outcome outcome;
  std::string const command = std::string(LEAK_CHECK_PROBE) + " " + argument + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    return outcome;
  }
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    outcome.output.append(buffer, n);
  }
  int const status = pclose(pipe);
  outcome.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return outcome;
}

bool leakChecked() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#else
  return false;
#endif
}

TEST(LeakCheckTest, TheDriverOutlivesTheToolkitsExitAndOurOwnLeakStillFails) {
  if (!leakChecked()) {
    GTEST_SKIP() << "built without AddressSanitizer: no leak check at exit";
  }
  struct Case {
    char const* argument;
    bool passes;
  };
  for (Case const& c : {Case{"", true}, Case{"leak", false}}) {
    SCOPED_TRACE(c.argument);
    Outcome const outcome = runProbe(c.argument);
    EXPECT_NE(outcome.output.find("GL driver held"), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.passed, c.passes) << outcome.output;
    bool const reported = outcome.output.find("Direct leak of 4242 byte(s)") != std::string::npos;
    EXPECT_EQ(reported, !c.passes) << outcome.output;
    if (!c.passes) {
      EXPECT_NE(outcome.output.find("plantLeak"), std::string::npos) << outcome.output;
    }
  }
}

}  // namespace
