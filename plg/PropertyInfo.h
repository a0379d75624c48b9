#pragma once
// The size a plug-in declares for a property's value block.

#include <cstdint>

namespace plg {

struct PropertyInfo {
  std::uint32_t nBytes = 0;
};

}  // namespace plg
