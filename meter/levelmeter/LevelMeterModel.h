#pragma once
// The state of a level meter: a scale (minimum and maximum level), the level and the held
// peak level on it, coloured segments (each colouring the levels up to its own), the
// orientation and the tick settings. The setters keep minimum <= level <= maximum and
// minimum <= hold level <= maximum whenever the minimum does not exceed the maximum; a
// setter given the stored value changes nothing and tells no one, so feeding the same reading
// on every timer tick costs no repaint. Every change is told to the change listeners once.
//
// Values come from scripts: a segment index at or beyond the segment count, a NaN level and
// a scale end that is not finite are refused with a warning, changing nothing (getters answer
// opaque white or 0). Infinite levels are fine: they clamp to the scale's ends, which is how
// a missing reading (the lowest double, infinite once narrowed to float) shows.
// Known limit: the constructor stores what it is given, unchecked.
//
// Thread contract: user-interface thread only.

#include <vector>

#include "ui/color/Color.h"
#include "ui/core/Alignment.h"
#include "ui/core/Object.h"
#include "ui/core/Orientation.h"
#include "ui/toolkit/events/ChangeListener.h"
#include "util/ListenerList.h"

namespace tamso {

class LevelMeterModel : public ui::Object {
 public:
  // The hold level starts at `level`.
  explicit LevelMeterModel(float minLevel = 0, float maxLevel = 1, float level = 0);

  void addChangeListener(ui::ChangeListener* listener) { changeListeners_.addListener(listener); }
  void removeChangeListener(ui::ChangeListener* listener) { changeListeners_.removeListener(listener); }

  // Segments stay sorted by ascending level; equal levels keep the order they came in.
  void addSegment(ui::Color const& color, float level);
  void removeSegment(unsigned int index);
  unsigned int getSegmentCount() const { return static_cast<unsigned int>(segments_.size()); }
  ui::Color getSegmentColor(unsigned int index) const;
  float getSegmentLevel(unsigned int index) const;
  void setSegmentColor(unsigned int index, ui::Color const& color);
  // Re-sorts, so the segment may move to another index.
  void setSegmentLevel(unsigned int index, float level);

  float getLevel() const { return level_; }
  // Clamped into [minimum, maximum].
  void setLevel(float level);
  float getHoldLevel() const { return holdLevel_; }
  // Clamped into [minimum, maximum].
  void setHoldLevel(float level);
  float getMinLevel() const { return minLevel_; }
  // Raises the maximum, the level and the hold level that lie below it.
  void setMinLevel(float level);
  float getMaxLevel() const { return maxLevel_; }
  // Lowers the minimum, the level and the hold level that lie above it.
  void setMaxLevel(float level);

  ui::Orientation getOrientation() const { return orientation_; }
  void setOrientation(ui::Orientation orientation);
  // Where ticks and labels lie across the bar: CENTER over its near edge, BOTTOM after it
  // (right of a vertical bar, below a horizontal one), TOP before it.
  ui::VerticalAlignment getTickAlignment() const { return tickAlignment_; }
  void setTickAlignment(ui::VerticalAlignment alignment);
  // In pixels, across the bar.
  int getTickLength() const { return tickLength_; }
  void setTickLength(int length);
  bool areTicksEnabled() const { return ticksEnabled_; }
  void setTicksEnabled(bool enabled);
  bool areTickLabelsEnabled() const { return tickLabelsEnabled_; }
  void setTickLabelsEnabled(bool enabled);

 private:
  struct Segment {
    ui::Color color;
    float level;
  };

  // Clamps into [minimum, maximum] and stores; false when nothing changed or NaN was refused.
  bool storeClamped(float& slot, float level, char const* operation);
  void sortSegments();
  void fireStateChanged();

  util::ListenerList<ui::ChangeListener> changeListeners_;
  std::vector<Segment> segments_;
  ui::Orientation orientation_ = ui::ORIENT_HORIZONTAL;
  ui::VerticalAlignment tickAlignment_ = ui::ALIGN_VERTICAL_CENTER;
  float holdLevel_;
  float level_;
  float maxLevel_;
  float minLevel_;
  int tickLength_ = 4;
  bool tickLabelsEnabled_ = false;
  bool ticksEnabled_ = false;
};

}  // namespace tamso
