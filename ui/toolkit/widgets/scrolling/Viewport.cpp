/*
 * Holds at most one child, the view, and scrolls by setting the view's location to the negated
 * view position. Each setter compares with the current value and calls fireStateChanged only on a
 * real change, so listeners hear each move once and calls that change nothing stay silent.
 */
#include "ui/toolkit/widgets/scrolling/Viewport.h"

#include <algorithm>

#include "ui/toolkit/events/ChangeEvent.h"
#include "ui/toolkit/widgets/scrolling/ViewportLayout.h"
#include "ui/toolkit/widgets/scrolling/ViewportUi.h"

namespace ui {

Viewport::Viewport(Component* view) {
  util::Ref<LayoutManager> const layout = util::Ref<LayoutManager>::adopt(new ViewportLayout());
  setLayout(layout.get());
  util::Ref<ComponentUi> const ui = util::Ref<ComponentUi>::adopt(new ViewportUi());
  setUi(ui.get());
  if (view != nullptr) {
    setView(view);
  }
}

Viewport::~Viewport() = default;

void Viewport::add(Component* component, unsigned int, void const* constraints) {
  // Re-adding the current view returns before removeAll, which would otherwise drop it; the
  // requested index is ignored and the view always goes at 0.
  if (component != nullptr && component == getView()) {
    return;
  }
  if (component != nullptr) {
    removeAll();
  }
  // Null is refused there, with its warning.
  Container::add(component, 0, constraints);
}

void Viewport::scrollRectToVisible(Rectangle const& r) {
  Component* view = getView();
  if (view == nullptr) {
    return;
  }
  // Validated first so that the preferred size read below as the view size is current.
  if (!view->isValid()) {
    view->validate();
  }
  Dimension const viewSize = getViewSize();
  // The rectangle's corner becomes the view position, pulled back so the rectangle ends within the
  // view size, and never below 0: a view 500 wide and r at x 480, 50 wide, give 450.
  Point const position(std::max(std::min(r.x, viewSize.width - r.width), 0.0),
                       std::max(std::min(r.y, viewSize.height - r.height), 0.0));
  Point const location(-position.getX(), -position.getY());
  if (view->getLocation() != location) {
    view->setLocation(location);
    fireStateChanged();
  }
}

Component* Viewport::getView() const {
  return getComponentCount() > 0 ? getComponent(0) : nullptr;
}

void Viewport::setView(Component* view) {
  if (view == getView()) {
    return;
  }
  removeAll();
  if (view != nullptr) {
    Container::add(view, 0, nullptr);
  }
  // Fired even when the new view is null, since the old view has been removed.
  fireStateChanged();
}

Point Viewport::getViewPosition() const {
  Component const* view = getView();
  return view != nullptr ? Point(-view->getX(), -view->getY()) : Point();
}

void Viewport::setViewPosition(Point const& position) {
  Component* view = getView();
  Point const location(-position.x, -position.y);
  if (view != nullptr && view->getLocation() != location) {
    view->setLocation(location);
    fireStateChanged();
  }
}

Dimension Viewport::getViewSize() const {
  Component const* view = getView();
  return view != nullptr ? view->getPreferredSize() : Dimension(0, 0);
}

void Viewport::setViewSize(Dimension const& size) {
  Component* view = getView();
  if (view != nullptr && view->getSize() != size) {
    view->setSize(size);
    fireStateChanged();
  }
}

void Viewport::setExtentSize(Dimension const& size) {
  // (-5, 30) becomes (0, 30).
  Dimension const extent(std::max(size.width, 0.0), std::max(size.height, 0.0));
  if (getSize() != extent) {
    setSize(extent);
    fireStateChanged();
  }
}

Rectangle Viewport::getViewRect() const {
  Point const position = getViewPosition();
  Dimension const extent = getExtentSize();
  return Rectangle(position.x, position.y, extent.width, extent.height);
}

void Viewport::fireStateChanged() {
  ChangeEvent event(this);
  changeListeners_.notify([&](ChangeListener* listener) { listener->stateChanged(event); });
}

}  // namespace ui
