// The meter's editor through the built bundle, opened as a Linux host opens it: the editor
// view from createView("editor"), attached to a window of the host's own X connection with a
// frame that offers the host's run loop, served for a few turns, then removed, again and
// again while the audio thread keeps processing and both sides automate parameters; clicked with real input from the X server;
// and refused by a host that offers no run loop.
//
// The host carries a Lua of its own, as Ardour does: before the bundle loads, a library of
// every Lua 5.1 API function, unversioned and aborting when called, is loaded globally.
// The editor's scripts must run on the bundle's own Lua all the same.

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "meter/Parameters.h"
#include "meter/controller/Controller.h"
#include "plg/vst3/Vst3Effect.h"
#include "plg/vst3/Vst3View.h"
#include "pluginterfaces/gui/iplugview.h"
#include "tests/support/GuiPatience.h"
#include "tools/vst3host/AudioBuffers.h"
#include "tools/vst3host/Module.h"
#include "tools/vst3host/ParameterChanges.h"
#include "tools/vst3host/PlugFrame.h"
#include "tools/vst3host/PluginInstance.h"
#include "tools/vst3host/StderrCapture.h"
#include "ui/document/Document.h"
#include "ui/toolkit/widgets/Component.h"
#include "ui/toolkit/widgets/Container.h"

// Last: Xlib's macros (None) break GoogleTest's templates.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace test {
namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

constexpr int kOpenings = 10;
constexpr int32 kBlock = 512;
// Parameter identifiers as the host sees them: the table's index past the framework's 1024.
constexpr ParamID kScaleMin = 1024 + tamso::PARAMETER_SCALE_MIN;
constexpr ParamID kTargetLevel = 1024 + tamso::PARAMETER_TARGET_LEVEL;

struct DisplayCloser {
  void operator()(Display* display) const { XCloseDisplay(display); }
};

// A mapped window of the host's own X connection at the root's origin, to attach editors to.
class HostWindow {
 public:
  HostWindow(int width, int height) : display_(XOpenDisplay(nullptr)) {
    if (display_ != nullptr) {
      window_ = XCreateSimpleWindow(display_.get(), DefaultRootWindow(display_.get()), 0, 0, width, height, 0,
                                    0, 0);
      XMapWindow(display_.get(), window_);
      XSync(display_.get(), False);
    }
  }
  ~HostWindow() {
    if (display_ != nullptr) {
      XDestroyWindow(display_.get(), window_);
    }
  }
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  bool isOpen() const { return display_ != nullptr; }
  void* getParent() const { return reinterpret_cast<void*>(window_); }

  unsigned int getChildCount() const { return static_cast<unsigned int>(children().size()); }

  // Whether the window holds a child the X server shows, as an attached editor's panel.
  bool showsChild() const {
    for (::Window child : children()) {
      XWindowAttributes attributes;
      if (XGetWindowAttributes(display_.get(), child, &attributes) && attributes.map_state == IsViewable) {
        return true;
      }
    }
    return false;
  }

  // Button 1 pressed and released at (x, y) of the window, as the user's pointer would.
  void click(int x, int y) const {
    int rootX = 0;
    int rootY = 0;
    ::Window child = 0;
    XTranslateCoordinates(display_.get(), window_, DefaultRootWindow(display_.get()), x, y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(display_.get(), -1, rootX, rootY, CurrentTime);
    XTestFakeButtonEvent(display_.get(), 1, True, CurrentTime);
    XTestFakeButtonEvent(display_.get(), 1, False, CurrentTime);
    XSync(display_.get(), False);
  }

 private:
  std::vector<::Window> children() const {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* list = nullptr;
    unsigned int count = 0;
    XQueryTree(display_.get(), window_, &root, &parent, &list, &count);
    std::vector<::Window> found(list, list + (list != nullptr ? count : 0));
    if (list != nullptr) {
      XFree(list);
    }
    return found;
  }

  std::unique_ptr<Display, DisplayCloser> display_;
  ::Window window_ = 0;
};

// Serves the host's run loop until `done` holds or the GUI patience runs out; whether it held.
bool serveUntil(vst3host::HostRunLoop& runLoop, const std::function<bool()>& done) {
  const auto deadline = guiDeadline();
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    runLoop.serve(10);
  }
  return true;
}

// The lines of `text` that carry a warning.
std::string warningsIn(const std::string& text) {
  std::istringstream lines(text);
  std::string warnings;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("WARNING") != std::string::npos) {
      warnings += line + "\n";
    }
  }
  return warnings;
}

