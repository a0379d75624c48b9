// One frame of a native panel holding about 200 components (20 strips of 9 cells under the
// root pane), at backing scales 1 and 2, split the way the repaint manager splits it: the
// user-interface thread's share (laying out the whole tree and recording it into a display
// list) and the refresh thread's replay of that list into OpenGL. Then the same frame through
// the repaint manager's synchronous path, and an idle panel, which must replay nothing.
//
// Run it under an X server with Mesa's llvmpipe, as the tests run:
//   LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp"
//       build/h6-release/benchmarks/ui/ui_repaint_benchmark

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "ui/color/Color.h"
#include "ui/core/AutoLock.h"
#include "ui/graphics/Context.h"
#include "ui/graphics/DeferredGraphics.h"
#include "ui/graphics/Graphics.h"
#include "ui/graphics/OglGraphics.h"
#include "ui/toolkit/layouts/GridLayout.h"
#include "ui/toolkit/widgets/Panel.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/NativePanel.h"
#include "ui/toolkit/windows/OffscreenPanelView.h"
#include "ui/toolkit/windows/RepaintManager.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr int kStrips = 20;
constexpr int kCellsPerStrip = 9;
constexpr int kWarmUpFrames = 100;

// A meter-like leaf: background, a lit bar, a frame and a short label.
class Cell : public ui::Component {
 public:
  explicit Cell(int number) {
    std::snprintf(label_, sizeof label_, "%d LU", -number % 24);
    level_ = (number % 10) / 10.0f;
  }

 protected:
  void paintComponent(ui::Graphics& g) override {
    g.setColor(ui::Color(0.12f, 0.12f, 0.15f));
    g.fillRect(0, 0, getWidth(), getHeight());
    g.setColor(ui::Color(0.2f, 0.8f, 0.3f));
    g.fillRect(2, 2, static_cast<int>((getWidth() - 4) * level_), getHeight() / 3);
    g.setColor(ui::Color(0.6f, 0.6f, 0.6f));
    g.drawRect(0, 0, getWidth() - 1, getHeight() - 1);
    g.drawString(label_, 4, getHeight() - 4);
  }

 private:
  char label_[16];
  float level_;
};

// The panel, its off-screen view and the tree, painting synchronously (no refresh thread to
// compete with the measurement).
class Editor {
 public:
  explicit Editor(double scale)
      : view_(ui::OffscreenPanelView::create()), panel_(ui::NativePanel::create(view_.get())) {
    ui::Container& content = *panel_->getContentPane();
    content.setLayout(util::Ref<ui::LayoutManager>::adopt(new ui::GridLayout(5, 4)).get());
    for (int s = 0; s < kStrips; ++s) {
      auto const strip = util::Ref<ui::Panel>::adopt(new ui::Panel());
      strip->setLayout(util::Ref<ui::LayoutManager>::adopt(new ui::GridLayout(3, 3, 2, 2)).get());
      for (int c = 0; c < kCellsPerStrip; ++c) {
        auto const cell = util::Ref<Cell>::adopt(new Cell(s * kCellsPerStrip + c));
        strip->add(cell.get());
        cells_.push_back(cell.get());
      }
      content.add(strip.get());
    }
    view_->setBackingScale(scale);
    view_->setFrame(ui::Rectangle(0, 0, kWidth, kHeight));
    if (view_->attachTo(0) && panel_->getGlobal() != nullptr) {
      manager().setAsyncPaintingEnabled(false);
      ready_ = true;
    }
  }
  ~Editor() {
    view_->detach();
    panel_->dispose();
  }

  bool ready() const { return ready_; }
  ui::RepaintManager& manager() { return *panel_->getGlobal()->getRepaintManager(); }
  int countComponents() const { return countBelow(*panel_); }
  void repaint() { panel_->repaint(); }

  // Every layout of the tree runs again: each cell invalidates its way up to the panel.
  void layOut() {
    for (ui::Component* cell : cells_) {
      cell->invalidate();
    }
    panel_->validate();
  }

  std::unique_ptr<ui::DeferredGraphics> record() {
    auto displayList = std::make_unique<ui::DeferredGraphics>();
    displayList->setReferenceGraphics(panel_->getGraphics());
    panel_->paint(*displayList);
    displayList->setReferenceGraphics(nullptr);
    return displayList;
  }

