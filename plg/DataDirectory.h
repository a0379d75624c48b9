#pragma once
// Where a plug-in's resources live: the resources folder inside its loaded bundle.

#include <string>

namespace plg {

// The folder of the loaded bundle `bundleIdentifier`, then `resourcesPath` (relative to the
// bundle's parent folder), then "/". Empty, after logging why, when the bundle is not found.
std::string find_data_directory(const char* bundleIdentifier, const char* resourcesPath);

}  // namespace plg
