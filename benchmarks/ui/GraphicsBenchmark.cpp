// Recording and replaying one frame of a meter editor: a few hundred rectangles and lines,
// a history plot of 1800 points and 50 short strings, at backing scales 1 and 2.
//
// Run it under an X server with Mesa's llvmpipe, as the tests run:
//   LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp"
//       build/ui-release/benchmarks/ui/ui_graphics_benchmark

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>

#include "ui/graphics/Context.h"
#include "ui/graphics/DeferredGraphics.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/Gradient.h"
#include "ui/graphics/GraphicsState.h"
#include "ui/graphics/OglGraphics.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr int kPlotPoints = 1800;

struct Fonts {
  ui::Font* label = new ui::Font("SansSerif", ui::FONT_STYLE_PLAIN, 11);
  ui::Font* reading = new ui::Font("Digital", ui::FONT_STYLE_PLAIN, 18);
  ~Fonts() {
    util::release(label);
    util::release(reading);
  }
};

// A vertical meter of 60 segments with its scale, painted the way a container paints a child:
// translated, clipped, state saved and restored.
void paintMeter(ui::Graphics2d& g, int x, double level, Fonts& fonts) {
  ui::GraphicsState const saved(g);
  g.translate(x, 40);
  g.clipRect(0, 0, 60, 400);
  g.setColor(ui::Color(0.08f, 0.08f, 0.1f));
  g.fillRect(0, 0, 60, 400);
  for (int segment = 0; segment < 60; ++segment) {
    float const lit = segment < level * 60 ? 1.0f : 0.25f;
    g.setColor(segment > 50 ? ui::Color(lit, 0.1f, 0.1f) : ui::Color(0.1f, lit, 0.2f));
    g.fillRect(4, 396 - segment * 6 - 5, 30, 5);
  }
  g.setColor(ui::Color(0.6f, 0.6f, 0.6f));
  for (int tick = 0; tick <= 30; ++tick) {
    g.drawLine(38, 396 - tick * 13, tick % 5 == 0 ? 46 : 42, 396 - tick * 13);
  }
  g.setFont(fonts.label);
  char text[8];
  for (int label = 0; label <= 6; ++label) {
    std::snprintf(text, sizeof text, "%d", -label * 6);
    g.drawString(text, 46, 390 - label * 65);
  }
  g.drawRect(0, 0, 59, 399);
}

void paintPlot(ui::Graphics2d& g, float const* xs, float const* ys, Fonts& fonts) {
  ui::GraphicsState const saved(g);
  g.translate(200, 40);
  g.clipRect(0, 0, 580, 400);
  g.setPaintPattern(ui::Gradient(0, 0, ui::Color(0.1f, 0.1f, 0.15f), 0, 400, ui::Color(0.05f, 0.05f, 0.08f)));
  g.fillRect(0, 0, 580, 400);
  ui::Color const bands[] = {ui::Color(0.8f, 0.2f, 0.2f, 0.2f), ui::Color(0.2f, 0.8f, 0.2f, 0.2f),
                             ui::Color(0.2f, 0.4f, 0.9f, 0.2f)};
  for (int band = 0; band < 3; ++band) {
    g.setColor(bands[band]);
    g.fillRect(0, 100 + band * 80, 580, 80);
  }
  g.setColor(ui::Color(0.3f, 0.3f, 0.35f));
  for (int line = 0; line < 20; ++line) {
    g.drawLine(0, line * 20, 580, line * 20);
    g.drawLine(line * 30, 0, line * 30, 400);
  }
  g.setFont(fonts.label);
  g.setColor(ui::Color(0.8f, 0.8f, 0.8f));
  char text[16];
  for (int label = 0; label < 20; ++label) {
    std::snprintf(text, sizeof text, "%d LU", -label);
    g.drawString(text, 2, label * 20 + 2);
  }
  g.setLineWidth(1.5f);
  g.setColor(ui::Color(1.0f, 0.9f, 0.3f));
  g.drawPolyline(xs, ys, kPlotPoints);
}

