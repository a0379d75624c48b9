/*
 * Keeps each series' points in a vector sorted by x, a name-to-id map and the drawing order, along
 * with the per-axis grid settings and the two bound rectangles. Every public mutator first checks
 * its input through findSeries, checkAxis or checkBounds. A failed check logs a warning and the
 * call does nothing. A call that stores a new value ends in fireStateChanged. order_, names_ and
 * series_ must describe the same series, so addSeries and removeSeries update all three.
 */
#include "meter/scatterplot/ScatterPlotModel.h"

#include <algorithm>
#include <cmath>

#include "ui/core/detail/IndexCheck.h"
#include "ui/toolkit/events/ChangeEvent.h"
#include "util/Log.h"

namespace tamso {

// nextId_ starts at 0 and only counts up, so issued identifiers stay clear of this value.
SeriesId const ScatterPlotModel::INVALID_ID = -1;
// Small against any time or level the plot shows, large enough that data / extent stays finite.
double const ScatterPlotModel::MINIMUM_EXTENT = 1e-6;

namespace {

// The level test comes first, so no message is streamed when warnings are not reported.
void warn(char const* operation, char const* problem) {
  if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
    util::Log(util::LOG_LEVEL_WARNING).getOutputStream() << operation << ": " << problem << "; refused.";
  }
}

// The axis indexes the two-slot per-axis arrays, so it must lie below 2 before any of them is read
// or written.
bool checkAxis(char const* operation, ui::Axis axis) {
  return ui::detail::checkIndex(operation, axis, 2);
}

}  // namespace

SeriesId ScatterPlotModel::addSeries(char const* name) {
  SeriesId const id = nextId_++;
  std::string const key = name != nullptr ? name : "";
  // This overwrites any earlier holder of the name, which makes the name find the series added
  // last.
  names_[key] = id;
  series_[id] = Series{key, {}};
  order_.push_back(id);
  fireStateChanged();
  return id;
}

void ScatterPlotModel::removeSeries(SeriesId id) {
  Series const* series = findSeries("ScatterPlotModel::removeSeries", id);
  if (series == nullptr) {
    return;
  }
  std::string const name = series->name;
  series_.erase(id);
  // find always hits here, because addSeries puts every id in series_ into order_ as well.
  order_.erase(std::find(order_.begin(), order_.end(), id));
  auto const named = names_.find(name);
  // Both series_ and order_ have already dropped this id, so the reverse search cannot find it.
  // For example, add "a" as 0 and "a" as 1, then remove 1: names_["a"] becomes 0. If the name
  // already pointed at another series, it is left alone.
  if (named != names_.end() && named->second == id) {
    // The name stays while another series bears it: it then finds the last added of those.
    auto const other = std::find_if(order_.rbegin(), order_.rend(),
                                    [&](SeriesId remaining) { return series_.at(remaining).name == name; });
    if (other != order_.rend()) {
      named->second = *other;
    } else {
      names_.erase(named);
    }
  }
  fireStateChanged();
}

SeriesId ScatterPlotModel::getSeriesId(unsigned int index) const {
  if (!ui::detail::checkIndex("ScatterPlotModel::getSeriesId", index, getSeriesCount())) {
    return INVALID_ID;
  }
  return order_[index];
}

SeriesId ScatterPlotModel::getSeriesId(char const* name) const {
  // This skips findSeries, so an unknown name logs nothing.
  auto const named = names_.find(name != nullptr ? name : "");
  return named != names_.end() ? named->second : INVALID_ID;
}

char const* ScatterPlotModel::getSeriesName(SeriesId id) const {
  Series const* series = findSeries("ScatterPlotModel::getSeriesName", id);
  return series != nullptr ? series->name.c_str() : nullptr;
}

bool ScatterPlotModel::hasSeries(char const* name) const {
  return getSeriesId(name) != INVALID_ID;
}

bool ScatterPlotModel::hasSeries(SeriesId id) const {
  return series_.count(id) != 0;
}

