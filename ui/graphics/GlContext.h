#pragma once

#include <memory>

namespace ui {

// The platform's OpenGL context behind ui::Context. Implementations live under
// ui/platform/<name>/. Not locked: ui::Context serialises every call.
class GlContext {
 public:
  virtual ~GlContext() = default;

  // Makes this context current on the calling thread; false when the platform refuses.
  virtual bool makeCurrent() = 0;
  // Whether this context is current on the calling thread.
  virtual bool isCurrent() const = 0;
  // After the drawable's geometry or the display configuration changed.
  virtual void update() = 0;
  // Presents the back buffer; an off-screen buffer keeps it, to be read back.
  virtual void flushBuffer() = 0;
};

// Leaves the calling thread without a current context.
void clearCurrentGlContext();

// A context drawing into a buffer of width x height pixels that is never shown, for tests and
// tools that read the pixels back. Null (with a log line) when no display or pixel format
// can be had; pixel-format attributes are dropped from the end until one fits.
std::unique_ptr<GlContext> createOffscreenGlContext(int const* attributes, int width, int height);

}  // namespace ui
