#pragma once
// Binds a plg::Plugin<double> to VST 3 as one object that is processor and edit controller
// at once. Host parameter identifiers are parameter indexes + 1024; identifier 2 selects a
// preset of the list "Presets". The host's per-channel buffers reach the plug-in as one
// interleaved double buffer, in chunks of at most the announced maximum block size.
//
// Threads: process() runs on the host's audio thread and neither allocates, locks nor logs.
// Everything else runs on the host's main thread, where the controller delegate also calls
// the property operations while process() may run; the plug-in keeps those lock-free.
// A value set on the controller side (setParamNormalized, a preset, setState) is posted to the
// processor side, which takes it over at the start of the next process() without a lock.
//
// Saved component state (little-endian): parameter count N, N plain values as doubles,
// the chunk size S and the plug-in's S chunk bytes, then the selected preset as the tag "Prst"
// and its index (32 bits each). Readers stop after the chunk, so older ones ignore the
// preset, and states without it load as before. Each value is the last one set from either
// side, so a state saved before process() ran again still holds a change the controller made.
// The edit controller's own state is empty.
//
// Host notifications: a restart the host must hear of is never sent from inside a call the
// host is making into us (a host may hold a lock there that restartComponent takes again);
// it is sent from the host's run loop or at the start of the host's next state or view call
// made on the UI thread.

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "plg/BasicParameterList.h"
#include "plg/ParameterInfo.h"
#include "plg/PendingParameterValues.h"
#include "plg/Plugin.h"
#include "plg/PluginInfo.h"
#include "plg/vst3/HostTimer.h"
#include "plg/vst3/IControllerAccess.h"
#include "plg/vst3/SingleComponentEffect.h"
#include "util/Ref.h"

namespace ui {
class Timer;
}

namespace plg {

class ControllerDelegate;
class Vst3ControllerDelegate;
class ViewFactory;

class Vst3Effect : public Steinberg::Vst::SingleComponentEffect, public IControllerAccess {
 public:
  using Processor = Plugin<double>;

  static constexpr Steinberg::Vst::ParamID kFirstParameterId = 1024;
  static constexpr Steinberg::Vst::ParamID kPresetParameterId = 2;
  static constexpr Steinberg::Vst::ProgramListID kPresetListId = 2;

  // `viewFactory` is null for a plug-in without an editor.
  Vst3Effect(const PluginInfo& info, util::Ref<ViewFactory> viewFactory);
  ~Vst3Effect() override;

  // IPluginBase
  Steinberg::tresult PLUGIN_API initialize(Steinberg::FUnknown* context) override;
  Steinberg::tresult PLUGIN_API terminate() override;

  // IAudioProcessor
  Steinberg::tresult PLUGIN_API setBusArrangements(Steinberg::Vst::SpeakerArrangement* inputs,
                                                   Steinberg::int32 numIns,
                                                   Steinberg::Vst::SpeakerArrangement* outputs,
                                                   Steinberg::int32 numOuts) override;
  Steinberg::tresult PLUGIN_API canProcessSampleSize(Steinberg::int32 symbolicSampleSize) override;
  Steinberg::tresult PLUGIN_API setupProcessing(Steinberg::Vst::ProcessSetup& setup) override;
  Steinberg::tresult PLUGIN_API setProcessing(Steinberg::TBool state) override;
  Steinberg::tresult PLUGIN_API process(Steinberg::Vst::ProcessData& data) override;
  Steinberg::uint32 PLUGIN_API getLatencySamples() override;
  Steinberg::uint32 PLUGIN_API getTailSamples() override;

  // IProcessContextRequirements
  Steinberg::uint32 PLUGIN_API getProcessContextRequirements() override;

