#pragma once
// The loudness history view: the series of a ScatterPlotModel drawn as polylines over a grid
// with axis labels, under three horizontal colour bands, through a window (the model's
// visible bounds) that the user pans by dragging and zooms by dragging with Shift held.
// The component adds what is only about showing the data: a colour, line width and
// visibility per series, the bands, the label formats, which axes dragging may pan, and
// which edge of the window stays put while zooming. ScatterPlotUi paints it.
//
// Without a model, getters answer the model's defaults for grid and labels, INVALID_ID,
// 0, null and empty bounds, and setters do nothing. Series identifiers, band indexes, axes
// and enumeration values come from scripts: one that is out of range is refused with a
// warning (getters answer the defaults). A series without a style of its own is drawn in
// the default style (opaque red, width 1, visible).
//
// Whatever changes the picture repaints: model changes, a new model, series styles, bands
// and label formats. Series styles, translation and scale alignments also tell the change
// listeners.
//
// Thread contract: user-interface thread only.

#include <map>

#include "meter/scatterplot/LabelFormat.h"
#include "meter/scatterplot/ScatterPlotModel.h"
#include "ui/color/Color.h"
#include "ui/core/Alignment.h"
#include "ui/toolkit/events/ChangeListener.h"
#include "ui/toolkit/widgets/Component.h"
#include "util/CString.h"
#include "util/ListenerList.h"
#include "util/Ref.h"

namespace tamso {

class ScatterPlotUi;

class ScatterPlot : public ui::ChangeListener, public ui::Component {
 public:
  static constexpr unsigned int BAND_COUNT = 3;
  // The level range the bands span, from the top of band 0 to the bottom of band 2.
  static constexpr double BAND_TOP = 99;
  static constexpr double BAND_BOTTOM = -99;

  struct SeriesStyle {
    ui::Color color{1.0f, 0.0f, 0.0f, 1.0f};
    float width = 1;
    bool visible = true;
  };

  // With a new model and a ScatterPlotUi.
  ScatterPlot();
  ~ScatterPlot() override;

  // The model's change: passed on with the plot as source, then repainted.
  void stateChanged(ui::ChangeEvent& event) override;

  ScatterPlotModel* getModel() const { return model_.get(); }
  // Null is allowed: the plot then shows nothing. Tells the change listeners.
  void setModel(ScatterPlotModel* model);

  void addChangeListener(ui::ChangeListener* listener) { changeListeners_.addListener(listener); }
  void removeChangeListener(ui::ChangeListener* listener) { changeListeners_.removeListener(listener); }

  // Forwarded to the model (see ScatterPlotModel); addSeries also gives the series the
  // default style, removeSeries drops its style.
  SeriesId addSeries(char const* name);
  void removeSeries(SeriesId id);
  unsigned int getSeriesCount() const;
  SeriesId getSeriesId(unsigned int index) const;
  char const* getSeriesName(SeriesId id) const;
  bool hasSeries(char const* name) const;
  bool hasSeries(SeriesId id) const;
  void insertPoint(SeriesId id, double x, double y);
  void insertPoint(SeriesId id, ui::Point const& p);
  void removeAllPoints();
  void removeAllPoints(SeriesId id);
  unsigned int getPointCount(SeriesId id) const;
  ui::Point getPoint(SeriesId id, unsigned int index) const;
  double getGridLineShift(ui::Axis axis) const;
  void setGridLineShift(ui::Axis axis, double shift);
  double getMajorGridLineGap(ui::Axis axis) const;
  void setMajorGridLineGap(ui::Axis axis, double gap);
  double getMinorGridLineGap(ui::Axis axis) const;
  void setMinorGridLineGap(ui::Axis axis, double gap);
  double getValueOffset(ui::Axis axis) const;
  void setValueOffset(ui::Axis axis, double offset);
  bool areLabelsEnabled(ui::Axis axis) const;
  void setLabelsEnabled(ui::Axis axis, bool enabled);
  ui::Rectangle getViewableBounds() const;
  void setViewableBounds(ui::Rectangle const& bounds);
  ui::Rectangle getVisibleBounds() const;
  void setVisibleBounds(ui::Rectangle const& bounds);

