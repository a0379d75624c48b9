#include "ui/platform/linux/toolkit/DialogTool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "ui/core/RunLoop.h"
#include "util/Log.h"

extern char** environ;

namespace ui {

namespace {

// Set when the tools were found missing, cleared when one runs: one warning per outage.
bool missingReported = false;

// The tool's standard output, read as it arrives; done at end of file.
class OutputReader : public RunLoop::EventSource {
 public:
  explicit OutputReader(int fd) : fd_(fd) {}

  void dispatchEvents() override {
    char buffer[4096];
    for (;;) {
      ssize_t const count = read(fd_, buffer, sizeof buffer);
      if (count > 0) {
        text.append(buffer, static_cast<std::size_t>(count));
      } else if (count < 0 && errno == EINTR) {
        continue;
      } else {
        // End of file, or an error other than "nothing yet": either way nothing more comes.
        done = count == 0 || errno != EAGAIN;
        return;
      }
    }
  }
  int getFileDescriptor() const override { return fd_; }

  std::string text;
  bool done = false;

 private:
  int fd_;
};

// The child's exit, through a process descriptor that becomes readable when it ends.
class ExitWatcher : public RunLoop::EventSource {
 public:
  ExitWatcher(pid_t child, int pidFd) : child_(child), pidFd_(pidFd) {}

  void dispatchEvents() override {
    pid_t const result = waitpid(child_, nullptr, WNOHANG);
    done = result == child_ || (result < 0 && errno != EINTR);
  }
  int getFileDescriptor() const override { return pidFd_; }

  bool done = false;

 private:
  pid_t child_;
  int pidFd_;
};

// Serves the loop until `source` is done.
template <typename Source>
void runModalUntilDone(RunLoop& loop, Source& source) {
  loop.addEventSource(&source);
  loop.runModal(source.done);
  loop.removeEventSource(&source);
}

void reap(RunLoop& loop, pid_t child) {
  if (waitpid(child, nullptr, WNOHANG) == child) {
    return;
  }
  int const pidFd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
  if (pidFd < 0) {
    // No process descriptors (a kernel before 5.3): the child has closed its output and is
    // on its way out.
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    return;
  }
  ExitWatcher watcher(child, pidFd);
  runModalUntilDone(loop, watcher);
  close(pidFd);
}

// Starts `argv[0]` with its output on a new pipe; the pipe's read end, or -1 when the
// program cannot be started.
int spawn(std::vector<std::string> const& arguments, pid_t& child) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) {
    return -1;
  }
  std::vector<char*> argv;
  for (std::string const& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  int const result = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (result != 0) {
    close(fds[0]);
    return -1;
  }
  fcntl(fds[0], F_SETFL, fcntl(fds[0], F_GETFL) | O_NONBLOCK);
  return fds[0];
}

}  // namespace

std::optional<std::string> DialogTool::run(std::function<std::vector<std::string>(Kind)> const& arguments) {
  RunLoop* loop = RunLoop::getCurrent();
  if (loop == nullptr) {
    util::Log::log(util::LOG_LEVEL_WARNING, "DialogTool: panels open on the user-interface thread only.");
    return std::nullopt;
  }
  for (auto const& [kind, program] :
       {std::pair{DIALOG_TOOL_ZENITY, "zenity"}, std::pair{DIALOG_TOOL_KDIALOG, "kdialog"}}) {
    std::vector<std::string> argv{program};
    for (std::string& argument : arguments(kind)) {
      argv.push_back(std::move(argument));
    }
    pid_t child = 0;
    int const output = spawn(argv, child);
    if (output < 0) {
      continue;
    }
    missingReported = false;
    OutputReader reader(output);
    runModalUntilDone(*loop, reader);
    close(output);
    reap(*loop, child);
    return reader.text.substr(0, reader.text.find('\n'));
  }
  if (!missingReported) {
    missingReported = true;
    util::Log::log(util::LOG_LEVEL_WARNING,
                   "DialogTool: neither zenity nor kdialog can be started; file and colour panels act as "
                   "cancelled.");
  }
  return std::nullopt;
}

}  // namespace ui