void ScatterPlotModel::insertPoint(SeriesId id, double x, double y) {
  Series* series = findSeries("ScatterPlotModel::insertPoint", id);
  if (series == nullptr) {
    return;
  }
  // The points must stay ordered for the binary searches; NaN has no place in an order.
  if (!std::isfinite(x) || std::isnan(y)) {
    warn("ScatterPlotModel::insertPoint", "a point needs a finite x and a number as y");
    return;
  }
  std::vector<ui::Point>& points = series->points;
  // lower_bound gives the first stored point with x not below the new x. With stored xs {1, 2, 2,
  // 3}, inserting x = 2 lands at index 1, before both equal points.
  auto const at = std::lower_bound(points.begin(), points.end(), x,
                                   [](ui::Point const& stored, double value) { return stored.x < value; });
  points.insert(at, ui::Point(x, y));
  fireStateChanged();
}

void ScatterPlotModel::removeAllPoints() {
  // The loop walks a copy because listeners notified inside it may add or remove series, which
  // would invalidate iterators into order_.
  for (SeriesId const id : std::vector<SeriesId>(order_)) {
    // A listener may have removed the series meanwhile.
    auto const series = series_.find(id);
    if (series != series_.end() && !series->second.points.empty()) {
      series->second.points.clear();
      fireStateChanged();
    }
  }
}

void ScatterPlotModel::removeAllPoints(SeriesId id) {
  Series* series = findSeries("ScatterPlotModel::removeAllPoints", id);
  // A series that is already empty fires no change.
  if (series != nullptr && !series->points.empty()) {
    series->points.clear();
    fireStateChanged();
  }
}

unsigned int ScatterPlotModel::getPointCount(SeriesId id) const {
  Series const* series = findSeries("ScatterPlotModel::getPointCount", id);
  return series != nullptr ? static_cast<unsigned int>(series->points.size()) : 0;
}

ui::Point ScatterPlotModel::getPoint(SeriesId id, unsigned int index) const {
  Series const* series = findSeries("ScatterPlotModel::getPoint", id);
  if (series == nullptr || !ui::detail::checkIndex("ScatterPlotModel::getPoint", index,
                                                   static_cast<unsigned int>(series->points.size()))) {
    return ui::Point();
  }
  ui::Point const& stored = series->points[index];
  // Offsets are applied on read, so storage keeps the raw values. For example, stored (5, 2) with
  // an X offset of 10 reads as (15, 2).
  return ui::Point(stored.x + valueOffsets_[ui::AXIS_X], stored.y + valueOffsets_[ui::AXIS_Y]);
}

double ScatterPlotModel::getGridLineShift(ui::Axis axis) const {
  return checkAxis("ScatterPlotModel::getGridLineShift", axis) ? gridLineShifts_[axis] : 0;
}

void ScatterPlotModel::setGridLineShift(ui::Axis axis, double shift) {
  setPerAxis("ScatterPlotModel::setGridLineShift", gridLineShifts_, axis, shift);
}

double ScatterPlotModel::getMajorGridLineGap(ui::Axis axis) const {
  return checkAxis("ScatterPlotModel::getMajorGridLineGap", axis) ? majorGridLineGaps_[axis] : 0;
}

void ScatterPlotModel::setMajorGridLineGap(ui::Axis axis, double gap) {
  setPerAxis("ScatterPlotModel::setMajorGridLineGap", majorGridLineGaps_, axis, gap);
}

double ScatterPlotModel::getMinorGridLineGap(ui::Axis axis) const {
  return checkAxis("ScatterPlotModel::getMinorGridLineGap", axis) ? minorGridLineGaps_[axis] : 0;
}

void ScatterPlotModel::setMinorGridLineGap(ui::Axis axis, double gap) {
  setPerAxis("ScatterPlotModel::setMinorGridLineGap", minorGridLineGaps_, axis, gap);
}

double ScatterPlotModel::getValueOffset(ui::Axis axis) const {
  return checkAxis("ScatterPlotModel::getValueOffset", axis) ? valueOffsets_[axis] : 0;
}

void ScatterPlotModel::setValueOffset(ui::Axis axis, double offset) {
  setPerAxis("ScatterPlotModel::setValueOffset", valueOffsets_, axis, offset);
}

bool ScatterPlotModel::areLabelsEnabled(ui::Axis axis) const {
  // && short-circuits, so a refused axis never indexes the array.
  return checkAxis("ScatterPlotModel::areLabelsEnabled", axis) && labelsEnabled_[axis];
}

