#include "meter/levelmeter/LevelMeterUi.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "meter/levelmeter/LevelMeter.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/Graphics.h"

namespace tamso {

namespace {

constexpr int kBarThickness = 15;
constexpr int kPreferredLength = 200;
constexpr float kTickValueLimit = 10000;
ui::Color const kTickColor(0.5f, 0.5f, 0.5f, 1.0f);

// Where values lie along the bar, in whole pixels from the component's top or left edge.
class Scale {
 public:
  // Along the meter's height when vertical, its width when horizontal.
  explicit Scale(LevelMeter const& meter)
      : min_(meter.getMinLevel()),
        max_(meter.getMaxLevel()),
        vertical_(meter.getOrientation() == ui::ORIENT_VERTICAL),
        length_(std::max(vertical_ ? meter.getHeight() : meter.getWidth(), 0)) {}

  bool isVertical() const { return vertical_; }

  int positionOf(float value) const {
    float const span = max_ - min_;
    int steps = 0;
    // Without a positive finite span the position is undefined; the minimum's end is the
    // one place that shows nothing.
    if (span > 0 && std::isfinite(span) && !std::isnan(value)) {
      float const clamped = value < min_ ? min_ : (value > max_ ? max_ : value);
      float const scaled = static_cast<float>(length_) * (clamped - min_) / span;
      if (std::isfinite(scaled)) {
        steps = static_cast<int>(std::roundf(scaled));
      }
    }
    return std::clamp(vertical_ ? length_ - steps : steps, 0, length_);
  }

  // The ends of the tick values, truncated as the scheme says.
  int lowestTick() const { return truncated(min_); }
  int highestTick() const { return truncated(max_ + 0.5f); }

 private:
  // Kept where conversion to int is defined.
  static int truncated(float value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kTickValueLimit, kTickValueLimit));
  }

  float min_;
  float max_;
  bool vertical_;
  int length_;
};

// "-" and a zero per decimal digit of the scale's wider end: as wide as a label can get.
std::string widestLabel(float min, float max) {
  double magnitude = std::max(std::trunc(std::fabs(double(min))), std::trunc(std::fabs(double(max))));
  std::string sample = "-0";
  // Bounded: an unchecked infinite end would never get below 10.
  while (magnitude >= 10 && sample.size() < 40) {
    magnitude /= 10;
    sample += '0';
  }
  return sample;
}

// The bar, ticks and labels rectangles in component coordinates.
struct Layout {
  ui::Rectangle bar;
  ui::Rectangle ticks;
  ui::Rectangle labels;
};

// The labels' extent across the bar: the widest label's width beside a vertical bar, the line
// height under a horizontal one; 0 without graphics or font.
int labelDepth(LevelMeter const& meter, ui::Graphics* g) {
  ui::Font* font = meter.getFont();
  if (g == nullptr || font == nullptr) {
    return 0;
  }
  if (meter.getOrientation() == ui::ORIENT_VERTICAL) {
    std::string const sample = widestLabel(meter.getMinLevel(), meter.getMaxLevel());
    return static_cast<int>(g->getStringBounds(font, sample.c_str()).width);
  }
  return static_cast<int>(g->getLineMetrics(*font).getHeight());
}

// The thickness across the bar of everything shown, and where each part starts across it.
struct Across {
  int bar = 0;
  int ticks = 0;
  int labels = 0;
  int total = kBarThickness;
};

Across acrossOf(LevelMeter const& meter, int labelDepth) {
  bool const ticks = meter.areTicksEnabled();
  bool const labels = meter.areTickLabelsEnabled();
  int const tickDepth = ticks ? meter.getTickLength() + meter.getTickMeterGap() : 0;
  int const labelsDepth = labels ? labelDepth + meter.getTickLabelGap() : 0;
  Across across;
  across.total = kBarThickness + tickDepth + labelsDepth;
  switch (meter.getTickAlignment()) {
    case ui::ALIGN_VERTICAL_BOTTOM:
      across.ticks = kBarThickness + (ticks ? meter.getTickMeterGap() : 0);
      across.labels = kBarThickness + tickDepth + (labels ? meter.getTickLabelGap() : 0);
      break;
    case ui::ALIGN_VERTICAL_TOP:
      across.ticks = labelsDepth;
      across.bar = labelsDepth + tickDepth;
      break;
    default:
      break;
  }
  return across;
}

