// Linux forms of the file and folder services: XDG for per-user data, mkstemp for
// temporary files, dladdr for the loaded bundle.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "util/Paths.h"

namespace util {

namespace {

std::mutex modulesLock;
std::map<std::string, const void*>& registeredModules() {
  static std::map<std::string, const void*> modules;
  return modules;
}

std::string withTrailingSlash(std::string path) {
  if (path.empty() || path.back() != '/') {
    path += '/';
  }
  return path;
}

// ".../<Name>.vst3" when `file` is ".../<Name>.vst3/Contents/<arch>-linux/<Name>.so".
std::string bundleOfModule(const std::string& file) {
  std::size_t nameStart = file.rfind('/');
  if (nameStart == std::string::npos) {
    return {};
  }
  std::string soName = file.substr(nameStart + 1);
  const std::string soSuffix = ".so";
  if (soName.size() <= soSuffix.size() || soName.compare(soName.size() - 3, 3, soSuffix) != 0) {
    return {};
  }
  std::string name = soName.substr(0, soName.size() - soSuffix.size());
  std::size_t archStart = file.rfind('/', nameStart - 1);
  if (archStart == std::string::npos) {
    return {};
  }
  std::string arch = file.substr(archStart + 1, nameStart - archStart - 1);
  const std::string linuxSuffix = "-linux";
  if (arch.size() <= linuxSuffix.size() ||
      arch.compare(arch.size() - linuxSuffix.size(), linuxSuffix.size(), linuxSuffix) != 0) {
    return {};
  }
  const std::string bundleEnd = "/" + name + ".vst3/Contents";
  std::string bundleAndContents = file.substr(0, archStart);
  if (bundleAndContents.size() <= bundleEnd.size() ||
      bundleAndContents.compare(bundleAndContents.size() - bundleEnd.size(), bundleEnd.size(), bundleEnd) !=
          0) {
    return {};
  }
  return bundleAndContents.substr(0, bundleAndContents.size() - std::strlen("/Contents"));
}

}  // namespace

void register_module(const char* bundleIdentifier, const void* addressInModule) {
  std::lock_guard lock(modulesLock);
  registeredModules()[bundleIdentifier] = addressInModule;
}

char* get_module_file_name(const char* bundleIdentifier) {
  const void* address = nullptr;
  {
    std::lock_guard lock(modulesLock);
    auto it = registeredModules().find(bundleIdentifier);
    if (it == registeredModules().end()) {
      return nullptr;
    }
    address = it->second;
  }
  Dl_info info{};
  if (!dladdr(address, &info) || !info.dli_fname) {
    return nullptr;
  }
  char* resolved = realpath(info.dli_fname, nullptr);
  if (!resolved) {
    return nullptr;
  }
  std::string bundle = bundleOfModule(resolved);
  std::free(resolved);
  return bundle.empty() ? nullptr : strdup(bundle.c_str());
}

char* get_user_application_data_path() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // The XDG rules say a relative value is to be ignored.
  if (dataHome && dataHome[0] == '/') {
    return strdup(withTrailingSlash(dataHome).c_str());
  }
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') {
    return nullptr;
  }
  return strdup((withTrailingSlash(home) + ".local/share/").c_str());
}

bool create_directory(const char* path) {
  if (mkdir(path, 0777) == 0) {
    return true;
  }
  if (errno != EEXIST) {
    return false;
  }
  struct stat status {};
  return stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

bool get_file_contents(const char* path, void** data, long* size) {
  FILE* file = std::fopen(path, "rb");
  if (!file) {
    return false;
  }
  // Directories and devices have no size to read; refusing them also keeps a bogus
  // length from reaching the allocator.
  struct stat status {};
  long length = -1;
  if (fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode) && std::fseek(file, 0, SEEK_END) == 0) {
    length = std::ftell(file);
  }
  if (length < 0 || std::fseek(file, 0, SEEK_SET) != 0) {
    std::fclose(file);
    return false;
  }
  void* buffer = std::calloc(length > 0 ? static_cast<std::size_t>(length) : 1, 1);
  if (!buffer) {
    std::fclose(file);
    return false;
  }
  std::size_t read = std::fread(buffer, 1, static_cast<std::size_t>(length), file);
  if (read < static_cast<std::size_t>(length) && std::ferror(file)) {
    std::free(buffer);
    std::fclose(file);
    return false;
  }
  std::fclose(file);
  *data = buffer;
  *size = length;
  return true;
}

char* get_temp_file_name() {
  const char* directory = std::getenv("TMPDIR");
  if (!directory || directory[0] != '/') {
    directory = "/tmp";
  }
  std::string pattern = withTrailingSlash(directory) + "zuva-XXXXXX";
  int fd = mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    return nullptr;
  }
  close(fd);
  return strdup(pattern.c_str());
}

}  // namespace util
