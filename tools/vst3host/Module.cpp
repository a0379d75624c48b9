#include "tools/vst3host/Module.h"

#include <dlfcn.h>

namespace vst3host {

namespace {

using GetFactoryFunction = Steinberg::IPluginFactory* (*)();
using ModuleEntryFunction = bool (*)(void*);
using ModuleExitFunction = bool (*)();

}  // namespace

std::string module_path_of(const std::string& bundlePath) {
  std::string bundle = bundlePath;
  while (bundle.size() > 1 && bundle.back() == '/') {
    bundle.pop_back();
  }
  const std::size_t slash = bundle.rfind('/');
  std::string name = slash == std::string::npos ? bundle : bundle.substr(slash + 1);
  const std::string suffix = ".vst3";
  if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
    name.resize(name.size() - suffix.size());
  }
  return bundle + "/Contents/x86_64-linux/" + name + ".so";
}

Module::Module(void* library, std::string libraryPath)
    : library_(library), libraryPath_(std::move(libraryPath)) {}

std::unique_ptr<Module> Module::load(const std::string& bundlePath, std::string& error) {
  const std::string path = module_path_of(bundlePath);
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* reason = dlerror();
    error = "cannot load " + path + ": " + (reason ? reason : "unknown error");
    return nullptr;
  }
  std::unique_ptr<Module> module(new Module(library, path));
  auto entry = reinterpret_cast<ModuleEntryFunction>(module->getSymbol("ModuleEntry"));
  auto getFactory = reinterpret_cast<GetFactoryFunction>(module->getSymbol("GetPluginFactory"));
  if (!entry || !getFactory) {
    error = path + " lacks ModuleEntry or GetPluginFactory";
    return nullptr;
  }
  if (!entry(library)) {
    error = "ModuleEntry of " + path + " failed";
    return nullptr;
  }
  module->entered_ = true;
  // GetPluginFactory hands over one reference.
  module->factory_ = Steinberg::owned(getFactory());
  if (!module->factory_) {
    error = "GetPluginFactory of " + path + " returned null";
    return nullptr;
  }
  return module;
}

Module::~Module() {
  factory_ = nullptr;
  if (entered_) {
    if (auto exit = reinterpret_cast<ModuleExitFunction>(getSymbol("ModuleExit"))) {
      exit();
    }
  }
  dlclose(library_);
}

void* Module::getSymbol(const char* name) const {
  return dlsym(library_, name);
}

}  // namespace vst3host
