#pragma once
// The VST 3 adapter for one concrete plug-in class P: a Vst3Effect that creates a P on
// initialize. P derives from plg::Plugin<double> and has a default constructor and a static
// getPluginInfo() answering its description. F is the plug-in's editor: a plg::ViewFactory
// with a default constructor, made once per instance, or void for a plug-in without one.

#include <type_traits>

#include "plg/vst3/Vst3Effect.h"
#include "plg/view/ViewFactory.h"
#include "util/Log.h"

namespace plg {

template <typename P, typename F = void>
class Vst3Plugin : public Vst3Effect {
 public:
  Vst3Plugin() : Vst3Effect(P::getPluginInfo(), createViewFactory()) {}

  // The factory's creation function: a new adapter with one reference.
  static Steinberg::FUnknown* createInstance(void*) {
    util::Log::log(util::LOG_LEVEL_DEBUG, "Vst3Plugin::createInstance");
    return static_cast<Steinberg::Vst::IAudioProcessor*>(new Vst3Plugin);
  }

  OBJ_METHODS(Vst3Plugin, SingleComponentEffect)

 protected:
  std::unique_ptr<Processor> createPlugin() override { return std::make_unique<P>(); }

 private:
  static util::Ref<ViewFactory> createViewFactory() {
    if constexpr (std::is_void_v<F>) {
      return nullptr;
    } else {
      return util::Ref<ViewFactory>::adopt(new F);
    }
  }
};

}  // namespace plg
