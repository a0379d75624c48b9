#pragma once
// Runs the built zuva as a user does, on sound files written for the test into a private folder,
// with its standard error in a file or on a terminal.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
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

  // `errorsOnTerminal`: standard error goes to a raw pseudo-terminal, as when a person watches, and
  // `errors` holds every byte written to it.
  ZuvaRun run(const std::vector<std::string>& arguments, bool errorsOnTerminal = false) const {
    const std::string out = path("stdout.txt");
    const std::string errors = path("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    int terminal = -1;
    int terminalSide = -1;
    if (errorsOnTerminal) {
      openTerminal(terminal, terminalSide);
      posix_spawn_file_actions_adddup2(&actions, terminalSide, STDERR_FILENO);
    } else {
      posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                       0600);
    }
    std::vector<std::string> words = {ZUVA_TOOL};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
      argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    ZuvaRun result;
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, ZUVA_TOOL, &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (errorsOnTerminal) {
      // Read before waiting, so that zuva never blocks on a full terminal; the reads end when its
      // side closes, at its exit.
      close(terminalSide);
      result.errors = drain(terminal);
      close(terminal);
    }
    if (spawned) {
      int status = 0;
      if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
      }
    }
    result.out = read(out);
    if (!errorsOnTerminal) {
      result.errors = read(errors);
    }
    return result;
  }

 private:
  // A pseudo-terminal that passes bytes through untouched, as a terminal emulator receives them.
  static void openTerminal(int& terminal, int& terminalSide) {
    terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    terminalSide = open(ptsname(terminal), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(terminalSide, 0);
    termios mode{};
    ASSERT_EQ(tcgetattr(terminalSide, &mode), 0);
    cfmakeraw(&mode);
    ASSERT_EQ(tcsetattr(terminalSide, TCSANOW, &mode), 0);
  }

  // Everything until the other side is closed (EIO on Linux) or a read fails.
  static std::string drain(int terminal) {
    std::string bytes;
    char buffer[4096];
    for (;;) {
      const ssize_t count = ::read(terminal, buffer, sizeof buffer);
      if (count <= 0) {
        return bytes;
      }
      bytes.append(buffer, static_cast<std::size_t>(count));
    }
  }

  static std::string read(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::filesystem::path folder_;
};

// What a terminal shows after receiving `bytes`: a carriage return goes back to the start of the
// line, and what follows overwrites it; blanks at the ends of lines are dropped.
inline std::string terminal_screen(const std::string& bytes) {
  std::string screen;
  std::string line;
  std::size_t column = 0;
  const auto endLine = [&] {
    line.erase(line.find_last_not_of(' ') + 1);
    screen += line;
    line.clear();
    column = 0;
  };
  for (const char c : bytes) {
    if (c == '\r') {
      column = 0;
    } else if (c == '\n') {
      endLine();
      screen += '\n';
    } else {
      if (column < line.size()) {
        line[column] = c;
      } else {
        line += c;
      }
      ++column;
    }
  }
  endLine();
  return screen;
}

}  // namespace test
