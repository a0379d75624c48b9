#include "meter/scatterplot/ScatterPlotUi.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "meter/scatterplot/ScatterPlot.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/Graphics.h"
#include "ui/graphics/GraphicsState.h"

namespace tamso {

namespace {

// Room between the labels and the plot area.
constexpr double kLabelGap = 4;
// Far outside any plot area, yet safe to convert to int and to draw.
constexpr double kPixelLimit = 1e7;
// A bound on every grid loop; the spacing rule keeps real plots far below it.
constexpr int kMaxGridLines = 10000;

int toPixel(double position) {
  return static_cast<int>(std::clamp(std::trunc(position), -kPixelLimit, kPixelLimit));
}

// The text whose size reserves room for the labels of `axis`. Whole numbers take as many
// digits as the larger end of the axis's viewable range.
std::string labelSample(ScatterPlot const& plot, ui::Axis axis) {
  switch (plot.getLabelFormat(axis)) {
    case LABEL_FORMAT_HH_MM_SS_000:
      return "-00:00:00.000";
    case LABEL_FORMAT_INT: {
      ui::Rectangle const viewable = plot.getViewableBounds();
      double const low = axis == ui::AXIS_X ? viewable.x : viewable.y;
      double const high = low + (axis == ui::AXIS_X ? viewable.width : viewable.height);
      double magnitude = std::max(std::fabs(std::trunc(low)), std::fabs(std::trunc(high)));
      std::string sample = "-0";
      // A long has at most 19 digits, so no label is longer.
      for (; magnitude >= 10 && sample.size() < 20; magnitude /= 10) {
        sample += '0';
      }
      return sample;
    }
    default:
      return "-00:00:00";
  }
}

ui::Dimension labelSampleSize(ScatterPlot const& plot, ui::Axis axis) {
  ui::Graphics* g = plot.getGraphics();
  if (g == nullptr) {
    return ui::Dimension(0, 0);
  }
  ui::Rectangle const bounds = g->getStringBounds(plot.getFont(), labelSample(plot, axis).c_str());
  return ui::Dimension(bounds.width, bounds.height);
}

// The model's major gap, doubled until lines lie at least `limit` pixels apart; 0 (no
// lines) when there is no such gap. Doubling ends: a positive gap reaches infinity at worst.
double effectiveGap(double gap, double pixelsPerUnit, double labelExtent) {
  if (!(gap > 0) || !std::isfinite(gap) || !(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) {
    return 0;
  }
  double const limit = std::max(labelExtent, ScatterPlotUi::MINIMUM_LINE_SPACING);
  while (pixelsPerUnit * gap < limit) {
    gap *= 2;
  }
  return std::isfinite(gap) ? gap : 0;
}

// The first grid value at or below `from`'s gap cell, one gap lower again, moved by the
// shift taken modulo the gap: where the Y lines and labels start.
double firstShiftedValue(double from, double gap, double shift) {
  return (std::floor(from / gap) - 1) * gap + (shift - std::floor(shift / gap) * gap);
}

// Calls draw(v) for v = first, first + step, ... while v <= last. Each value is computed
// from its index, and the walk ends where the values stop growing: far from the origin a
// step can lie below their resolution.
template <typename Draw>
void forEachGridValue(double first, double step, double last, Draw draw) {
  double previous = -std::numeric_limits<double>::infinity();
  for (int i = 0; i < kMaxGridLines; ++i) {
    double const v = first + i * step;
    if (v > last || v <= previous) {
      return;
    }
    draw(v);
    previous = v;
  }
}

// How the data maps to the plot area for one paint.
struct PlotFrame {
  ui::Rectangle plot;
  ui::Rectangle visible;
  double scaleX = 0;
  double scaleY = 0;
  double gapX = 0;
  double gapY = 0;

  double toX(double x) const { return (x - visible.x) * scaleX; }
  double toY(double y) const { return plot.height - (y - visible.y) * scaleY; }
};

// The index of the point nearest `t` by x, the later one on a tie (the points are sorted).
unsigned int nearestIndex(ScatterPlotModel const& model, SeriesId id, unsigned int count, double t) {
  unsigned int low = 0;
  unsigned int high = count - 1;
  while (high - low > 1) {
    unsigned int const middle = low + (high - low) / 2;
    (model.getPoint(id, middle).x < t ? low : high) = middle;
  }
  double const lowDistance = std::fabs(model.getPoint(id, low).x - t);
  double const highDistance = std::fabs(model.getPoint(id, high).x - t);
  return lowDistance < highDistance ? low : high;
}

// The points that cover the visible range, with one neighbour beyond each end so the line
// runs to the edge; y is held inside the window, x is left to the clip.
void drawSeries(ui::Graphics& g, ScatterPlotModel const& model, SeriesId id,
                ScatterPlot::SeriesStyle const& style, PlotFrame const& frame) {
  unsigned int const count = model.getPointCount(id);
  if (count < 2) {
    return;
  }
  double const left = frame.visible.x;
  double const right = frame.visible.x + frame.visible.width;
  unsigned int first = nearestIndex(model, id, count, left);
  if (first > 0 && model.getPoint(id, first).x > left) {
    --first;
  }
  unsigned int last = nearestIndex(model, id, count, right);
  if (last < count - 1 && model.getPoint(id, last).x < right) {
    ++last;
  }
  if (last <= first) {
    return;
  }
  std::vector<float> xs;
  std::vector<float> ys;
  for (unsigned int i = first; i <= last; ++i) {
    ui::Point const p = model.getPoint(id, i);
    double const y = std::clamp(p.y, frame.visible.y, frame.visible.y + frame.visible.height);
    xs.push_back(static_cast<float>(frame.toX(p.x)));
    ys.push_back(static_cast<float>(frame.toY(y)));
  }
  g.setColor(style.color);
  g.setLineWidth(style.width);
  g.drawPolyline(xs.data(), ys.data(), static_cast<unsigned int>(xs.size()));
  g.setLineWidth(1);
}

void drawHorizontalLines(ui::Graphics& g, PlotFrame const& frame, double first, double gap) {
  forEachGridValue(first, gap, frame.visible.y + frame.visible.height, [&](double v) {
    auto const y = static_cast<float>(frame.toY(v));
    g.drawLine(0.0f, y, static_cast<float>(frame.plot.width), y);
  });
}

void fillBands(ui::Graphics& g, ScatterPlot const& plot, PlotFrame const& frame) {
  int const edges[ScatterPlot::BAND_COUNT + 1] = {
      toPixel(frame.toY(ScatterPlot::BAND_TOP)), toPixel(frame.toY(plot.getBandLevel(0))),
      toPixel(frame.toY(plot.getBandLevel(1))), toPixel(frame.toY(ScatterPlot::BAND_BOTTOM))};
  int const width = toPixel(frame.plot.width);
  for (unsigned int band = 0; band < ScatterPlot::BAND_COUNT; ++band) {
    int const height = edges[band + 1] - edges[band];
    // Levels set out of order leave a band without room rather than painting it upside down.
    if (height > 0) {
      g.setColor(plot.getBandColor(band));
      g.fillRect(0, edges[band], width, height);
    }
  }
}

}  // namespace

ui::Dimension ScatterPlotUi::getMaximumSize(ui::Component const&) const {
  return ui::Dimension(1000000, 1000000);
}

ui::Dimension ScatterPlotUi::getMinimumSize(ui::Component const&) const {
  return ui::Dimension(0, 0);
}

ui::Dimension ScatterPlotUi::getPreferredSize(ui::Component const&) const {
  return ui::Dimension(256, 256);
}

ui::Rectangle ScatterPlotUi::getPlotBounds(ScatterPlot const& plot) const {
  ui::Rectangle bounds(0, 0, plot.getWidth(), plot.getHeight());
  if (plot.areLabelsEnabled(ui::AXIS_X)) {
    ui::Graphics* g = plot.getGraphics();
    double const lineHeight = g != nullptr ? g->getLineMetrics(*plot.getFont()).getHeight() : 0;
    bounds.height -= lineHeight + kLabelGap;
  }
  if (plot.areLabelsEnabled(ui::AXIS_Y)) {
    double const labelWidth = labelSampleSize(plot, ui::AXIS_Y).width;
    bounds.x = labelWidth + kLabelGap;
    bounds.width -= labelWidth + kLabelGap;
  }
  return bounds;
}

ui::Point ScatterPlotUi::getPlotCoordinate(ScatterPlot const& plot, int x, int y) const {
  ui::Rectangle const bounds = getPlotBounds(plot);
  return ui::Point(x - bounds.x, y - bounds.y);
}

util::CString ScatterPlotUi::getFormattedString(LabelFormat format, double value) {
  return formatLabel(format, value);
}

void ScatterPlotUi::paint(ui::Graphics& g, ui::Component const& c) {
  auto const* plot = dynamic_cast<ScatterPlot const*>(&c);
  if (plot == nullptr || plot->getModel() == nullptr) {
    return;
  }
  ScatterPlotModel const& model = *plot->getModel();
  PlotFrame frame;
  frame.plot = getPlotBounds(*plot);
  frame.visible = model.getVisibleBounds();
  ui::Rectangle const& area = frame.plot;
  ui::Rectangle const& visible = frame.visible;
  if (!(area.width > 0 && area.height > 0)) {
    return;
  }
  frame.scaleX = area.width / visible.width;
  frame.scaleY = area.height / visible.height;
  frame.gapX = effectiveGap(model.getMajorGridLineGap(ui::AXIS_X), frame.scaleX,
                            labelSampleSize(*plot, ui::AXIS_X).width);
  frame.gapY = effectiveGap(model.getMajorGridLineGap(ui::AXIS_Y), frame.scaleY,
                            labelSampleSize(*plot, ui::AXIS_Y).height);
  double const shiftY = model.getGridLineShift(ui::AXIS_Y);
  ui::Color const foreground = plot->getForegroundColor();
  g.setFont(plot->getFont());
  ui::GraphicsState const saved(g);

  if (model.areLabelsEnabled(ui::AXIS_X) && frame.gapX > 0) {
    g.translate(static_cast<float>(area.x), static_cast<float>(area.y + area.height));
    g.clipRect(0, 0, toPixel(area.width), toPixel(plot->getHeight() - area.y - area.height));
    g.setClipEnabled(true);
    g.setColor(foreground);
    forEachGridValue(std::trunc(visible.x / frame.gapX) * frame.gapX, frame.gapX, visible.x + visible.width,
                     [&](double v) {
                       util::CString const text = formatLabel(plot->getLabelFormat(ui::AXIS_X), v);
                       int const width = g.getStringBounds(text.getCString()).getWidth();
                       g.drawString(text.getCString(), toPixel(frame.toX(v)) - width / 2, 0);
                     });
    saved.restore(g);
  }

  if (model.areLabelsEnabled(ui::AXIS_Y) && frame.gapY > 0) {
    g.translate(0.0f, static_cast<float>(area.y));
    g.clipRect(0, 0, toPixel(area.x), toPixel(area.height));
    g.setClipEnabled(true);
    g.setColor(foreground);
    float const lineHeight = g.getLineMetrics().getHeight();
    forEachGridValue(firstShiftedValue(visible.y, frame.gapY, shiftY), frame.gapY, visible.y + visible.height,
                     [&](double v) {
                       util::CString const text = formatLabel(plot->getLabelFormat(ui::AXIS_Y), v);
                       g.drawString(text.getCString(), 0, toPixel(toPixel(frame.toY(v)) - lineHeight / 2));
                     });
    saved.restore(g);
  }

  g.translate(static_cast<float>(area.x), static_cast<float>(area.y));
  g.clipRect(0, 0, toPixel(area.width), toPixel(area.height));
  g.setClipEnabled(true);
  g.setLineSmoothingEnabled(true);
  g.setColor(foreground);
  if (frame.gapX > 0) {
    forEachGridValue(std::floor(visible.x / frame.gapX) * frame.gapX, frame.gapX, visible.x + visible.width,
                     [&](double v) {
                       auto const x = static_cast<float>(frame.toX(v));
                       g.drawLine(x, 0.0f, x, static_cast<float>(area.height));
                     });
  }
  double const minorGapY = model.getMinorGridLineGap(ui::AXIS_Y);
  if (minorGapY > 0 && std::isfinite(minorGapY) && minorGapY * frame.scaleY >= MINIMUM_LINE_SPACING) {
    g.setColor(foreground.darker().darker());
    drawHorizontalLines(g, frame, firstShiftedValue(visible.y, minorGapY, shiftY), minorGapY);
  }
  if (frame.gapY > 0) {
    g.setColor(foreground);
    drawHorizontalLines(g, frame, firstShiftedValue(visible.y, frame.gapY, shiftY), frame.gapY);
  }
  for (unsigned int i = 0; i < model.getSeriesCount(); ++i) {
    SeriesId const id = model.getSeriesId(i);
    ScatterPlot::SeriesStyle const style = plot->getSeriesStyle(id);
    if (style.visible) {
      drawSeries(g, model, id, style, frame);
    }
  }
  fillBands(g, *plot, frame);
  saved.restore(g);
}

}  // namespace tamso
