/*
 * Turns the toolkit's pixel-format codes into GLX frame-buffer-configuration requests and searches
 * them, shortening the request from its end until the caller accepts a configuration.
 * findAttributeBoundaries marks where each attribute starts, translatePixelFormat builds a GLX
 * list from the prefix up to one of those marks, and findPixelFormat walks the marks from the full
 * list down to the empty one, asking bestConfig each time.
 */
#include "ui/platform/x11/graphics/GlxPixelFormat.h"

#include <memory>

#include "ui/graphics/Context.h"
#include "util/Log.h"

namespace ui::x11 {

namespace {

// These codes are followed by a value word and every other code stands alone; both scans step by
// this, so a new valued code must be added here too.
bool takesValue(int code) {
  switch (code) {
    case Context::PIXEL_FORMAT_ALPHA_SIZE:
    case Context::PIXEL_FORMAT_COLOR_SIZE:
    case Context::PIXEL_FORMAT_DEPTH_SIZE:
    case Context::PIXEL_FORMAT_SAMPLE_BUFFERS:
    case Context::PIXEL_FORMAT_SAMPLES:
    case Context::PIXEL_FORMAT_STENCIL_SIZE:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::vector<std::size_t> findAttributeBoundaries(int const* attributes) {
  std::vector<std::size_t> boundaries;
  std::size_t i = 0;
  // Example: {ALPHA_SIZE, 8, DOUBLE_BUFFER, 0} gives {0, 2, 3}, attributes at 0 and 2 and the
  // terminator at 3; a null list gives {0}.
  for (; attributes && attributes[i] != 0; i += takesValue(attributes[i]) ? 2 : 1) {
    boundaries.push_back(i);
  }
  boundaries.push_back(i);
  return boundaries;
}

std::vector<int> translatePixelFormat(int const* attributes, std::size_t end, int drawableBit) {
  // This header is always present, so even an empty prefix asks for a renderable RGBA
  // configuration of the requested drawable type.
  std::vector<int> glx = {GLX_X_RENDERABLE,  True,       GLX_RENDER_TYPE, GLX_RGBA_BIT,
                          GLX_DRAWABLE_TYPE, drawableBit};
  for (std::size_t i = 0; i < end; i += takesValue(attributes[i]) ? 2 : 1) {
    int const code = attributes[i];
    int const value = takesValue(code) ? attributes[i + 1] : 0;
    switch (code) {
      case Context::PIXEL_FORMAT_ALPHA_SIZE:
        glx.insert(glx.end(), {GLX_ALPHA_SIZE, value});
        break;
      case Context::PIXEL_FORMAT_COLOR_SIZE:
        // Total colour bits split evenly over three channels, with the remainder dropped: 24 gives
        // 8 each, 32 gives 10 each.
        glx.insert(glx.end(), {GLX_RED_SIZE, value / 3, GLX_GREEN_SIZE, value / 3, GLX_BLUE_SIZE, value / 3});
        break;
      case Context::PIXEL_FORMAT_DEPTH_SIZE:
        glx.insert(glx.end(), {GLX_DEPTH_SIZE, value});
        break;
      case Context::PIXEL_FORMAT_DOUBLE_BUFFER:
        glx.insert(glx.end(), {GLX_DOUBLEBUFFER, True});
        break;
      case Context::PIXEL_FORMAT_SAMPLE_BUFFERS:
        glx.insert(glx.end(), {GLX_SAMPLE_BUFFERS, value});
        break;
      case Context::PIXEL_FORMAT_SAMPLES:
        glx.insert(glx.end(), {GLX_SAMPLES, value});
        break;
      case Context::PIXEL_FORMAT_STENCIL_SIZE:
        glx.insert(glx.end(), {GLX_STENCIL_SIZE, value});
        break;
      // The drawable type is always part of the list; full screen and offline renderers
      // have no meaning under X.
      case Context::PIXEL_FORMAT_WINDOW:
      case Context::PIXEL_FORMAT_ALLOW_OFFLINE_RENDERERS:
      case Context::PIXEL_FORMAT_FULL_SCREEN:
        break;
      default:
        // Any code not listed adds a request for configurations whose caveat is GLX_NONE.
        glx.insert(glx.end(), {GLX_CONFIG_CAVEAT, GLX_NONE});
        break;
    }
  }
  // glXChooseFBConfig reads up to this None terminator.
  glx.push_back(None);
  return glx;
}

namespace {

GLXFBConfig bestConfig(Display* display, int screen, std::vector<int> const& glxAttributes,
                       int preferredDepth) {
  int count = 0;
  std::unique_ptr<GLXFBConfig, decltype(&XFree)> configs(
      glXChooseFBConfig(display, screen, glxAttributes.data(), &count), XFree);
  if (!configs || count <= 0) {
    return nullptr;
  }
  // With preferredDepth 0 the loop does not run; otherwise the first configuration whose visual
  // has that depth wins, configurations without a visual are skipped, and with no match the first
  // in GLX's order is taken.
  for (int i = 0; preferredDepth > 0 && i < count; ++i) {
    std::unique_ptr<XVisualInfo, decltype(&XFree)> visual(glXGetVisualFromFBConfig(display, configs.get()[i]),
                                                          XFree);
    if (visual && visual->depth == preferredDepth) {
      return configs.get()[i];
    }
  }
  return configs.get()[0];
}

}  // namespace

bool findPixelFormat(Display* display, int screen, int const* attributes, int drawableBit, int preferredDepth,
                     std::function<bool(GLXFBConfig)> const& use) {
  std::vector<std::size_t> const boundaries = findAttributeBoundaries(attributes);
  // kept starts at the number of attributes: for boundaries {0, 2, 3} the prefixes ending at 3, 2
  // and 0 are tried in that order.
  for (std::size_t kept = boundaries.size() - 1;; --kept) {
    std::vector<int> const glx = translatePixelFormat(attributes, boundaries[kept], drawableBit);
    GLXFBConfig const config = bestConfig(display, screen, glx, preferredDepth);
    if (!config) {
      util::Log::log(util::LOG_LEVEL_WARNING, "Context: failed to create pixel format.");
    } else if (use(config)) {
      return true;
    }
    // kept is unsigned, so the zero test comes before the decrement to stop it wrapping.
    if (kept == 0) {
      return false;
    }
    util::Log::log(util::LOG_LEVEL_INFO, "Reducing pixel format requirements.");
  }
}

}  // namespace ui::x11