Layout layoutOf(LevelMeter const& meter, ui::Graphics* g) {
  bool const ticks = meter.areTicksEnabled();
  bool const labels = meter.areTickLabelsEnabled();
  int const depth = labels ? labelDepth(meter, g) : 0;
  Across const across = acrossOf(meter, depth);
  Layout layout;
  if (meter.getOrientation() == ui::ORIENT_VERTICAL) {
    int const length = meter.getHeight();
    layout.bar = ui::Rectangle(across.bar, 0, kBarThickness, length);
    if (ticks) {
      layout.ticks = ui::Rectangle(across.ticks, 0, meter.getTickLength(), length);
    }
    if (labels) {
      layout.labels = ui::Rectangle(across.labels, 0, depth, length);
    }
  } else {
    int const length = meter.getWidth();
    layout.bar = ui::Rectangle(0, across.bar, length, kBarThickness);
    if (ticks) {
      layout.ticks = ui::Rectangle(0, across.ticks, length, meter.getTickLength());
    }
    if (labels) {
      layout.labels = ui::Rectangle(0, across.labels, length, depth);
    }
  }
  return layout;
}

struct Mark {
  int position;
  bool toggles;  // else it moves on to the next colour
};

void paintBar(ui::Graphics& g, LevelMeter const& meter, Scale const& scale, ui::Rectangle const& bar) {
  bool const vertical = scale.isVertical();
  int const levelPosition = scale.positionOf(meter.getLevel());
  int const holdPosition = scale.positionOf(meter.getHoldLevel());
  int const maxPosition = scale.positionOf(meter.getMaxLevel());
  // The bar's end, never past the maximum; the hold mark lies between it and the maximum.
  int const end = vertical ? std::max(levelPosition, maxPosition) : std::min(levelPosition, maxPosition);
  int holdStart;
  int holdEnd;
  if (vertical) {
    holdEnd = std::min(std::max(holdPosition + 2, maxPosition), end);
    holdStart = std::min(std::max(holdPosition - 2, maxPosition), holdEnd);
  } else {
    holdStart = std::max(std::min(holdPosition - 2, maxPosition), end);
    holdEnd = std::max(std::min(holdPosition + 2, maxPosition), holdStart);
  }

  unsigned int const segmentCount = meter.getSegmentCount();
  std::vector<Mark> marks = {
      {scale.positionOf(meter.getMinLevel()), true}, {end, true}, {holdStart, true}, {holdEnd, true}};
  // Walking from the top (vertical) or the left, each colour mark enters the next band.
  std::vector<ui::Color> colors = {meter.getForegroundColor()};
  for (unsigned int i = 0; i < segmentCount; ++i) {
    if (vertical) {
      marks.push_back({scale.positionOf(meter.getSegmentLevel(i)), false});
      colors.insert(colors.begin() + 1, meter.getSegmentColor(i));
    } else {
      marks.push_back({i == 0 ? 0 : scale.positionOf(meter.getSegmentLevel(i - 1)), false});
      colors.push_back(meter.getSegmentColor(i));
    }
  }
  std::stable_sort(marks.begin(), marks.end(), [](Mark const& a, Mark const& b) {
    return a.position != b.position ? a.position < b.position : !a.toggles && b.toggles;
  });

  g.translate(bar.getX(), bar.getY());
  g.setBlendFactors(ui::BLEND_FACTOR_SRC_ALPHA, ui::BLEND_FACTOR_ONE);
  g.setColorModulateEnabled(true);
  bool inside = false;
  std::size_t color = 0;
  int previous = 0;
  for (Mark const& mark : marks) {
    if (inside && mark.position > previous) {
      g.setColor(colors[color]);
      int const stretch = mark.position - previous;
      if (vertical) {
        g.fillRect(0, previous, bar.getWidth(), stretch);
      } else {
        g.fillRect(previous, 0, stretch, bar.getHeight());
      }
    }
    if (mark.toggles) {
      inside = !inside;
    } else {
      ++color;
    }
    previous = mark.position;
  }
  g.translate(-bar.getX(), -bar.getY());
}

// A tick across the ticks rectangle at `position`, `depth` deep from its far edge.
void drawTick(ui::Graphics& g, bool vertical, ui::Rectangle const& ticks, int position, int depth) {
  int const right = ticks.getX() + ticks.getWidth();
  int const bottom = ticks.getY() + ticks.getHeight();
  if (vertical) {
    g.drawLine(right - depth, position, right, position);
  } else {
    g.drawLine(position, bottom - depth, position, bottom);
  }
}

void paintTicks(ui::Graphics& g, Scale const& scale, ui::Rectangle const& ticks) {
  bool const vertical = scale.isVertical();
  int const depth = vertical ? ticks.getWidth() : ticks.getHeight();
  int const lowest = scale.lowestTick();
  int const highest = scale.highestTick();
  for (int value = -30; value >= lowest; value -= 10) {
    drawTick(g, vertical, ticks, scale.positionOf(static_cast<float>(value)), depth);
  }
  for (int value = -24; value <= highest; ++value) {
    drawTick(g, vertical, ticks, scale.positionOf(static_cast<float>(value)),
             value % 4 == 0 ? depth : depth / 2);
  }
}

