/*
 * Keeps a viewport, two scroll bars, two header viewports and four corner components in step as
 * the children of one container. Each part lives in a Ref slot and is added to the container with
 * its ScrollPaneLayoutLocation as the constraint, and replacePart is the single path that swaps a
 * slot's occupant, its child entry and its listener registration together. Viewport change events
 * run synchronizeScrollBars, which copies the view geometry into the bars. Bar adjustment events
 * run adjustmentValueChanged, which scrolls the viewport and headers. The synchronizing_ flag
 * stops that loop from feeding back into itself.
 */
#include "ui/toolkit/widgets/scrolling/ScrollPane.h"

#include <algorithm>
#include <limits>

#include "ui/core/detail/IndexCheck.h"
#include "ui/toolkit/events/AdjustmentEvent.h"
#include "ui/toolkit/events/MouseWheelEvent.h"
#include "ui/toolkit/widgets/scrolling/ScrollPaneLayout.h"
#include "ui/toolkit/widgets/scrolling/ScrollPaneUi.h"

namespace ui {

namespace {

// Maps each ScrollPaneCorner value, used as an index, to the layout location its component is
// added under in setCorner.
ScrollPaneLayoutLocation const kCornerLocations[SCROLL_PANE_CORNER__count] = {
    SCROLL_PANE_LAYOUT_LOCATION_NORTH_WEST, SCROLL_PANE_LAYOUT_LOCATION_NORTH_EAST,
    SCROLL_PANE_LAYOUT_LOCATION_SOUTH_EAST, SCROLL_PANE_LAYOUT_LOCATION_SOUTH_WEST};

// Headers scroll along one axis only; this is longer than any view on the other.
constexpr double kWholeLength = Dimension::MAX_WIDTH;

}  // namespace

// The layout is installed before any part is set, because replacePart hands each part's location
// to Container::add as its constraint.
ScrollPane::ScrollPane() {
  util::Ref<ComponentUi> const ui = util::Ref<ComponentUi>::adopt(new ScrollPaneUi());
  setUi(ui.get());
  util::Ref<LayoutManager> const layout = util::Ref<LayoutManager>::adopt(new ScrollPaneLayout());
  setLayout(layout.get());
  // These starting ranges do not last: setHorizontalScrollBar and setVerticalScrollBar run
  // synchronizeScrollBars, which with no viewport yet uses a default-constructed rectangle and
  // size.
  util::Ref<ScrollBar> const horizontal =
      util::Ref<ScrollBar>::adopt(new ScrollBar(ORIENT_HORIZONTAL, 0, 10, 0, 100));
  setHorizontalScrollBar(horizontal.get());
  util::Ref<ScrollBar> const vertical =
      util::Ref<ScrollBar>::adopt(new ScrollBar(ORIENT_VERTICAL, 0, 10, 0, 100));
  setVerticalScrollBar(vertical.get());
  // Without this mask the pane would not receive the wheel events that processMouseWheelEvent
  // turns into vertical scrolling.
  enableEvents(EVENT_MASK_MOUSE_WHEEL);
}

ScrollPane::ScrollPane(Component*) : ScrollPane() {}

ScrollPane::ScrollPane(Component*, ScrollBarPolicy) : ScrollPane() {}

ScrollPane::ScrollPane(Component*, ScrollBarPolicy, ScrollBarPolicy) : ScrollPane() {}

// The parts' listener lists drop the pane by themselves when it goes.
ScrollPane::~ScrollPane() = default;

// Container::add is called directly only for a component already recorded in a slot. replacePart
// bypasses this override, so its freshly added parts are never taken for views.
void ScrollPane::add(Component* component, unsigned int index, void const* constraints) {
  if (component == nullptr) {
    return;
  }
  if (isPart(component)) {
    Container::add(component, index, constraints);
  } else {
    setViewportView(component);
  }
}

void ScrollPane::adjustmentValueChanged(AdjustmentEvent&) {
  if (synchronizing_) {
    return;
  }
  // The parts are held while they scroll: the viewports' listeners may replace them.
  double const x = horizontalScrollBar_ ? horizontalScrollBar_->getValue() : 0;
  double const y = verticalScrollBar_ ? verticalScrollBar_->getValue() : 0;
  if (util::Ref<Viewport> const viewport = viewport_) {
    Dimension const extent = viewport->getExtentSize();
    viewport->scrollRectToVisible(Rectangle(x, y, extent.width, extent.height));
  }
  if (util::Ref<Viewport> const header = columnHeader_) {
    // The rectangle spans kWholeLength across, so only its vertical position constrains the
    // header. For example, with y = 40 the column header shows rows from 40 down whatever its
    // width.
    header->scrollRectToVisible(Rectangle(0.0, y, kWholeLength, header->getExtentSize().height));
  }
  if (util::Ref<Viewport> const header = rowHeader_) {
    header->scrollRectToVisible(Rectangle(x, 0.0, header->getExtentSize().width, kWholeLength));
  }
}

void ScrollPane::remove(unsigned int index) {
  if (index >= getComponentCount()) {
    Container::remove(index);
    return;
  }
  // The Ref keeps the child alive until this method returns, even after Container::remove drops
  // it.
  util::Ref<Component> const child(getComponent(index));
  bool synchronize = true;
  if (child.get() == horizontalScrollBar_.get()) {
    horizontalScrollBar_ = nullptr;
  } else if (child.get() == verticalScrollBar_.get()) {
    verticalScrollBar_ = nullptr;
  } else if (child.get() == viewport_.get()) {
    viewport_ = nullptr;
  } else if (child.get() == rowHeader_.get()) {
    rowHeader_ = nullptr;
  } else if (child.get() == columnHeader_.get()) {
    columnHeader_ = nullptr;
  } else {
    // A corner does not change the view geometry, and neither does a plain child, so neither
    // triggers a resynchronization. Only the first corner slot holding the child is cleared.
    synchronize = false;
    for (util::Ref<Component>& corner : corners_) {
      if (corner.get() == child.get()) {
        corner = nullptr;
        break;
      }
    }
  }
  // The slot has already been cleared, so this stops listening unless the same component still
  // fills another slot.
  if (!isPart(child.get())) {
    listen(child.get(), false);
  }
  Container::remove(index);
  if (synchronize) {
    synchronizeScrollBars();
  }
}

void ScrollPane::stateChanged(ChangeEvent&) {
  synchronizeScrollBars();
}

// Each part setter does nothing when the part is unchanged. Otherwise it swaps the part and then
// resynchronizes, so a new bar starts at the viewport's current position.
void ScrollPane::setHorizontalScrollBar(ScrollBar* bar) {
  if (bar != horizontalScrollBar_.get()) {
    replacePart(horizontalScrollBar_, bar, SCROLL_PANE_LAYOUT_LOCATION_SOUTH);
    synchronizeScrollBars();
  }
}

void ScrollPane::setVerticalScrollBar(ScrollBar* bar) {
  if (bar != verticalScrollBar_.get()) {
    replacePart(verticalScrollBar_, bar, SCROLL_PANE_LAYOUT_LOCATION_EAST);
    synchronizeScrollBars();
  }
}

void ScrollPane::setViewport(Viewport* viewport) {
  if (viewport != viewport_.get()) {
    replacePart(viewport_, viewport, SCROLL_PANE_LAYOUT_LOCATION_CENTER);
    synchronizeScrollBars();
  }
}

void ScrollPane::setRowHeader(Viewport* header) {
  if (header != rowHeader_.get()) {
    replacePart(rowHeader_, header, SCROLL_PANE_LAYOUT_LOCATION_NORTH);
    synchronizeScrollBars();
  }
}

void ScrollPane::setColumnHeader(Viewport* header) {
  if (header != columnHeader_.get()) {
    replacePart(columnHeader_, header, SCROLL_PANE_LAYOUT_LOCATION_WEST);
    synchronizeScrollBars();
  }
}

Component* ScrollPane::getCorner(ScrollPaneCorner corner) const {
  if (!detail::checkIndex("ScrollPane::getCorner", corner, SCROLL_PANE_CORNER__count)) {
    return nullptr;
  }
  return corners_[corner].get();
}

// An out-of-range corner is reported by checkIndex and ignored. Corners are not listened to and do
// not resynchronize the bars.
void ScrollPane::setCorner(ScrollPaneCorner corner, Component* component) {
  if (detail::checkIndex("ScrollPane::setCorner", corner, SCROLL_PANE_CORNER__count) &&
      component != corners_[corner].get()) {
    replacePart(corners_[corner], component, kCornerLocations[corner]);
  }
}

// A policy change only affects layout, so the pane revalidates and repaints without touching the
// bars.
void ScrollPane::setHorizontalScrollBarPolicy(ScrollBarPolicy policy) {
  if (policy != horizontalPolicy_) {
    horizontalPolicy_ = policy;
    revalidate();
    repaint();
  }
}

void ScrollPane::setVerticalScrollBarPolicy(ScrollBarPolicy policy) {
  if (policy != verticalPolicy_) {
    verticalPolicy_ = policy;
    revalidate();
    repaint();
  }
}

// An existing viewport keeps its listeners and only swaps its view. Otherwise a new viewport goes
// through setViewport, which adds it, listens to it and resynchronizes.
void ScrollPane::setViewportView(Component* view) {
  if (viewport_) {
    viewport_->setView(view);
  } else {
    util::Ref<Viewport> const viewport = util::Ref<Viewport>::adopt(new Viewport(view));
    setViewport(viewport.get());
  }
}

void ScrollPane::setRowHeaderView(Component* view) {
  if (rowHeader_) {
    rowHeader_->setView(view);
  } else {
    util::Ref<Viewport> const header = util::Ref<Viewport>::adopt(new Viewport(view));
    setRowHeader(header.get());
  }
}

void ScrollPane::setColumnHeaderView(Component* view) {
  if (columnHeader_) {
    columnHeader_->setView(view);
  } else {
    util::Ref<Viewport> const header = util::Ref<Viewport>::adopt(new Viewport(view));
    setColumnHeader(header.get());
  }
}

// The bar is held in a Ref because setValue notifies listeners, which could replace
// verticalScrollBar_ mid-call.
void ScrollPane::processMouseWheelEvent(MouseWheelEvent& event) {
  util::Ref<ScrollBar> const bar = verticalScrollBar_;
  if (!bar) {
    Container::processMouseWheelEvent(event);
    return;
  }
  // The event is consumed even for non-wheel scroll types, which then scroll nothing.
  event.consume();
  if (event.getScrollType() == SCROLL_TYPE_WHEEL) {
    // In 64 bits: a large unit increment from a script must not overflow.
    long long const value =
        static_cast<long long>(bar->getValue()) +
        static_cast<long long>(bar->getUnitIncrement(SCROLL_DIRECTION_DOWN)) * event.getUnitsToScroll();
    // For example, value 100, unit increment 16 and 3 units gives 148. A sum beyond the int range
    // is pinned to INT_MIN or INT_MAX before the bar clamps it to its own range.
    bar->setValue(static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
  }
}

template <typename T>
void ScrollPane::replacePart(util::Ref<T>& slot, T* part, ScrollPaneLayoutLocation location) {
  // The old occupant is moved out first, so isPart no longer sees it through this slot. It is
  // unhooked only when no other slot still holds it, and removed only if it is still this pane's
  // child.
  util::Ref<T> const old = std::move(slot);
  if (old) {
    if (!isPart(old.get())) {
      listen(old.get(), false);
    }
    if (old->getParent() == this) {
      Container::remove(getComponentZOrder(old.get()));
    }
  }
  if (part == nullptr) {
    return;
  }
  // Added before it is recorded: taking it from another part's place clears that place.
  Container::add(part, getComponentCount(), &location);
  // When Container::add does not make the pane the part's parent, the slot stays empty and nothing
  // is listened to.
  if (part->getParent() == this) {
    slot.reset(part);
    listen(part, true);
  }
}

// Bars are followed through adjustment events and viewports through change events. Any other
// component, such as a corner, is neither hooked nor unhooked.
void ScrollPane::listen(Component* part, bool on) {
  if (auto* bar = dynamic_cast<ScrollBar*>(part)) {
    if (on) {
      bar->addAdjustmentListener(this);
    } else {
      bar->removeAdjustmentListener(this);
    }
  } else if (auto* viewport = dynamic_cast<Viewport*>(part)) {
    if (on) {
      viewport->addChangeListener(this);
    } else {
      viewport->removeChangeListener(this);
    }
  }
}

// A component counts as a part when it sits in any of the five named slots or in a corner slot.
// Null never counts.
bool ScrollPane::isPart(Component const* component) const {
  if (component == nullptr) {
    return false;
  }
  if (component == horizontalScrollBar_.get() || component == verticalScrollBar_.get() ||
      component == viewport_.get() || component == rowHeader_.get() || component == columnHeader_.get()) {
    return true;
  }
  return std::any_of(std::begin(corners_), std::end(corners_),
                     [component](util::Ref<Component> const& corner) { return corner.get() == component; });
}

// While the flag is set, the adjustment events fired by setValues reach adjustmentValueChanged and
// return at once, so a half-updated bar never scrolls the viewport.
void ScrollPane::synchronizeScrollBars() {
  if (synchronizing_) {
    return;
  }
  synchronizing_ = true;
  // All four values at once: one at a time, the old extent would clamp the new value.
  Rectangle viewRect;
  Dimension viewSize;
  if (viewport_) {
    viewRect = viewport_->getViewRect();
    viewSize = viewport_->getViewSize();
  }
  if (util::Ref<ScrollBar> const bar = horizontalScrollBar_) {
    // For example, a view 500 wide shown from x 120 through an extent 200 wide gives value 120,
    // visible amount 200, range 0..500 and block increment 200. The max keeps the increment at
    // least 1 when the extent is empty.
    bar->setValues(viewRect.getX(), viewRect.getWidth(), 0, viewSize.getWidth());
    bar->setBlockIncrement(std::max(viewRect.getWidth(), 1));
  }
  if (util::Ref<ScrollBar> const bar = verticalScrollBar_) {
    bar->setValues(viewRect.getY(), viewRect.getHeight(), 0, viewSize.getHeight());
    bar->setBlockIncrement(std::max(viewRect.getHeight(), 1));
  }
  synchronizing_ = false;
}

}  // namespace ui
