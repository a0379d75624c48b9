#pragma once
// Collects what is written to standard error while it lives: how a host (or a test) reads
// the log lines of a plug-in module, whose log writes each line to standard error.
//
// Not thread-safe: other threads writing meanwhile end up in the capture as well.

#include <string>

namespace vst3host {

class StderrCapture {
 public:
  StderrCapture();
  ~StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Everything written so far; capturing goes on.
  std::string getText() const;

 private:
  int savedStderr_ = -1;
  int file_ = -1;
};

}  // namespace vst3host
