#pragma once
// The delegate of a LevelMeter. The bar is 15 pixels thick across the meter and runs its
// whole length, the minimum at the left (horizontal) or the bottom (vertical). It is filled
// from the minimum up to the level, and a 4-pixel hold mark is centred on the hold level
// beyond the bar's end, each stretch in the colour of the segment band it lies in; ticks and
// labels are grey and drawn additively over whatever lies below them.
//
// Positions are whole pixels. A scale without a positive finite span (maximum equal to the
// minimum, or below it) places every value at the minimum's end: an empty bar, no hold mark.
// Known limits: ticks and labels cover only values within +-10000, so that a careless scale
// of billions cannot run the tick loops for billions of units; on any real meter such ticks
// would be many per pixel anyway. On a component that is not a meter, or a meter without a
// model, nothing is painted.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/widgets/ComponentUi.h"

namespace tamso {

class LevelMeterUi : public ui::ComponentUi {
 public:
  LevelMeterUi() = default;

  // As tall (vertical) or as wide (horizontal) as the bar stretches: up to 1000000.
  ui::Dimension getMaximumSize(ui::Component const& c) const override;
  // As the preferred size across the bar, 0 along it.
  ui::Dimension getMinimumSize(ui::Component const& c) const override;
  // 200 along the bar; across it the bar, ticks, labels and the gaps between them.
  ui::Dimension getPreferredSize(ui::Component const& c) const override;
  // Leaves additive blending, grey and line smoothing off; the component's state snapshot
  // puts them back.
  void paint(ui::Graphics& g, ui::Component const& c) override;
};

}  // namespace tamso