// Runs process() on a thread of its own until stopped, as a host's audio thread does, with the
// target level automated: a ramp of points in every block.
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
    vst3host::ParameterChanges automation;
    vst3host::ParameterChanges out;
    for (int block = 0; !stop_.load(); ++block) {
      automation.clear();
      for (int32 point = 0; point < 4; ++point) {
        automation.addChange(kTargetLevel, ((block * 4 + point) % 100) / 100.0, point * (kBlock / 4));
      }
      out.clear();
      ProcessData data = vst3host::make_process_data<Sample32>(kBlock, &input_, &output_);
      data.inputParameterChanges = &automation;
      data.outputParameterChanges = &out;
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
  static vst3host::Module* bundle() {
    static vst3host::Module* const loaded = [] {
      if (dlopen(ZUVA_HOST_LUA, RTLD_NOW | RTLD_GLOBAL) == nullptr) {
        ADD_FAILURE() << "the host's Lua does not load: " << dlerror();
        return static_cast<vst3host::Module*>(nullptr);
      }
      std::string error;
      std::unique_ptr<vst3host::Module> module = vst3host::Module::load(ZUVA_BUNDLE_DIR, error);
      EXPECT_NE(module, nullptr) << error;
      return module.release();
    }();
    return loaded;
  }

  void SetUp() override {
    ASSERT_NE(bundle(), nullptr);
    std::string error;
    instance = vst3host::PluginInstance::create(*bundle(), error);
    ASSERT_NE(instance, nullptr) << error;
    frame = owned(new vst3host::PlugFrame(instance->getRunLoop()));
  }
  void TearDown() override {
    frame = nullptr;
    instance.reset();
  }

  IEditController* controller() const { return instance->getController(); }
  IAudioProcessor* processor() const { return instance->getProcessor(); }
  IComponent* component() const { return instance->getComponent(); }

  // The size the editor asks for, as a host learns it before making a window for it.
  ViewRect editorSize() const {
    ViewRect size;
    IPtr<IPlugView> view = owned(controller()->createView("editor"));
    if (view == nullptr || view->getSize(&size) != kResultOk) {
      ADD_FAILURE() << "the bundle gives no editor size";
    }
    return size;
  }

  // A new editor attached to `host` through the frame, which offers the host's run loop.
  IPtr<IPlugView> open(const HostWindow& host) const {
    IPtr<IPlugView> view = owned(controller()->createView("editor"));
    if (view == nullptr) {
      ADD_FAILURE() << "the bundle makes no editor";
      return nullptr;
    }
    EXPECT_EQ(view->setFrame(frame), kResultOk);
    EXPECT_EQ(view->attached(host.getParent(), kPlatformTypeX11EmbedWindowID), kResultOk);
    return view;
  }

  static void close(IPtr<IPlugView>& view) {
    EXPECT_EQ(view->removed(), kResultOk);
    EXPECT_EQ(view->setFrame(nullptr), kResultOk);
    view = nullptr;
  }

  // The plug-in's pause, read as the editor reads it: the bundle's edit controller is its single
  // component, a plg::Vst3Effect built from the same sources as this test.
  bool isPaused() const {
    const tamso::Controller meter(static_cast<plg::Vst3Effect*>(controller())->getControllerDelegate());
    return meter.isPaused();
  }

  // The centre of the open editor's "Pause" toggle in host pixels, found by name in its
  // document (the bundle's view is a plg::Vst3View built from the same sources as this test);
  // none while the toggle has no size yet.
  static std::optional<std::pair<int, int>> pauseCentre(IPlugView* view) {
    ui::Document* document = static_cast<plg::Vst3View*>(view)->getDocument();
    ui::Component* toggle = document != nullptr ? document->getComponentByName("pause") : nullptr;
    if (toggle == nullptr || toggle->getWidth() <= 0 || toggle->getHeight() <= 0) {
      return std::nullopt;
    }
    int x = toggle->getWidth() / 2;
    int y = toggle->getHeight() / 2;
    ui::Component* root = toggle;
    for (; root->getParent() != nullptr; root = root->getParent()) {
      x += root->getX();
      y += root->getY();
    }
    ViewRect size;
    if (view->getSize(&size) != kResultOk || root->getWidth() <= 0) {
      return std::nullopt;
    }
    const double scale = static_cast<double>(size.getWidth()) / root->getWidth();
    return std::make_pair(static_cast<int>(x * scale), static_cast<int>(y * scale));
  }

  // Serves the run loop until the editor in `host` shows its "Pause" toggle, clicks it there and
  // serves until the plug-in's pause becomes `expected`; whether it did.
  bool clickPause(const HostWindow& host, IPlugView* view, bool expected) const {
    vst3host::HostRunLoop& runLoop = *instance->getRunLoop();
    if (!serveUntil(runLoop, [&] { return host.showsChild() && pauseCentre(view).has_value(); })) {
      ADD_FAILURE() << "the editor never shows its Pause toggle";
      return false;
    }
    const auto [x, y] = *pauseCentre(view);
    host.click(x, y);
    return serveUntil(runLoop, [&] { return isPaused() == expected; });
  }

  std::unique_ptr<vst3host::PluginInstance> instance;
  IPtr<vst3host::PlugFrame> frame;
};

