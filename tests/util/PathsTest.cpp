#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/util/TakeString.h"
#include "tests/util/TempDir.h"
#include "util/Paths.h"

namespace {

using test::take;

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      old_ = old;
    }
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct PathCase {
  const char* path;
  std::optional<std::string> filePart;
  std::string pathPart;
  bool relative;
};

TEST(Paths, SplitsPaths) {
  const std::vector<PathCase> cases = {
      {"/a/b/c.txt", "c.txt", "/a/b/", false},
      {"/a/b/", std::nullopt, "/a/b/", false},
      {"", std::nullopt, "", true},
      {"/", std::nullopt, "/", false},
      {"/c.txt", "c.txt", "/", false},
      {"a/b", "b", "a/", true},
      {"name", "name", "./", true},
      {"dir/archive.zip|member.png", "archive.zip|member.png", "dir/", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(take(util::get_file_part(c.path)), c.filePart);
    EXPECT_EQ(take(util::get_path_part(c.path)), c.pathPart);
    EXPECT_EQ(util::is_path_relative(c.path), c.relative);
  }
}

// Scripts pass nil for a path (found by ui_script_bindings_fuzz).
TEST(Paths, NullPathIsRefusedWithAWarning) {
  test::LogCapture log;
  EXPECT_EQ(util::get_file_part(nullptr), nullptr);
  EXPECT_EQ(util::get_path_part(nullptr), nullptr);
  EXPECT_FALSE(util::is_path_relative(nullptr));
  EXPECT_EQ(log.messages(),
            (std::vector<std::string>{"get_file_part: no path given.", "get_path_part: no path given.",
                                      "is_path_relative: no path given."}));
}

TEST(Paths, CreateDirectoryOneLevel) {
  test::TempDir dir;
  const std::string file = dir.write("file", "x");
  struct Case {
    std::string path;
    bool created;
  };
  const std::vector<Case> cases = {
      {dir.path("new"), true},
      {dir.path("new"), true},
      {dir.root(), true},
      {file, false},
      {dir.path("missing/child"), false},
      {dir.path("new/"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(util::create_directory(c.path.c_str()), c.created);
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.path("new")));
}

TEST(Paths, FileContents) {
  test::TempDir dir;
  const std::string bytes("a\0b\xff", 4);
  void* data = nullptr;
  long size = -1;
  ASSERT_TRUE(util::get_file_contents(dir.write("bytes", bytes).c_str(), &data, &size));
  EXPECT_EQ(std::string(static_cast<char*>(data), size), bytes);
  std::free(data);

  data = nullptr;
  ASSERT_TRUE(util::get_file_contents(dir.write("empty", "").c_str(), &data, &size));
  EXPECT_EQ(size, 0);
  std::free(data);

  void* untouched = &size;
  long untouchedSize = 77;
  EXPECT_FALSE(util::get_file_contents(dir.path("missing").c_str(), &untouched, &untouchedSize));
  EXPECT_FALSE(util::get_file_contents(dir.root().c_str(), &untouched, &untouchedSize));
  EXPECT_EQ(untouched, &size);
  EXPECT_EQ(untouchedSize, 77);
}

TEST(Paths, TempFileIsCreatedPrivatelyInTmpdir) {
  test::TempDir dir;
  ScopedEnv tmpdir("TMPDIR", dir.root().c_str());
  auto first = take(util::get_temp_file_name());
  auto second = take(util::get_temp_file_name());
  ASSERT_TRUE(first && second);
  EXPECT_NE(*first, *second);
  EXPECT_EQ(take(util::get_path_part(first->c_str())), dir.root() + "/");
  struct stat status {};
  ASSERT_EQ(stat(first->c_str(), &status), 0);
  EXPECT_TRUE(S_ISREG(status.st_mode));
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_EQ(status.st_size, 0);
}

TEST(Paths, TempFileFailsInAMissingDirectory) {
  test::TempDir dir;
  ScopedEnv tmpdir("TMPDIR", dir.path("missing").c_str());
  EXPECT_EQ(take(util::get_temp_file_name()), std::nullopt);
}

TEST(Paths, ApplicationDataFollowsXdg) {
  test::TempDir dir;
  {
    ScopedEnv home("HOME", dir.path("home").c_str());
    ScopedEnv dataHome("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(take(util::get_user_application_data_path()), dir.path("home/.local/share/"));
    EXPECT_EQ(take(util::get_user_application_data_path("V", "P", false)), dir.path("home/.local/share/P/"));
    EXPECT_FALSE(std::filesystem::exists(dir.path("home")));
    EXPECT_EQ(take(util::get_user_application_data_path("V", "P", true)), dir.path("home/.local/share/P/"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path("home/.local/share/P")));
  }
  {
    ScopedEnv dataHome("XDG_DATA_HOME", dir.path("data/").c_str());
    EXPECT_EQ(take(util::get_user_application_data_path()), dir.path("data/"));
  }
  {
    ScopedEnv home("HOME", dir.path("home").c_str());
    ScopedEnv dataHome("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(take(util::get_user_application_data_path()), dir.path("home/.local/share/"));
  }
  {
    ScopedEnv home("HOME", nullptr);
    ScopedEnv dataHome("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(take(util::get_user_application_data_path()), std::nullopt);
  }
  ScopedEnv dataHome("XDG_DATA_HOME", dir.write("plainfile", "x").c_str());
  EXPECT_EQ(take(util::get_user_application_data_path("V", "P", true)), std::nullopt);
}

}  // namespace
