// Opening an editor from its UI document: documents/editor.xml (about 260 elements, a
// registered font, icons, and scripts that wire actions, listeners and a timer and build 50
// more components in a loop) read into a Document, then
// - Build: parse and build only, into a document without a native panel;
// - FirstFrame: into a document with its native panel, embedded in a top-level X window, laid
//   out, painted and presented: the time runs until the panel's first frame is on screen, as
//   tests/ui/support/ShownPanel waits for it. The same for an empty document gives the fixed
//   share (window, OpenGL context, refresh thread, the repaint manager's update period).
// Tearing a document down is not timed. The X connection is held for the whole run, as a host
// that has shown an editor before holds it; each panel still opens its own OpenGL context.
//
// Run it under an X server with Mesa's llvmpipe, as the tests run:
//   LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp
//   -noreset"
//       build/<release>/benchmarks/ui/ui_document_benchmark

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "ui/core/RunLoop.h"
#include "ui/document/Document.h"
#include "ui/document/XmlReader.h"
#include "ui/platform/x11/toolkit/X11Connection.h"
#include "ui/platform/x11/toolkit/X11TopLevelWindow.h"
#include "ui/toolkit/widgets/Container.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/NativePanel.h"
#include "ui/toolkit/windows/RepaintManager.h"

namespace {

constexpr char const* kEditor = ZUVA_BENCHMARK_DOCUMENTS "/editor.xml";
constexpr char const* kEmpty = ZUVA_BENCHMARK_DOCUMENTS "/empty.xml";
// The editor's size in documents/editor.xml.
constexpr int kWidth = 640;
constexpr int kHeight = 520;
constexpr double kFrameTimeout = 5.0;

int countBelow(ui::Component const& component) {
  int count = 1;
  if (auto const* container = dynamic_cast<ui::Container const*>(&component)) {
    for (unsigned int i = 0; i < container->getComponentCount(); ++i) {
      count += countBelow(*container->getComponent(i));
    }
  }
  return count;
}

std::uint32_t lastShownFrame(ui::NativePanel& panel) {
  ui::Global* global = panel.getGlobal();
  return global != nullptr ? global->getRepaintManager()->getLastShownFrameNumber() : 0;
}

void BM_Build(benchmark::State& state) {
  int components = 0;
  for (auto _ : state) {
    // A peer type this platform cannot make: no panel.
    auto document = std::make_unique<ui::Document>(ui::NATIVE_PEER_TYPE_NSVIEW);
    if (!ui::XmlReader(kEditor, document.get()).read()) {
      state.SkipWithError("the document cannot be read");
      return;
    }
    state.PauseTiming();
    ui::Component* editor = document->getComponentByName("editor");
    components = editor ? countBelow(*editor) : 0;
    document.reset();
    state.ResumeTiming();
  }
  state.counters["components"] = components;
}

void BM_FirstFrame(benchmark::State& state, char const* path) {
  ui::RunLoop* loop = ui::RunLoop::getCurrent();
  util::Ref<ui::x11::X11Connection> const connection = ui::x11::X11Connection::acquire();
  if (loop == nullptr || connection == nullptr) {
    state.SkipWithError("no run loop or no X server");
    return;
  }
  int components = 0;
  for (auto _ : state) {
    auto document = std::make_unique<ui::Document>(ui::kPlatformPeerType);
    ui::NativePanel* panel = document->getNativePanel();
    std::unique_ptr<ui::x11::X11TopLevelWindow> window;
    bool shown = panel != nullptr && ui::XmlReader(path, document.get()).read();
    if (shown) {
      window = ui::x11::X11TopLevelWindow::create("editor", kWidth, kHeight);
      shown = window && window->setPanel(panel) && panel->getGlobal() != nullptr;
    }
    if (shown) {
      std::uint32_t const frame = panel->getGlobal()->getRepaintManager()->getNextFrameNumber();
      panel->repaint();
      shown = loop->runUntil([&] { return lastShownFrame(*panel) >= frame; }, kFrameTimeout);
    }
    state.PauseTiming();
    components = panel ? countBelow(*panel) : 0;
    // The window lets go of the panel before the document disposes of it.
    window.reset();
    document.reset();
    state.ResumeTiming();
    if (!shown) {
      state.SkipWithError("no frame reached the screen");
      break;
    }
  }
  state.counters["components"] = components;
}

BENCHMARK(BM_Build)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstFrame, Editor, kEditor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_FirstFrame, Empty, kEmpty)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
