/*
 * Implements the range model. Each single-field setter passes the other stored fields unchanged to
 * setValues. setValues clamps everything, compares the result with the stored state and notifies
 * the listeners only when something differs.
 */
#include "ui/toolkit/widgets/scrolling/BoundedRangeModel.h"

#include <algorithm>

#include "ui/toolkit/events/ChangeEvent.h"

namespace ui {

namespace {

// The lower bound wins when the bounds cross.
long long clamp(long long x, long long low, long long high) {
  return std::max(low, std::min(x, high));
}

}  // namespace

void BoundedRangeModel::setExtent(int extent) {
  setValues(value_, extent, minimum_, maximum_, adjusting_);
}

void BoundedRangeModel::setMaximum(int maximum) {
  setValues(value_, extent_, minimum_, maximum, adjusting_);
}

void BoundedRangeModel::setMinimum(int minimum) {
  setValues(value_, extent_, minimum, maximum_, adjusting_);
}

void BoundedRangeModel::setValue(int value) {
  setValues(value, extent_, minimum_, maximum_, adjusting_);
}

void BoundedRangeModel::setValueAdjusting(bool adjusting) {
  setValues(value_, extent_, minimum_, maximum_, adjusting);
}

void BoundedRangeModel::setValues(int value, int extent, int minimum, int maximum, bool adjusting) {
  // Example: setValues(90, 20, 0, 100) keeps the extent at 20 and clamps the value to 100 - 20 =
  // 80. setValues(5, 3, 10, 0) raises the maximum to 10, so the extent becomes 0 and the value 10.
  long long const top = std::max(maximum, minimum);
  // Every result lies between minimum and top, so it fits an int again.
  auto const newExtent = static_cast<int>(clamp(extent, 0, top - minimum));
  auto const newValue = static_cast<int>(clamp(value, minimum, top - newExtent));
  auto const newMaximum = static_cast<int>(top);
  // The comparison uses the clamped results, so a call that clamps back to the stored state tells
  // nobody.
  if (newValue == value_ && newExtent == extent_ && minimum == minimum_ && newMaximum == maximum_ &&
      adjusting == adjusting_) {
    return;
  }
  value_ = newValue;
  extent_ = newExtent;
  minimum_ = minimum;
  maximum_ = newMaximum;
  adjusting_ = adjusting;
  // Every field is stored before the listeners run, so they read one consistent state.
  ChangeEvent event(this);
  changeListeners_.notify([&](ChangeListener* listener) { listener->stateChanged(event); });
}

}  // namespace ui
