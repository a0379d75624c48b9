/*
 * Joins a BoundedRangeModel to the component tree. The bar listens to its model and turns each
 * model change into a repaint and an adjustment event. Mouse presses and drags, located through
 * the ScrollBarUi's thumb bounds, are turned back into model values. The Adjustable getters and
 * setters forward to the model and answer 0, or do nothing, when there is none. A drag needs a
 * press on the thumb first, which records the anchor and start value that each drag event measures
 * from.
 */
#include "ui/toolkit/widgets/scrolling/ScrollBar.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "ui/toolkit/detail/ListenedModel.h"
#include "ui/toolkit/events/AdjustmentEvent.h"
#include "ui/toolkit/events/MouseEvent.h"
#include "ui/toolkit/widgets/scrolling/ScrollBarUi.h"

namespace ui {

ScrollBar::ScrollBar(Orientation orientation, int value, int extent, int minimum, int maximum)
    : model_(util::Ref<BoundedRangeModel>::adopt(new BoundedRangeModel())), orientation_(orientation) {
  // The values are set before the bar starts listening, so construction fires no adjustment event.
  model_->setValues(value, extent, minimum, maximum, false);
  model_->addChangeListener(this);
  util::Ref<ComponentUi> const ui = util::Ref<ComponentUi>::adopt(new ScrollBarUi());
  setUi(ui.get());
}

ScrollBar::~ScrollBar() {
  // The model is reference counted and may outlive the bar, so the bar stops listening to it here.
  // setModel can leave the model null, hence the check.
  if (model_) {
    model_->removeChangeListener(this);
  }
}

int ScrollBar::getMaximum() const {
  return model_ ? model_->getMaximum() : 0;
}

int ScrollBar::getMinimum() const {
  return model_ ? model_->getMinimum() : 0;
}

int ScrollBar::getValue() const {
  return model_ ? model_->getValue() : 0;
}

int ScrollBar::getVisibleAmount() const {
  return model_ ? model_->getExtent() : 0;
}

void ScrollBar::setMaximum(int maximum) {
  if (model_) {
    model_->setMaximum(maximum);
  }
}

void ScrollBar::setMinimum(int minimum) {
  if (model_) {
    model_->setMinimum(minimum);
  }
}

void ScrollBar::setValue(int value) {
  if (model_) {
    model_->setValue(value);
  }
}

void ScrollBar::setVisibleAmount(int amount) {
  if (model_) {
    model_->setExtent(amount);
  }
}

void ScrollBar::stateChanged(ChangeEvent&) {
  repaint();
  // Every model change is reported as a track adjustment, whatever caused it, and carries the
  // value after the change.
  AdjustmentEvent event(this, ADJUSTMENT_TYPE_TRACK, getValue(), isValueAdjusting());
  fireAdjustmentValueChanged(event);
}

int ScrollBar::getBlockIncrement(ScrollDirection direction) const {
  // With a block increment of 5, up gives -5 and down gives 5.
  return direction == SCROLL_DIRECTION_UP ? -blockIncrement_ : blockIncrement_;
}

int ScrollBar::getUnitIncrement(ScrollDirection direction) const {
  return direction == SCROLL_DIRECTION_UP ? -unitIncrement_ : unitIncrement_;
}

void ScrollBar::setModel(BoundedRangeModel* model) {
  // The callback adds this bar as a change listener of the model it is handed, or removes it, as
  // `join` says.
  detail::swapListenedModel(model_, model, [this](BoundedRangeModel& held, bool join) {
    join ? held.addChangeListener(this) : held.removeChangeListener(this);
  });
}

bool ScrollBar::isValueAdjusting() const {
  return model_ ? model_->isValueAdjusting() : false;
}

void ScrollBar::setValueAdjusting(bool adjusting) {
  if (model_) {
    model_->setValueAdjusting(adjusting);
  }
}

void ScrollBar::setOrientation(Orientation orientation) {
  if (orientation != orientation_) {
    orientation_ = orientation;
    revalidate();
    repaint();
  }
}

void ScrollBar::setValues(int value, int extent, int minimum, int maximum) {
  if (model_) {
    model_->setValues(value, extent, minimum, maximum, false);
  }
}

void ScrollBar::processMouseEvent(MouseEvent& event) {
  auto const* ui = dynamic_cast<ScrollBarUi const*>(getUi());
  if (event.getId() == MOUSE_EVENT_TYPE_PRESSED && ui != nullptr) {
    // A press is consumed even when there is no thumb, so on an empty range it goes no further.
    event.consume();
    std::optional<Rectangle> const thumb = ui->getThumbBounds(*this);
    if (!thumb) {
      return;
    }
    int const at = alongAxis(event);
    int const start = orientation_ == ORIENT_VERTICAL ? thumb->getY() : thumb->getX();
    int const length = orientation_ == ORIENT_VERTICAL ? thumb->getHeight() : thumb->getWidth();
    // In 64 bits: increments come from documents and scripts.
    long long const value = getValue();
    // A press before the thumb moves one block back: value 40 with increment 5 goes to 35, and the
    // model then clamps the result into its range.
    if (at < start) {
      setValue(
          static_cast<int>(std::max<long long>(value - blockIncrement_, std::numeric_limits<int>::min())));
    } else if (at > start + length) {
      // A press after the thumb moves one block forward; the sum is clamped to int range before
      // the cast.
      setValue(
          static_cast<int>(std::min<long long>(value + blockIncrement_, std::numeric_limits<int>::max())));
    } else {
      // A press on the thumb records where the drag began and from which value.
      dragAnchor_ = at;
      dragStartValue_ = getValue();
      dragging_ = true;
    }
  } else if (event.getId() == MOUSE_EVENT_TYPE_RELEASED) {
    event.consume();
    // Any release ends a drag, wherever it happens.
    dragging_ = false;
  } else {
    Component::processMouseEvent(event);
  }
}

void ScrollBar::processMouseMotionEvent(MouseEvent& event) {
  if (event.getId() != MOUSE_EVENT_TYPE_DRAGGED || !dragging_) {
    Component::processMouseMotionEvent(event);
    return;
  }
  event.consume();
  double const length = orientation_ == ORIENT_VERTICAL ? getHeight() : getWidth();
  double const range = static_cast<double>(getMaximum()) - getMinimum();
  // A zero-length bar or an empty range has nothing to map onto, and this check also keeps the
  // division below defined.
  if (length <= 0 || range <= 0) {
    return;
  }
  // Uses the same scale as the thumb position, range over bar length. On a bar 200 long over 0 to
  // 100, dragging 50 units from value 20 gives trunc(50 * 100 / 200 + 20) = 45, so the thumb
  // follows the pointer.
  double const value = std::trunc((alongAxis(event) - dragAnchor_) * range / length + dragStartValue_);
  // The double is clamped to int range before the cast, so the conversion stays within what an int
  // can hold.
  setValue(static_cast<int>(
      std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

int ScrollBar::alongAxis(MouseEvent const& event) const {
  return orientation_ == ORIENT_VERTICAL ? event.getY() : event.getX();
}

}  // namespace ui
