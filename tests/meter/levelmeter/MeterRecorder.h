#pragma once
// A root for level-meter tests that measures and records with a MonospaceRecorder, whose
// line metrics also follow the stand-in font (line height 14), so that the label sizes of
// horizontal meters come out by hand too; and the recorded fills and lines in component
// coordinates (the translation of each call added).

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "tests/ui/support/MonospaceRecorder.h"
#include "ui/toolkit/widgets/Container.h"

namespace test {

class MeterRecorder : public MonospaceRecorder {
 public:
  using MonospaceRecorder::getLineMetrics;
  ui::LineMetrics getLineMetrics(ui::Font const&) override {
    return ui::LineMetrics(ASCENT, DESCENT, LEADING);
  }

  // The fills made in exactly `color`, moved by the translation they were made under.
  std::vector<ui::Rectangle> placedFillsIn(ui::Color const& color) const {
    std::vector<ui::Rectangle> found;
    for (Call const& call : callsOf("fillRect ")) {
      int x = 0, y = 0, width = 0, height = 0;
      if (call.color == color &&
          std::sscanf(call.what.c_str(), "fillRect %d %d %d %d", &x, &y, &width, &height) == 4) {
        found.emplace_back(x + call.translateX, y + call.translateY, double(width), double(height));
      }
    }
    return found;
  }

  // Every line as (x1, y1, x2, y2), moved by its translation.
  std::vector<std::vector<double>> placedLines() const {
    std::vector<std::vector<double>> found;
    for (Call const& call : callsOf("drawLine ")) {
      double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      if (std::sscanf(call.what.c_str(), "drawLine %lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4) {
        found.push_back(
            {x1 + call.translateX, y1 + call.translateY, x2 + call.translateX, y2 + call.translateY});
      }
    }
    return found;
  }

  struct Text {
    std::string text;
    double x;
    double y;
    bool operator==(Text const&) const = default;
    friend void PrintTo(Text const& t, std::ostream* os) {
      *os << "'" << t.text << "' at (" << t.x << ", " << t.y << ")";
    }
  };

  // Every string drawn, at its place in component coordinates.
  std::vector<Text> placedTexts() const {
    std::vector<Text> found;
    for (Call const& call : callsOf("drawString '")) {
      std::size_t const open = call.what.find('\'');
      std::size_t const close = call.what.rfind('\'');
      double x = 0, y = 0;
      std::sscanf(call.what.c_str() + close + 1, "%lf %lf", &x, &y);
      found.push_back(
          {call.what.substr(open + 1, close - open - 1), x + call.translateX, y + call.translateY});
    }
    return found;
  }
};

// Gives its subtree the recorder as graphics, as a native panel gives its own.
class MeterRoot : public ui::Container {
 public:
  MeterRoot() { setLayout(nullptr); }
  ui::Graphics* getGraphics() const override { return &recorder; }
  bool isValidateRoot() const override { return true; }

  mutable MeterRecorder recorder;
};

}  // namespace test
