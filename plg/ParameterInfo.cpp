#include "plg/ParameterInfo.h"

#include <cstring>

namespace plg {

void ParameterInfo::setName(const char* s) {
  const std::size_t length = s ? strnlen(s, MAX_NAME_LENGTH) : 0;
  std::memcpy(name, s ? s : "", length);
  name[length] = '\0';
}

}  // namespace plg
