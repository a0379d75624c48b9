#pragma once
// A plug-in version. The record travels byte for byte as a property block, so its layout is
// fixed: three signed 32-bit numbers and their "%d.%d.%d" text.

#include <cstdint>

namespace plg {

struct Version {
  Version() : Version(0, 0, 0) {}
  explicit Version(int major) : Version(major, 0, 0) {}
  Version(int major, int minor) : Version(major, minor, 0) {}
  Version(int major, int minor, int build);

  // Sets the numbers and refreshes the text; write the fields through here.
  void set(int major, int minor, int build);
  const char* toString() const { return text; }

  std::int32_t major;
  std::int32_t minor;
  std::int32_t build;
  char text[32];
};

static_assert(sizeof(Version) == 44, "Version is copied byte for byte between plug-in and editor");

}  // namespace plg
