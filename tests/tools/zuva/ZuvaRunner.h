#pragma once
// Runs the built zuva as a user does, on sound files written for the test into a private folder.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace test {

struct ZuvaRun {
  int status = -1;  // exit status; -1 when zuva did not run or did not exit
  std::string out;
  std::string errors;

  nlohmann::json json() const { return nlohmann::json::parse(out); }
};

class ZuvaRunner {
 public:
  ZuvaRunner() {
    char pattern[] = "/tmp/zuva-test-XXXXXX";
    folder_ = mkdtemp(pattern);
  }
  ~ZuvaRunner() { std::filesystem::remove_all(folder_); }
  ZuvaRunner(const ZuvaRunner&) = delete;
  ZuvaRunner& operator=(const ZuvaRunner&) = delete;

  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  // Writes interleaved samples in the format `format` (SF_FORMAT_...); the path.
  std::string write(const std::string& name, const std::vector<double>& signal, unsigned channels, int rate,
                    int format = SF_FORMAT_WAV | SF_FORMAT_FLOAT) const {
    const std::string file = path(name);
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = static_cast<int>(channels);
    info.format = format;
    SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
    EXPECT_NE(sound, nullptr) << name << ": " << sf_strerror(nullptr);
    if (sound) {
      EXPECT_EQ(sf_writef_double(sound, signal.data(), static_cast<sf_count_t>(signal.size() / channels)),
                static_cast<sf_count_t>(signal.size() / channels));
      sf_close(sound);
    }
    return file;
  }

  ZuvaRun run(const std::vector<std::string>& arguments) const {
    const std::string out = path("stdout.txt");
    const std::string errors = path("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::vector<std::string> words = {ZUVA_TOOL};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
      argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    ZuvaRun result;
    pid_t pid = 0;
    if (posix_spawn(&pid, ZUVA_TOOL, &actions, nullptr, argv.data(), environ) == 0) {
      int status = 0;
      if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
      }
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = read(out);
    result.errors = read(errors);
    return result;
  }

 private:
  static std::string read(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path folder_;
};

}  // namespace test
