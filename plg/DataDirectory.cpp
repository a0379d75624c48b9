#include "plg/DataDirectory.h"

#include <cstdlib>

#include "util/Log.h"
#include "util/Paths.h"

namespace plg {

std::string find_data_directory(const char* bundleIdentifier, const char* resourcesPath) {
  const bool warn = util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING;
  char* module = bundleIdentifier ? util::get_module_file_name(bundleIdentifier) : nullptr;
  const bool found = module != nullptr;
  const std::string bundle = found ? module : "";
  std::free(module);
  std::string directory;
  if (!found) {
    if (warn && bundleIdentifier) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "Plugin: Failed to get module file name (" << bundleIdentifier << ").";
    } else if (warn) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream() << "Plugin: Failed to get module name.";
    }
  } else if (const std::size_t slash = bundle.rfind('/'); slash == std::string::npos) {
    if (warn) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "Plugin: Failed to get module path (" << bundle << ").";
    }
  } else {
    directory = bundle.substr(0, slash + 1) + (resourcesPath ? resourcesPath : "") + "/";
  }
  if (directory.empty() && warn) {
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream() << "Plugin: Failed to get module directory.";
  }
  return directory;
}

}  // namespace plg
