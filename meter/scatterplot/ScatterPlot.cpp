/*
 * Forwards data, grid and window calls to its model, and keeps only what concerns showing the
 * data: series styles, band colours and levels, label formats, pan switches and zoom alignments.
 * Every forwarding call first checks that a model is held, so a plot whose model was set to null
 * still answers and ignores calls. Model changes come in through stateChanged and are passed on to
 * the plot's own listeners before a repaint. A mouse press records an anchor in plot coordinates
 * and whether Shift was held. Each following drag step hands the pointer's move since the previous
 * step to dragWindow, which rewrites the model's visible bounds.
 */
#include "meter/scatterplot/ScatterPlot.h"

#include <cmath>

#include "meter/scatterplot/ScatterPlotUi.h"
#include "ui/core/detail/IndexCheck.h"
#include "ui/toolkit/detail/ListenedModel.h"
#include "ui/toolkit/events/ChangeEvent.h"
#include "ui/toolkit/events/MouseEvent.h"
#include "util/Log.h"

namespace tamso {

namespace {

// Accepts only axes 0 and 1, the indexes of the two-element per-axis arrays; checkIndex refuses
// anything else.
bool checkAxis(char const* operation, ui::Axis axis) {
  return ui::detail::checkIndex(operation, axis, 2);
}

}  // namespace

// The plot registers with its model so that model changes reach stateChanged.
ScatterPlot::ScatterPlot() : model_(util::Ref<ScatterPlotModel>::adopt(new ScatterPlotModel())) {
  model_->addChangeListener(this);
  util::Ref<ui::ComponentUi> const delegate = util::Ref<ui::ComponentUi>::adopt(new ScatterPlotUi());
  setUi(delegate.get());
}

// The model may be null after setModel(nullptr), and then there is nothing to leave.
ScatterPlot::~ScatterPlot() {
  if (model_) {
    model_->removeChangeListener(this);
  }
}

void ScatterPlot::stateChanged(ui::ChangeEvent&) {
  fireStateChanged();
  repaint();
}

void ScatterPlot::setModel(ScatterPlotModel* model) {
  // The callback detaches from a held model when join is false and attaches when it is true; a
  // false result means nothing was swapped, so no event and no repaint follow.
  if (!ui::detail::swapListenedModel(model_, model, [this](ScatterPlotModel& held, bool join) {
        join ? held.addChangeListener(this) : held.removeChangeListener(this);
      })) {
    return;
  }
  fireStateChanged();
  // The new model's data shows at once, not only at its next change.
  repaint();
}

SeriesId ScatterPlot::addSeries(char const* name) {
  if (!model_) {
    return ScatterPlotModel::INVALID_ID;
  }
  // The new series always gets the default style, replacing any entry left under the same id.
  SeriesId const id = model_->addSeries(name);
  seriesStyles_[id] = SeriesStyle();
  return id;
}

void ScatterPlot::removeSeries(SeriesId id) {
  if (model_) {
    model_->removeSeries(id);
    // The style goes with the series, so seriesStyles_ keeps no entry for a series the model has
    // dropped.
    seriesStyles_.erase(id);
  }
}

unsigned int ScatterPlot::getSeriesCount() const {
  return model_ ? model_->getSeriesCount() : 0;
}

SeriesId ScatterPlot::getSeriesId(unsigned int index) const {
  return model_ ? model_->getSeriesId(index) : ScatterPlotModel::INVALID_ID;
}

char const* ScatterPlot::getSeriesName(SeriesId id) const {
  return model_ ? model_->getSeriesName(id) : nullptr;
}

bool ScatterPlot::hasSeries(char const* name) const {
  return model_ && model_->hasSeries(name);
}

bool ScatterPlot::hasSeries(SeriesId id) const {
  return model_ && model_->hasSeries(id);
}

void ScatterPlot::insertPoint(SeriesId id, double x, double y) {
  if (model_) {
    model_->insertPoint(id, x, y);
  }
}

void ScatterPlot::insertPoint(SeriesId id, ui::Point const& p) {
  insertPoint(id, p.x, p.y);
}

void ScatterPlot::removeAllPoints() {
  if (model_) {
    model_->removeAllPoints();
  }
}

void ScatterPlot::removeAllPoints(SeriesId id) {
  if (model_) {
    model_->removeAllPoints(id);
  }
}

unsigned int ScatterPlot::getPointCount(SeriesId id) const {
  return model_ ? model_->getPointCount(id) : 0;
}

ui::Point ScatterPlot::getPoint(SeriesId id, unsigned int index) const {
  return model_ ? model_->getPoint(id, index) : ui::Point();
}

double ScatterPlot::getGridLineShift(ui::Axis axis) const {
  return model_ ? model_->getGridLineShift(axis) : 0;
}

void ScatterPlot::setGridLineShift(ui::Axis axis, double shift) {
  if (model_) {
    model_->setGridLineShift(axis, shift);
  }
}

double ScatterPlot::getMajorGridLineGap(ui::Axis axis) const {
  // Without a model, the gaps are 10 for major lines and 1 for minor ones.
  return model_ ? model_->getMajorGridLineGap(axis) : 10;
}

void ScatterPlot::setMajorGridLineGap(ui::Axis axis, double gap) {
  if (model_) {
    model_->setMajorGridLineGap(axis, gap);
  }
}

double ScatterPlot::getMinorGridLineGap(ui::Axis axis) const {
  return model_ ? model_->getMinorGridLineGap(axis) : 1;
}

void ScatterPlot::setMinorGridLineGap(ui::Axis axis, double gap) {
  if (model_) {
    model_->setMinorGridLineGap(axis, gap);
  }
}

double ScatterPlot::getValueOffset(ui::Axis axis) const {
  return model_ ? model_->getValueOffset(axis) : 0;
}

void ScatterPlot::setValueOffset(ui::Axis axis, double offset) {
  if (model_) {
    model_->setValueOffset(axis, offset);
  }
}

bool ScatterPlot::areLabelsEnabled(ui::Axis axis) const {
  return model_ ? model_->areLabelsEnabled(axis) : true;
}

void ScatterPlot::setLabelsEnabled(ui::Axis axis, bool enabled) {
  if (model_) {
    model_->setLabelsEnabled(axis, enabled);
  }
}

ui::Rectangle ScatterPlot::getViewableBounds() const {
  return model_ ? model_->getViewableBounds() : ui::Rectangle();
}

void ScatterPlot::setViewableBounds(ui::Rectangle const& bounds) {
  if (model_) {
    model_->setViewableBounds(bounds);
  }
}

ui::Rectangle ScatterPlot::getVisibleBounds() const {
  return model_ ? model_->getVisibleBounds() : ui::Rectangle();
}

void ScatterPlot::setVisibleBounds(ui::Rectangle const& bounds) {
  if (model_) {
    model_->setVisibleBounds(bounds);
  }
}

void ScatterPlot::setSeriesColor(SeriesId id, ui::Color const& color) {
  setStyleField("ScatterPlot::setSeriesColor", id, &SeriesStyle::color, color);
}

void ScatterPlot::setSeriesWidth(SeriesId id, float width) {
  setStyleField("ScatterPlot::setSeriesWidth", id, &SeriesStyle::width, width);
}

void ScatterPlot::setSeriesVisible(SeriesId id, bool visible) {
  setStyleField("ScatterPlot::setSeriesVisible", id, &SeriesStyle::visible, visible);
}

ScatterPlot::SeriesStyle ScatterPlot::getSeriesStyle(SeriesId id) const {
  auto const style = seriesStyles_.find(id);
  return style != seriesStyles_.end() ? style->second : SeriesStyle();
}

ui::Color ScatterPlot::getBandColor(unsigned int band) const {
  // There are BAND_COUNT colours but only BAND_COUNT - 1 levels, the boundaries between
  // neighbouring bands.
  return ui::detail::checkIndex("ScatterPlot::getBandColor", band, BAND_COUNT) ? bandColors_[band]
                                                                               : ui::Color();
}

void ScatterPlot::setBandColor(unsigned int band, ui::Color const& color) {
  // A repaint happens only on a real change; band changes do not reach the change listeners.
  if (ui::detail::checkIndex("ScatterPlot::setBandColor", band, BAND_COUNT) &&
      !(bandColors_[band] == color)) {
    bandColors_[band] = color;
    repaint();
  }
}

double ScatterPlot::getBandLevel(unsigned int index) const {
  return ui::detail::checkIndex("ScatterPlot::getBandLevel", index, BAND_COUNT - 1) ? bandLevels_[index] : 0;
}

void ScatterPlot::setBandLevel(unsigned int index, double level) {
  if (ui::detail::checkIndex("ScatterPlot::setBandLevel", index, BAND_COUNT - 1) &&
      bandLevels_[index] != level) {
    bandLevels_[index] = level;
    repaint();
  }
}

LabelFormat ScatterPlot::getLabelFormat(ui::Axis axis) const {
  return checkAxis("ScatterPlot::getLabelFormat", axis) ? labelFormats_[axis] : LABEL_FORMAT_INT;
}

void ScatterPlot::setLabelFormat(ui::Axis axis, LabelFormat format) {
  if (!checkAxis("ScatterPlot::setLabelFormat", axis) ||
      !ui::detail::checkIndex("ScatterPlot::setLabelFormat (format)", format, LABEL_FORMAT__count) ||
      labelFormats_[axis] == format) {
    return;
  }
  labelFormats_[axis] = format;
  repaint();
}

bool ScatterPlot::isTranslateEnabled(ui::Axis axis) const {
  return checkAxis("ScatterPlot::isTranslateEnabled", axis) && translateEnabled_[axis];
}

void ScatterPlot::setTranslateEnabled(ui::Axis axis, bool enabled) {
  if (checkAxis("ScatterPlot::setTranslateEnabled", axis) && translateEnabled_[axis] != enabled) {
    translateEnabled_[axis] = enabled;
    fireStateChanged();
  }
}

void ScatterPlot::setHorizontalScaleAlignment(ui::HorizontalAlignment alignment) {
  // ALIGN_HORIZONTAL_CENTER, LEFT and RIGHT are 0, 1 and 2.
  if (ui::detail::checkIndex("ScatterPlot::setHorizontalScaleAlignment", alignment, 3) &&
      alignment != horizontalScaleAlignment_) {
    horizontalScaleAlignment_ = alignment;
    fireStateChanged();
  }
}

void ScatterPlot::setVerticalScaleAlignment(ui::VerticalAlignment alignment) {
  // ALIGN_VERTICAL_BOTTOM, CENTER and TOP are 0, 1 and 2.
  if (ui::detail::checkIndex("ScatterPlot::setVerticalScaleAlignment", alignment, 3) &&
      alignment != verticalScaleAlignment_) {
    verticalScaleAlignment_ = alignment;
    fireStateChanged();
  }
}

util::CString ScatterPlot::getFormattedString(LabelFormat format, float value) {
  // The float is widened to double for formatLabel.
  return formatLabel(format, value);
}

void ScatterPlot::processMouseEvent(ui::MouseEvent& event) {
  // The base class handles the event first; only a press with a ScatterPlotUi as delegate anchors
  // a drag.
  Component::processMouseEvent(event);
  ScatterPlotUi const* plotUi = getPlotUi();
  if (event.getId() != ui::MOUSE_EVENT_TYPE_PRESSED || plotUi == nullptr) {
    return;
  }
  dragAnchor_ = plotUi->getPlotCoordinate(*this, event.getX(), event.getY());
  zoomDrag_ = event.isShiftDown();
  event.consume();
}

void ScatterPlot::processMouseMotionEvent(ui::MouseEvent& event) {
  Component::processMouseMotionEvent(event);
  ScatterPlotUi const* plotUi = getPlotUi();
  // dragWindow reads model_ without checking it, so a drag without a model stops here.
  if (event.getId() != ui::MOUSE_EVENT_TYPE_DRAGGED || plotUi == nullptr || !model_) {
    return;
  }
  ui::Point const to = plotUi->getPlotCoordinate(*this, event.getX(), event.getY());
  dragWindow(plotUi->getPlotBounds(*this), to.x - dragAnchor_.x, to.y - dragAnchor_.y);
  // Moving the anchor to the new point means the next step applies only the further move, not the
  // whole drag again.
  dragAnchor_ = to;
  event.consume();
}

ScatterPlotUi const* ScatterPlot::getPlotUi() const {
  return dynamic_cast<ScatterPlotUi const*>(getUi());
}

// Scaling is exponential in the pointer's move. A zoom drag of half the width gives exp2(1) - 1 =
// 1, so the width grows by itself and doubles. A drag of the whole width leftward gives exp2(-2) -
// 1 = -0.75, leaving a quarter. Because exp2 is always positive, the window never reaches zero or
// negative size.
void ScatterPlot::dragWindow(ui::Rectangle const& area, double dx, double dy) {
  ui::Rectangle window = model_->getVisibleBounds();
  // An axis without pixels has no scale: dragging leaves it alone.
  bool const hasWidth = area.width > 0;
  bool const hasHeight = area.height > 0;
  if (zoomDrag_) {
    // A drag across the whole plot right or down makes the window four times as large.
    double const growX = hasWidth ? window.width * (std::exp2(2 * dx / area.width) - 1) : 0;
    double const growY = hasHeight ? window.height * (std::exp2(2 * dy / area.height) - 1) : 0;
    window.width += growX;
    window.height += growY;
    // At left alignment x stays put. At right alignment x takes the whole growth, so x + width
    // stays. At centre x takes half the growth.
    if (horizontalScaleAlignment_ != ui::ALIGN_HORIZONTAL_LEFT) {
      window.x -= horizontalScaleAlignment_ == ui::ALIGN_HORIZONTAL_RIGHT ? growX : growX / 2;
    }
    // At bottom alignment y stays put. At top alignment y takes the whole growth, so y + height
    // stays fixed. At centre y takes half the growth. Zooming ignores the translation switches.
    if (verticalScaleAlignment_ != ui::ALIGN_VERTICAL_BOTTOM) {
      window.y -= verticalScaleAlignment_ == ui::ALIGN_VERTICAL_TOP ? growY : growY / 2;
    }
  } else {
    // The data follows the pointer.
    if (translateEnabled_[ui::AXIS_X] && hasWidth) {
      // Pixels become plot units through the window-to-area ratio. With a 100-unit window over 400
      // pixels, a 40-pixel move shifts x by 10.
      window.x -= window.width / area.width * dx;
    }
    if (translateEnabled_[ui::AXIS_Y] && hasHeight) {
      window.y += dy * (window.height / area.height);
    }
  }
  // The whole window is written back in one call, so both axes change together.
  model_->setVisibleBounds(window);
}

template <typename T>
void ScatterPlot::setStyleField(char const* operation, SeriesId id, T SeriesStyle::*field, T value) {
  // A series the model lacks is refused; the warning text is built only when warnings are being
  // reported.
  if (!model_ || !model_->hasSeries(id)) {
    if (util::Log::getReportingLevel() >= util::LOG_LEVEL_WARNING) {
      util::Log(util::LOG_LEVEL_WARNING).getOutputStream()
          << operation << ": no series " << id << "; refused.";
    }
    return;
  }
  // A series added straight to the model has no entry yet, so operator[] starts it from the
  // default style before the field is set.
  SeriesStyle& style = seriesStyles_[id];
  // An unchanged value returns without telling listeners or repainting.
  if (style.*field == value) {
    return;
  }
  style.*field = value;
  fireStateChanged();
  repaint();
}

void ScatterPlot::fireStateChanged() {
  // The event names the plot as its source, whichever model caused the change.
  ui::ChangeEvent event(this);
  changeListeners_.notify([&](ui::ChangeListener* listener) { listener->stateChanged(event); });
}

}  // namespace tamso
