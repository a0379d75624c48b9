#include "tools/vst3host/StderrCapture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace vst3host {

StderrCapture::StderrCapture() {
  char path[] = "/tmp/vst3host-stderr-XXXXXX";
  file_ = mkstemp(path);
  if (file_ < 0) {
    return;
  }
  unlink(path);
  std::fflush(stderr);
  savedStderr_ = dup(STDERR_FILENO);
  dup2(file_, STDERR_FILENO);
}

StderrCapture::~StderrCapture() {
  if (savedStderr_ >= 0) {
    std::fflush(stderr);
    dup2(savedStderr_, STDERR_FILENO);
    close(savedStderr_);
  }
  if (file_ >= 0) {
    close(file_);
  }
}

std::string StderrCapture::getText() const {
  std::fflush(stderr);
  std::string text;
  char buffer[4096];
  ssize_t n = 0;
  for (off_t offset = 0; file_ >= 0 && (n = pread(file_, buffer, sizeof buffer, offset)) > 0; offset += n) {
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

}  // namespace vst3host
