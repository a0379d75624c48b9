// The meter's editor as a host shows it: the built bundle loaded through the small VST 3 host,
// its view attached to a HostWindow (zuva editor's window) at content scale 1 and 2.
//
// - BM_EditorOpen: createView to the first frame on screen (the window read back until it is no
//   longer blank), the document, its scripts and the first paint included, for an editor opened
//   again; "first_open_ms" is the editor's first open on its plug-in instance.
// - BM_EditorLoad: per second of an open editor, idle (no audio: nothing moves) and busy (a
//   programme whose level keeps changing, streamed in real time), the CPU share of one core
//   taken by the editor's handlers on the host's UI thread ("editor_ui_cpu_pct"), by that whole
//   thread with the host's own polling ("ui_thread_cpu_pct") and by the editor's refresh thread
//   ("zuva-refresh"). "frame_ms" is the refresh thread's CPU per frame of its 60 Hz display link.
//
// Needs an X server with Mesa, kept alive between clients:
//   xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" ./tools_editor_benchmark

#include <benchmark/benchmark.h>
#include <dirent.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "pluginterfaces/gui/iplugview.h"
#include "pluginterfaces/gui/iplugviewcontentscalesupport.h"
#include "tools/vst3host/Module.h"
#include "tools/vst3host/PlugFrame.h"
#include "tools/vst3host/PluginInstance.h"
#include "tools/zuva/AudioSource.h"
#include "tools/zuva/HostWindow.h"
#include "tools/zuva/Streamer.h"

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

constexpr double kRate = 48000.0;
constexpr double kSecondsPerIteration = 1.0;

// 1 kHz on both channels, its level swept between -40 and -10 dBFS every 4 s: the meters, the
// readouts and the plot move on every frame.
class SweptTone : public zuva::AudioSource {
 public:
  const std::string& getName() const override { return name_; }
  double getSampleRate() const override { return kRate; }
  unsigned getChannelCount() const override { return 2; }
  std::uint64_t getFrameCount() const override { return std::uint64_t(kRate) * 3600; }
  bool read(double* buffer, unsigned frames, unsigned& read, std::string&) override {
    for (unsigned f = 0; f < frames; ++f, ++position_) {
      double const t = position_ / kRate;
      double const decibels = -25.0 + 15.0 * std::sin(2.0 * M_PI * t / 4.0);
      double const sample = std::pow(10.0, decibels / 20.0) * std::sin(2.0 * M_PI * 1000.0 * t);
      buffer[2 * f] = buffer[2 * f + 1] = sample;
    }
    read = frames;
    return true;
  }

 private:
  std::string name_ = "swept tone";
  std::uint64_t position_ = 0;
};

[[noreturn]] void fail(char const* what, std::string const& error) {
  std::fprintf(stderr, "%s: %s\n", what, error.c_str());
  std::abort();
}

vst3host::Module& bundle() {
  static vst3host::Module* const loaded = [] {
    std::string error;
    std::unique_ptr<vst3host::Module> module = vst3host::Module::load(ZUVA_BUNDLE_DIR, error);
    if (!module) {
      fail("cannot load " ZUVA_BUNDLE_DIR, error);
    }
    return module.release();
  }();
  return *loaded;
}

// One plug-in instance, set up to play, with its editor shown in a window.
class Editor {
 public:
  explicit Editor(double scale) {
    std::string error;
    instance_ = vst3host::PluginInstance::create(bundle(), error);
    if (!instance_) {
      fail("cannot create the plug-in", error);
    }
    instance_->setBusArrangements(SpeakerArr::kStereo, SpeakerArr::kStereo);
    instance_->setupProcessing(kRate, zuva::Streamer::blockFrames(kRate));
    instance_->getComponent()->setActive(true);
    instance_->getProcessor()->setProcessing(true);
    frame_ = owned(new vst3host::PlugFrame(instance_->getRunLoop()));
    auto const start = std::chrono::steady_clock::now();
    open(scale);
    firstOpenMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  ~Editor() {
    close();
    instance_->getProcessor()->setProcessing(false);
    instance_->getComponent()->setActive(false);
  }

  // Until the window shows more than one colour.
  void open(double scale) {
    view_ = owned(instance_->getController()->createView(ViewType::kEditor));
    if (FUnknownPtr<IPlugViewContentScaleSupport> scaling(view_); scaling) {
      scaling->setContentScaleFactor(static_cast<IPlugViewContentScaleSupport::ScaleFactor>(scale));
    }
    ViewRect size;
    view_->getSize(&size);
    std::string error;
    window_ = zuva::HostWindow::open(size.getWidth(), size.getHeight(), "TAMSO Zuva", error);
    if (!window_) {
      fail("cannot open a window", error);
    }
    view_->setFrame(frame_);
    if (view_->attached(reinterpret_cast<void*>(window_->getId()), kPlatformTypeX11EmbedWindowID) != kResultOk) {
      fail("the editor does not open", "attached failed");
    }
    while (!painted()) {
      serve(5);
    }
  }
  void close() {
    if (view_) {
      view_->removed();
      view_->setFrame(nullptr);
      view_ = nullptr;
      window_.reset();
    }
  }

  void serve(int maxWaitMs) {
    window_->handleEvents();
    instance_->getRunLoop()->serve(maxWaitMs, window_->getConnectionFd());
  }
  void serveFor(double seconds) {
    auto const end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      serve(10);
    }
  }

