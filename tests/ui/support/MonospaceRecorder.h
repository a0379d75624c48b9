#pragma once
// A recording graphics for exact painting probes of widgets: it measures every font as a
// stand-in (each character 7 units wide except '.', 3 wide; line height 14), so expected
// positions follow from the widget's rules by hand, and it logs the drawing calls with their
// arguments, the current colour and the current translation. MeasuredRoot gives a subtree
// that graphics, as a native panel would.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "ui/graphics/DeferredGraphics.h"
#include "ui/toolkit/widgets/Container.h"

namespace test {

class MonospaceRecorder : public ui::DeferredGraphics {
 public:
  static constexpr int CHARACTER_WIDTH = 7;
  static constexpr int DOT_WIDTH = 3;
  static constexpr int ASCENT = 10;
  static constexpr int DESCENT = -3;
  static constexpr int LEADING = 1;
  static constexpr int LINE_HEIGHT = ASCENT - DESCENT + LEADING;

  static int widthOf(char c) { return c == '.' ? DOT_WIDTH : CHARACTER_WIDTH; }
  static int widthOf(char const* s) {
    int width = 0;
    for (; s != nullptr && *s != '\0'; ++s) {
      width += widthOf(*s);
    }
    return width;
  }

  ui::FontMetrics getFontMetrics(ui::Font const&) override {
    double widths[ui::FontMetrics::CHARACTER_COUNT];
    for (int c = 0; c < ui::FontMetrics::CHARACTER_COUNT; ++c) {
      widths[c] = widthOf(static_cast<char>(c));
    }
    return ui::FontMetrics(widths, ASCENT, DESCENT, LEADING, CHARACTER_WIDTH, ASCENT, -DESCENT);
  }
  ui::Rectangle getStringBounds(ui::Font*, char const* s) override {
    return ui::Rectangle(0, -ASCENT - LEADING, widthOf(s), LINE_HEIGHT);
  }

  void drawLine(float x1, float y1, float x2, float y2) override {
    log("drawLine", {x1, y1, x2, y2});
    DeferredGraphics::drawLine(x1, y1, x2, y2);
  }
  void drawRect(int x, int y, int width, int height) override {
    log("drawRect", {double(x), double(y), double(width), double(height)});
    DeferredGraphics::drawRect(x, y, width, height);
  }
  void drawRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) override {
    log("drawRoundRect",
        {double(x), double(y), double(width), double(height), double(arcWidth), double(arcHeight)});
    DeferredGraphics::drawRoundRect(x, y, width, height, arcWidth, arcHeight);
  }
  void drawString(char const* s, float x, float y) override {
    log(std::string("drawString '") + s + "'", {x, y});
    DeferredGraphics::drawString(s, x, y);
  }
  void fillRect(int x, int y, int width, int height) override {
    log("fillRect", {double(x), double(y), double(width), double(height)});
    DeferredGraphics::fillRect(x, y, width, height);
  }
  void fillRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) override {
    log("fillRoundRect",
        {double(x), double(y), double(width), double(height), double(arcWidth), double(arcHeight)});
    DeferredGraphics::fillRoundRect(x, y, width, height, arcWidth, arcHeight);
  }

  struct Call {
    // The operation and its arguments, as "fillRect 1 2 3 4".
    std::string what;
    ui::Color color;
    double translateX;
    double translateY;
    float lineWidth;
    bool lineSmoothing;
  };

  // The calls whose text starts with `prefix`.
  std::vector<Call> callsOf(std::string const& prefix) const {
    std::vector<Call> found;
    for (Call const& call : calls) {
      if (call.what.compare(0, prefix.size(), prefix) == 0) {
        found.push_back(call);
      }
    }
    return found;
  }
  std::vector<std::string> whats(std::string const& prefix = std::string()) const {
    std::vector<std::string> found;
    for (Call const& call : callsOf(prefix)) {
      found.push_back(call.what);
    }
    return found;
  }
  // The bounds of the fills, plain or rounded, made in exactly `color`.
  std::vector<ui::Rectangle> fillsIn(ui::Color const& color) const {
    std::vector<ui::Rectangle> found;
    for (Call const& call : callsOf("fill")) {
      int x = 0, y = 0, width = 0, height = 0;
      if (call.color == color &&
          std::sscanf(call.what.c_str(), "%*s %d %d %d %d", &x, &y, &width, &height) == 4) {
        found.emplace_back(x, y, width, height);
      }
    }
    return found;
  }
  // The texts drawn in exactly `color`, in order.
  std::vector<std::string> textsIn(ui::Color const& color) const {
    std::vector<std::string> found;
    for (Call const& call : callsOf("drawString '")) {
      if (call.color == color) {
        // Only the coordinates follow the closing quote.
        std::size_t const start = std::strlen("drawString '");
        found.push_back(call.what.substr(start, call.what.rfind('\'') - start));
      }
    }
    return found;
  }

  std::vector<Call> calls;

 private:
  void log(std::string what, std::initializer_list<double> arguments) {
    for (double argument : arguments) {
      char number[32];
      std::snprintf(number, sizeof number, " %g", argument);
      what += number;
    }
    ui::AffineTransform const transform = getTransform();
    calls.push_back({what, getColor(), transform.getTranslateX(), transform.getTranslateY(), getLineWidth(),
                     isLineSmoothingEnabled()});
  }
};

// A root whose subtree measures and paints with one MonospaceRecorder.
class MeasuredRoot : public ui::Container {
 public:
  MeasuredRoot() { setLayout(nullptr); }
  ui::Graphics* getGraphics() const override { return &recorder; }
  bool isValidateRoot() const override { return true; }

  mutable MonospaceRecorder recorder;
};

}  // namespace test
