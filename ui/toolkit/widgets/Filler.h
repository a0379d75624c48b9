#pragma once
// An invisible spacer for box layouts: fixed minimum, preferred and maximum sizes, no
// delegate and nothing painted. Box makes the usual glues and rigid areas.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/widgets/Component.h"

namespace ui {

class Filler : public Component {
 public:
  Filler(Dimension const& minimum, Dimension const& preferred, Dimension const& maximum)
      : minimum_(minimum), preferred_(preferred), maximum_(maximum) {}

  Dimension getMaximumSize() const override { return maximum_; }
  Dimension getMinimumSize() const override { return minimum_; }
  Dimension getPreferredSize() const override { return preferred_; }

  // Does not revalidate: the caller does when the new shape should take effect.
  void changeShape(Dimension const& minimum, Dimension const& preferred, Dimension const& maximum) {
    minimum_ = minimum;
    preferred_ = preferred;
    maximum_ = maximum;
  }

 private:
  Dimension minimum_;
  Dimension preferred_;
  Dimension maximum_;
};

}  // namespace ui