  // As the refresh thread shows a frame; with `finish`, llvmpipe's drawing counts too.
  void replay(ui::DeferredGraphics const& displayList, bool finish) {
    panel_->beginDraw();
    {
      ui::Context& context = *panel_->getContext();
      ui::AutoLock<ui::Context> hold(context);
      context.makeCurrent();
      auto& graphics = dynamic_cast<ui::OglGraphics&>(*panel_->getGraphics());
      graphics.beginFrame();
      displayList.replay(graphics);
      graphics.endFrame();
      if (finish) {
        glFinish();
      }
      ui::Context::clearCurrent();
    }
    panel_->endDraw();
  }

 private:
  static int countBelow(ui::Component const& component) {
    int count = 1;
    if (auto const* container = dynamic_cast<ui::Container const*>(&component)) {
      for (unsigned int i = 0; i < container->getComponentCount(); ++i) {
        count += countBelow(*container->getComponent(i));
      }
    }
    return count;
  }

  util::Ref<ui::OffscreenPanelView> view_;
  util::Ref<ui::NativePanel> panel_;
  std::vector<ui::Component*> cells_;
  bool ready_ = false;
};

// One editor per scale for the whole run: closing the last X connection would make the server
// reset under the next benchmark.
Editor* editorFor(benchmark::State& state) {
  static Editor one(1);
  static Editor two(2);
  Editor* editor = state.range(0) == 2 ? &two : &one;
  if (!editor->ready()) {
    state.SkipWithError("no off-screen panel (is an X server with OpenGL running?)");
    return nullptr;
  }
  return editor;
}

// The user-interface thread's share of a frame: layout and recording.
void BM_FrameUiThread(benchmark::State& state) {
  Editor* editor = editorFor(state);
  if (!editor) {
    return;
  }
  for (auto _ : state) {
    editor->layOut();
    std::unique_ptr<ui::DeferredGraphics> displayList = editor->record();
    benchmark::DoNotOptimize(displayList->getCommandCount());
  }
  state.counters["components"] = editor->countComponents();
  state.counters["commands"] = editor->record()->getCommandCount();
}

// The refresh thread's share: replaying the recorded frame, after replays that have made the
// glyph atlases and let llvmpipe compile its shader variants (which takes it dozens of frames and
// would otherwise dominate a short run at scale 1). Submitted: the OpenGL calls made; Rasterised: with
// glFinish, so llvmpipe's drawing counts (a driver on real hardware would do that part on the GPU).
void BM_FrameReplay(benchmark::State& state, bool finish) {
  Editor* editor = editorFor(state);
  if (!editor) {
    return;
  }
  editor->layOut();
  std::unique_ptr<ui::DeferredGraphics> const displayList = editor->record();
  for (int warmUp = 0; warmUp < kWarmUpFrames; ++warmUp) {
    editor->replay(*displayList, true);
  }
  for (auto _ : state) {
    editor->replay(*displayList, finish);
  }
  editor->replay(*displayList, true);
}

// The whole frame through the repaint manager on one thread: a repaint request, then
// validation, recording, replay and pruning in paintDirtyRegions().
void BM_FrameSynchronous(benchmark::State& state) {
  Editor* editor = editorFor(state);
  if (!editor) {
    return;
  }
  ui::RepaintManager& manager = editor->manager();
  std::uint64_t const replays = manager.getReplayCount();
  for (auto _ : state) {
    editor->repaint();
    manager.paintDirtyRegions();
  }
  state.counters["replays"] = benchmark::Counter(static_cast<double>(manager.getReplayCount() - replays),
                                                 benchmark::Counter::kAvgIterations);
}

// A pass with nothing dirty: numbered and "shown", but nothing is recorded or replayed.
void BM_IdlePanel(benchmark::State& state) {
  Editor* editor = editorFor(state);
  if (!editor) {
    return;
  }
  ui::RepaintManager& manager = editor->manager();
  manager.paintDirtyRegions();
  std::uint64_t const replays = manager.getReplayCount();
  for (auto _ : state) {
    manager.paintDirtyRegions();
  }
  std::uint64_t const idleReplays = manager.getReplayCount() - replays;
  state.counters["replays"] = static_cast<double>(idleReplays);
  if (idleReplays != 0) {
    state.SkipWithError("an idle panel replayed a frame");
  }
}

BENCHMARK(BM_FrameUiThread)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameReplay, Submitted, false)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FrameReplay, Rasterised, true)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameSynchronous)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdlePanel)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