  // The style setters need a series of the model; they tell the change listeners.
  ui::Color getSeriesColor(SeriesId id) const { return getSeriesStyle(id).color; }
  void setSeriesColor(SeriesId id, ui::Color const& color);
  float getSeriesWidth(SeriesId id) const { return getSeriesStyle(id).width; }
  void setSeriesWidth(SeriesId id, float width);
  bool isSeriesVisible(SeriesId id) const { return getSeriesStyle(id).visible; }
  void setSeriesVisible(SeriesId id, bool visible);
  SeriesStyle getSeriesStyle(SeriesId id) const;

  // Band 0 lies between BAND_TOP and level 0, band 1 between levels 0 and 1, band 2 between
  // level 1 and BAND_BOTTOM. Defaults: red, green and blue, opaque; levels 0 and -23.
  ui::Color getBandColor(unsigned int band) const;
  void setBandColor(unsigned int band, ui::Color const& color);
  double getBandLevel(unsigned int index) const;
  void setBandLevel(unsigned int index, double level);

  // LABEL_FORMAT_INT on both axes by default.
  LabelFormat getLabelFormat(ui::Axis axis) const;
  void setLabelFormat(ui::Axis axis, LabelFormat format);
  // Whether dragging pans along the axis; off on both by default.
  bool isTranslateEnabled(ui::Axis axis) const;
  void setTranslateEnabled(ui::Axis axis, bool enabled);
  // Which vertical edge of the window stays while zooming (the centre by default).
  ui::HorizontalAlignment getHorizontalScaleAlignment() const { return horizontalScaleAlignment_; }
  void setHorizontalScaleAlignment(ui::HorizontalAlignment alignment);
  // Which horizontal edge stays while zooming (the centre by default).
  ui::VerticalAlignment getVerticalScaleAlignment() const { return verticalScaleAlignment_; }
  void setVerticalScaleAlignment(ui::VerticalAlignment alignment);

  static util::CString getFormattedString(LabelFormat format, float value);

 protected:
  // A press anchors the drag, and with Shift held makes it a zoom; each drag step pans or
  // zooms the visible window by the pointer's move since the last step.
  void processMouseEvent(ui::MouseEvent& event) override;
  void processMouseMotionEvent(ui::MouseEvent& event) override;

 private:
  // Null when a script installed another delegate: only a ScatterPlotUi knows the plot area.
  ScatterPlotUi const* getPlotUi() const;
  // Pans or zooms the visible window by a pointer move of (dx, dy) pixels over `area`.
  void dragWindow(ui::Rectangle const& area, double dx, double dy);
  // Stores the style of a series the model has and tells the listeners, unless unchanged.
  template <typename T>
  void setStyleField(char const* operation, SeriesId id, T SeriesStyle::*field, T value);
  void fireStateChanged();

  util::ListenerList<ui::ChangeListener> changeListeners_;
  std::map<SeriesId, SeriesStyle> seriesStyles_;
  util::Ref<ScatterPlotModel> model_;
  LabelFormat labelFormats_[2] = {LABEL_FORMAT_INT, LABEL_FORMAT_INT};
  ui::Color bandColors_[BAND_COUNT] = {
      {1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 1.0f}};
  double bandLevels_[BAND_COUNT - 1] = {0, -23};
  bool translateEnabled_[2] = {false, false};
  ui::Point dragAnchor_;
  ui::HorizontalAlignment horizontalScaleAlignment_ = ui::ALIGN_HORIZONTAL_CENTER;
  ui::VerticalAlignment verticalScaleAlignment_ = ui::ALIGN_VERTICAL_CENTER;
  bool zoomDrag_ = false;
};

}  // namespace tamso
