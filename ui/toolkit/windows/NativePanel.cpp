/*
 * Builds a panel on a PanelView and forwards its geometry, draw lock, context and listeners to
 * that view, converting between panel units and view points by dividing or multiplying by the
 * view's scale. The create() overloads all end in create(PanelView*), which makes the panel and
 * then hands it to the view with setComponent(). The constructor installs a RootPane as child 0,
 * and every pane accessor relies on finding it there. addNotify() and removeNotify() create and
 * drop the Global, so the panel has services only while its tree is added. dispose() and the
 * destructor both end in unlinkView(), which takes the tree out of the view before forgetting it.
 */
#include "ui/toolkit/windows/NativePanel.h"

#include <cmath>

#include "ui/graphics/Graphics2d.h"
#include "ui/graphics/OglGraphics.h"
#include "ui/toolkit/layouts/BorderLayout.h"
#include "ui/toolkit/windows/Global.h"
#include "ui/toolkit/windows/LayeredPane.h"
#include "ui/toolkit/windows/NativePanelUi.h"
#include "ui/toolkit/windows/PanelView.h"
#include "ui/toolkit/windows/RepaintManager.h"
#include "ui/toolkit/windows/RootPane.h"

namespace ui {

util::Ref<NativePanel> NativePanel::create() {
  return create(kPlatformPeerType);
}

util::Ref<NativePanel> NativePanel::create(NativePeerType type) {
  if (type != kPlatformPeerType) {
    return nullptr;
  }
  // createPlatformPanelView() may answer null, which the next overload turns into a null panel;
  // the temporary Ref it returns keeps the view alive for the whole of this call.
  return create(createPlatformPanelView().get());
}

util::Ref<NativePanel> NativePanel::create(PanelView* view) {
  if (view == nullptr) {
    return nullptr;
  }
  auto panel = util::Ref<NativePanel>::adopt(new NativePanel(view));
  // The view is given the panel only after construction, so the root pane is already in place;
  // setComponent() adds the tree at once if the view already has a context.
  view->setComponent(panel.get());
  return panel;
}

NativePanel::NativePanel(PanelView* view) : view_(view) {
  // The layout is a BorderLayout, and the RootPane added next lands at child index 0, where
  // getRootPane() looks for it.
  setUi(util::Ref<ComponentUi>::adopt(new NativePanelUi()).get());
  setLayout(util::Ref<LayoutManager>::adopt(new BorderLayout()).get());
  add(util::Ref<RootPane>::adopt(new RootPane()).get());
}

NativePanel::~NativePanel() {
  // The Global is released here whether or not removeNotify() ran.
  global_ = nullptr;
  unlinkView();
}

RootPane* NativePanel::getRootPane() const {
  // When child 0 is not a RootPane, dynamic_cast answers null, and every pane getter below then
  // answers null and every setter does nothing.
  return getComponentCount() > 0 ? dynamic_cast<RootPane*>(getComponent(0)) : nullptr;
}

Container* NativePanel::getContentPane() const {
  RootPane* rootPane = getRootPane();
  return rootPane ? rootPane->getContentPane() : nullptr;
}

Component* NativePanel::getGlassPane() const {
  RootPane* rootPane = getRootPane();
  return rootPane ? rootPane->getGlassPane() : nullptr;
}

LayeredPane* NativePanel::getLayeredPane() const {
  RootPane* rootPane = getRootPane();
  return rootPane ? rootPane->getLayeredPane() : nullptr;
}

void NativePanel::setContentPane(Container* contentPane) {
  if (RootPane* rootPane = getRootPane()) {
    rootPane->setContentPane(contentPane);
  }
}

void NativePanel::setGlassPane(Component* glassPane) {
  if (RootPane* rootPane = getRootPane()) {
    rootPane->setGlassPane(glassPane);
  }
}

void NativePanel::setLayeredPane(LayeredPane* layeredPane) {
  if (RootPane* rootPane = getRootPane()) {
    rootPane->setLayeredPane(layeredPane);
  }
}

void NativePanel::addComponentListener(ComponentListener* listener) {
  if (view_) {
    view_->addComponentListener(listener);
  }
}

void NativePanel::removeComponentListener(ComponentListener* listener) {
  if (view_) {
    view_->removeComponentListener(listener);
  }
}

void NativePanel::addNotify() {
  // Each addNotify() makes a fresh Global, replacing any earlier one; it is set before
  // Container::addNotify() runs, so getGlobal() answers non-null during that call.
  global_ = util::Ref<Global>::adopt(new Global());
  global_->getRepaintManager()->setAsyncPaintingEnabled(true);
  Container::addNotify();
}

void NativePanel::removeNotify() {
  // Cleared before Container::removeNotify(), so getGlobal() answers null while the tree is being
  // removed.
  global_ = nullptr;
  Container::removeNotify();
}

Global* NativePanel::getGlobal() const {
  return global_.get();
}

Graphics* NativePanel::getGraphics() const {
  return view_ ? view_->getGraphics() : nullptr;
}

Rectangle NativePanel::getBounds() const {
  if (!view_) {
    return Rectangle();
  }
  Rectangle const frame = view_->getFrame();
  double const scale = view_->getScale();
  // Example: a frame of (20, 10, 400, 300) view points at scale 2 gives panel bounds of (10, 5,
  // 200, 150).
  return Rectangle(frame.x / scale, frame.y / scale, frame.width / scale, frame.height / scale);
}

void NativePanel::setBounds(Rectangle const& r) {
  if (view_) {
    double const scale = view_->getScale();
    // The inverse of getBounds(): (10, 5, 200, 150) at scale 2 sets the frame to (20, 10, 400,
    // 300). setFrame() then moves the native view and reshapes.
    view_->setFrame(Rectangle(r.x * scale, r.y * scale, r.width * scale, r.height * scale));
  }
}

void NativePanel::paint(Graphics& g) {
  if (auto* g2 = dynamic_cast<Graphics2d*>(&g)) {
    // Any transform left over from earlier drawing is reset to the device configuration's default;
    // a Graphics that is not a Graphics2d keeps its own.
    g2->setTransform(g2->getDeviceConfiguration().defaultTransform);
  }
  Rectangle const bounds = getBounds();
  // The clip covers the panel's own size from origin (0, 0) in panel units, whatever the bounds'
  // position.
  g.setClip(Rectangle(0.0, 0.0, bounds.width, bounds.height));
  g.setClipEnabled(true);
  Component::paint(g);
}

Context* NativePanel::getContext() const {
  return view_ ? view_->getContext() : nullptr;
}

Rectangle NativePanel::getNativeBounds() const {
  return view_ ? view_->getFrame() : Rectangle();
}

NativePeer NativePanel::getNativePeer() const {
  return NativePeer{kPlatformPeerType, view_.get()};
}

double NativePanel::getScale() const {
  return view_ ? view_->getScale() : 1.0;
}

void NativePanel::setScale(double scale) {
  // An unchanged scale returns early, so no reshape happens.
  if (!view_ || scale == view_->getScale()) {
    return;
  }
  // The bounds are read at the old scale and written back at the new one, so panel units stay
  // fixed and the frame follows. From scale 1 to 2, bounds of (0, 0, 200, 150) leave a frame of
  // (0, 0, 400, 300). view_->setScale() only stores the value; the reshape comes from setBounds().
  Rectangle const bounds = getBounds();
  view_->setScale(scale);
  setBounds(bounds);
}

double NativePanel::getBackingScale() const {
  return view_ ? view_->getBackingScale() : 1.0;
}

Dimension NativePanel::getBackingSize() const {
  return view_ ? view_->getBackingSize() : Dimension();
}

void NativePanel::setNeedsDisplay(bool needsDisplay) {
  if (view_) {
    view_->setNeedsDisplay(needsDisplay);
  }
}

Point NativePanel::toLocalCoordinates(Point const& p) const {
  if (!view_) {
    return Point();
  }
  // The screen point is truncated toward zero first, so (10.7, -3.2) is converted as (10, -3); the
  // view's answer, in view points, is then divided by the scale.
  std::optional<Point> const viewPoint = view_->convertFromScreen(Point(std::trunc(p.x), std::trunc(p.y)));
  if (!viewPoint) {
    return Point();
  }
  double const scale = view_->getScale();
  return Point(viewPoint->x / scale, viewPoint->y / scale);
}

Point NativePanel::toGlobalCoordinates(Point const& p) const {
  if (!view_) {
    return Point();
  }
  double const scale = view_->getScale();
  // Truncation comes before scaling: (10.7, 5.2) at scale 2 becomes (20, 10) view points; a null
  // answer from the view becomes (0, 0).
  std::optional<Point> const screenPoint =
      view_->convertToScreen(Point(std::trunc(p.x) * scale, std::trunc(p.y) * scale));
  return screenPoint.value_or(Point());
}

void NativePanel::beginDraw() {
  if (view_) {
    view_->beginDraw();
  }
}

void NativePanel::endDraw() {
  if (view_) {
    view_->endDraw();
  }
}

void NativePanel::dispose() {
  // unlinkView() calls view->setComponent(nullptr), which releases the view's reference to this
  // panel; keepAlive holds the panel until unlinkView() returns, even when that reference was the
  // last one.
  util::Ref<NativePanel> const keepAlive(this);
  unlinkView();
}

void NativePanel::unlinkView() {
  if (!view_) {
    return;
  }
  // This local reference keeps the view alive after view_ is cleared, until endDraw() has been
  // called on it.
  util::Ref<PanelView> const view = view_;
  // The tree leaves first: that stops the refresh thread, which reads the peer.
  if (view->getComponent() == this) {
    view->setComponent(nullptr);
  }
  // view_ is cleared while the draw lock is held, so a display thread already inside a frame
  // finishes it first, and none can start between the check and the clear.
  view->beginDraw();
  view_ = nullptr;
  view->endDraw();
}

}  // namespace ui
