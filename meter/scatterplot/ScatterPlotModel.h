#pragma once
// The data of a scatter plot: named series of (x, y) points kept sorted by x, the grid per
// axis, and two windows onto the data: the viewable bounds (the whole extent the view may
// move in) and the visible bounds (what is shown, always inside the viewable bounds). Every
// change is told to the change listeners; a setter given the stored value tells nothing.
//
// Identifiers and indexes come from documents and scripts, so an unknown series identifier,
// an index past the end, an axis other than AXIS_X and AXIS_Y, a point with a non-finite x
// (or a NaN y) and bounds with a non-finite field are refused with a warning: getters answer
// INVALID_ID, null, 0 or (0, 0), setters change nothing.
//
// Both windows are at least MINIMUM_EXTENT wide and high, so that the scale from data to
// pixels stays finite. Several series may share a name; the name finds the one added last
// that still exists.
//
// Thread contract: user-interface thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/core/Axis.h"
#include "ui/core/Object.h"
#include "ui/core/Point.h"
#include "ui/core/Rectangle.h"
#include "ui/toolkit/events/ChangeListener.h"
#include "util/ListenerList.h"

namespace tamso {

using SeriesId = std::int32_t;

class ScatterPlotModel : public ui::Object {
 public:
  static SeriesId const INVALID_ID;
  // The smallest width and height of either window, in data units.
  static double const MINIMUM_EXTENT;

  ScatterPlotModel() = default;

  void addChangeListener(ui::ChangeListener* listener) { changeListeners_.addListener(listener); }
  void removeChangeListener(ui::ChangeListener* listener) { changeListeners_.removeListener(listener); }

  // A new series without points, drawn after those added before; identifiers are never
  // reused. A null name is the empty name.
  SeriesId addSeries(char const* name);
  void removeSeries(SeriesId id);
  unsigned int getSeriesCount() const { return static_cast<unsigned int>(order_.size()); }
  // The series at `index` in drawing order.
  SeriesId getSeriesId(unsigned int index) const;
  // The last-added series of that name; INVALID_ID when none (no warning).
  SeriesId getSeriesId(char const* name) const;
  // Valid until the series is removed.
  char const* getSeriesName(SeriesId id) const;
  bool hasSeries(char const* name) const;
  bool hasSeries(SeriesId id) const;

  // Inserted before the stored points of equal or larger x (binary search).
  void insertPoint(SeriesId id, double x, double y);
  void insertPoint(SeriesId id, ui::Point const& p) { insertPoint(id, p.x, p.y); }
  // One change per series that had points.
  void removeAllPoints();
  void removeAllPoints(SeriesId id);
  unsigned int getPointCount(SeriesId id) const;
  // The stored point plus the value offsets.
  ui::Point getPoint(SeriesId id, unsigned int index) const;

  double getGridLineShift(ui::Axis axis) const;
  void setGridLineShift(ui::Axis axis, double shift);
  double getMajorGridLineGap(ui::Axis axis) const;
  void setMajorGridLineGap(ui::Axis axis, double gap);
  double getMinorGridLineGap(ui::Axis axis) const;
  void setMinorGridLineGap(ui::Axis axis, double gap);
  // Added to the stored points as they are read.
  double getValueOffset(ui::Axis axis) const;
  void setValueOffset(ui::Axis axis, double offset);
  bool areLabelsEnabled(ui::Axis axis) const;
  void setLabelsEnabled(ui::Axis axis, bool enabled);

  ui::Rectangle getViewableBounds() const { return viewable_; }
  // Then limits the visible bounds to the new extent (a second change when they move).
  void setViewableBounds(ui::Rectangle const& bounds);
  ui::Rectangle getVisibleBounds() const { return visible_; }
  // Shrunk to fit the viewable bounds, then moved inside them.
  void setVisibleBounds(ui::Rectangle const& bounds);

 private:
  struct Series {
    std::string name;
    std::vector<ui::Point> points;
  };

  Series const* findSeries(char const* operation, SeriesId id) const;
  Series* findSeries(char const* operation, SeriesId id);
  // Stores `value` in the slot of `axis` and fires, unless refused or unchanged.
  template <typename T>
  void setPerAxis(char const* operation, T (&values)[2], ui::Axis axis, T value);
  // Whether `bounds` may be stored; warns when not.
  static bool checkBounds(char const* operation, ui::Rectangle const& bounds);
  ui::Rectangle limitToViewable(ui::Rectangle const& bounds) const;
  void fireStateChanged();

  util::ListenerList<ui::ChangeListener> changeListeners_;
  std::vector<SeriesId> order_;
  std::map<std::string, SeriesId> names_;
  std::map<SeriesId, Series> series_;
  ui::Rectangle viewable_{0.0, 0.0, 10.0, 10.0};
  ui::Rectangle visible_{0.0, 0.0, 1.0, 1.0};
  double gridLineShifts_[2] = {0, 0};
  double majorGridLineGaps_[2] = {10, 10};
  double minorGridLineGaps_[2] = {1, 1};
  double valueOffsets_[2] = {0, 0};
  bool labelsEnabled_[2] = {true, true};
  SeriesId nextId_ = 0;
};

}  // namespace tamso
