// The exported entry points of the bundle "Halvern TAMSO Zuva.vst3". exports.map keeps every
// other symbol local, so that hosts with other plug-ins loaded never bind to ours.

#include "meter/BundledPlugin.h"
#include "meter/bundle/BundledViewFactory.h"
#include "plg/vst3/Vst3Module.h"
#include "plg/vst3/Vst3Plugin.h"
#include "util/Paths.h"

extern "C" {

SMTG_EXPORT_SYMBOL Steinberg::IPluginFactory* PLUGIN_API GetPluginFactory() {
  return plg::get_plugin_factory(
      tamso::BundledPlugin::getPluginInfo(),
      &plg::Vst3Plugin<tamso::BundledPlugin, tamso::BundledViewFactory>::createInstance);
}

// Linux hosts call these; the argument is the host's handle of the module.
SMTG_EXPORT_SYMBOL bool ModuleEntry(void*) {
  return plg::enter_module();
}
SMTG_EXPORT_SYMBOL bool ModuleExit() {
  return plg::exit_module();
}

// The macOS entry points, kept for hosts that call them anyway.
SMTG_EXPORT_SYMBOL bool bundleEntry(void*) {
  return true;
}
SMTG_EXPORT_SYMBOL bool bundleExit() {
  return true;
}

}  // extern "C"

namespace {

// At load time, so that the data directory can be found from the module's own address
// whichever entry point a host calls first.
[[maybe_unused]] const bool g_moduleRegistered =
    (util::register_module(tamso::BundledPlugin::BUNDLE_IDENTIFIER,
                           reinterpret_cast<const void*>(&GetPluginFactory)),
     true);

}  // namespace
