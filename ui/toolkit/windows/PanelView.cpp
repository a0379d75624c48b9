/*
 * Implements the life cycle shared by every panel view. createContext() builds the Context and
 * OglGraphics, stores them under the draw lock, reshapes, then adds the panel's tree;
 * destroyContext() removes the tree and takes both back out under the same lock. Frame and
 * backing-scale changes end in reshape(), which resizes the graphics to the backing size. Outside
 * a nested call, reshape() also lays out, paints and reports moves and resizes to the component
 * listeners. drawRect() creates the context lazily and paints; drawing_ marks both painting paths
 * so that setNeedsDisplay() asks the platform for no redraw from inside them.
 */
#include "ui/toolkit/windows/PanelView.h"

#include <cmath>
#include <utility>

#include "ui/core/AutoLock.h"
#include "ui/graphics/Context.h"
#include "ui/graphics/OglGraphics.h"
#include "ui/toolkit/events/ComponentEvent.h"
#include "ui/toolkit/events/ComponentListener.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/NativePanel.h"
#include "ui/toolkit/windows/RepaintManager.h"
#include "util/Log.h"

namespace ui {

namespace {

bool debugging() {
  return util::Log::getReportingLevel() >= util::LOG_LEVEL_DEBUG;
}

// "<prefix> self=<view> thread=<id>", the start of every life-cycle trace of a view.
std::ostream& trace(util::Log& log, char const* prefix, PanelView const* view) {
  return log.getOutputStream() << prefix << " self=" << view << " thread=" << util::get_thread_id();
}

}  // namespace

PanelView::PanelView() = default;

PanelView::~PanelView() = default;

void PanelView::setComponent(NativePanel* component) {
  // Setting the same panel again returns here, so it is never added twice.
  if (component == component_.get()) {
    return;
  }
  if (debugging()) {
    util::Log log(util::LOG_LEVEL_DEBUG);
    trace(log, "UICocoaPanel_setComponent:", this) << " component=" << component;
  }
  // old keeps the previous panel retained until this method returns, so its removeNotify() runs on
  // a live object, after the new panel has been added.
  util::Ref<NativePanel> const old = std::move(component_);
  component_.reset(component);
  // Panels are added or removed only while a context exists; without one, createContext() adds the
  // panel later.
  if (component_ && context_) {
    component_->addNotify();
  }
  if (old && context_) {
    old->removeNotify();
  }
  if (debugging()) {
    util::Log log(util::LOG_LEVEL_DEBUG);
    trace(log, "UICocoaPanel_setComponent:", this) << " end";
  }
}

void PanelView::beginDraw() {
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_DEBUG4) {
    util::Log log(util::LOG_LEVEL_DEBUG4);
    trace(log, "UICocoaPanel_beginDraw:", this);
  }
  drawLock_.lock();
}

void PanelView::endDraw() {
  drawLock_.unlock();
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_DEBUG4) {
    util::Log log(util::LOG_LEVEL_DEBUG4);
    trace(log, "UICocoaPanel_endDraw:", this);
  }
}

void PanelView::setFrame(Rectangle const& frame) {
  frame_ = frame;
  if (isAttached()) {
    applyFrame(frame_);
  }
  reshape();
}

void PanelView::setBackingScale(double backingScale) {
  // Written as !(x > 0) so that NaN is refused along with zero and negative values.
  if (!(backingScale > 0)) {
    if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << "PanelView::setBackingScale: " << backingScale << " is not a scale; refused.";
    }
    return;
  }
  if (backingScale == backingScale_) {
    return;
  }
  backingScale_ = backingScale;
  if (isAttached()) {
    applyFrame(frame_);
  }
  reshape();
}

Dimension PanelView::getBackingSize() const {
  Rectangle const backing = getBackingFrame();
  return Dimension(backing.width, backing.height);
}

Rectangle PanelView::getBackingFrame() const {
  // Each field is rounded on its own: a frame of (0.3, 0, 100.4, 50.5) at backing scale 1.5 gives
  // (0, 0, 151, 76).
  return Rectangle(std::round(frame_.x * backingScale_), std::round(frame_.y * backingScale_),
                   std::round(frame_.width * backingScale_), std::round(frame_.height * backingScale_));
}

void PanelView::setNeedsDisplay(bool needsDisplay) {
  // drawing_ is true while drawRect() or reshape() paints, so a repaint that reaches here during
  // painting asks for no further redraw.
  if (needsDisplay && !drawing_ && isAttached()) {
    requestRedraw();
  }
}

void PanelView::createContext() {
  // With no native view there is nothing to draw into; drawRect() tries again on its next call,
  // because context_ is still null.
  if (!isAttached()) {
    if (debugging()) {
      util::Log log(util::LOG_LEVEL_DEBUG);
      trace(log, "UICocoaPanel_createContext:", this) << " window=" << nullptr << " no window";
    }
    return;
  }
  std::unique_ptr<GlContext> platformContext = createPlatformContext();
  if (!platformContext) {
    if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
      util::Log log(util::LOG_LEVEL_WARNING);
      trace(log, "UICocoaPanel_createContext:", this) << " failed to create drawable context";
    }
    return;
  }
  auto const context = util::Ref<Context>::adopt(new Context(std::move(platformContext)));
  auto graphics = std::make_unique<OglGraphics>(context.get());
  {
    // Both are stored under the draw lock, so a display thread that holds the lock sees either the
    // old pair or the new one.
    AutoLock<Lock> hold(drawLock_);
    context_ = context;
    graphics_ = std::move(graphics);
  }
  // reshape() runs before addNotify(), so the graphics already have the backing size when the
  // panel's tree is added.
  reshape();
  if (component_) {
    // The local reference keeps the panel alive through addNotify() and validate(), even if they
    // replace the view's component.
    util::Ref<NativePanel> const component = component_;
    component->addNotify();
    component->validate();
  }
  if (debugging()) {
    util::Log log(util::LOG_LEVEL_DEBUG);
    trace(log, "UICocoaPanel_createContext:", this) << " success";
  }
}

