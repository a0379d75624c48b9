#pragma once
// Which platform the build runs on, for scripts and the few places that differ.

namespace util {

class System {
 public:
  static bool isMac();
  static bool isWindows();
};

}  // namespace util
