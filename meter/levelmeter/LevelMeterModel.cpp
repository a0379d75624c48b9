/*
 * Holds a level meter's state and announces each real change. Every setter checks its input and
 * returns quietly when the value is refused or already stored; otherwise it stores the value and
 * fires one change event. Levels go through storeClamped. Scale ends go through setMinLevel and
 * setMaxLevel, which drag the other values along. Segment edits re-sort the list so it stays
 * ordered by level.
 */
#include "meter/levelmeter/LevelMeterModel.h"

#include <algorithm>
#include <cmath>

#include "ui/core/detail/IndexCheck.h"
#include "ui/toolkit/events/ChangeEvent.h"
#include "util/Log.h"

namespace tamso {

namespace {

void refuseValue(char const* operation, float value) {
  // The reporting level is checked before the message is built, so a refused value costs no
  // formatting when warnings are not reported.
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
        << operation << ": " << value << " is not a usable level; refused.";
  }
}

}  // namespace

LevelMeterModel::LevelMeterModel(float minLevel, float maxLevel, float level)
    : holdLevel_(level), level_(level), maxLevel_(maxLevel), minLevel_(minLevel) {}

void LevelMeterModel::addSegment(ui::Color const& color, float level) {
  // A NaN level would break the ordering the sort relies on.
  if (std::isnan(level)) {
    refuseValue("LevelMeterModel::addSegment", level);
    return;
  }
  segments_.push_back({color, level});
  sortSegments();
  fireStateChanged();
}

void LevelMeterModel::removeSegment(unsigned int index) {
  // checkIndex judges the index against the count; on false nothing changes and no event is sent.
  if (!ui::detail::checkIndex("LevelMeterModel::removeSegment", index, getSegmentCount())) {
    return;
  }
  segments_.erase(segments_.begin() + index);
  fireStateChanged();
}

ui::Color LevelMeterModel::getSegmentColor(unsigned int index) const {
  if (!ui::detail::checkIndex("LevelMeterModel::getSegmentColor", index, getSegmentCount())) {
    return ui::Color();
  }
  return segments_[index].color;
}

float LevelMeterModel::getSegmentLevel(unsigned int index) const {
  if (!ui::detail::checkIndex("LevelMeterModel::getSegmentLevel", index, getSegmentCount())) {
    return 0.0f;
  }
  return segments_[index].level;
}

void LevelMeterModel::setSegmentColor(unsigned int index, ui::Color const& color) {
  if (!ui::detail::checkIndex("LevelMeterModel::setSegmentColor", index, getSegmentCount()) ||
      segments_[index].color == color) {
    return;
  }
  segments_[index].color = color;
  fireStateChanged();
}

void LevelMeterModel::setSegmentLevel(unsigned int index, float level) {
  if (!ui::detail::checkIndex("LevelMeterModel::setSegmentLevel", index, getSegmentCount())) {
    return;
  }
  if (std::isnan(level)) {
    refuseValue("LevelMeterModel::setSegmentLevel", level);
    return;
  }
  // Compared only after NaN is refused, since NaN never equals the stored level and would
  // otherwise always count as a change.
  if (segments_[index].level == level) {
    return;
  }
  segments_[index].level = level;
  sortSegments();
  fireStateChanged();
}

void LevelMeterModel::setLevel(float level) {
  if (storeClamped(level_, level, "LevelMeterModel::setLevel")) {
    fireStateChanged();
  }
}

void LevelMeterModel::setHoldLevel(float level) {
  if (storeClamped(holdLevel_, level, "LevelMeterModel::setHoldLevel")) {
    fireStateChanged();
  }
}

void LevelMeterModel::setMinLevel(float level) {
  // An infinite end would leave no finite span to place values on.
  if (!std::isfinite(level)) {
    refuseValue("LevelMeterModel::setMinLevel", level);
    return;
  }
  if (level == minLevel_) {
    return;
  }
  minLevel_ = level;
  // Example: minimum 0, maximum 1, level 0.5, hold 0.9; setMinLevel(0.8) gives level 0.8 and keeps
  // hold 0.9, while setMinLevel(2) drags maximum, level and hold all to 2.
  for (float* raised : {&maxLevel_, &level_, &holdLevel_}) {
    *raised = std::max(*raised, level);
  }
  fireStateChanged();
}

void LevelMeterModel::setMaxLevel(float level) {
  if (!std::isfinite(level)) {
    refuseValue("LevelMeterModel::setMaxLevel", level);
    return;
  }
  if (level == maxLevel_) {
    return;
  }
  maxLevel_ = level;
  // Mirror of setMinLevel: with minimum 0 and level 0.5, setMaxLevel(-1) brings minimum, level and
  // hold to -1, leaving a scale of zero span.
  for (float* lowered : {&minLevel_, &level_, &holdLevel_}) {
    *lowered = std::min(*lowered, level);
  }
  fireStateChanged();
}

void LevelMeterModel::setOrientation(ui::Orientation orientation) {
  if (orientation != orientation_) {
    orientation_ = orientation;
    fireStateChanged();
  }
}

void LevelMeterModel::setTickAlignment(ui::VerticalAlignment alignment) {
  if (alignment != tickAlignment_) {
    tickAlignment_ = alignment;
    fireStateChanged();
  }
}

void LevelMeterModel::setTickLength(int length) {
  if (length != tickLength_) {
    tickLength_ = length;
    fireStateChanged();
  }
}

void LevelMeterModel::setTicksEnabled(bool enabled) {
  if (enabled != ticksEnabled_) {
    ticksEnabled_ = enabled;
    fireStateChanged();
  }
}

void LevelMeterModel::setTickLabelsEnabled(bool enabled) {
  if (enabled != tickLabelsEnabled_) {
    tickLabelsEnabled_ = enabled;
    fireStateChanged();
  }
}

bool LevelMeterModel::storeClamped(float& slot, float level, char const* operation) {
  if (std::isnan(level)) {
    refuseValue(operation, level);
    return false;
  }
  // Spelled out rather than std::clamp, which needs minimum <= maximum; an unchecked
  // constructor may have left them the other way round.
  float const clamped = level < minLevel_ ? minLevel_ : (level > maxLevel_ ? maxLevel_ : level);
  // Answering false for an unchanged value is what lets callers skip the event.
  if (clamped == slot) {
    return false;
  }
  slot = clamped;
  return true;
}

void LevelMeterModel::sortSegments() {
  // A stable sort keeps segments of equal level in their existing order.
  std::stable_sort(segments_.begin(), segments_.end(),
                   [](Segment const& a, Segment const& b) { return a.level < b.level; });
}

void LevelMeterModel::fireStateChanged() {
  ui::ChangeEvent event(this);
  // Every listener receives the same event, whose source is the model.
  changeListeners_.notify([&](ui::ChangeListener* listener) { listener->stateChanged(event); });
}

}  // namespace tamso
