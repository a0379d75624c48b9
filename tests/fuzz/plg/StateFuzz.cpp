// Fuzz target: the saved component state, read by the VST 3 adapter's setState on the meter
// plug-in as the bundle makes it (without its editor), created and initialised in-process as a
// host would. The input is the state stream's bytes, offered through the SDK's memory stream.
//
// A state the adapter accepts must round-trip: what getState then writes must be accepted
// again and written back unchanged. A broken round trip aborts, so it counts as a finding.
//
// Known limits: building the meter's filters and windows costs far more than an input, so one
// instance serves every input; an input starts from the values the one before it left (which a
// host's project reload also does), and a finding is confirmed by running its input alone.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "meter/BundledPlugin.h"
#include "plg/vst3/Vst3Plugin.h"
#include "public.sdk/source/common/memorystream.h"
#include "tests/fuzz/support/InputFile.h"
#include "tools/vst3host/ComponentHandler.h"
#include "tools/vst3host/HostContext.h"

namespace {

using namespace Steinberg;
using Adapter = plg::Vst3Plugin<tamso::BundledPlugin>;

// The adapter's state written into a new stream; null when getState refuses.
IPtr<MemoryStream> saveState(Vst::IComponent& component) {
  auto stream = owned(new MemoryStream);
  return component.getState(stream) == kResultOk ? stream : nullptr;
}

tresult loadState(Vst::IComponent& component, MemoryStream& stream) {
  stream.seek(0, IBStream::kIBSeekSet, nullptr);
  return component.setState(&stream);
}

bool sameBytes(MemoryStream& a, MemoryStream& b) {
  return a.getSize() == b.getSize() &&
         std::memcmp(a.getData(), b.getData(), static_cast<std::size_t>(a.getSize())) == 0;
}

// One initialised adapter as a host holds it, terminated at exit.
class Instance {
 public:
  Instance() : handler_(owned(new vst3host::ComponentHandler)), effect_(owned(new Adapter)) {
    if (effect_->initialize(&host_) != kResultOk) {
      std::abort();
    }
    effect_->setComponentHandler(handler_);
  }
  ~Instance() { effect_->terminate(); }
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  Vst::IComponent& component() const { return *effect_; }

 private:
  // The SDK's host application does not count references.
  vst3host::HostContext host_{nullptr};
  IPtr<vst3host::ComponentHandler> handler_;
  IPtr<Adapter> effect_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  test::discard_log_lines();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* data, size_t size) {
  static Instance instance;
  Vst::IComponent& component = instance.component();
  MemoryStream input(const_cast<uint8_t*>(data), static_cast<TSize>(size));
  if (component.setState(&input) == kResultOk) {
    IPtr<MemoryStream> saved = saveState(component);
    if (!saved || loadState(component, *saved) != kResultOk) {
      std::abort();
    }
    IPtr<MemoryStream> again = saveState(component);
    if (!again || !sameBytes(*saved, *again)) {
      std::abort();
    }
  }
  return 0;
}