TEST_F(EditorTest, TheEditorAttachesAndDetachesRepeatedlyWhileAudioAndAutomationRun) {
  HostWindow host(800, 600);
  ASSERT_TRUE(host.isOpen()) << "no X server";
  ASSERT_EQ(instance->setBusArrangements(SpeakerArr::kStereo, SpeakerArr::kStereo), kResultOk);
  ASSERT_EQ(instance->setupProcessing(48000.0, kBlock), kResultOk);
  ASSERT_EQ(component()->setActive(true), kResultOk);
  ASSERT_EQ(processor()->setProcessing(true), kResultOk);
  vst3host::HostRunLoop* runLoop = instance->getRunLoop();
  ASSERT_NE(runLoop, nullptr);
  {
    AudioThread audio(processor());
    for (int opening = 0; opening < kOpenings; ++opening) {
      SCOPED_TRACE(opening);
      IPtr<IPlugView> view = open(host);
      ASSERT_NE(view, nullptr);
      EXPECT_EQ(view->isPlatformTypeSupported(kPlatformTypeX11EmbedWindowID), kResultTrue);
      ViewRect size;
      ASSERT_EQ(view->getSize(&size), kResultOk);
      EXPECT_GT(size.getWidth(), 0);
      EXPECT_GT(size.getHeight(), 0);
      EXPECT_EQ(host.getChildCount(), 1u);
      // A few turns of the host's loop (the editor's timers and its X events), with the host
      // moving a scale parameter in between, as its automation lanes do.
      for (int turn = 0; turn < 5; ++turn) {
        controller()->setParamNormalized(kScaleMin, (opening * 5 + turn) / 50.0);
        runLoop->serve(10);
      }
      close(view);
      EXPECT_EQ(host.getChildCount(), 0u);
    }
    EXPECT_GT(audio.getBlocks(), 0);
  }
  processor()->setProcessing(false);
  component()->setActive(false);
}

TEST_F(EditorTest, ClickingThePauseToggleSwitchesThePluginsPause) {
  const ViewRect size = editorSize();
  ASSERT_GT(size.getWidth(), 0);
  HostWindow host(size.getWidth(), size.getHeight());
  ASSERT_TRUE(host.isOpen()) << "no X server";
  IPtr<IPlugView> view = open(host);
  ASSERT_NE(view, nullptr);
  ASSERT_FALSE(isPaused());

  EXPECT_TRUE(clickPause(host, view, true));
  EXPECT_TRUE(clickPause(host, view, false));
  close(view);
}

// The reopened editor's scripts start afresh from the plug-in: its toggle shows the pause the
// previous editor left, so one click releases it.
TEST_F(EditorTest, AReopenedEditorTakesUpThePauseQuietly) {
  const ViewRect size = editorSize();
  ASSERT_GT(size.getWidth(), 0);
  HostWindow host(size.getWidth(), size.getHeight());
  ASSERT_TRUE(host.isOpen()) << "no X server";
  vst3host::StderrCapture log;
  for (const bool expected : {true, false}) {
    SCOPED_TRACE(expected);
    IPtr<IPlugView> view = open(host);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(clickPause(host, view, expected));
    close(view);
    EXPECT_EQ(host.getChildCount(), 0u);
  }
  EXPECT_EQ(warningsIn(log.getText()), "");
}

TEST_F(EditorTest, AHostWithoutARunLoopIsRefused) {
  std::string error;
  std::unique_ptr<vst3host::PluginInstance> bare = vst3host::PluginInstance::create(*bundle(), error, false);
  ASSERT_NE(bare, nullptr) << error;
  HostWindow host(800, 600);
  ASSERT_TRUE(host.isOpen()) << "no X server";
  IPtr<IPlugView> view = owned(bare->getController()->createView("editor"));
  ASSERT_NE(view, nullptr);
  auto bareFrame = owned(new vst3host::PlugFrame(nullptr));
  ASSERT_EQ(view->setFrame(bareFrame), kResultOk);
  vst3host::StderrCapture log;
  EXPECT_EQ(view->attached(host.getParent(), kPlatformTypeX11EmbedWindowID), kResultFalse);
  EXPECT_NE(log.getText().find("Vst3View: host provides no run loop."), std::string::npos);
  EXPECT_EQ(host.getChildCount(), 0u);
  EXPECT_EQ(view->setFrame(nullptr), kResultOk);
}

}  // namespace
}  // namespace test