void ScatterPlotModel::setLabelsEnabled(ui::Axis axis, bool enabled) {
  setPerAxis("ScatterPlotModel::setLabelsEnabled", labelsEnabled_, axis, enabled);
}

void ScatterPlotModel::setViewableBounds(ui::Rectangle const& bounds) {
  if (!checkBounds("ScatterPlotModel::setViewableBounds", bounds)) {
    return;
  }
  // Zero or negative sizes are raised to MINIMUM_EXTENT, which keeps limitToViewable's clamp
  // ranges well formed. x and y are kept as given.
  ui::Rectangle const viewable(bounds.x, bounds.y, std::max(bounds.width, MINIMUM_EXTENT),
                               std::max(bounds.height, MINIMUM_EXTENT));
  // The comparison runs after the raise, so repeating a width of 0 fires nothing the second time.
  if (viewable == viewable_) {
    return;
  }
  viewable_ = viewable;
  fireStateChanged();
  // This must come after viewable_ is stored, because limitToViewable reads it. It fires a second
  // change only when the stored visible bounds no longer fit.
  setVisibleBounds(visible_);
}

void ScatterPlotModel::setVisibleBounds(ui::Rectangle const& bounds) {
  if (!checkBounds("ScatterPlotModel::setVisibleBounds", bounds)) {
    return;
  }
  ui::Rectangle const visible = limitToViewable(bounds);
  if (visible == visible_) {
    return;
  }
  visible_ = visible;
  fireStateChanged();
}

ScatterPlotModel::Series const* ScatterPlotModel::findSeries(char const* operation, SeriesId id) const {
  auto const found = series_.find(id);
  if (found == series_.end()) {
    if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << operation << ": no series " << id << "; refused.";
    }
    return nullptr;
  }
  return &found->second;
}

ScatterPlotModel::Series* ScatterPlotModel::findSeries(char const* operation, SeriesId id) {
  // Dropping const is sound here: this overload is only reached through a non-const object.
  return const_cast<Series*>(static_cast<ScatterPlotModel const*>(this)->findSeries(operation, id));
}

template <typename T>
void ScatterPlotModel::setPerAxis(char const* operation, T (&values)[2], ui::Axis axis, T value) {
  // An equal value fires nothing, matching the bounds setters.
  if (!checkAxis(operation, axis) || values[axis] == value) {
    return;
  }
  values[axis] = value;
  fireStateChanged();
}

// Only non-finite fields are refused; sizes of zero or below pass and are raised or clamped by the
// callers.
bool ScatterPlotModel::checkBounds(char const* operation, ui::Rectangle const& bounds) {
  if (std::isfinite(bounds.x) && std::isfinite(bounds.y) && std::isfinite(bounds.width) &&
      std::isfinite(bounds.height)) {
    return true;
  }
  warn(operation, "bounds must be finite");
  return false;
}

ui::Rectangle ScatterPlotModel::limitToViewable(ui::Rectangle const& bounds) const {
  ui::Rectangle const& outer = viewable_;
  // std::clamp needs the low end not above the high end, which holds because viewable_ is never
  // narrower than MINIMUM_EXTENT.
  double const width = std::clamp(bounds.width, MINIMUM_EXTENT, outer.width);
  double const height = std::clamp(bounds.height, MINIMUM_EXTENT, outer.height);
  // The window is pushed right of the left edge, then pulled left of the right edge. For example,
  // viewable (0, 0, 10, 10) and bounds (8, -3, 5, 20) give width 5 and height 10, then x = min(5,
  // 8) = 5 and y = min(0, 0) = 0, so the result is (5, 0, 5, 10).
  double const x = std::min(outer.x + outer.width - width, std::max(outer.x, bounds.x));
  double const y = std::min(outer.y + outer.height - height, std::max(outer.y, bounds.y));
  return ui::Rectangle(x, y, width, height);
}

void ScatterPlotModel::fireStateChanged() {
  // One event, with this model as its source, is passed to every registered listener.
  ui::ChangeEvent event(this);
  changeListeners_.notify([&](ui::ChangeListener* listener) { listener->stateChanged(event); });
}

}  // namespace tamso
