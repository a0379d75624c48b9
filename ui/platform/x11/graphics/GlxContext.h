#pragma once

#include <GL/glx.h>

#include <memory>

#include "ui/graphics/GlContext.h"

namespace ui::x11 {

// A GLX context on an X connection of its own while it lives (from GlxDisplays), so that it
// can be used from the thread that draws while the user-interface thread keeps the event
// connection (connections are never shared between threads). It draws into a window or into
// a pbuffer.
class GlxContext : public GlContext {
 public:
  // For a window created with the visual of the configuration `fbConfigId`; the window must
  // outlive the context. Null (logged) on failure.
  static std::unique_ptr<GlxContext> createForWindow(Window window, int fbConfigId);
  // A pbuffer of width x height pixels (at least 1 x 1).
  static std::unique_ptr<GlxContext> createOffscreen(int const* attributes, int width, int height);

  ~GlxContext() override;
  GlxContext(GlxContext const&) = delete;
  GlxContext& operator=(GlxContext const&) = delete;

  bool makeCurrent() override;
  bool isCurrent() const override { return glXGetCurrentContext() == context_; }
  void update() override {}
  void flushBuffer() override;

 private:
  GlxContext(Display* display, GLXContext context, GLXDrawable drawable, GLXPbuffer pbuffer);
  void setSwapInterval(int interval);

  Display* display_;
  GLXContext context_;
  GLXDrawable drawable_;
  GLXPbuffer pbuffer_;
};

}  // namespace ui::x11
