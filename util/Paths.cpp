#include "util/Paths.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "util/Log.h"

namespace util {

namespace {

// Scripts pass nil for a path as readily as a text.
bool isNullPath(const char* path, const char* function) {
  if (path != nullptr) {
    return false;
  }
  if (Log::getReportingLevel() >= LOG_LEVEL_WARNING) {
    Log(LOG_LEVEL_WARNING).getOutputStream() << function << ": no path given.";
  }
  return true;
}

}  // namespace

char* get_file_part(const char* path) {
  if (isNullPath(path, "get_file_part")) {
    return nullptr;
  }
  std::size_t length = std::strlen(path);
  if (length == 0 || path[length - 1] == '/') {
    return nullptr;
  }
  const char* slash = std::strrchr(path, '/');
  return strdup(slash ? slash + 1 : path);
}

char* get_path_part(const char* path) {
  if (isNullPath(path, "get_path_part")) {
    return nullptr;
  }
  std::size_t length = std::strlen(path);
  if (length == 0 || path[length - 1] == '/') {
    return strdup(path);
  }
  const char* slash = std::strrchr(path, '/');
  if (!slash) {
    return strdup("./");
  }
  return strndup(path, static_cast<std::size_t>(slash - path) + 1);
}

bool is_path_relative(const char* path) {
  return !isNullPath(path, "is_path_relative") && path[0] != '/';
}

char* get_user_application_data_path(const char*, const char* product, bool create) {
  char* base = get_user_application_data_path();
  if (!base) {
    return nullptr;
  }
  std::string path = std::string(base) + product + "/";
  std::free(base);
  if (create) {
    // Fresh accounts may lack ~/.local/share itself.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
      if (!create_directory(path.substr(0, slash).c_str())) {
        return nullptr;
      }
    }
  }
  return strdup(path.c_str());
}

}  // namespace util