void paintFrame(ui::Graphics2d& g, float const* xs, float const* ys, Fonts& fonts) {
  g.setTransform(g.getDeviceConfiguration().defaultTransform);
  g.setClip(0, 0, kWidth, kHeight);
  g.setClipEnabled(true);
  g.setColor(ui::Color(0.15f, 0.15f, 0.18f));
  g.fillRect(0, 0, kWidth, kHeight);
  paintMeter(g, 20, 0.7, fonts);
  paintMeter(g, 110, 0.65, fonts);
  paintPlot(g, xs, ys, fonts);
  ui::GraphicsState const saved(g);
  g.setFont(fonts.reading);
  g.setColor(ui::Color(0.3f, 1.0f, 0.4f));
  char text[16];
  for (int reading = 0; reading < 9; ++reading) {
    std::snprintf(text, sizeof text, "%.1f", -23.0 + reading * 0.7);
    g.drawString(text, 200 + reading * 64, 450);
  }
  for (int segment = 0; segment < 80; ++segment) {
    g.setColor(ui::Color(0.2f, 0.2f, segment / 80.0f));
    g.fillRect(10 + segment * 9, 10, 8, 20);
    g.drawRect(10 + segment * 9, 10, 8, 20);
  }
}

class Frame {
 public:
  explicit Frame(float scale) {
    int const width = static_cast<int>(kWidth * scale);
    int const height = static_cast<int>(kHeight * scale);
    context_ = ui::Context::createOffscreen(ui::Context::PANEL_ATTRIBUTES, width, height);
    if (!context_) {
      return;
    }
    graphics_ = std::make_unique<ui::OglGraphics>(context_.get());
    graphics_->setBackingSize(width, height, scale, scale);
    for (int i = 0; i < kPlotPoints; ++i) {
      xs_[i] = static_cast<float>(i) * 580.0f / kPlotPoints;
      ys_[i] = static_cast<float>(200 + 120 * std::sin(i * 0.01) + 30 * std::sin(i * 0.13));
    }
  }
  bool ready() const { return graphics_ != nullptr; }

  std::unique_ptr<ui::DeferredGraphics> record() {
    auto recorder = std::make_unique<ui::DeferredGraphics>();
    recorder->setReferenceGraphics(graphics_.get());
    paintFrame(*recorder, xs_, ys_, fonts_);
    recorder->setReferenceGraphics(nullptr);
    return recorder;
  }

  // Without `current`, the OpenGL calls go to the library's no-op dispatch, which leaves the
  // renderer's own work.
  void replay(ui::DeferredGraphics const& recorder, bool current, bool finish) {
    std::lock_guard lock(*context_);
    if (current) {
      context_->makeCurrent();
    } else {
      ui::Context::clearCurrent();
    }
    graphics_->beginFrame();
    recorder.replay(*graphics_);
    graphics_->endFrame();
    if (finish) {
      glFinish();
    }
  }

 private:
  util::Ref<ui::Context> context_;
  // Declared after the context, so that it goes first.
  std::unique_ptr<ui::OglGraphics> graphics_;
  Fonts fonts_;
  float xs_[kPlotPoints];
  float ys_[kPlotPoints];
};

// One frame per scale for the whole run: closing the last X connection would make the server
// reset under the next benchmark.
Frame* frameFor(benchmark::State& state) {
  static Frame one(1);
  static Frame two(2);
  Frame* frame = state.range(0) == 2 ? &two : &one;
  if (!frame->ready()) {
    state.SkipWithError("no OpenGL context (is an X server running?)");
    return nullptr;
  }
  return frame;
}

void BM_RecordFrame(benchmark::State& state) {
  Frame* frame = frameFor(state);
  if (!frame) {
    return;
  }
  for (auto _ : state) {
    std::unique_ptr<ui::DeferredGraphics> recorder = frame->record();
    benchmark::DoNotOptimize(recorder->getCommandCount());
  }
  state.counters["commands"] = frame->record()->getCommandCount();
}

// Replays the recorded frame once per iteration, after a first replay that has made the textures and
// glyph atlases. Flushed: the OpenGL calls of one frame, as the display thread makes them. Rasterised:
// the same with glFinish, llvmpipe's drawing included. RendererOnly: no context current, so the calls go
// to the library's no-op dispatch and only the renderer's own work is left.
void BM_ReplayFrame(benchmark::State& state, bool current, bool finish) {
  Frame* frame = frameFor(state);
  if (!frame) {
    return;
  }
  std::unique_ptr<ui::DeferredGraphics> recorder = frame->record();
  frame->replay(*recorder, true, true);
  for (auto _ : state) {
    frame->replay(*recorder, current, finish);
  }
  frame->replay(*recorder, true, true);
}

BENCHMARK(BM_RecordFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReplayFrame, Flushed, true, false)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReplayFrame, Rasterised, true, true)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReplayFrame, RendererOnly, false, false)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
