/*
 * Sets up the off-screen panel for repaint tests and reads its pixels back. The constructor checks
 * DISPLAY and the X connection, adds the swatch to the content pane, sizes and attaches the view,
 * and sets ready_ only when the attached panel has a Global. Each failing step records a
 * GoogleTest failure and returns early, leaving ready_ false. pixelAt reads the whole frame back
 * on every call.
 */
#include "tests/ui/support/OffscreenPanel.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/ui/support/XServerConnection.h"
#include "ui/graphics/Graphics.h"
#include "ui/toolkit/widgets/Container.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/RepaintManager.h"

namespace test {

void Swatch::paintComponent(ui::Graphics& g) {
  paints_.fetch_add(1);
  g.setColor(getBackgroundColor());
  g.fillRect(0, 0, getWidth(), getHeight());
}

OffscreenPanel::OffscreenPanel(int width, int height, double scale)
    : view_(ui::OffscreenPanelView::create()),
      panel_(ui::NativePanel::create(view_.get())),
      swatch_(util::Ref<Swatch>::adopt(new Swatch())),
      width_(static_cast<int>(width * scale)) {
  if (!std::getenv("DISPLAY")) {
    ADD_FAILURE() << "GUI test without an X server: DISPLAY is not set (run it under xvfb-run).";
    return;
  }
  if (!holdXServerConnection()) {
    ADD_FAILURE() << "cannot connect to the X server on display " << std::getenv("DISPLAY");
    return;
  }
  panel_->getContentPane()->add(swatch_.get());
  view_->setBackingScale(scale);
  view_->setFrame(ui::Rectangle(0, 0, width, height));
  if (!view_->attachTo(0)) {
    ADD_FAILURE() << "no off-screen OpenGL context on display " << std::getenv("DISPLAY");
    return;
  }
  ready_ = panel_->getGlobal() != nullptr;
  EXPECT_TRUE(ready_) << "the attached panel has no Global";
}

OffscreenPanel::~OffscreenPanel() {
  view_->detach();
  panel_->dispose();
}

ui::RepaintManager& OffscreenPanel::repaintManager() {
  return *panel_->getGlobal()->getRepaintManager();
}

Pixel OffscreenPanel::pixelAt(int x, int y) {
  std::vector<std::uint8_t> const rgba = view_->readPixels();
  // Rows are width_ pixels of 4 bytes: with width_ 150, (2, 1) starts at (150 + 2) * 4 = 608.
  std::size_t const at = (static_cast<std::size_t>(y) * width_ + x) * 4;
  if (at + 4 > rgba.size()) {
    ADD_FAILURE() << "pixel (" << x << ", " << y << ") lies outside the frame";
    return {-1, -1, -1, -1};
  }
  return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

}  // namespace test
