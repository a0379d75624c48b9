// Linux forms of the clock, the platform queries, random GUIDs and thread identifiers.

#include "util/System.h"

#include <sys/random.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "util/Guid.h"
#include "util/Log.h"
#include "util/Stopwatch.h"

namespace util {

double get_time() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool System::isMac() {
  return false;
}

bool System::isWindows() {
  return false;
}

Guid::Guid() {
  unsigned char bytes[16] = {};
  std::size_t filled = 0;
  while (filled < sizeof bytes) {
    ssize_t n = getrandom(bytes + filled, sizeof bytes - filled, 0);
    if (n > 0) {
      filled += static_cast<std::size_t>(n);
    } else if (errno != EINTR) {
      std::random_device fallback;
      for (; filled < sizeof bytes; ++filled) {
        bytes[filled] = static_cast<unsigned char>(fallback());
      }
    }
  }
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
  data1_ = static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) << 24 | bytes[1] << 16 |
                                     bytes[2] << 8 | bytes[3]);
  data2_ = static_cast<std::int16_t>(bytes[4] << 8 | bytes[5]);
  data3_ = static_cast<std::int16_t>(bytes[6] << 8 | bytes[7]);
  std::memcpy(data4_, bytes + 8, sizeof data4_);
}

long get_thread_id() {
  return static_cast<long>(gettid());
}

}  // namespace util
