/*
 * Creates GLX contexts for an existing window or for an offscreen pbuffer and runs them through
 * the GlContext calls, each on a connection taken from GlxDisplays. Each factory holds the
 * connection in a DisplayHandle, so any early return gives it back; only on success is it released
 * into the GlxContext, whose destructor destroys the context and any pbuffer and then gives the
 * connection back. The pbuffer path lets findPixelFormat relax the attributes until both a pbuffer
 * and a context can be made. Window contexts get swap interval 1 when they are created.
 */
#include "ui/platform/x11/graphics/GlxContext.h"

#include <algorithm>
#include <string>

#include "ui/platform/x11/graphics/GlxDisplays.h"
#include "ui/platform/x11/graphics/GlxPixelFormat.h"
#include "util/Log.h"

namespace ui {

// Unbinds whatever context the calling thread has current, on that context's own display; does
// nothing when none is current.
void clearCurrentGlContext() {
  if (Display* display = glXGetCurrentDisplay()) {
    glXMakeCurrent(display, None, nullptr);
  }
}

std::unique_ptr<GlContext> createOffscreenGlContext(int const* attributes, int width, int height) {
  return x11::GlxContext::createOffscreen(attributes, width, height);
}

namespace x11 {

namespace {

// A connection from GlxDisplays, given back when whoever took it is done.
struct DisplayGiver {
  // The deleter gives the connection back to the pool instead of closing it; give() ignores null,
  // so an empty handle costs nothing.
  void operator()(Display* display) const { GlxDisplays::give(display); }
};
using DisplayHandle = std::unique_ptr<Display, DisplayGiver>;

DisplayHandle takeDisplay() {
  return DisplayHandle(GlxDisplays::take());
}

GLXContext createContext(Display* display, GLXFBConfig config) {
  // No shared context, and direct rendering requested (True).
  GLXContext context = glXCreateNewContext(display, config, GLX_RGBA_TYPE, nullptr, True);
  if (!context) {
    util::Log::log(util::LOG_LEVEL_WARNING, "Context: failed to create context.");
  }
  return context;
}

}  // namespace

GlxContext::GlxContext(Display* display, GLXContext context, GLXDrawable drawable, GLXPbuffer pbuffer)
    : display_(display), context_(context), drawable_(drawable), pbuffer_(pbuffer) {}

std::unique_ptr<GlxContext> GlxContext::createForWindow(Window window, int fbConfigId) {
  DisplayHandle display = takeDisplay();
  if (!display) {
    return nullptr;
  }
  // Asks for exactly the configuration with that id, so configs[0] matches the visual the window
  // was made with.
  int const wanted[] = {GLX_FBCONFIG_ID, fbConfigId, None};
  int count = 0;
  std::unique_ptr<GLXFBConfig, decltype(&XFree)> configs(
      glXChooseFBConfig(display.get(), DefaultScreen(display.get()), wanted, &count), XFree);
  if (!configs || count <= 0) {
    util::Log::log(util::LOG_LEVEL_WARNING, "Context: failed to create pixel format.");
    return nullptr;
  }
  GLXContext context = createContext(display.get(), configs.get()[0]);
  if (!context) {
    return nullptr;
  }
  // From here the GlxContext owns the connection; before this line every return hands it back
  // through the DisplayHandle.
  std::unique_ptr<GlxContext> result(new GlxContext(display.release(), context, window, None));
  result->setSwapInterval(1);
  return result;
}

std::unique_ptr<GlxContext> GlxContext::createOffscreen(int const* attributes, int width, int height) {
  DisplayHandle display = takeDisplay();
  if (!display) {
    return nullptr;
  }
  GLXContext context = nullptr;
  GLXPbuffer pbuffer = None;
  // A zero or negative size becomes 1, e.g. 0 x 480 asks for a 1 x 480 pbuffer.
  int const size[] = {GLX_PBUFFER_WIDTH, std::max(width, 1), GLX_PBUFFER_HEIGHT, std::max(height, 1), None};
  bool const found = findPixelFormat(display.get(), DefaultScreen(display.get()), attributes, GLX_PBUFFER_BIT,
                                     0, [&](GLXFBConfig config) {
                                       // Each candidate configuration gets its own pbuffer, which
                                       // is destroyed again if no context comes of it, so only the
                                       // accepted configuration leaves a pbuffer and context
                                       // behind in these two variables.
                                       pbuffer = glXCreatePbuffer(display.get(), config, size);
                                       context = pbuffer ? createContext(display.get(), config) : nullptr;
                                       if (!context && pbuffer) {
                                         glXDestroyPbuffer(display.get(), pbuffer);
                                       }
                                       return context != nullptr;
                                     });
  if (!found) {
    return nullptr;
  }
  return std::unique_ptr<GlxContext>(new GlxContext(display.release(), context, pbuffer, pbuffer));
}

GlxContext::~GlxContext() {
  // Unbound first so this thread is not left with a destroyed context current.
  if (isCurrent()) {
    glXMakeCurrent(display_, None, nullptr);
  }
  glXDestroyContext(display_, context_);
  if (pbuffer_ != None) {
    glXDestroyPbuffer(display_, pbuffer_);
  }
  // Given back only after the GLX objects are gone, so the XSync in give() also sends their
  // destruction.
  GlxDisplays::give(display_);
}

bool GlxContext::makeCurrent() {
  return glXMakeCurrent(display_, drawable_, context_) == True;
}

void GlxContext::flushBuffer() {
  // A pbuffer is never shown, and Mesa's software path would put its back buffer to the
  // pbuffer drawable as an image, which the server refuses (BadMatch) and Xlib's default
  // handler turns into an exit. The frame stays in the back buffer to be read.
  if (pbuffer_ == None) {
    glXSwapBuffers(display_, drawable_);
  }
}

void GlxContext::setSwapInterval(int interval) {
  // Names are matched as whole words by padding with spaces, so a name cannot match inside a
  // longer one such as "GLX_EXT_swap_control_tear".
  std::string const extensions = glXQueryExtensionsString(display_, DefaultScreen(display_));
  auto const has = [&](char const* name) {
    return (" " + extensions + " ").find(std::string(" ") + name + " ") != std::string::npos;
  };
  auto const address = [](char const* name) {
    return glXGetProcAddress(reinterpret_cast<GLubyte const*>(name));
  };
  // The EXT call names the drawable itself, so nothing has to be made current.
  if (has("GLX_EXT_swap_control")) {
    reinterpret_cast<void (*)(Display*, GLXDrawable, int)>(address("glXSwapIntervalEXT"))(display_, drawable_,
                                                                                          interval);
    return;
  }
  bool const mesa = has("GLX_MESA_swap_control");
  if (!mesa && !has("GLX_SGI_swap_control")) {
    return;
  }
  // These act on the current context, so this one is made current for the call.
  GLXContext const previousContext = glXGetCurrentContext();
  Display* const previousDisplay = glXGetCurrentDisplay();
  GLXDrawable const previousDrawable = glXGetCurrentDrawable();
  makeCurrent();
  if (mesa) {
    reinterpret_cast<int (*)(unsigned int)>(address("glXSwapIntervalMESA"))(
        static_cast<unsigned int>(interval));
  } else {
    reinterpret_cast<int (*)(int)>(address("glXSwapIntervalSGI"))(interval);
  }
  // Restores the thread's previous binding; with none before, the thread ends with nothing
  // current.
  if (previousContext) {
    glXMakeCurrent(previousDisplay, previousDrawable, previousContext);
  } else {
    glXMakeCurrent(display_, None, nullptr);
  }
}

}  // namespace x11

}  // namespace ui
