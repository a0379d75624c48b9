#include "tools/zuva/Progress.h"

#include <algorithm>
#include <cstdio>

namespace zuva {

Progress::Progress(std::ostream& out, std::ostream& before, std::size_t total, bool enabled)
    : out_(out),
      before_(before),
      total_(total),
      enabled_(enabled),
      start_(std::chrono::steady_clock::now()) {}

void Progress::show(std::size_t done) {
  if (!enabled_) {
    return;
  }
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start_);
  const std::string line = describe(done, total_, elapsed);
  if (shownLength_ > 0 && line == shown_) {
    return;
  }
  before_.flush();
  // Padding covers what is left of a longer line before.
  out_ << '\r' << line << std::string(shownLength_ > line.size() ? shownLength_ - line.size() : 0, ' ');
  out_.flush();
  shownLength_ = std::max(line.size(), shownLength_);
  shown_ = line;
}

void Progress::erase() {
  if (shownLength_ == 0) {
    return;
  }
  out_ << '\r' << std::string(shownLength_, ' ') << '\r';
  out_.flush();
  shownLength_ = 0;
}

std::string Progress::describe(std::size_t done, std::size_t total, std::chrono::seconds elapsed) {
  const long long seconds = elapsed.count();
  char time[32];
  if (seconds >= 3600) {
    std::snprintf(time, sizeof time, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  } else {
    std::snprintf(time, sizeof time, "%lld:%02lld", seconds / 60, seconds % 60);
  }
  return std::to_string(done) + " of " + std::to_string(total) + " files, " + time + " elapsed";
}

}  // namespace zuva
