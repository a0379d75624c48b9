#pragma once
// An off-screen OpenGL frame for GUI tests: an OglGraphics over a pbuffer, read back with
// glReadPixels. Needs an X server with Mesa's llvmpipe renderer (the test command starts
// Xvfb); without one the test fails, it never skips.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/graphics/Context.h"
#include "ui/graphics/OglGraphics.h"
#include "util/Ref.h"

namespace test {

struct Pixel {
  int r, g, b, a;
  bool operator==(Pixel const&) const = default;
};

// Pixels of one frame, top row first, 4 bytes each.
struct Frame {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Pixel at(int x, int y) const;
  // How many pixels of the rectangle have exactly this colour (alpha ignored).
  int countRgb(int x, int y, int width, int height, Pixel colour) const;
};

class OffscreenGl {
 public:
  // width x height device pixels at `scale` device pixels per logical unit. Check ready()
  // (with ASSERT_TRUE) before use: it records a failure when the display or renderer is wrong.
  OffscreenGl(int width, int height, float scale = 1);
  ~OffscreenGl();
  OffscreenGl(OffscreenGl const&) = delete;
  OffscreenGl& operator=(OffscreenGl const&) = delete;

  bool ready() const { return graphics_ != nullptr; }
  ui::OglGraphics& graphics() { return *graphics_; }
  ui::Context& context() { return *context_; }

  // Starts a frame as the native panel does: beginFrame(), then applyRootState.
  void begin();
  // Locks the context, makes it current and begins the renderer's frame.
  void beginFrame();
  // Ends the frame and reads it back. Alpha is kept as drawn.
  Frame finish();

 private:
  int width_;
  int height_;
  float scale_;
  util::Ref<ui::Context> context_;
  ui::OglGraphics* graphics_ = nullptr;
};

// What the native panel's root paint starts with: the device transform, the whole surface
// of width x height device pixels as clip, clipping on.
void applyRootState(ui::Graphics2d& g, int width, int height, float scale);

// Compares with tests/golden/<name>.png: a pixel differs when a channel is off by more than
// 16, and the frame matches when at most 0.5 % of pixels differ and the mean absolute error
// is at most 1.0. That absorbs edge and glyph drift between Mesa and FreeType releases while
// still catching a shape in the wrong place or colour. UPDATE_GOLDENS=1 rewrites the file.
// On failure, <name>-actual.png and <name>-diff.png are written to the build directory.
void expectMatchesGolden(std::string const& name, Frame const& frame);

}  // namespace test