void PanelView::destroyContext() {
  if (!context_) {
    return;
  }
  if (debugging()) {
    util::Log log(util::LOG_LEVEL_DEBUG);
    trace(log, "UICocoaPanel_destroyContext:", this)
        << " context=" << context_.get() << " graphics=" << graphics_.get();
  }
  // Removing the tree drops the Global, whose repaint manager stops the refresh thread
  // before the context goes.
  if (component_) {
    component_->removeNotify();
  }
  util::Ref<Context> context;
  std::unique_ptr<OglGraphics> graphics;
  {
    // They are taken out under the draw lock, so a frame in progress ends before they go.
    AutoLock<Lock> hold(drawLock_);
    context = std::move(context_);
    graphics = std::move(graphics_);
  }
  // The graphics, made from this context, are released while the local reference still holds the
  // context, which drops when the method returns.
  graphics.reset();
}

void PanelView::reshape() {
  Rectangle const frame = frame_;
  Dimension const backingSize = getBackingSize();
  if (debugging()) {
    util::Log log(util::LOG_LEVEL_DEBUG);
    trace(log, "UICocoaPanel_reshape: ", this)
        << " frame={" << frame.x << ", " << frame.y << ", " << frame.width << ", " << frame.height << "}"
        << " backingSize={" << backingSize.width << ", " << backingSize.height << "}"
        << " backingScale={" << backingScale_ << ", " << backingScale_ << "} start";
  }
  {
    AutoLock<Lock> hold(drawLock_);
    if (context_) {
      // The context is made current under its own lock as well as the draw lock, so no display
      // thread uses it while its drawable is updated and the graphics are resized.
      AutoLock<Context> holdContext(*context_);
      context_->makeCurrent();
      context_->update();
      // Both scales multiply: a backing scale of 2 and a panel scale of 1.5 give 3 device pixels
      // per panel unit.
      auto const deviceScale = static_cast<float>(backingScale_ * scale_);
      graphics_->setBackingSize(static_cast<int>(backingSize.width), static_cast<int>(backingSize.height),
                                deviceScale, deviceScale);
      Context::clearCurrent();
    }
  }
  // reshaping_ stops a reshape started from inside this block from laying out, painting and
  // notifying again; such a nested call still resizes the graphics above.
  bool const reentered = reshaping_;
  if (!reentered) {
    reshaping_ = true;
    if (component_) {
      util::Ref<NativePanel> const component = component_;
      // drawing_ is set around layout and painting so that repaints coming back through
      // setNeedsDisplay() request no redraw; the earlier value is restored afterwards, which
      // allows nesting.
      bool const wasDrawing = std::exchange(drawing_, true);
      component->invalidate();
      component->validate();
      component->repaint();
      paintPanel();
      drawing_ = wasDrawing;
    }
    // lastFrame_ starts as a default Rectangle, so the first reshape reports a move or a resize
    // only for the fields that differ from it.
    Rectangle const lastFrame = lastFrame_;
    lastFrame_ = frame;
    notifyListeners(lastFrame, frame);
    reshaping_ = false;
  }
  if (debugging()) {
    util::Log log(util::LOG_LEVEL_DEBUG);
    trace(log, "UICocoaPanel_reshape: ", this) << " resizing=" << (reentered ? "true" : "false") << " end";
  }
}

void PanelView::drawRect() {
  if (!component_) {
    return;
  }
  if (debugging()) {
    util::Log log(util::LOG_LEVEL_DEBUG);
    trace(log, "UICocoaPanel_drawRect:", this) << " start";
  }
  bool const wasDrawing = std::exchange(drawing_, true);
  if (!context_) {
    // The context is created here when attaching could not make it.
    createContext();
  }
  util::Ref<NativePanel> const component = component_;
  if (component) {
    component->repaint();
    paintPanel();
  }
  drawing_ = wasDrawing;
  if (debugging()) {
    util::Log log(util::LOG_LEVEL_DEBUG);
    trace(log, "UICocoaPanel_drawRect:", this) << " end";
  }
}

void PanelView::frameChanged(Rectangle const& frame) {
  frame_ = frame;
  reshape();
}

void PanelView::paintPanel() {
  // Without a Global the tree is not added (there was no context when it arrived), so there is
  // nothing to paint.
  Global* global = component_ ? component_->getGlobal() : nullptr;
  if (global == nullptr) {
    return;
  }
  global->getRepaintManager()->paintDirtyRegions();
}

void PanelView::notifyListeners(Rectangle const& oldFrame, Rectangle const& newFrame) {
  if (!component_) {
    return;
  }
  util::Ref<NativePanel> const component = component_;
  // A move and a resize are reported as separate events, move first; a frame that changed in
  // neither way reports nothing.
  if (newFrame.x != oldFrame.x || newFrame.y != oldFrame.y) {
    ComponentEvent event(component.get(), COMPONENT_EVENT_TYPE_MOVED);
    componentListeners_.notify([&](ComponentListener* listener) { listener->componentMoved(event); });
  }
  if (newFrame.width != oldFrame.width || newFrame.height != oldFrame.height) {
    ComponentEvent event(component.get(), COMPONENT_EVENT_TYPE_RESIZED);
    componentListeners_.notify([&](ComponentListener* listener) { listener->componentResized(event); });
  }
}

}  // namespace ui
