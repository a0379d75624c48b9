#include "tests/ui/support/OffscreenGl.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "tests/ui/support/XServerConnection.h"
#include "ui/graphics/FrameCapture.h"
#include "ui/graphics/ImageWriterPng.h"

namespace test {

Pixel Frame::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    ADD_FAILURE() << "pixel (" << x << ", " << y << ") lies outside the " << width << " x " << height
                  << " frame";
    return {-1, -1, -1, -1};
  }
  std::uint8_t const* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

int Frame::countRgb(int x, int y, int w, int h, Pixel colour) const {
  int count = 0;
  for (int row = y; row < y + h; ++row) {
    for (int column = x; column < x + w; ++column) {
      Pixel const p = at(column, row);
      count += p.r == colour.r && p.g == colour.g && p.b == colour.b ? 1 : 0;
    }
  }
  return count;
}

OffscreenGl::OffscreenGl(int width, int height, float scale) : width_(width), height_(height), scale_(scale) {
  if (!std::getenv("DISPLAY")) {
    ADD_FAILURE() << "GUI test without an X server: DISPLAY is not set (run it under xvfb-run).";
    return;
  }
  if (!holdXServerConnection()) {
    ADD_FAILURE() << "cannot connect to the X server on display " << std::getenv("DISPLAY");
    return;
  }
  context_ = ui::Context::createOffscreen(ui::Context::PANEL_ATTRIBUTES, width, height);
  if (!context_) {
    ADD_FAILURE() << "no off-screen OpenGL context on display " << std::getenv("DISPLAY");
    return;
  }
  std::string renderer;
  {
    std::lock_guard lock(*context_);
    context_->makeCurrent();
    auto const* name = reinterpret_cast<char const*>(glGetString(GL_RENDERER));
    renderer = name ? name : "";
    ui::Context::clearCurrent();
  }
  // Pixel expectations and goldens hold for llvmpipe only; softpipe and hardware drivers
  // rasterise edges differently.
  if (renderer.find("llvmpipe") == std::string::npos) {
    ADD_FAILURE() << "GL_RENDERER is '" << renderer
                  << "', not Mesa's llvmpipe (set LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe).";
    return;
  }
  graphics_ = new ui::OglGraphics(context_.get());
  graphics_->setBackingSize(width, height, scale, scale);
}

OffscreenGl::~OffscreenGl() {
  delete graphics_;
}

void OffscreenGl::begin() {
  beginFrame();
  applyRootState(*graphics_, width_, height_, scale_);
}

void OffscreenGl::beginFrame() {
  context_->lock();
  context_->makeCurrent();
  graphics_->beginFrame();
}

void applyRootState(ui::Graphics2d& g, int width, int height, float scale) {
  g.setTransform(g.getDeviceConfiguration().defaultTransform);
  g.setClip(ui::Rectangle(0.0, 0.0, width / scale, height / scale));
  g.setClipEnabled(true);
}

Frame OffscreenGl::finish() {
  graphics_->endFrame();
  Frame frame{width_, height_, ui::FrameCapture::readBackBuffer(width_, height_)};
  ui::Context::clearCurrent();
  context_->unlock();
  return frame;
}

namespace {

std::filesystem::path sourceDir() {
  char const* dir = std::getenv("ZUVA_SOURCE_DIR");
  return dir ? dir : ".";
}

std::filesystem::path binaryDir() {
  char const* dir = std::getenv("ZUVA_BINARY_DIR");
  return dir ? dir : ".";
}

// Alpha is made opaque: what a golden records is what the panel shows.
std::vector<std::uint8_t> opaque(Frame const& frame) {
  std::vector<std::uint8_t> rgba = frame.rgba;
  for (std::size_t i = 3; i < rgba.size(); i += 4) {
    rgba[i] = 255;
  }
  return rgba;
}

bool readPng(std::filesystem::path const& path, Frame& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) != 0;
}

}  // namespace

void expectMatchesGolden(std::string const& name, Frame const& frame) {
  std::filesystem::path const golden = sourceDir() / "tests" / "golden" / (name + ".png");
  std::vector<std::uint8_t> const actual = opaque(frame);
  char const* update = std::getenv("UPDATE_GOLDENS");
  if (update && std::strcmp(update, "1") == 0) {
    EXPECT_TRUE(ui::ImageWriterPng::writeRgba(golden.c_str(), frame.width, frame.height, actual.data()));
    return;
  }
  Frame expected;
  ASSERT_TRUE(readPng(golden, expected)) << "cannot read " << golden << " (UPDATE_GOLDENS=1 writes it)";
  ASSERT_EQ(expected.width, frame.width);
  ASSERT_EQ(expected.height, frame.height);

  int differing = 0;
  double errorSum = 0;
  std::vector<std::uint8_t> diff(actual.size());
  for (std::size_t i = 0; i < actual.size(); i += 4) {
    int worst = 0;
    for (std::size_t c = 0; c < 3; ++c) {
      int const error = std::abs(int{actual[i + c]} - int{expected.rgba[i + c]});
      errorSum += error;
      worst = std::max(worst, error);
    }
    differing += worst > 16 ? 1 : 0;
    auto const shade = static_cast<std::uint8_t>(std::min(worst * 8, 255));
    diff[i] = shade;
    diff[i + 1] = worst > 16 ? 0 : shade;
    diff[i + 2] = worst > 16 ? 0 : shade;
    diff[i + 3] = 255;
  }
  std::size_t const pixels = actual.size() / 4;
  double const differingShare = static_cast<double>(differing) / pixels;
  double const meanError = errorSum / (pixels * 3);
  bool const matches = differingShare <= 0.005 && meanError <= 1.0;
  EXPECT_TRUE(matches) << name << ": " << differing << " of " << pixels
                       << " pixels differ, mean absolute error " << meanError;
  if (!matches) {
    std::filesystem::path const out = binaryDir() / "golden-failures";
    std::filesystem::create_directories(out);
    ui::ImageWriterPng::writeRgba((out / (name + "-actual.png")).c_str(), frame.width, frame.height,
                                  actual.data());
    ui::ImageWriterPng::writeRgba((out / (name + "-diff.png")).c_str(), frame.width, frame.height,
                                  diff.data());
    ADD_FAILURE() << "wrote " << (out / (name + "-actual.png")) << " and its diff";
  }
}

}  // namespace test
