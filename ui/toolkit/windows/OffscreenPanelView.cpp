/*
 * Backs a panel view with an off-screen OpenGL buffer. attachTo() marks the view attached and
 * creates the context, and createPlatformContext() fixes the buffer size from the backing size at
 * that moment. readPixels() reads that buffer back under the draw lock.
 */
#include "ui/toolkit/windows/OffscreenPanelView.h"

#include <algorithm>

#include "ui/core/AutoLock.h"
#include "ui/graphics/Context.h"
#include "ui/graphics/FrameCapture.h"
#include "ui/graphics/GlContext.h"
#include "util/Log.h"

namespace ui {

util::Ref<OffscreenPanelView> OffscreenPanelView::create() {
  return util::Ref<OffscreenPanelView>::adopt(new OffscreenPanelView());
}

bool OffscreenPanelView::attachTo(std::uintptr_t) {
  if (attached_) {
    util::Log::log(util::LOG_LEVEL_WARNING, "OffscreenPanelView::attachTo: already attached.");
    return false;
  }
  // attached_ is set before createContext(), which does nothing unless isAttached() answers true;
  // it is rolled back when no context results.
  attached_ = true;
  createContext();
  if (getContext() == nullptr) {
    attached_ = false;
    return false;
  }
  return true;
}

void OffscreenPanelView::detach() {
  if (attached_) {
    destroyContext();
    attached_ = false;
  }
}

std::vector<std::uint8_t> OffscreenPanelView::readPixels() {
  std::vector<std::uint8_t> pixels;
  beginDraw();
  if (Context* context = getContext()) {
    AutoLock<Context> hold(*context);
    if (context->makeCurrent()) {
      pixels = FrameCapture::readBackBuffer(bufferSize_.getWidth(), bufferSize_.getHeight());
    }
    Context::clearCurrent();
  }
  endDraw();
  return pixels;
}

std::unique_ptr<GlContext> OffscreenPanelView::createPlatformContext() {
  // A buffer of no pixels cannot be made.
  Dimension const size = getBackingSize();
  // Each side is at least 1: a backing size of 0 x 300 makes a 1 x 300 buffer, and readPixels()
  // later reads that same stored size.
  bufferSize_ = Dimension(std::max(size.getWidth(), 1), std::max(size.getHeight(), 1));
  return createOffscreenGlContext(Context::PANEL_ATTRIBUTES, bufferSize_.getWidth(), bufferSize_.getHeight());
}

}  // namespace ui
