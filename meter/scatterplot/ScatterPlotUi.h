#pragma once
// The delegate that paints a ScatterPlot and knows its layout: the plot area (the component
// less a row for the X labels below it and a column for the Y labels to its left, each
// sized by a sample label of the axis's format in the component's font) and how data maps
// to it. Inside the plot area it draws, in this order: major X grid lines, minor and major
// Y grid lines, the visible series as polylines, then the three bands over them, so the
// bands' alpha decides how much of the curves shows through.
//
// Grid lines and labels of an axis are spaced at least as far apart as that axis's sample
// label is wide (X) or high (Y), and never closer than MINIMUM_LINE_SPACING pixels: a major
// gap is doubled until it is, and minor lines that would be closer are left out. A plot area
// without width or height, a gap that is not a positive number, or a plot without a model
// draw nothing. Other components get only the background fill.
//
// Thread contract: user-interface thread only (it measures through the component's graphics).

#include "meter/scatterplot/LabelFormat.h"
#include "ui/core/Point.h"
#include "ui/core/Rectangle.h"
#include "ui/toolkit/widgets/ComponentUi.h"
#include "util/CString.h"

namespace tamso {

class ScatterPlot;

class ScatterPlotUi : public ui::ComponentUi {
 public:
  static constexpr double MINIMUM_LINE_SPACING = 2;

  ui::Dimension getMaximumSize(ui::Component const& c) const override;
  ui::Dimension getMinimumSize(ui::Component const& c) const override;
  ui::Dimension getPreferredSize(ui::Component const& c) const override;
  void paint(ui::Graphics& g, ui::Component const& c) override;

  // In the component's coordinates. Without graphics the labels measure 0 x 0.
  ui::Rectangle getPlotBounds(ScatterPlot const& plot) const;
  // (x, y) of the component relative to the plot area's top-left corner.
  ui::Point getPlotCoordinate(ScatterPlot const& plot, int x, int y) const;

  static util::CString getFormattedString(LabelFormat format, double value);
};

}  // namespace tamso
