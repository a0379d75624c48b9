#pragma once

#include <memory>
#include <mutex>

#include "ui/core/Object.h"
#include "ui/graphics/GlContext.h"
#include "util/Ref.h"

namespace ui {

// An OpenGL context of one native panel (or an off-screen buffer) with the lock that
// serialises its use.
//
// Thread contract: any thread may use the context while it holds the lock; the lock is
// recursive, because every graphics operation locks again inside the frame's lock.
// lock()/unlock() make it usable with std::lock_guard.
class Context : public Object {
 public:
  // Pixel-format attribute codes of the zero-terminated lists given at creation. Those
  // marked "value" are followed by one value word.
  enum PixelFormatAttribute {
    PIXEL_FORMAT_ACCELERATED = 1,
    PIXEL_FORMAT_ALLOW_OFFLINE_RENDERERS = 2,
    PIXEL_FORMAT_ALPHA_SIZE = 3,  // value
    PIXEL_FORMAT_COLOR_SIZE = 4,  // value
    PIXEL_FORMAT_DEPTH_SIZE = 5,  // value
    PIXEL_FORMAT_DOUBLE_BUFFER = 6,
    PIXEL_FORMAT_FULL_SCREEN = 7,
    PIXEL_FORMAT_SAMPLE_BUFFERS = 8,  // value
    PIXEL_FORMAT_SAMPLES = 9,         // value
    PIXEL_FORMAT_STENCIL_SIZE = 10,   // value
    PIXEL_FORMAT_WINDOW = 11,
  };

  // What a native panel asks for.
  static int const PANEL_ATTRIBUTES[];

  explicit Context(std::unique_ptr<GlContext> platformContext);
  ~Context() override;

  // Null when the platform has no such context (logged).
  static util::Ref<Context> createOffscreen(int const* attributes, int width, int height);

  void lock() { mutex_.lock(); }
  void unlock() { mutex_.unlock(); }
  bool makeCurrent() { return platformContext_->makeCurrent(); }
  bool isCurrent() const { return platformContext_->isCurrent(); }
  static void clearCurrent() { clearCurrentGlContext(); }
  void update() { platformContext_->update(); }
  void flushBuffer() { platformContext_->flushBuffer(); }

 private:
  std::recursive_mutex mutex_;
  std::unique_ptr<GlContext> platformContext_;
};

}  // namespace ui