// Where the label of `value` goes: `coarse` labels keep clear of the minimum's end of the
// rectangle, fine ones of the other, so an end label may be pushed onto its neighbour.
ui::Rectangle placeLabel(ui::Graphics& g, Scale const& scale, ui::Rectangle const& labels, char const* text,
                         int value, bool coarse) {
  ui::Rectangle const bounds = g.getStringBounds(text);
  int const width = bounds.getWidth();
  int const height = bounds.getHeight();
  int const position = scale.positionOf(static_cast<float>(value));
  int const right = labels.getX() + labels.getWidth();
  int const bottom = labels.getY() + labels.getHeight();
  if (scale.isVertical()) {
    int const y = labels.getY() + position - height / 2;
    return ui::Rectangle(right - width, coarse ? std::min(y, bottom - height) : std::max(y, labels.getY()), width,
                         height);
  }
  int const x = labels.getX() + position - width / 2;
  return ui::Rectangle(coarse ? std::max(x, labels.getX()) : std::min(x, right - width), labels.getY(), width,
                       height);
}

// Each series from its end of the scale inward, coarse ones first; a label that would overlap
// one already drawn is left out, so labels never overlap however short the scale, and the ends
// keep theirs.
void paintLabels(ui::Graphics& g, Scale const& scale, ui::Rectangle const& labels) {
  int const lowest = scale.lowestTick();
  int const highest = scale.highestTick();
  std::vector<ui::Rectangle> drawn;
  auto const draw = [&](int value, bool coarse) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", value);
    ui::Rectangle const place = placeLabel(g, scale, labels, text, value, coarse);
    bool const clear = std::none_of(drawn.begin(), drawn.end(),
                                    [&](ui::Rectangle const& other) { return other.intersects(place); });
    if (clear) {
      g.drawString(text, place.getX(), place.getY());
      drawn.push_back(place);
    }
  };
  for (int value = -30 - (-30 - lowest) / 10 * 10; value <= -30; value += 10) {
    draw(value, true);
  }
  for (int value = -24 + (highest + 24) / 4 * 4; value >= -24; value -= 4) {
    draw(value, false);
  }
}

}  // namespace

ui::Dimension LevelMeterUi::getMaximumSize(ui::Component const& c) const {
  ui::Dimension const preferred = getPreferredSize(c);
  auto const* meter = dynamic_cast<LevelMeter const*>(&c);
  if (meter != nullptr && meter->getOrientation() == ui::ORIENT_VERTICAL) {
    return ui::Dimension(preferred.width, ui::Dimension::MAX_HEIGHT);
  }
  return ui::Dimension(ui::Dimension::MAX_WIDTH, preferred.height);
}

ui::Dimension LevelMeterUi::getMinimumSize(ui::Component const& c) const {
  ui::Dimension const preferred = getPreferredSize(c);
  auto const* meter = dynamic_cast<LevelMeter const*>(&c);
  if (meter != nullptr && meter->getOrientation() == ui::ORIENT_VERTICAL) {
    return ui::Dimension(preferred.width, 0);
  }
  return ui::Dimension(0, preferred.height);
}

ui::Dimension LevelMeterUi::getPreferredSize(ui::Component const& c) const {
  auto const* meter = dynamic_cast<LevelMeter const*>(&c);
  if (meter == nullptr) {
    return ui::Dimension(kPreferredLength, kBarThickness);
  }
  int const depth = meter->areTickLabelsEnabled() ? labelDepth(*meter, meter->getGraphics()) : 0;
  int const thickness = acrossOf(*meter, depth).total;
  if (meter->getOrientation() == ui::ORIENT_VERTICAL) {
    return ui::Dimension(thickness, kPreferredLength);
  }
  return ui::Dimension(kPreferredLength, thickness);
}

void LevelMeterUi::paint(ui::Graphics& g, ui::Component const& c) {
  auto const* meter = dynamic_cast<LevelMeter const*>(&c);
  if (meter == nullptr || meter->getModel() == nullptr) {
    return;
  }
  Layout const layout = layoutOf(*meter, &g);
  Scale const scale(*meter);
  paintBar(g, *meter, scale, layout.bar);
  if (!meter->areTicksEnabled() && !meter->areTickLabelsEnabled()) {
    return;
  }
  g.setColor(kTickColor);
  if (meter->areTicksEnabled()) {
    g.setLineSmoothingEnabled(false);
    g.setLineWidth(1.0f);
    paintTicks(g, scale, layout.ticks);
  }
  if (meter->areTickLabelsEnabled()) {
    g.setFont(meter->getFont());
    paintLabels(g, scale, layout.labels);
  }
}

}  // namespace tamso
