#include "ui/core/detail/IndexCheck.h"

#include "util/Log.h"

namespace ui::detail {

bool checkIndex(char const* operation, long long index, unsigned int size) {
  if (index >= 0 && index < static_cast<long long>(size)) {
    return true;
  }
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
        << operation << ": index " << index << " is out of range (" << size << " elements); refused.";
  }
  return false;
}

}  // namespace ui::detail
