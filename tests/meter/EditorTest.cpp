// The meter's editor through the built bundle, opened as a Linux host opens it: the editor
// view from createView("editor"), attached to a window of the host's own X connection with a
// frame that offers the host's run loop, served for a few turns, then removed, again and
// again while the audio thread keeps processing.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "pluginterfaces/gui/iplugview.h"
#include "tools/vst3host/AudioBuffers.h"
#include "tools/vst3host/Module.h"
#include "tools/vst3host/PlugFrame.h"
#include "tools/vst3host/PluginInstance.h"

// Last: Xlib's macros (None) break GoogleTest's templates.
#include <X11/Xlib.h>

namespace test {
namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

constexpr int kOpenings = 10;
constexpr int32 kBlock = 512;

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

unsigned int childCount(Display* display, ::Window window) {
  ::Window root = 0;
  ::Window parent = 0;
  ::Window* children = nullptr;
  unsigned int count = 0;
  XQueryTree(display, window, &root, &parent, &children, &count);
  if (children != nullptr) {
    XFree(children);
  }
  return count;
}

// Runs process() on a thread of its own until stopped, as a host's audio thread does.
class AudioThread {
 public:
  explicit AudioThread(IAudioProcessor* processor)
      : processor_(processor), input_(2, kBlock), output_(2, kBlock), thread_([this] { run(); }) {}
  ~AudioThread() {
    stop_.store(true);
    thread_.join();
  }
  int getBlocks() const { return blocks_.load(); }

 private:
  void run() {
    for (int32 f = 0; f < kBlock; ++f) {
      input_.channel(0)[f] = input_.channel(1)[f] = (f % 64) / 64.0f - 0.5f;
    }
    while (!stop_.load()) {
      ProcessData data = vst3host::make_process_data<Sample32>(kBlock, &input_, &output_);
      processor_->process(data);
      blocks_.fetch_add(1);
    }
  }

  IAudioProcessor* processor_;
  vst3host::AudioBuffers<Sample32> input_;
  vst3host::AudioBuffers<Sample32> output_;
  std::atomic<bool> stop_{false};
  std::atomic<int> blocks_{0};
  std::thread thread_;
};

// The bundle stays loaded for the whole process, as hosts keep their plug-ins: the toolkit in
// it keeps state for the life of the process (its run loop), which unloading would strand and
// LeakSanitizer would then report.
class EditorTest : public testing::Test {
 protected:
  void SetUp() override {
    static vst3host::Module* const loaded = [] {
      std::string error;
      std::unique_ptr<vst3host::Module> module = vst3host::Module::load(ZUVA_BUNDLE_DIR, error);
      EXPECT_NE(module, nullptr) << error;
      return module.release();
    }();
    ASSERT_NE(loaded, nullptr);
    std::string error;
    instance = vst3host::PluginInstance::create(*loaded, error);
    ASSERT_NE(instance, nullptr) << error;
  }
  void TearDown() override { instance.reset(); }

  IEditController* controller() const { return instance->getController(); }
  IAudioProcessor* processor() const { return instance->getProcessor(); }
  IComponent* component() const { return instance->getComponent(); }

  std::unique_ptr<vst3host::PluginInstance> instance;
};

TEST_F(EditorTest, TheEditorAttachesAndDetachesRepeatedlyWhileAudioRuns) {
  std::unique_ptr<Display, DisplayCloser> host(XOpenDisplay(nullptr));
  ASSERT_NE(host, nullptr) << "no X server";
  ::Window const window =
      XCreateSimpleWindow(host.get(), DefaultRootWindow(host.get()), 0, 0, 800, 600, 0, 0, 0);
  XMapWindow(host.get(), window);
  XSync(host.get(), False);

  ASSERT_EQ(instance->setBusArrangements(SpeakerArr::kStereo, SpeakerArr::kStereo), kResultOk);
  ASSERT_EQ(instance->setupProcessing(48000.0, kBlock), kResultOk);
  ASSERT_EQ(component()->setActive(true), kResultOk);
  ASSERT_EQ(processor()->setProcessing(true), kResultOk);
  vst3host::RunLoop* runLoop = instance->getRunLoop();
  ASSERT_NE(runLoop, nullptr);
  {
    AudioThread audio(processor());
    for (int opening = 0; opening < kOpenings; ++opening) {
      SCOPED_TRACE(opening);
      IPtr<IPlugView> view = owned(controller()->createView("editor"));
      ASSERT_NE(view, nullptr);
      EXPECT_EQ(view->isPlatformTypeSupported(kPlatformTypeX11EmbedWindowID), kResultTrue);
      ViewRect size;
      ASSERT_EQ(view->getSize(&size), kResultOk);
      EXPECT_GT(size.getWidth(), 0);
      EXPECT_GT(size.getHeight(), 0);
      auto frame = owned(new vst3host::PlugFrame(runLoop));
      ASSERT_EQ(view->setFrame(frame), kResultOk);
      ASSERT_EQ(view->attached(reinterpret_cast<void*>(window), kPlatformTypeX11EmbedWindowID), kResultOk);
      EXPECT_EQ(childCount(host.get(), window), 1u);
      // A few turns of the host's loop: the editor's timers and its X events.
      for (int turn = 0; turn < 5; ++turn) {
        runLoop->serve(10);
      }
      EXPECT_EQ(view->removed(), kResultOk);
      EXPECT_EQ(view->setFrame(nullptr), kResultOk);
      view = nullptr;
      EXPECT_EQ(childCount(host.get(), window), 0u);
    }
    EXPECT_GT(audio.getBlocks(), 0);
  }
  processor()->setProcessing(false);
  component()->setActive(false);
  XDestroyWindow(host.get(), window);
}

}  // namespace
}  // namespace test
