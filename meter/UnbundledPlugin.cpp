#include "meter/UnbundledPlugin.h"

namespace tamso {

void UnbundledPlugin::getPropertyInfo(unsigned id, plg::PropertyInfo& info) {
  if (id == plg::PROPERTY_DATA_DIRECTORY) {
    info.nBytes = 1;
  } else {
    Plugin::getPropertyInfo(id, info);
  }
}

void UnbundledPlugin::getPropertyValue(unsigned id, void* data) {
  if (id == plg::PROPERTY_DATA_DIRECTORY) {
    *static_cast<char*>(data) = '\0';
  } else {
    Plugin::getPropertyValue(id, data);
  }
}

}  // namespace tamso