  // IEditController
  Steinberg::tresult PLUGIN_API setComponentHandler(Steinberg::Vst::IComponentHandler* handler) override;
  Steinberg::tresult PLUGIN_API setParamNormalized(Steinberg::Vst::ParamID id,
                                                   Steinberg::Vst::ParamValue value) override;
  // A new Vst3View for a name beginning with "editor" when the plug-in has a view factory;
  // null otherwise.
  Steinberg::IPlugView* PLUGIN_API createView(Steinberg::FIDString name) override;

  // The one delegate of this instance, which editor views share.
  ControllerDelegate* getControllerDelegate() const;

  // IControllerAccess
  ControllerDelegate* PLUGIN_API getDelegate() override { return getControllerDelegate(); }

  // FUnknown, for the interfaces above and IControllerAccess.
  Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
  Steinberg::uint32 PLUGIN_API addRef() override { return SingleComponentEffect::addRef(); }
  Steinberg::uint32 PLUGIN_API release() override { return SingleComponentEffect::release(); }

  // For the controller delegate. Refuse unknown identifiers and blocks whose size does not
  // fit the plug-in's declared one; *nBytes is the capacity on entry and the size on return.
  bool getPropertyValue(unsigned id, void* data, unsigned* nBytes);
  // The host parameter of plug-in parameter `index`, or null past the end of the list.
  Steinberg::Vst::Parameter* getPluginParameter(unsigned index);
  bool setPropertyValue(unsigned id, const void* data, unsigned nBytes);

 protected:
  Steinberg::tresult loadComponentState(Steinberg::IBStream* state) override;
  Steinberg::tresult saveComponentState(Steinberg::IBStream* state) override;

  virtual std::unique_ptr<Processor> createPlugin() = 0;

 private:
  // Sets parameter `index` to `plain` on both sides, the controller's at once and the
  // processor's at the next block.
  void applyPlainValue(unsigned index, double plain);
  void selectPreset(Steinberg::Vst::Parameter& selection);
  // Restart flags are collected here and sent later by deliverNotifications().
  void oweRestart(Steinberg::int32 flags);
  void deliverNotifications();
  // The host's next state or view call lets owed notifications out, when it comes on the
  // thread that initialized us (hosts without a run loop give us no other moment).
  void deliverNotificationsOnUiThread();
  void startHostTimer();
  void startControllerTask();
  // Every tick of the host's run loop, on its UI thread.
  void onHostTimer();
  template <typename Sample>
  void moveAudio(Steinberg::Vst::AudioBusBuffers& input, Steinberg::Vst::AudioBusBuffers& output,
                 unsigned frames);
  void readInputChanges(Steinberg::Vst::IParameterChanges* changes);
  // What the plug-in changed during the block: saved, and sent to the host when it gives
  // `changes` (which may be null).
  void takeOverPluginChanges(Steinberg::Vst::IParameterChanges* changes);
  bool chooseArrangement(Steinberg::Vst::SpeakerArrangement requested, unsigned channelCount,
                         Steinberg::Vst::SpeakerArrangement& chosen) const;

  const PluginInfo& info_;
  std::unique_ptr<Processor> plugin_;
  util::Ref<Vst3ControllerDelegate> delegate_;
  util::Ref<ViewFactory> viewFactory_;
  // Processor side: the values of the current block and of the block's start.
  BasicParameterList values_;
  BasicParameterList lastValues_;
  // From the controller side to the processor side.
  PendingParameterValues pendingValues_;
  // The last value set from either side, which a saved state holds.
  BasicParameterList savedValues_;
  std::atomic<Steinberg::int32> owedRestartFlags_{0};
  Steinberg::IPtr<HostTimer> hostTimer_;
  // Runs the plug-in's controller task when it asks for one; null otherwise.
  std::unique_ptr<ui::Timer> controllerTimer_;
  std::thread::id uiThread_;
  // Each parameter's plain range, for converting the host's normalised values.
  std::vector<ParameterInfo> parameterInfos_;
  std::vector<double> interleaved_;
  unsigned maxBlockSize_ = 0;
};

}  // namespace plg
