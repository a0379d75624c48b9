#include "plg/Version.h"

#include <cstdio>
#include <cstring>

namespace plg {

Version::Version(int major, int minor, int build) {
  set(major, minor, build);
}

void Version::set(int major, int minor, int build) {
  this->major = major;
  this->minor = minor;
  this->build = build;
  // Zero-filled so that the whole block copied to an editor is defined.
  std::memset(text, 0, sizeof text);
  std::snprintf(text, sizeof text, "%d.%d.%d", major, minor, build);
}

}  // namespace plg
