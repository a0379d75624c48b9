#pragma once
// A VST 3 bundle loaded as a Linux host loads it: dlopen of
// <bundle>/Contents/x86_64-linux/<Name>.so, ModuleEntry with the library handle, then
// GetPluginFactory. Unloading calls ModuleExit and closes the library.

#include <memory>
#include <string>

#include "pluginterfaces/base/ipluginbase.h"
#include "pluginterfaces/base/smartpointer.h"

namespace vst3host {

class Module {
 public:
  // Null with a reason in `error` when the bundle cannot be loaded or lacks its entry points.
  static std::unique_ptr<Module> load(const std::string& bundlePath, std::string& error);
  ~Module();
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  Steinberg::IPluginFactory* getFactory() const { return factory_; }
  // An exported symbol of the library, or null.
  void* getSymbol(const char* name) const;
  const std::string& getLibraryPath() const { return libraryPath_; }

 private:
  Module(void* library, std::string libraryPath);

  void* library_;
  std::string libraryPath_;
  Steinberg::IPtr<Steinberg::IPluginFactory> factory_;
  bool entered_ = false;
};

// <bundle>/Contents/x86_64-linux/<Name>.so for <bundle> = ".../<Name>.vst3".
std::string module_path_of(const std::string& bundlePath);

}  // namespace vst3host
