#pragma once
// Exact painting probes for the scatter plot: the monospace recorder (every character 7 units
// wide, '.' 3, lines 14 high) with line metrics that agree with its font metrics, which also
// logs polylines ("drawPolyline <index>" among the calls, the vertices in `polylines`); and
// a root that gives a plot that graphics.

#include <string>
#include <vector>

#include "tests/ui/support/MonospaceRecorder.h"

namespace test {

class PlotRecorder : public MonospaceRecorder {
 public:
  ui::LineMetrics getLineMetrics(ui::Font const& font) override {
    return getFontMetrics(font).getLineMetrics();
  }

  void drawPolyline(float const* xs, float const* ys, unsigned int count) override {
    polylines.push_back(
        {std::vector<float>(xs, xs + count), std::vector<float>(ys, ys + count), getColor(), getLineWidth()});
    ui::AffineTransform const transform = getTransform();
    calls.push_back({"drawPolyline " + std::to_string(polylines.size() - 1), getColor(),
                     transform.getTranslateX(), transform.getTranslateY(), getLineWidth(),
                     isLineSmoothingEnabled()});
    MonospaceRecorder::drawPolyline(xs, ys, count);
  }
  using MonospaceRecorder::drawPolyline;

  struct Polyline {
    std::vector<float> xs;
    std::vector<float> ys;
    ui::Color color;
    float lineWidth;
  };
  std::vector<Polyline> polylines;
};

class PlotRoot : public ui::Container {
 public:
  PlotRoot() { setLayout(nullptr); }
  ui::Graphics* getGraphics() const override { return &recorder; }
  bool isValidateRoot() const override { return true; }

  mutable PlotRecorder recorder;
};

}  // namespace test
