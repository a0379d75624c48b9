#include "plg/PropertyAccess.h"

#include "util/Log.h"

namespace plg {

namespace {

void warnSize(const char* owner, const char* operation, unsigned declared, unsigned given) {
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
        << owner << "::" << operation << "() error=\"invalid nBytes\" propertyInfo.nBytes=" << declared
        << " nBytes=" << given;
  }
}

}  // namespace

bool get_property_value(Plugin<double>& plugin, unsigned id, void* data, unsigned* nBytes,
                        const char* owner) {
  if (!data || !nBytes) {
    return false;
  }
  PropertyInfo info;
  plugin.getPropertyInfo(id, info);
  // A declared size of 0 is an identifier the plug-in does not know; it has said so.
  if (info.nBytes == 0) {
    return false;
  }
  if (*nBytes < info.nBytes) {
    warnSize(owner, "getPropertyValue", info.nBytes, *nBytes);
    return false;
  }
  *nBytes = info.nBytes;
  plugin.getPropertyValue(id, data);
  return true;
}

bool set_property_value(Plugin<double>& plugin, unsigned id, const void* data, unsigned nBytes,
                        const char* owner) {
  if (!data) {
    return false;
  }
  PropertyInfo info;
  plugin.getPropertyInfo(id, info);
  if (nBytes != info.nBytes) {
    if (info.nBytes != 0) {
      warnSize(owner, "setPropertyValue", info.nBytes, nBytes);
    }
    return false;
  }
  return plugin.setPropertyValue(id, data, nBytes);
}

}  // namespace plg
