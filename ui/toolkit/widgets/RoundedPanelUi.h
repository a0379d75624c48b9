#pragma once
// A panel delegate that paints the background as a rounded rectangle and keeps children
// clear of the corners with an empty border of the radius. The component is made
// non-opaque, so the area outside the corners shows what lies beneath.
//
// Thread contract: user-interface thread only.

#include "ui/toolkit/widgets/ComponentUi.h"

namespace ui {

class RoundedPanelUi : public ComponentUi {
 public:
  explicit RoundedPanelUi(int radius = 10) : radius_(radius) {}

  int getRadius() const { return radius_; }
  // Changes the painted corners only: the border installed earlier keeps the old radius.
  void setRadius(int radius) { radius_ = radius; }

  Dimension getMaximumSize(Component const&) const override {
    return Dimension(Dimension::MAX_WIDTH, Dimension::MAX_HEIGHT);
  }
  Dimension getMinimumSize(Component const& c) const override { return getPreferredSize(c); }
  // The insets: (left + right, top + bottom).
  Dimension getPreferredSize(Component const& c) const override;
  // Gives the component a new empty border of the radius and makes it non-opaque.
  void installUi(Component& c) override;
  void paint(Graphics& g, Component const& c) override;

 private:
  int radius_;
};

}  // namespace ui
