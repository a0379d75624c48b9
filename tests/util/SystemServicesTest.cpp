#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/util/TakeString.h"
#include "tests/util/TempDir.h"
#include "util/Paths.h"
#include "util/Stopwatch.h"
#include "util/System.h"

namespace {

using test::take;

TEST(FontPath, ExactFamilyOrFullNameOnly) {
  // Fonts from ttf-bitstream-vera, which scripts/setup installs.
  struct Case {
    const char* name;
    std::optional<std::string> file;
  };
  const std::vector<Case> cases = {
      {"Bitstream Vera Sans", "Vera.ttf"},
      {"bitstream vera sans", "Vera.ttf"},
      {"Bitstream Vera Sans Mono Bold", "VeraMoBd.ttf"},
      {"Serif", std::nullopt},
      {"No Such Font Anywhere", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto path = take(util::get_font_path(c.name));
    ASSERT_EQ(path.has_value(), c.file.has_value());
    if (path) {
      EXPECT_EQ(std::filesystem::path(*path).filename(), *c.file);
      EXPECT_EQ(path->front(), '/');
      EXPECT_TRUE(std::filesystem::exists(*path));
    }
  }
}

// Puts a stand-in xdg-open first on PATH that records its arguments, one per line.
class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string script = dir_.write("bin/xdg-open", "");
    std::filesystem::create_directories(dir_.path("bin"));
    std::ofstream(script) << "#!/bin/sh\n"
                             "printf '%s\\n' \"$#\" \"$@\" > \"$ZUVA_BROWSER_LOG.part\"\n"
                             "mv \"$ZUVA_BROWSER_LOG.part\" \"$ZUVA_BROWSER_LOG\"\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (dir_.path("bin") + ":" + oldPath_).c_str(), 1);
    setenv("ZUVA_BROWSER_LOG", dir_.path("args").c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", oldPath_.c_str(), 1);
    unsetenv("ZUVA_BROWSER_LOG");
  }

  // The arguments the stand-in received, once it has written them.
  std::vector<std::string> receivedArguments() {
    for (int i = 0; i < 500 && !std::filesystem::exists(dir_.path("args")); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream in(dir_.path("args"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      lines.push_back(line);
    }
    return lines;
  }

  test::TempDir dir_;
  std::string oldPath_;
};

TEST_F(BrowserTest, RefusesTextThatIsNoLaunchableUrl) {
  for (const char* text : {"", "example.com", "/etc/passwd", "-h", "javascript:alert(1)", "ftp://host/file",
                           "http://", "http:///path", "http://host/a b", "http://host/\n",
                           "mailto:", "file://", "https://h\xc3\xa9st/", "data:text/html,x"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(util::launch_browser(text));
  }
  EXPECT_FALSE(util::launch_browser(nullptr));
  EXPECT_FALSE(std::filesystem::exists(dir_.path("args")));
}

TEST_F(BrowserTest, PassesTheUrlAsOneArgumentWithoutAShell) {
  const std::string url = "https://example.com/?q=$(touch${IFS}pwned);x=`id`&y='\"|z";
  ASSERT_TRUE(util::launch_browser(url.c_str()));
  EXPECT_EQ(receivedArguments(), (std::vector<std::string>{"1", url}));
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(BrowserTest, AcceptsKnownSchemes) {
  for (const char* url : {"HTTP://example.com", "file:///usr/share/doc", "mailto:someone@example.com"}) {
    SCOPED_TRACE(url);
    std::filesystem::remove(dir_.path("args"));
    ASSERT_TRUE(util::launch_browser(url));
    EXPECT_EQ(receivedArguments(), (std::vector<std::string>{"1", url}));
  }
}

TEST_F(BrowserTest, FailsWhenNoHandlerIsInstalled) {
  setenv("PATH", dir_.path("empty").c_str(), 1);
  EXPECT_FALSE(util::launch_browser("https://example.com/"));
}

TEST(Clock, MonotonicSecondsSinceStartUp) {
  const double before = util::get_time();
  const double steady =
      std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  const double after = util::get_time();
  EXPECT_LE(before, after);
  EXPECT_NEAR(before, steady, 1.0);

  util::Stopwatch stopwatch;
  EXPECT_NEAR(stopwatch.getTimeSinceMark(), util::get_time(), 1.0);
  stopwatch.mark();
  std::this_thread::sleep_for(std::chrono::microseconds(1500));
  const float elapsed = stopwatch.getTimeSinceMark();
  EXPECT_GE(elapsed, 0.0015f);
  EXPECT_LT(elapsed, 1.0f);
}

TEST(System, IsNeitherMacNorWindows) {
  EXPECT_FALSE(util::System::isMac());
  EXPECT_FALSE(util::System::isWindows());
}

}  // namespace
