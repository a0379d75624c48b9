/*
 * Implements IPlugView over BaseVstView for an X11 host window. attached() validates the platform
 * type and then starts a HostTimer that runs the toolkit's run loop every tick. It then starts an
 * event driver on that same loop and opens the panel. removed(), which the destructor also calls,
 * closes the panel and stops the driver and the timer. Keys and sizes pass through to BaseVstView,
 * and size changes the editor asks for go to the host frame.
 */
#include "plg/vst3/Vst3View.h"

#include <cstring>

#include "plg/vst3/Vst3Module.h"
#include "ui/core/RunLoop.h"
#include "util/Log.h"

namespace plg {

using namespace Steinberg;

namespace {

// How often the host's loop runs the toolkit's timers and catches events Xlib has queued.
constexpr uint64 kDispatchInterval = 16;

// Lets callers skip building a Log and formatting the message when the reporting level is below
// `level`.
bool isLogged(util::LogLevel level) {
  return util::Log::getReportingLevel() >= level;
}

// "<operation> this=<view> thread=<id>", the start of every life-cycle trace.
std::ostream& trace(util::Log& log, char const* operation, Vst3View const* view) {
  return log.getOutputStream() << operation << " this=" << view << " thread=" << util::get_thread_id();
}

// On a thread with no current RunLoop, a tick does nothing.
void dispatchToolkit() {
  if (ui::RunLoop* loop = ui::RunLoop::getCurrent()) {
    loop->dispatch();
  }
}

}  // namespace

// The timer and the event driver are made once per view and reused across every attach and remove;
// owned() adopts their first reference.
Vst3View::Vst3View(ControllerDelegate* delegate, ViewFactory* viewFactory, FUnknown* hostContext)
    : BaseVstView(delegate, viewFactory),
      hostContext_(hostContext),
      timer_(owned(new HostTimer(&dispatchToolkit))),
      events_(owned(new HostEventDriver)) {
  if (isLogged(util::LOG_LEVEL_DEBUG)) {
    util::Log log(util::LOG_LEVEL_DEBUG);
    trace(log, "Vst3View::Vst3View", this) << " delegate=" << delegate << " viewFactory=" << viewFactory;
  }
}

Vst3View::~Vst3View() {
  if (isLogged(util::LOG_LEVEL_DEBUG)) {
    util::Log log(util::LOG_LEVEL_DEBUG);
    trace(log, "Vst3View::~Vst3View", this);
  }
  // A view released while still attached is closed here, and its timer and driver are stopped.
  removed();
}

tresult PLUGIN_API Vst3View::isPlatformTypeSupported(FIDString type) {
  // A null type answers false instead of reaching strcmp.
  return type != nullptr && std::strcmp(type, kPlatformTypeX11EmbedWindowID) == 0 ? kResultTrue
                                                                                  : kResultFalse;
}

tresult PLUGIN_API Vst3View::attached(void* parent, FIDString type) {
  if (isLogged(util::LOG_LEVEL_DEBUG)) {
    util::Log log(util::LOG_LEVEL_DEBUG);
    trace(log, "Vst3View::attached", this) << " parent=" << parent;
  }
  if (isPlatformTypeSupported(type) != kResultTrue) {
    if (isLogged(util::LOG_LEVEL_WARNING)) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "Vst3View: invalid native peer type '" << (type != nullptr ? type : "") << "'.";
    }
    return kResultFalse;
  }
  // The run loop is sought in the frame, then the factory's host context, then the instance's
  // context. The frame comes from setFrame, so that call must precede attached() for the frame's
  // loop to be used.
  if (!timer_->start({frame_, get_factory_host_context(), hostContext_}, kDispatchInterval)) {
    util::Log::log(util::LOG_LEVEL_WARNING, "Vst3View: host provides no run loop.");
    return kResultFalse;
  }
  // The driver watches the toolkit's X connection on the loop the timer found.
  events_->start(timer_->getRunLoop());
  if (!open(parent, ui::kPlatformPeerType)) {
    // A refused second attach leaves the first one's loop running.
    if (!isOpen()) {
      stopHostLoop();
    }
    return kResultFalse;
  }
  return kResultOk;
}

tresult PLUGIN_API Vst3View::removed() {
  if (isLogged(util::LOG_LEVEL_DEBUG)) {
    util::Log log(util::LOG_LEVEL_DEBUG);
    trace(log, "Vst3View::removed", this);
  }
  close();
  stopHostLoop();
  return kResultOk;
}

void Vst3View::stopHostLoop() {
  events_->stop();
  timer_->stop();
}

tresult PLUGIN_API Vst3View::onWheel(float) {
  return kResultOk;
}

tresult PLUGIN_API Vst3View::onKeyDown(char16 key, int16 keyCode, int16 modifiers) {
  return keyDown(key, keyCode, modifiers) ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API Vst3View::onKeyUp(char16 key, int16 keyCode, int16 modifiers) {
  return keyUp(key, keyCode, modifiers) ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API Vst3View::getSize(ViewRect* size) {
  // Refused without a destination.
  if (size == nullptr) {
    return kResultFalse;
  }
  int width = 0;
  int height = 0;
  BaseVstView::getSize(width, height);
  *size = ViewRect(0, 0, width, height);
  return kResultOk;
}

// The host cannot resize the editor, so a host size notice is only acknowledged.
tresult PLUGIN_API Vst3View::onSize(ViewRect*) {
  return kResultOk;
}

tresult PLUGIN_API Vst3View::onFocus(TBool) {
  return kResultOk;
}

tresult PLUGIN_API Vst3View::setFrame(IPlugFrame* frame) {
  if (isLogged(util::LOG_LEVEL_DEBUG)) {
    util::Log log(util::LOG_LEVEL_DEBUG);
    trace(log, "Vst3View::setFrame", this) << " frame=" << frame;
  }
  frame_ = frame;
  return kResultOk;
}

tresult PLUGIN_API Vst3View::canResize() {
  return kResultFalse;
}

tresult PLUGIN_API Vst3View::checkSizeConstraint(ViewRect*) {
  // Every proposed rect is refused, which matches canResize answering false.
  return kResultFalse;
}

tresult PLUGIN_API Vst3View::setContentScaleFactor(ScaleFactor factor) {
  return setBackingScale(factor) ? kResultTrue : kResultFalse;
}

void Vst3View::resize(int width, int height) {
  if (frame_ != nullptr) {
    ViewRect rect(0, 0, width, height);
    frame_->resizeView(this, &rect);
  }
}

}  // namespace plg