  IAudioProcessor* processor() const { return instance_->getProcessor(); }
  double firstOpenMs() const { return firstOpenMs_; }
  double handlerCpuSeconds() const { return instance_->getRunLoop()->getHandlerCpuSeconds(); }

 private:
  bool painted() {
    window_->sync();
    std::vector<unsigned char> rgb;
    int width = 0;
    int height = 0;
    if (!window_->capture(rgb, width, height) || rgb.size() < 3) {
      return false;
    }
    for (std::size_t i = 3; i + 2 < rgb.size(); i += 3) {
      if (rgb[i] != rgb[0] || rgb[i + 1] != rgb[1] || rgb[i + 2] != rgb[2]) {
        return true;
      }
    }
    return false;
  }

  std::unique_ptr<vst3host::PluginInstance> instance_;
  IPtr<vst3host::PlugFrame> frame_;
  IPtr<IPlugView> view_;
  std::unique_ptr<zuva::HostWindow> window_;
  double firstOpenMs_ = 0.0;
};

// CPU seconds of one of this process's threads: the scheduler's own count, exact to the
// nanosecond where the clock-tick figures of "stat" are sampled.
double threadCpuSeconds(std::string const& tid) {
  std::ifstream schedstat("/proc/self/task/" + tid + "/schedstat");
  double nanoseconds = 0.0;
  schedstat >> nanoseconds;
  return nanoseconds * 1e-9;
}

std::string threadName(std::string const& tid) {
  std::ifstream comm("/proc/self/task/" + tid + "/comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

// CPU seconds so far of the calling thread and of the refresh threads.
struct Cpu {
  double ui = 0.0;
  double refresh = 0.0;
};

Cpu sampleCpu() {
  Cpu cpu;
  std::string const self = std::to_string(syscall(SYS_gettid));
  if (DIR* tasks = opendir("/proc/self/task")) {
    while (dirent* entry = readdir(tasks)) {
      std::string const tid = entry->d_name;
      if (tid == self) {
        cpu.ui += threadCpuSeconds(tid);
      } else if (threadName(tid) == "zuva-refresh") {
        cpu.refresh += threadCpuSeconds(tid);
      }
    }
    closedir(tasks);
  }
  return cpu;
}

void BM_EditorOpen(benchmark::State& state) {
  double const scale = static_cast<double>(state.range(0));
  Editor editor(scale);
  // In the first benchmark run, the first open of the process, which loads the OpenGL driver.
  state.counters["first_open_ms"] = editor.firstOpenMs();
  for (auto _ : state) {
    editor.close();
    editor.open(scale);
  }
}
BENCHMARK(BM_EditorOpen)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// range(0): the content scale; range(1): 1 to stream the swept tone.
void BM_EditorLoad(benchmark::State& state) {
  Editor editor(static_cast<double>(state.range(0)));
  SweptTone tone;
  std::unique_ptr<zuva::Streamer> streamer;
  if (state.range(1)) {
    streamer = std::make_unique<zuva::Streamer>(editor.processor(), tone, 1.0, -1.0);
    streamer->start();
  }
  editor.serveFor(1.0);  // settles the meters
  Cpu const start = sampleCpu();
  double const handlerStart = editor.handlerCpuSeconds();
  double seconds = 0.0;
  for (auto _ : state) {
    editor.serveFor(kSecondsPerIteration);
    seconds += kSecondsPerIteration;
  }
  Cpu const end = sampleCpu();
  double const handlers = editor.handlerCpuSeconds() - handlerStart;
  if (streamer) {
    streamer->stop();
  }
  double const refresh = (end.refresh - start.refresh) / seconds;
  state.counters["editor_ui_cpu_pct"] = 100.0 * handlers / seconds;
  state.counters["ui_thread_cpu_pct"] = 100.0 * (end.ui - start.ui) / seconds;
  state.counters["refresh_cpu_pct"] = 100.0 * refresh;
  state.counters["frame_ms"] = 1000.0 * refresh / 60.0;
}
BENCHMARK(BM_EditorLoad)
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->ArgNames({"scale", "busy"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
