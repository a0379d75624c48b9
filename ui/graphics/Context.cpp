/*
 * Defines the attribute list that native panels request and the context's lifetime. The context
 * wraps a platform GL context, and the destructor releases that context while holding the
 * recursive lock, so it waits for any thread still holding the lock.
 */
#include "ui/graphics/Context.h"

namespace ui {

// Zero-terminated list in which 24 and 8 are the value words that follow COLOR_SIZE and
// ALPHA_SIZE.
int const Context::PANEL_ATTRIBUTES[] = {PIXEL_FORMAT_WINDOW,
                                         PIXEL_FORMAT_DOUBLE_BUFFER,
                                         PIXEL_FORMAT_ACCELERATED,
                                         PIXEL_FORMAT_ALLOW_OFFLINE_RENDERERS,
                                         PIXEL_FORMAT_COLOR_SIZE,
                                         24,
                                         PIXEL_FORMAT_ALPHA_SIZE,
                                         8,
                                         0};

Context::Context(std::unique_ptr<GlContext> platformContext) : platformContext_(std::move(platformContext)) {}

Context::~Context() {
  std::lock_guard lock(mutex_);
  platformContext_.reset();
}

util::Ref<Context> Context::createOffscreen(int const* attributes, int width, int height) {
  std::unique_ptr<GlContext> platformContext = createOffscreenGlContext(attributes, width, height);
  // When the platform cannot create the context, the result is null and no Context is built.
  return platformContext ? util::Ref<Context>::adopt(new Context(std::move(platformContext))) : nullptr;
}

}  // namespace ui
