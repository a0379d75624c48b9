#pragma once
// The native view behind a NativePanel, holding what every platform shares: the panel's
// OpenGL context and graphics under the draw lock, the frame and scales, the panel's
// component listeners, and the life cycle of the context (creating it adds the panel's tree,
// destroying it removes the tree) with reshaping and drawing. A platform subclass under
// ui/platform/<name>/ supplies the native window, its context, redraw requests and screen
// coordinates, and delivers input to the panel's event dispatcher.
//
// The view retains its panel (see NativePanel's lifetime).
//
// Thread contract: user-interface thread, except beginDraw(), endDraw(), getContext() and
// getGraphics(), which a display thread may call. The user-interface thread replaces and
// resizes the context and graphics only while it holds the draw lock, and the display
// thread reads them only while it holds it; the lock is plain, so nothing done with it held
// may take it again.

#include <cstdint>
#include <memory>
#include <optional>

#include "ui/core/Dimension.h"
#include "ui/core/Lock.h"
#include "ui/core/Object.h"
#include "ui/core/Point.h"
#include "ui/core/Rectangle.h"
#include "ui/toolkit/events/ComponentListener.h"
#include "util/ListenerList.h"
#include "util/Ref.h"

namespace ui {

class Context;
class GlContext;
class NativePanel;
class OglGraphics;

class PanelView : public Object {
 public:
  ~PanelView() override;
  PanelView(PanelView const&) = delete;
  PanelView& operator=(PanelView const&) = delete;

  // Embeds the view as a child of the native parent (an X11 window id on X11), creates the
  // context and so adds the panel's tree. Answers false (logged) when the view could not be
  // made; a view that is already attached refuses with a warning.
  virtual bool attachTo(std::uintptr_t parent) = 0;
  // Removes the panel's tree, destroys the context, then the native view. Nothing when not
  // attached.
  virtual void detach() = 0;

  NativePanel* getComponent() const { return component_.get(); }
  // Retains the new panel (which is added when there is a context), then removes and
  // releases the old one.
  void setComponent(NativePanel* component);

  Context* getContext() const { return context_.get(); }
  OglGraphics* getGraphics() const { return graphics_.get(); }
  void beginDraw();
  void endDraw();

  // In view points, in the parent's coordinates.
  Rectangle getFrame() const { return frame_; }
  // Moves the native view there and reshapes.
  void setFrame(Rectangle const& frame);
  // View points per panel unit.
  double getScale() const { return scale_; }
  void setScale(double scale) { scale_ = scale; }
  // Device pixels per view point; set by whoever knows the density (a host's content
  // scale). Reshapes when it changes; refused with a warning unless positive.
  double getBackingScale() const { return backingScale_; }
  void setBackingScale(double backingScale);
  // The frame's size in device pixels.
  Dimension getBackingSize() const;

  void addComponentListener(ComponentListener* listener) { componentListeners_.addListener(listener); }
  void removeComponentListener(ComponentListener* listener) { componentListeners_.removeListener(listener); }

  // Asks the platform to draw the view soon, except from inside the drawing path (drawRect()
  // and the painting of reshape(), which repaint the whole panel themselves): served, such
  // requests would draw forever.
  void setNeedsDisplay(bool needsDisplay);

  // A screen point to view points and back; null while the view is not on screen.
  virtual std::optional<Point> convertFromScreen(Point const& screenPoint) const = 0;
  virtual std::optional<Point> convertToScreen(Point const& viewPoint) const = 0;

 protected:
  PanelView();

  // The platform's context for the native view; null (logged) when it cannot be made.
  virtual std::unique_ptr<GlContext> createPlatformContext() = 0;
  // Whether there is a native view to draw into.
  virtual bool isAttached() const = 0;
  // Moves and resizes the native view to the frame (in view points).
  virtual void applyFrame(Rectangle const& frame) = 0;
  // Makes the platform call drawRect() soon.
  virtual void requestRedraw() = 0;

  // Creates the context and graphics, reshapes, then adds and validates the panel.
  void createContext();
  // Removes the panel, then takes the context and graphics out under the draw lock.
  void destroyContext();
  // Sizes the graphics to the frame; unless already reshaping, lays out and paints the
  // panel and tells the listeners when the frame moved or changed size.
  void reshape();
  // Paints the whole panel now.
  void drawRect();
  // A frame that the native view took on by itself (its parent resized it).
  void frameChanged(Rectangle const& frame);
  // The frame as the native view has it, in whole device pixels.
  Rectangle getBackingFrame() const;

 private:
  // The repaint manager's synchronous pass, when the panel is on screen.
  void paintPanel();
  void notifyListeners(Rectangle const& oldFrame, Rectangle const& newFrame);

  util::ListenerList<ComponentListener> componentListeners_;
  util::Ref<NativePanel> component_;
  util::Ref<Context> context_;
  std::unique_ptr<OglGraphics> graphics_;
  Lock drawLock_;
  Rectangle frame_;
  Rectangle lastFrame_;
  double scale_ = 1.0;
  double backingScale_ = 1.0;
  bool reshaping_ = false;
  bool drawing_ = false;
};

// A new, unattached view of the platform's kind; null when the platform has none.
util::Ref<PanelView> createPlatformPanelView();

}  // namespace ui
