#pragma once
// What a plug-in module's exported entry points do. The module's own source defines the
// exported functions and forwards to these.
//
// Threads: the host's main thread.

#include "plg/PluginInfo.h"
#include "pluginterfaces/base/ipluginbase.h"

namespace plg {

using CreateInstanceFunction = Steinberg::FUnknown* (*)(void* context);

// On the first call builds the module's factory from the description and registers one
// effect class created by `create`; the factory lives as long as the module. Every call
// returns one more reference to it.
Steinberg::IPluginFactory* get_plugin_factory(const PluginInfo& info, CreateInstanceFunction create);

// What the host gave the factory's setHostContext, or null (also before the factory exists).
Steinberg::FUnknown* get_factory_host_context();

// Linux hosts call these around their use of the module; calls are counted, and an exit
// without a matching entry answers false. The first entry installs the toolkit's X error
// handler (ui/graphics/NativeErrorHandler.h) and the last exit restores the one before it.
bool enter_module();
bool exit_module();

}  // namespace plg
