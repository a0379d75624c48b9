/*
 * Builds the module's single plug-in factory and hands out references to it. The factory is built
 * lazily on the first get_plugin_factory call. Its pointer is also kept in an atomic, so
 * get_factory_host_context can reach the host context without the factory's owner. A counter makes
 * enter_module and exit_module nest, so only the outermost pair installs and restores the native
 * error handler.
 */
#include "plg/vst3/Vst3Module.h"

#include <atomic>

#include "plg/vst3/CPluginFactory.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "ui/graphics/NativeErrorHandler.h"

namespace plg {

using namespace Steinberg;

namespace {

std::atomic<int> g_moduleEntries{0};
std::atomic<CPluginFactory*> g_factory{nullptr};

IPtr<CPluginFactory> buildFactory(const PluginInfo& info, CreateInstanceFunction create) {
  auto factory =
      owned(new CPluginFactory(PFactoryInfo(info.vendor, info.url, info.email, PFactoryInfo::kUnicode)));
  TUID cid;
  for (int word = 0; word < 4; ++word) {
    for (int byte = 0; byte < 4; ++byte) {
      // Each classId word is laid out most significant byte first, e.g. 0x12345678 gives the bytes
      // 0x12, 0x34, 0x56, 0x78.
      cid[word * 4 + byte] = static_cast<char>(info.classId[word] >> (24 - 8 * byte));
    }
  }
  const PClassInfo2 classInfo(cid, PClassInfo::kManyInstances, kVstAudioEffectClass, info.name, 0,
                              Vst::PlugType::kFx, nullptr, info.version.toString(), "VST 3.7.5");
  factory->registerClass(classInfo, create);
  return factory;
}

}  // namespace

IPluginFactory* get_plugin_factory(const PluginInfo& info, CreateInstanceFunction create) {
  // The function-local static is initialised once, so a later call's `info` and `create` are
  // ignored.
  static const IPtr<CPluginFactory> factory = buildFactory(info, create);
  g_factory.store(factory.get());
  // The static holds one reference for the module's lifetime, and each caller gets one more of its
  // own.
  factory->addRef();
  return factory;
}

FUnknown* get_factory_host_context() {
  CPluginFactory* factory = g_factory.load();
  return factory ? factory->getHostContext() : nullptr;
}

bool enter_module() {
  if (g_moduleEntries.fetch_add(1) == 0) {
    ui::installNativeErrorHandler();
  }
  return true;
}

bool exit_module() {
  int entries = g_moduleEntries.load();
  // Decrements only while positive; a failed exchange reloads `entries` and retries, so `entries`
  // ends as the count before this exit.
  while (entries > 0 && !g_moduleEntries.compare_exchange_weak(entries, entries - 1)) {
  }
  // A count of 1 before the decrement means this exit closed the outermost entry.
  if (entries == 1) {
    ui::restoreNativeErrorHandler();
  }
  return entries > 0;
}

}  // namespace plg
